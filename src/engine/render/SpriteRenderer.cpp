/*
 * Turns a sprite's pixel size, its pivot and the object's transform into a screen-space draw
 * request or a world-space box. Draw scales the world size by the camera's pixels per unit and
 * gives the backend an unrotated rectangle with a pivot and an angle. bounds turns the corners
 * itself. Both combine flips and negative scale by the same rule, so they must change together.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void WorldRenderer::Awake() {
    RenderSystem::Get();
}

void SpriteRenderer::Draw(RenderBackend& backend, const Camera& cam) {
    if (!sprite_ || color.a <= 0) return;
    Vector3 scale = transform().lossyScale();
    Vector2 world = sprite_->worldSize();
    float ppu = cam.pixelsPerUnit();
    Vector3 at = cam.WorldToScreenPoint(transform().position());
    float w = world.x * std::fabs(scale.x) * ppu, h = world.y * std::fabs(scale.y) * ppu;

    SpriteDraw d;
    d.texture = sprite_->texturePath;
    d.textureWidth = sprite_->width;
    d.textureHeight = sprite_->height;
    // A flip and a negative scale cancel out: flipX with scale.x -2 draws unmirrored at double
    // width.
    d.flipX = flipX != (scale.x < 0);
    d.flipY = flipY != (scale.y < 0);
    // A flip mirrors about the pivot, as the image turns around its own anchor point.
    d.pivot = {d.flipX ? 1 - sprite_->pivot.x : sprite_->pivot.x,
               d.flipY ? 1 - sprite_->pivot.y : sprite_->pivot.y};
    // With pivot.x 0.25, w 200 and at.x 500 the left edge is 450; flipped, the pivot becomes 0.75
    // and the edge 350.
    d.dest = {at.x - d.pivot.x * w, at.y - d.pivot.y * h, w, h};
    d.color = color;
    d.rotation = transform().eulerZ();
    backend.DrawSprite(d);
}

Bounds SpriteRenderer::bounds() const {
    Vector3 pos = transform().position();
    if (!sprite_) return {pos, {}};
    Vector3 scale = transform().lossyScale();
    Vector2 size = sprite_->worldSize();
    float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
    float px = sprite_->pivot.x, py = sprite_->pivot.y;
    if ((scale.x < 0) != flipX) px = 1 - px;
    if ((scale.y < 0) != flipY) py = 1 - py;
    float r = transform().eulerZ() * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    // Corners are taken relative to the pivot before turning: a centred 2 by 1 box at 90 degrees
    // comes out 1 by 2.
    for (Vector2 k : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
        float x = (k.x - px) * w, y = (k.y - py) * h;
        Vector2 p{pos.x + x * c - y * s, pos.y + x * s + y * c};
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {Vector3{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, pos.z}, Vector3{hi.x - lo.x, hi.y - lo.y, 0}};
}

}  // namespace engine
