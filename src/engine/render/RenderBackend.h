#pragma once
// RenderBackend: what a drawing device offers the engine. Every coordinate is in screen pixels with the
// origin at the bottom-left and y up (the same space as Input::mousePosition); a backend flips as it needs.
// Calls are made by the RenderSystem between BeginFrame and Present, on the main thread.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// How a draw is combined with what is already on screen: Alpha blends by the source alpha; Additive adds
// the source colour weighted by its alpha (glows, lights).
enum class BlendMode { Alpha, Additive };

// A textured quad. dest is the unrotated box; the quad turns by rotation degrees (counter-clockwise)
// about pivot (0..1 inside dest). source is the part of the texture shown, in 0..1 texture units with
// the origin at the bottom-left, so a fill or a sliced piece is a smaller source with a smaller dest.
struct SpriteDraw {
    std::string texture;   // asset path of the image
    int textureWidth = 0;  // pixel size the image is rasterised at (SVG) or has (PNG)
    int textureHeight = 0;
    Rect dest{};
    Rect source{0, 0, 1, 1};
    Color color = Color::white();
    float rotation = 0;
    Vector2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;
};

// One corner of a triangle: screen pixels, a colour and texture coordinates (0..1, bottom-left origin).
struct Vertex {
    Vector2 position{};
    Color color = Color::white();
    Vector2 uv{};
};

// A list of coloured, optionally textured triangles (lines, trails, particles, lights). The texture is
// clamped, never repeated: a caller that tiles splits its triangles at texture seams itself.
struct GeometryDraw {
    std::string texture;   // asset path of the image; empty draws vertex colours only
    int textureWidth = 0;  // pixel size the image is rasterised at, as in SpriteDraw
    int textureHeight = 0;
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // three per triangle, into vertices
    BlendMode blend = BlendMode::Alpha;
};

// One run of text of one style, drawn with its top-left corner at position.
struct TextDraw {
    std::string text;    // UTF-8, one line
    Vector2 position{};  // top-left corner of the run's line box
    int pixelSize = 0;   // font size in pixels
    bool bold = false;
    Color color = Color::white();
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Size of the drawing surface in pixels; may change between frames (window resize).
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Starts a frame cleared to clearColor, with no clip rectangle.
    virtual void BeginFrame(Color clearColor) = 0;
    // Shows the frame.
    virtual void Present() = 0;

    // Makes the image ready for drawing at that pixel size (an SVG is rasterised now); cached by
    // (path, size). Returns false, with a log line, when the image cannot be read.
    virtual bool LoadTexture(const std::string& path, int width, int height) = 0;

    // Clips every later draw call to rect (screen pixels) until ClearClipRect or the next SetClipRect,
    // which replaces it (callers intersect nested clips themselves). An empty rect hides everything.
    virtual void SetClipRect(const Rect& rect) = 0;
    // Draws on the whole surface again.
    virtual void ClearClipRect() = 0;

    virtual void DrawSprite(const SpriteDraw& draw) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    // A line of width pixels between two screen points.
    virtual void DrawLine(Vector2 from, Vector2 to, Color color, float width) = 0;
    virtual void DrawText(const TextDraw& draw) = 0;
    // Triangles with per-vertex colour and texture coordinates. A backend without geometry support
    // draws nothing.
    virtual void DrawGeometry(const GeometryDraw& /*draw*/) {}
    // Pixel size of a one-line run as DrawText would draw it (width, line height).
    virtual Vector2 MeasureText(const std::string& text, int pixelSize, bool bold) = 0;

    // Writes what has been drawn this frame (before Present) to a PNG file. False when the backend
    // has no pixels (the null backend) or the file cannot be written.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace engine
