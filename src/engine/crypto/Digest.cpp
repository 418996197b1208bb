/*
 * Hashes byte strings with MD5 or SHA-1 and renders bytes as hex. The raw digest functions pass a
 * name to Digest, which gets the algorithm from FetchOnce and hashes in one call; the hex forms
 * feed that raw result through ToHex. OpenSSL failures surface as std::runtime_error.
 */
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

struct MdFree {
    void operator()(EVP_MD* md) const { EVP_MD_free(md); }
};

// Fetching an algorithm is a provider lookup; doing it once keeps small digests cheap.
const EVP_MD* FetchOnce(const char* name) {
    // The first call fetches both algorithms, whichever was asked for; the null check below covers
    // only the chosen one.
    static const std::unique_ptr<EVP_MD, MdFree> md5(EVP_MD_fetch(nullptr, "MD5", nullptr));
    static const std::unique_ptr<EVP_MD, MdFree> sha1(EVP_MD_fetch(nullptr, "SHA1", nullptr));
    const EVP_MD* md = std::string_view(name) == "MD5" ? md5.get() : sha1.get();
    if (!md) throw std::runtime_error(std::string("OpenSSL has no ") + name);
    return md;
}

std::string Digest(const char* name, std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out, &size, FetchOnce(name), nullptr) != 1)
        throw std::runtime_error(std::string(name) + " digest failed");
    return std::string(reinterpret_cast<const char*>(out), size);
}

}  // namespace

std::string Md5(std::string_view data) { return Digest("MD5", data); }
std::string Md5Hex(std::string_view data) { return ToHex(Md5(data)); }
std::string Sha1(std::string_view data) { return Digest("SHA1", data); }
std::string Sha1Hex(std::string_view data) { return ToHex(Sha1(data)); }

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Reading as unsigned char keeps bytes from 0x80 up from giving a negative index: 0xa5 yields
    // 'a' then '5'.
    for (unsigned char b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0f]);
    }
    return out;
}

}  // namespace engine
