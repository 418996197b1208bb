/*
 * Stands in for a renderer by recording each draw request as a DrawCall instead of producing
 * pixels. BeginFrame empties the record, and the draw methods append to it in call order, each
 * stamping the clip in force at that moment. CallsOfKind reads the record back, and TagCall adds
 * sorting data to a call already recorded.
 */
#include "engine/render/NullRenderBackend.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

void NullRenderBackend::BeginFrame(Color clearColor) {
    calls_.clear();
    clear_ = clearColor;
    // A clip left over from the previous frame would otherwise be stamped on this frame's calls.
    clip_.reset();
}

bool NullRenderBackend::LoadTexture(const std::string& path, int width, int height) {
    if (path.empty() || width <= 0 || height <= 0) {
        Debug::LogWarning("texture '" + path + "' has no size to be prepared at");
        return false;
    }
    // The file itself is not opened, so true means only that the path and size were usable.
    textures_.emplace(path, width, height);
    return true;
}

void NullRenderBackend::DrawSprite(const SpriteDraw& d) {
    DrawCall c;
    c.kind = DrawKind::Sprite;
    c.sprite = d.texture;
    c.rect = d.dest;
    c.source = d.source;
    c.color = d.color;
    c.rotation = d.rotation;
    c.flipX = d.flipX;
    c.flipY = d.flipY;
    c.blend = d.blend;
    c.clip = clip_;
    calls_.push_back(c);
}

void NullRenderBackend::FillRect(const Rect& rect, Color color) {
    DrawCall c;
    c.kind = DrawKind::Rect;
    c.rect = rect;
    c.color = color;
    c.clip = clip_;
    calls_.push_back(c);
}

void NullRenderBackend::DrawLine(Vector2 from, Vector2 to, Color color, float width) {
    DrawCall c;
    c.kind = DrawKind::Line;
    // The line is kept as its bounding box, which loses its direction: (5, 2) to (1, 8) becomes x
    // 1, y 2, width 4, height 6. A horizontal line has zero height.
    c.rect = {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
              std::abs(to.y - from.y)};
    c.color = color;
    // The width goes into pixelSize with its fraction cut off, so 1.5 is recorded as 1.
    c.pixelSize = static_cast<int>(width);
    c.clip = clip_;
    calls_.push_back(c);
}

void NullRenderBackend::DrawText(const TextDraw& d) {
    DrawCall c;
    c.kind = DrawKind::Text;
    c.text = d.text;
    Vector2 size = MeasureText(d.text, d.pixelSize, d.bold);
    // The text's height is subtracted from y, so the recorded box extends from d.position towards
    // lower y.
    c.rect = {d.position.x, d.position.y - size.y, size.x, size.y};
    c.color = d.color;
    c.bold = d.bold;
    c.pixelSize = d.pixelSize;
    c.clip = clip_;
    calls_.push_back(c);
}

void NullRenderBackend::DrawGeometry(const GeometryDraw& d) {
    // A mesh without vertices or indices has no triangles and leaves no call; the code below also
    // relies on a first vertex existing.
    if (d.vertices.empty() || d.indices.empty()) return;
    DrawCall c;
    c.kind = DrawKind::Geometry;
    c.sprite = d.texture;
    c.blend = d.blend;
    c.vertices = d.vertices;
    c.indices = d.indices;
    Vector2 lo = d.vertices.front().position, hi = lo;
    for (const Vertex& v : d.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    c.rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // One colour has to stand for the whole mesh, and the first vertex supplies it; for a Light2D
    // that is the centre of the disc. The full vertex list is kept as well.
    c.color = d.vertices.front().color;
    c.clip = clip_;
    calls_.push_back(std::move(c));
}

Vector2 NullRenderBackend::MeasureText(const std::string& text, int pixelSize, bool /*bold*/) {
    int codePoints = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++codePoints;
    // Sizes are estimated without a font: each code point is half the pixel size wide. Three
    // characters at size 20 measure 30 by 25, bold or not, and a line break counts as one more
    // character.
    return {0.5f * static_cast<float>(pixelSize * codePoints), 1.25f * static_cast<float>(pixelSize)};
}

bool NullRenderBackend::SaveScreenshot(const std::string& path) {
    Debug::LogWarning("no screenshot written to '" + path + "': the headless renderer has no pixels");
    return false;
}

std::vector<DrawCall> NullRenderBackend::CallsOfKind(DrawKind kind) const {
    // The result holds copies, so it outlives the next BeginFrame but does not see later TagCall
    // changes.
    std::vector<DrawCall> out;
    for (auto& c : calls_)
        if (c.kind == kind) out.push_back(c);
    return out;
}

void NullRenderBackend::TagCall(size_t index, int layer, int order) {
    // The index counts calls in the order recorded since BeginFrame; one past the end is ignored.
    if (index >= calls_.size()) return;
    calls_[index].sortingLayer = layer;
    calls_[index].sortingOrder = order;
}

}  // namespace engine
