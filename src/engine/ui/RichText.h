#pragma once
// Rich text: <color=#RRGGBB>..</color> (also #RRGGBBAA, quotes allowed) and <b>..</b>, nested freely.
// Anything else that looks like a tag (an unknown name, a bad colour, a closing tag with nothing open)
// stays in the text as written; a tag left open runs to the end.
// Layout: runs broken into lines at '\n' and, when a width is given, at spaces (a word longer than the
// line stands alone on its line).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// Splits text into styled runs; neighbouring runs of one style are merged, empty ones dropped.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, bool baseBold);
// Text with every recognised tag removed.
std::string StripRichText(std::string_view text);

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

// Measures one run's width in pixels.
using MeasureRun = std::function<float(const std::string& text, bool bold)>;
// Breaks runs into lines no wider than maxWidth (maxWidth <= 0: only at '\n').
std::vector<TextLine> LayoutText(const std::vector<TextRun>& runs, float maxWidth, const MeasureRun& measure);

}  // namespace engine
