#include "engine/ui/TextInput.h"

#include "engine/core/Statics.h"

namespace engine {
namespace {
std::vector<TextInputPiece>& Fed() {
    static std::vector<TextInputPiece> fed;
    return fed;
}
std::vector<TextInputPiece>& Latched() {
    static std::vector<TextInputPiece> latched;
    return latched;
}
[[maybe_unused]] const bool registered = (RegisterStaticReset([] { TextInput::Reset(); }), true);
}  // namespace

// With no UI to latch them, pieces would pile up; a frame never holds this much typing.
constexpr size_t kMaxPending = 256;

void TextInput::FeedText(const std::string& utf8) {
    if (!utf8.empty() && Fed().size() < kMaxPending) Fed().push_back({utf8, TextKey::Backspace, false});
}

void TextInput::FeedKey(TextKey key) {
    if (Fed().size() < kMaxPending) Fed().push_back({{}, key, true});
}

const std::vector<TextInputPiece>& TextInput::frame() {
    return Latched();
}

void TextInput::BeginFrame() {
    Latched().clear();
    Latched().swap(Fed());
}

void TextInput::Reset() {
    Fed().clear();
    Latched().clear();
}

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string EncodeUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace engine
