/*
 * Deciphers and enciphers Base64 text with AES in CBC mode. Decipher uses the key and IV the
 * object was built with, while AESEncrypt draws a new IV for each call and carries it inside the
 * enciphered data. Both report failure as an empty string.
 */
#include "game/payments/AESTool.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"

namespace hexfall {

AESTool::AESTool(std::string key, std::string iv, CipherMode model, PaddingMode padding)
    : Key(std::move(key)), IV(std::move(iv)), Model(model), Padding(padding) {}

// An empty plaintext also comes back as an empty string; only the logged warning tells it from a
// failure.
std::string AESTool::Decipher(std::string_view text) const {
    const auto cipher = engine::Base64Decode(text);
    if (!cipher) {
        engine::Debug::LogWarning("AESTool.Decipher: the ciphertext is not Base64");
        return {};
    }
    auto plain = engine::AesCbcDecrypt(Key, IV, *cipher);
    if (!plain) {
        engine::Debug::LogWarning("AESTool.Decipher: the ciphertext does not decipher");
        return {};
    }
    return std::move(*plain);
}

std::string AESUtils::AESEncrypt(std::string_view encryptKey, std::string_view byteArray) {
    const auto iv = engine::SecureRandomBytes(16);
    if (!iv) return {};
    // The receiver deciphers with any IV and drops the first block, which is why the IV goes in twice.
    std::string plain = *iv;
    // A 5-byte payload makes 21 bytes to encipher: 16 of IV, then the payload.
    plain.append(byteArray);
    const auto cipher = engine::AesCbcEncrypt(encryptKey, *iv, plain);
    if (!cipher) {
        engine::Debug::LogError("AESUtils.AESEncrypt: the envelope key is not 16 or 32 bytes");
        return {};
    }
    return engine::Base64Encode(*cipher);
}

}  // namespace hexfall
