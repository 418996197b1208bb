/*
 * All draws share one generator, created on first use, so a seed fixes the whole sequence of
 * floats and integers together.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Statics.h"

namespace engine {
namespace {
std::mt19937& Gen() {
    static std::mt19937 gen(5489u);
    return gen;
}
}  // namespace

void Random::InitState(uint32_t seed) { Gen().seed(seed); }

float Random::value() {
    // Divide by the largest draw so that 1 itself is reachable.
    return static_cast<float>(static_cast<double>(Gen()()) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float a, float b) { return a + (b - a) * value(); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // The distribution includes both ends, hence b - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int64_t> dist(a, static_cast<int64_t>(b) - 1);
    return static_cast<int>(dist(Gen()));
}

}  // namespace engine
