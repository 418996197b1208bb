/*
 * Turns request parameters into signable text and MD5 signatures, and card page scripts into
 * AES-CBC ciphertext. ParseUrlEncoded cuts raw text into pairs before PercentDecode touches them;
 * the resulting Params then go through SigningText and Md5Hex to give a Signature. Encryption is a
 * separate path that meets signing only at Base64Encode. The functions share no mutable state, and
 * the two that depend on OpenSSL's EVP status codes report failure as an empty string.
 */
#include "Signing.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace paycentre {

namespace {

// Returns -1 for a non-digit, so a caller can tell it from the valid value 0.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Selects by key length in bytes, not bits. The null result is how AesCbcEncryptBase64 detects an
// unusable key.
const EVP_CIPHER* CbcCipherFor(size_t keyBytes) {
    switch (keyBytes) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // Each started group of three bytes becomes four characters: 4 bytes give 4 * (6 / 3) = 8.
    // EVP_EncodeBlock also writes a terminating NUL, which lands on the string's own terminator
    // and is not counted in n.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A digest failure gives an empty string, distinct from the 32 digits that even empty input
    // produces.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 0x0f]);
    }
    return hex;
}

// With b=2, signature=x, a=1 and secret "k", the result is "YQ==MQ==&Yg==Mg==&k". Sorting compares
// the raw keys, before Base64 changes their order. An empty value adds no characters, and with no
// pairs the text is just the secret.
std::string SigningText(const Params& params, std::string_view secret) {
    Params sorted;
    sorted.reserve(params.size());
    for (const auto& p : params)
        if (p.first != "signature") sorted.push_back(p);
    // Stable: repeated keys keep their arrival order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    for (const auto& [key, value] : sorted) {
        text += Base64Encode(key);
        text += Base64Encode(value);
        text += '&';
    }
    text += secret;
    return text;
}

std::string Signature(const Params& params, std::string_view secret) {
    return Md5Hex(SigningText(params, secret));
}

std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both digits must lie inside the text, so a trailing "%4" is copied literally. "%41"
        // gives 4 * 16 + 1 = 65, 'A'. Output is not scanned again: "%2541" becomes "%41", and
        // "%2B" stays a plus even when plusIsSpace is set.
        if (c == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(c == '+' && plusIsSpace ? ' ' : c);
    }
    return out;
}

Params ParseUrlEncoded(std::string_view text, bool plusIsSpace) {
    Params params;
    size_t start = 0;
    // After the last piece, start becomes size + 1 and ends the loop; start equal to size is still
    // a valid, empty piece.
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty()) {
            // Splits at the first '=', so "a=b=c" yields key "a" and value "b=c". An escaped "%26"
            // or "%3D" is still encoded here and cannot act as a separator.
            const size_t eq = piece.find('=');
            if (eq == std::string_view::npos)
                params.emplace_back(PercentDecode(piece, plusIsSpace), std::string());
            else
                params.emplace_back(PercentDecode(piece.substr(0, eq), plusIsSpace),
                                    PercentDecode(piece.substr(eq + 1), plusIsSpace));
        }
        start = end + 1;
    }
    return params;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep the table index within 0 to 15 for values above 0x7f; byte 0xE9 becomes
    // "%E9".
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kDigits[c >> 4]);
            out.push_back(kDigits[c & 0x0f]);
        }
    }
    return out;
}

std::string AesCbcEncryptBase64(std::string_view key, std::string_view iv, std::string_view plaintext) {
    const EVP_CIPHER* cipher = CbcCipherFor(key.size());
    if (!cipher || iv.size() != 16) return {};
    // The smart pointer frees the context on each return path below.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx) return {};
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_EncryptInit_ex2(ctx.get(), cipher, k, v, nullptr) != 1) return {};
    // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes encrypt to 16, and 16
    // encrypt to 32.
    std::string out(plaintext.size() + 16, '\0');
    int n1 = 0;
    int n2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_EncryptUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(plaintext.data()),
                          static_cast<int>(plaintext.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), o + n1, &n2) != 1)
        return {};
    // Update wrote n1 bytes of whole blocks and Final appended n2 after them; the sum drops the
    // unused tail before encoding.
    out.resize(static_cast<size_t>(n1 + n2));
    return Base64Encode(out);
}

// The pointer refers into params, so changing or destroying that vector can invalidate it. A key
// present with an empty value gives a non-null pointer.
const std::string* FindParam(const Params& params, std::string_view key) {
    for (const auto& p : params)
        if (p.first == key) return &p.second;
    return nullptr;
}

}  // namespace paycentre
