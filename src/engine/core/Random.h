#pragma once
// The one seedable random source of the game.

#include <cstdint>

namespace engine {

class Random final {
public:
    // Reseeds the generator; tests call it first.
    static void InitState(uint32_t seed);
    // A fraction in [0, 1], both ends possible.
    static float value();
    // A float in [a, b], both ends possible.
    static float Range(float a, float b);
    // A whole number in [a, b) (b excluded); a when b <= a.
    static int Range(int a, int b);
};

}  // namespace engine
