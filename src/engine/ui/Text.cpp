/*
 * Draws the string as positioned runs, one backend call per visible run. Each Draw call splits the
 * string into runs, lays them out in lines using the backend's measurements, then walks down from
 * the aligned top edge. Nothing is cached, so changed fields take effect at the next Draw.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
    if (supportRichText) return ParseRichText(text_, color(), bold);
    if (text_.empty()) return {};
    return {TextRun{text_, color(), bold}};
}

void Text::Draw(RenderBackend& backend) {
    Color tintColor = drawTint();
    RectFrame f = rectTransform().frame();
    // Text is measured and drawn in scaled pixels: font size 36 at scale 1.5 gives 54.
    int px = static_cast<int>(std::lround(static_cast<float>(fontSize_) * f.scale.y));
    if (px <= 0 || text_.empty()) return;
    auto measure = [&](const std::string& s, bool b) { return backend.MeasureText(s, px, b).x; };
    float maxWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? f.rect.width : 0;
    std::vector<TextLine> lines = LayoutText(Runs(), maxWidth, measure);
    float lineHeight = backend.MeasureText("A", px, bold).y * lineSpacing;
    float total = lineHeight * static_cast<float>(lines.size());

    int a = static_cast<int>(alignment);
    // Relies on the declaration order of TextAnchor: MiddleRight is 5, giving row 1 and col 2.
    int row = a / 3, col = a % 3;  // row 0 upper .. 2 lower; col 0 left .. 2 right
    const Rect& r = f.rect;
    // Here y grows upward. For a box at y 0 with height 100 and 40 of text, top is 100, 70 or 40.
    float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + total) / 2 : r.y + total;
    for (const TextLine& line : lines) {
        float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - line.width) / 2 : r.x + r.width - line.width;
        for (const TextRun& run : line.runs) {
            TextDraw d;
            d.text = run.text;
            d.position = {x, top};
            d.pixelSize = px;
            d.bold = run.bold;
            d.color = {run.color.r * tintColor.r, run.color.g * tintColor.g, run.color.b * tintColor.b,
                       run.color.a * tintColor.a};
            if (d.color.a > 0) backend.DrawText(d);
            // The pen advances past fully transparent runs too, so they keep their space in the
            // line.
            x += measure(run.text, run.bold);
        }
        top -= lineHeight;
    }
}

}  // namespace engine
