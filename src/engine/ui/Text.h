#pragma once
// Text: a UI label drawn with DejaVu Sans (regular or bold). The string may hold rich-text tags
// (<color=#RRGGBB>, <b>) when supportRichText is on. fontSize is in canvas units. Lines break at '\n'
// and, with horizontalOverflow Wrap, at spaces to fit the box; the block is placed by alignment.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
public:
    void Draw(RenderBackend& backend) override;

    const std::string& text() const { return text_; }
    // Replaces the shown string.
    void setText(std::string value) { text_ = std::move(value); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }

    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    bool supportRichText = true;
    float lineSpacing = 1;

    // The styled runs of the current string (one run when rich text is off).
    std::vector<TextRun> Runs() const;

private:
    std::string text_;
    int fontSize_ = 36;
};

}  // namespace engine
