#pragma once
// Text: a UI label. Holds the string (rich-text colour tags allowed), size, colour and alignment;
// the renderer draws it with DejaVu Sans.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Text : public Component {
public:
    const std::string& text() const { return text_; }
    // Replaces the shown string.
    void setText(std::string value) { text_ = std::move(value); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }

private:
    std::string text_;
    int fontSize_ = 36;
    Color color_ = Color::white();
};

}  // namespace engine
