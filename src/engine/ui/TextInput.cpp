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

}  // namespace engine
