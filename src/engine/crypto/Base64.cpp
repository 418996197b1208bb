#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

namespace engine {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// EVP_*Block take int sizes, so long inputs go through in whole groups of this many bytes.
constexpr size_t kRawChunk = 3 * 16384;
constexpr size_t kTextChunk = 4 * 16384;

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    unsigned char buffer[kTextChunk + 1];
    for (size_t at = 0; at < bytes.size(); at += kRawChunk) {
        const size_t n = std::min(kRawChunk, bytes.size() - at);
        const int written = EVP_EncodeBlock(buffer, reinterpret_cast<const unsigned char*>(bytes.data() + at),
                                            static_cast<int>(n));
        out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(written));
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // EVP_DecodeBlock skips surrounding whitespace and fills padding with zero bytes, so the shape is checked
    // here and the padding count taken off its result.
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    for (size_t i = 0; i + padding < text.size(); ++i)
        if (!IsAlphabet(text[i])) return std::nullopt;

    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned char buffer[kRawChunk + 3];
    for (size_t at = 0; at < text.size(); at += kTextChunk) {
        const size_t n = std::min(kTextChunk, text.size() - at);
        const int written = EVP_DecodeBlock(buffer, reinterpret_cast<const unsigned char*>(text.data() + at),
                                            static_cast<int>(n));
        if (written < 0) return std::nullopt;
        out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(written));
    }
    out.resize(out.size() - padding);
    return out;
}

}  // namespace engine
