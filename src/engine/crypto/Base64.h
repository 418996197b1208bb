#pragma once
// Base64 (RFC 4648, standard alphabet, '=' padding) on OpenSSL's block coder.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Encodes bytes to padded Base64 with no line breaks.
std::string Base64Encode(std::string_view bytes);
// Decodes padded Base64; nullopt for anything else (bad characters, whitespace, wrong length or padding).
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine
