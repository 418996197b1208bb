#pragma once
// Sprite: an image asset and how it maps into the world. Loaded sprites are cached by path, pixel size,
// pixels-per-unit and pivot, and shared (read-only) by every renderer and image that shows them.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Borders of a sliced sprite in texture pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct Sprite {
    std::string texturePath;  // full path of the SVG or PNG file
    int width = 0;            // pixel size the texture is drawn from
    int height = 0;
    float pixelsPerUnit = 100;  // texture pixels per world unit
    Vector2 pivot{0.5f, 0.5f};  // 0..1 inside the image, bottom-left origin
    SpriteBorder border;        // for sliced UI images

    // Size in world units at scale 1.
    Vector2 worldSize() const {
        return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
    }

    // Loads an SVG or PNG (path relative to the assets folder, or absolute). width/height 0 take the file's
    // own size (an SVG's width/height or viewBox, a PNG's header); one of them 0 keeps the aspect ratio.
    // An SVG is rasterised at that size. Returns nullptr, with a log line, when the file is missing or
    // unreadable. Cached: the same arguments give the same sprite.
    static std::shared_ptr<const Sprite> Load(const std::string& path, int width = 0, int height = 0,
                                              float pixelsPerUnit = 100, Vector2 pivot = {0.5f, 0.5f});
    // A sprite value without touching the disk (tests, generated textures).
    static std::shared_ptr<const Sprite> Create(std::string texturePath, int width, int height,
                                                float pixelsPerUnit = 100, Vector2 pivot = {0.5f, 0.5f},
                                                SpriteBorder border = {});
    // Drops every cached sprite (a new backend, a test).
    static void ClearCache();
};

// Intrinsic pixel size of an image file: a PNG's header, an SVG's width/height (or viewBox).
// {0, 0} when it cannot be read.
struct ImageSize {
    int width = 0, height = 0;
};
ImageSize ProbeImageSize(const std::string& fullPath);

}  // namespace engine
