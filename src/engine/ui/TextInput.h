#pragma once
// TextInput: typed text and editing keys, fed by a backend (the SDL event pump) or a test between frames
// and latched at the start of the next frame (by the UI event system), where the focused input field
// reads them. Pieces are kept in the order they were fed.

#include <string>
#include <vector>

#include "engine/core/Utf8.h"

namespace engine {

enum class TextKey { Backspace, Enter, Escape };

struct TextInputPiece {
    std::string text;  // UTF-8 typed text; empty for a key
    TextKey key = TextKey::Backspace;
    bool isKey = false;
};

class TextInput final {
public:
    // Called by backends and tests between frames.
    static void FeedText(const std::string& utf8);
    static void FeedKey(TextKey key);
    // What was fed before this frame began (empty in a frame with no typing).
    static const std::vector<TextInputPiece>& frame();
    // Moves the fed pieces into this frame's list. Called once at the start of a frame.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
