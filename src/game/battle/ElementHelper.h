#pragma once
// The element counter ring: Fire counters Plant, Water counters Fire, Thunder counters Water, Earth
// counters Thunder, Plant counters Earth. None counters nothing and nothing counters it.

#include <map>
#include <optional>

#include "game/frame/GameTypes.h"

namespace hexfall {

class ElementHelper final {
public:
    // True when elementA counters elementB.
    static bool IsCounter(ElementType elementA, ElementType elementB);
    // The element that element counters; nullopt for None (or any value outside the ring).
    static std::optional<ElementType> GetCounter(ElementType element);

    // Attacker element -> the element it counters, filled once in the order of the ring above.
    static const std::map<ElementType, ElementType> counterRelations;
};

}  // namespace hexfall
