#pragma once
// AES helpers of the payment kit: deciphering the card reply's page scripts, and the game-server
// envelope's encryption.

#include <string>
#include <string_view>

namespace hexfall {

enum class CipherMode { CBC };
enum class PaddingMode { PKCS7 };

class AESTool final {
public:
    AESTool(std::string Key, std::string IV, CipherMode Model = CipherMode::CBC,
            PaddingMode Padding = PaddingMode::PKCS7);
    // Base64-decodes text and deciphers it with Key and IV (their UTF-8 bytes); empty text (and a log line
    // that carries no key material) when the Base64, the key or IV size, or the padding is wrong.
    std::string Decipher(std::string_view text) const;

    std::string Key;
    std::string IV;
    CipherMode Model;
    PaddingMode Padding;
};

class AESUtils final {
public:
    // AES-CBC/PKCS#7 with a fresh random IV that is enciphered as the first block, then bytes; the whole
    // ciphertext as Base64. Empty text (and a log line) when the key is not 16 or 32 bytes.
    static std::string AESEncrypt(std::string_view encryptKey, std::string_view byteArray);
};

}  // namespace hexfall
