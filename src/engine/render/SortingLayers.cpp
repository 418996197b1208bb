/*
 * Keeps the layer names in one shared table whose positions serve as sorting keys. Set replaces
 * the names, and IndexOf searches them and remembers which unknown names it has reported.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
struct Table {
    std::vector<std::string> names{"Default"};
    std::set<std::string> warned;
};
Table& T() {
    static Table t;
    return t;
}
[[maybe_unused]] const bool g_reset = (RegisterStaticReset([] { T() = Table{}; }), true);
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    T().names = std::move(names);
    // Names still unknown under the new table are reported once more.
    T().warned.clear();
}

const std::vector<std::string>& SortingLayers::Names() {
    return T().names;
}

int SortingLayers::IndexOf(const std::string& name) {
    auto& names = T().names;
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    if (T().warned.insert(name).second)
        Debug::LogWarning("unknown sorting layer '" + name + "', drawn as Default");
    // Default need not be first: after Set({"Back", "Default"}) an unknown name gets 1.
    return static_cast<int>(std::find(names.begin(), names.end(), "Default") - names.begin());
}

}  // namespace engine
