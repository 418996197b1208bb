#pragma once
// AES in CBC mode with PKCS#7 padding, on OpenSSL's EVP interface.
// The key length picks the variant: 16 bytes AES-128, 32 bytes AES-256. The IV is 16 bytes.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Encrypts plaintext; nullopt (and a log line) when the key or IV has the wrong size.
std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plaintext);
// Decrypts ciphertext; nullopt when the key/IV size is wrong, the length is not whole blocks or the padding
// does not check (wrong key, tampered data). Never throws on bad input.
std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view ciphertext);

}  // namespace engine
