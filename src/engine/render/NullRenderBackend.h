#pragma once
// NullRenderBackend: draws nothing and records every draw call of the last frame, so tests can assert
// on what would have been drawn, in which order, where, in which colour and clipped by what.

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

enum class DrawKind { Sprite, Rect, Line, Text, Geometry };

struct DrawCall {
    DrawKind kind = DrawKind::Rect;
    std::string sprite;  // texture path (Sprite, Geometry when textured)
    std::string text;    // run text (Text)
    Rect rect{};         // dest (Sprite, Rect), text box (Text), bounding box (Line, Geometry)
    Rect source{0, 0, 1, 1};
    Color color = Color::white();
    float rotation = 0;
    bool flipX = false, flipY = false, bold = false;
    int pixelSize = 0;
    BlendMode blend = BlendMode::Alpha;  // Sprite, Geometry
    std::vector<Vertex> vertices;        // Geometry
    std::vector<int> indices;            // Geometry
    // Filled in by the RenderSystem for world sprites: the sorting layer index and order drawn with.
    int sortingLayer = 0;
    int sortingOrder = 0;
    // The clip rectangle in force when the call was made; nullopt when it was not clipped.
    std::optional<Rect> clip;
};

class NullRenderBackend final : public RenderBackend {
public:
    explicit NullRenderBackend(int width = 540, int height = 960) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    // Simulates a resized window.
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    void BeginFrame(Color clearColor) override;
    void Present() override { ++presented_; }
    bool LoadTexture(const std::string& path, int width, int height) override;
    void SetClipRect(const Rect& rect) override { clip_ = rect; }
    void ClearClipRect() override { clip_.reset(); }
    void DrawSprite(const SpriteDraw& draw) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawLine(Vector2 from, Vector2 to, Color color, float width) override;
    void DrawText(const TextDraw& draw) override;
    void DrawGeometry(const GeometryDraw& draw) override;
    // Deterministic metrics: every code point is 0.5 em wide, a line is 1.25 em high.
    Vector2 MeasureText(const std::string& text, int pixelSize, bool bold) override;
    bool SaveScreenshot(const std::string& path) override;

    // Draw calls of the frame being drawn (or of the last one once presented).
    const std::vector<DrawCall>& calls() const { return calls_; }
    std::vector<DrawCall> CallsOfKind(DrawKind kind) const;
    // Tags a recorded call with the sorting keys it was drawn with (used by the RenderSystem).
    void TagCall(size_t index, int layer, int order);
    Color clearColor() const { return clear_; }
    // The clip rectangle in force now (nullopt: none).
    const std::optional<Rect>& clipRect() const { return clip_; }
    int framesPresented() const { return presented_; }
    // Every (path, width, height) a texture was prepared at.
    const std::set<std::tuple<std::string, int, int>>& textures() const { return textures_; }

private:
    int width_, height_;
    std::vector<DrawCall> calls_;
    std::optional<Rect> clip_;
    Color clear_ = Color::black();
    int presented_ = 0;
    std::set<std::tuple<std::string, int, int>> textures_;
};

}  // namespace engine
