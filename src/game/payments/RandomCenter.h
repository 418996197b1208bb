#pragma once
// The payment kit's random source. It draws from the cryptographic generator, so payment ids neither
// depend on nor disturb the game's seeded Random.

#include <cstdint>
#include <string>

#include "game/payments/InstanceMonoBase.h"

namespace hexfall {

class RandomCenter final : public CSingleton<RandomCenter> {
public:
    // A whole number in [lo, hi) (hi excluded), uniform; lo when hi <= lo. Main thread only.
    int32_t Range(int32_t lo, int32_t hi);
    // count characters, each uniform over alphabet (non-empty).
    std::string Chars(const std::string& alphabet, size_t count);
};

}  // namespace hexfall
