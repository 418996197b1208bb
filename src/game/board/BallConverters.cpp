/*
 * Translates ball colours and kinds to and from text codes by array position: a code's index is
 * its enum value. Reading searches a map built from the array and writing indexes the array
 * itself, so both directions follow one table.
 */
#include "game/board/BallConverters.h"

#include <array>
#include <map>
#include <stdexcept>

namespace hexfall {
namespace {

// Order is the mapping, so entries must stay in enum order. A code means something only within its
// table: "Bl" is 1 here but 5 in kTypeCodes.
constexpr std::array<const char*, 9> kColorCodes = {"No", "Bl", "Gr", "Ye", "Re", "Or", "Vi", "Pi", "Cy"};
constexpr std::array<const char*, 10> kTypeCodes = {"No", "Bo", "Fi", "Ra", "Zi",
                                                    "Bl", "Ro", "Li", "We", "Gr"};

template <class E, size_t N>
const std::map<std::string, E>& CodeMap(const std::array<const char*, N>& codes) {
    // Built once, on the first call for each pair of E and N; a second table with the same pair
    // would get the first one's map.
    static const std::map<std::string, E> map = [&] {
        std::map<std::string, E> m;
        for (size_t i = 0; i < N; ++i) m.emplace(codes[i], static_cast<E>(i));
        return m;
    }();
    return map;
}

}  // namespace

BallColor BallColorConverter::TextToBallColor(const std::string& txt) {
    const auto& map = CodeMap<BallColor>(kColorCodes);
    auto it = map.find(txt);
    return it == map.end() ? BallColor::None : it->second;
}

std::string BallColorConverter::BallColorToText(BallColor color) {
    const int v = static_cast<int>(color);
    if (v < 0 || v >= static_cast<int>(kColorCodes.size()))
        throw std::out_of_range("BallColor " + std::to_string(v) + " has no level-text code");
    return kColorCodes[static_cast<size_t>(v)];
}

BallType BallTypeConverter::TextToBallType(const std::string& txt) {
    const auto& map = CodeMap<BallType>(kTypeCodes);
    auto it = map.find(txt);
    return it == map.end() ? BallType::Normal : it->second;
}

std::string BallTypeConverter::BallTypeToText(BallType type) {
    const int v = static_cast<int>(type);
    // "None" is not in the table, so reading it back gives Normal through the fallback.
    if (v < 0 || v >= static_cast<int>(kTypeCodes.size())) return "None";
    return kTypeCodes[static_cast<size_t>(v)];
}

}  // namespace hexfall
