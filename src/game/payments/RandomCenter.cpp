#include "game/payments/RandomCenter.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/crypto/SecureRandom.h"

namespace hexfall {
namespace {

// A uniform value below bound (> 0) by rejection, so no residue is favoured.
uint32_t Below(uint32_t bound) {
    const uint32_t limit = UINT32_MAX - (UINT32_MAX % bound);
    for (;;) {
        auto bytes = engine::SecureRandomBytes(sizeof(uint32_t));
        // Without a seeded generator there is no safe value to give; the caller's request cannot go out.
        if (!bytes) throw std::runtime_error("secure random generator unavailable");
        uint32_t v = 0;
        std::memcpy(&v, bytes->data(), sizeof v);
        if (v < limit) return v % bound;
    }
}

}  // namespace

int32_t RandomCenter::Range(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int32_t>(lo + static_cast<int64_t>(Below(span)));
}

std::string RandomCenter::Chars(const std::string& alphabet, size_t count) {
    std::string out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) out += alphabet[Below(static_cast<uint32_t>(alphabet.size()))];
    return out;
}

}  // namespace hexfall
