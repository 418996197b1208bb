#pragma once
// Cryptographic random bytes (OpenSSL's DRBG) for nonces and ids. Not the seeded game Random.

#include <optional>
#include <string>

namespace engine {

// count random bytes; nullopt (and a log line) if the generator is not seeded.
std::optional<std::string> SecureRandomBytes(size_t count);
// count random bytes as lower-case hex (2 * count digits); empty when the generator failed.
std::string SecureRandomHex(size_t count);

}  // namespace engine
