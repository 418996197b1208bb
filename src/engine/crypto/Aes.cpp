/*
 * Encrypts and decrypts byte strings through one shared routine, Run; AesCbcEncrypt and
 * AesCbcDecrypt only fix the direction. Run picks a cipher by key length, rejects bad sizes before
 * a context exists, then does init, update and final in that order. Failures come back as nullopt,
 * and the smart pointer frees the context on each return path.
 */
#include "engine/crypto/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr size_t kBlock = 16;

struct CipherFree {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Both ciphers are fetched on the first call and kept until exit, so callers must not free the
// result. Null means an unsupported key length or a failed fetch.
const EVP_CIPHER* CipherFor(size_t keySize) {
    static const std::unique_ptr<EVP_CIPHER, CipherFree> aes128(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr));
    static const std::unique_ptr<EVP_CIPHER, CipherFree> aes256(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr));
    if (keySize == 16) return aes128.get();
    if (keySize == 32) return aes256.get();
    return nullptr;
}

// One pass of EVP_Cipher*; the padding is checked by the final call when decrypting.
std::optional<std::string> Run(bool encrypt, std::string_view key, std::string_view iv, std::string_view input) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher || iv.size() != kBlock) {
        Debug::LogError("AES-CBC: the key must be 16 or 32 bytes and the IV 16 bytes");
        return std::nullopt;
    }
    // EVP lengths are int; the two-block margin keeps written + last within int too.
    if (input.size() > static_cast<size_t>(INT_MAX) - 2 * kBlock) return std::nullopt;
    // Padding adds at least one byte, so even empty plaintext encrypts to a full block and empty
    // ciphertext can't be valid.
    if (!encrypt && (input.empty() || input.size() % kBlock != 0)) return std::nullopt;

    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex2(ctx.get(), cipher, k, v, encrypt ? 1 : 0, nullptr) != 1) return std::nullopt;

    // One spare block holds the padding: encrypting 20 bytes gets a 36-byte buffer, update writes
    // 16, final 16, and the resize below leaves 32.
    std::string out(input.size() + kBlock, '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1) {
        // A bad pad leaves an entry on the thread's error queue; TLS code reading it later would be misled.
        ERR_clear_error();
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(written + last));
    return out;
}

}  // namespace

std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plaintext) {
    return Run(true, key, iv, plaintext);
}

std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view ciphertext) {
    return Run(false, key, iv, ciphertext);
}

}  // namespace engine
