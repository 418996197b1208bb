/*
 * Draws random bytes from OpenSSL and reports failure as nullopt, which the hex form turns into an
 * empty string.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>

#include "engine/core/Debug.h"
#include "engine/crypto/Digest.h"

namespace engine {

std::optional<std::string> SecureRandomBytes(size_t count) {
    std::string out(count, '\0');
    if (count == 0) return out;
    // RAND_bytes takes an int, so larger counts are refused before the cast could change them.
    if (count > static_cast<size_t>(INT_MAX) ||
        RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        Debug::LogError("Secure random source failed");
        return std::nullopt;
    }
    return out;
}

std::string SecureRandomHex(size_t count) {
    auto bytes = SecureRandomBytes(count);
    return bytes ? ToHex(*bytes) : std::string();
}

}  // namespace engine
