#pragma once
// UTF-8 text as code points or UTF-16 units, and back. Broken input never throws: each invalid or
// truncated sequence (overlong forms and surrogates included) reads as U+FFFD.

#include <string>

namespace engine {

// Reads the code point starting at text[i] and moves i past it (one byte on invalid input).
char32_t DecodeUtf8At(const std::string& text, size_t& i);
// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t cp);
std::u32string DecodeUtf8(const std::string& s);
std::string EncodeUtf8(const std::u32string& s);
// UTF-16 units (surrogate pairs above U+FFFF); a lone surrogate becomes U+FFFD on the way back.
std::u16string Utf8ToUtf16(const std::string& text);
std::string Utf16ToUtf8(const std::u16string& units);

}  // namespace engine
