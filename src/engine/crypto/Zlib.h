#pragma once
// zlib streams (RFC 1950: header, deflate data, Adler-32) of byte strings.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Compresses bytes into one zlib stream; level 0..9, or -1 for zlib's default.
std::string ZlibCompress(std::string_view bytes, int level = -1);
// Inflates one zlib stream; nullopt for damaged, truncated or trailing data, or output past maxSize bytes
// (a guard against tiny inputs that expand without bound).
std::optional<std::string> ZlibDecompress(std::string_view stream, size_t maxSize = size_t{256} << 20);

}  // namespace engine
