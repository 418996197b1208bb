#pragma once
// UTF-8 <-> UTF-16 conversion for the save scramble, which works on 16-bit text units.

#include <string>

namespace hexfall {

// Decodes UTF-8; each invalid or truncated sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);
// Encodes UTF-16; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(const std::u16string& units);

}  // namespace hexfall
