/*
 * Answers both counter questions by lookup in one fixed map from attacker to target, so the yes/no
 * test and the lookup cannot disagree.
 */
#include "game/battle/ElementHelper.h"

namespace hexfall {

const std::map<ElementType, ElementType> ElementHelper::counterRelations = {
    {ElementType::Fire, ElementType::Plant},    {ElementType::Water, ElementType::Fire},
    {ElementType::Thunder, ElementType::Water}, {ElementType::Earth, ElementType::Thunder},
    {ElementType::Plant, ElementType::Earth},
};

bool ElementHelper::IsCounter(ElementType elementA, ElementType elementB) {
    // None has no entry, so the search misses and the answer is false.
    auto it = counterRelations.find(elementA);
    return it != counterRelations.end() && it->second == elementB;
}

std::optional<ElementType> ElementHelper::GetCounter(ElementType element) {
    auto it = counterRelations.find(element);
    if (it == counterRelations.end()) return std::nullopt;
    return it->second;
}

}  // namespace hexfall
