#pragma once
// LineRenderer: a wide polyline through a list of points, coloured along its length by a gradient and
// optionally textured. Widths are world units; the colour and width at a point follow its share of the
// line's length (0 at the first point, 1 at the last).
// Texture coordinates: along the line u runs 0..1 over the whole line (Stretch) or one unit per world
// unit of length (Tile); across it v runs 0..1. Both are then scaled by textureScale and shifted by
// textureOffset (scrolling the offset moves the texture along the line); the texture repeats.

#include <memory>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer final : public WorldRenderer {
public:
    void Draw(RenderBackend& backend, const Camera& cam) override;
    // World box around the points (widths not included).
    Bounds bounds() const override;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows (new points at the origin) or shrinks the point list.
    void setPositionCount(int count);
    // Point i, world or local units as useWorldSpace says; an index out of range is ignored / reads zero.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    // Replaces every point (positionCount becomes the list's size).
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    // Colour of the first and last point: reading takes the gradient's ends, writing replaces the gradient's
    // first (or last) colour and alpha key.
    Color startColor() const { return colorGradient.Evaluate(0); }
    Color endColor() const { return colorGradient.Evaluate(1); }
    void setStartColor(Color c);
    void setEndColor(Color c);

    const std::shared_ptr<const Sprite>& texture() const { return texture_; }
    // The image drawn along the line; none draws vertex colours only.
    void setTexture(std::shared_ptr<const Sprite> texture) { texture_ = std::move(texture); }

    // The points in world units, as drawn.
    std::vector<Vector3> WorldPoints() const;

    bool useWorldSpace = true;  // false: points are local to this object's transform
    float startWidth = 1;       // world units
    float endWidth = 1;
    Gradient colorGradient;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    Vector2 textureScale{1, 1};   // x along the line, y across it
    Vector2 textureOffset{0, 0};  // in texture repeats

private:
    std::vector<Vector3> positions_;
    std::shared_ptr<const Sprite> texture_;
    GeometryDraw mesh_;  // kept so its buffers are reused frame to frame
};

}  // namespace engine
