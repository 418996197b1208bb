#pragma once
// The named sorting-layer table: world renderers draw layer by layer in this order, then by their
// sorting order inside a layer. "Default" is always present.

#include <string>
#include <vector>

namespace engine {

class SortingLayers final {
public:
    // Replaces the table (back to front). "Default" is put first when missing.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // Position of the layer in the table; an unknown name logs once and sorts as "Default".
    static int IndexOf(const std::string& name);
};

}  // namespace engine
