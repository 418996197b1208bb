/*
 * Draws a sprite, or a flat box when there is none, by turning the rect and the image type into
 * destination and source rectangles. Draw settles colour, rotation and the fitted box first, then
 * each type ends in DrawPiece, which hands the backend one rectangle at a time. Source rectangles
 * are fractions of the texture from 0 to 1.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Fits an aspect ratio inside box, keeping the pivot point where it was.
Rect Fit(Rect box, float aspect, Vector2 pivot) {
    // A zero aspect, which Draw passes for a sprite without height, leaves the box as it is and
    // avoids dividing by zero.
    if (aspect <= 0 || box.width <= 0 || box.height <= 0) return box;
    float w = box.width, h = box.height;
    if (w / h > aspect)
        w = h * aspect;
    else
        h = w / aspect;
    // The pivot shares out the spare room: a 200x100 box with aspect 1 and pivot x 0.5 becomes 100
    // wide and moves right by 50.
    return {box.x + (box.width - w) * pivot.x, box.y + (box.height - h) * pivot.y, w, h};
}
}  // namespace

// Reads sprite_ unchecked, so callers must have a sprite. Pieces without area are dropped here,
// which lets DrawSliced pass collapsed ones.
void Image::DrawPiece(RenderBackend& backend, Rect dest, Rect source, Color c, float rotation) {
    if (dest.width <= 0 || dest.height <= 0) return;
    SpriteDraw d;
    d.texture = sprite_->texturePath;
    d.textureWidth = sprite_->width;
    d.textureHeight = sprite_->height;
    d.dest = dest;
    d.source = source;
    d.color = c;
    d.rotation = rotation;
    backend.DrawSprite(d);
}

void Image::Draw(RenderBackend& backend) {
    RectTransform& rt = rectTransform();
    RectFrame f = rt.frame();
    Rect box = f.rect;
    Color c = drawColor();
    if (c.a <= 0) return;
    if (!sprite_) {
        backend.FillRect(box, c);
        return;
    }
    float rotation = transform().eulerZ();
    float aspect =
        sprite_->height > 0 ? static_cast<float>(sprite_->width) / static_cast<float>(sprite_->height) : 0;
    // Fitting comes before filling, so fillAmount is a share of the fitted box, not of the full
    // one.
    if (preserveAspect && type != ImageType::Sliced) box = Fit(box, aspect, rt.pivot);

    switch (type) {
        case ImageType::Simple:
            DrawPiece(backend, box, {0, 0, 1, 1}, c, rotation);
            break;
        case ImageType::Sliced:
            DrawSliced(backend, box, f.scale, c, rotation);
            break;
        case ImageType::Filled: {
            float a = fillAmount_;
            if (a <= 0) return;
            Rect dest = box, src{0, 0, 1, 1};
            // Destination and source are cut by the same share, so the sprite is cropped, not
            // squeezed. With a box 200 wide and a fill of 0.25, 50 units show the first quarter;
            // from origin 1 they start at 150 and show the source from 0.75.
            if (fillMethod == FillMethod::Horizontal) {
                dest.width = box.width * a;
                src.width = a;
                if (fillOrigin == 1) {
                    dest.x = box.x + box.width - dest.width;
                    src.x = 1 - a;
                }
            } else {
                dest.height = box.height * a;
                src.height = a;
                if (fillOrigin == 1) {
                    dest.y = box.y + box.height - dest.height;
                    src.y = 1 - a;
                }
            }
            DrawPiece(backend, dest, src, c, rotation);
            break;
        }
    }
}

void Image::DrawSliced(RenderBackend& backend, Rect box, Vector2 scale, Color c, float rotation) {
    const SpriteBorder& b = sprite_->border;
    if (b.empty() || sprite_->width <= 0 || sprite_->height <= 0) {
        DrawPiece(backend, box, {0, 0, 1, 1}, c, rotation);
        return;
    }
    // Border pixels are canvas units; they shrink together when the box is too small for them.
    float l = b.left * scale.x, r = b.right * scale.x, bo = b.bottom * scale.y, t = b.top * scale.y;
    // Borders of 30 and 30 in a box 30 wide get a factor of 0.5: each becomes 15 and the middle
    // column has no width.
    float kx = (l + r) > box.width && (l + r) > 0 ? box.width / (l + r) : 1.f;
    float ky = (bo + t) > box.height && (bo + t) > 0 ? box.height / (bo + t) : 1.f;
    l *= kx;
    r *= kx;
    bo *= ky;
    t *= ky;
    float tw = static_cast<float>(sprite_->width), th = static_cast<float>(sprite_->height);
    const float xs[4] = {box.x, box.x + l, box.x + box.width - r, box.x + box.width};
    const float ys[4] = {box.y, box.y + bo, box.y + box.height - t, box.y + box.height};
    // Source cuts use the unscaled border, so a shrunken border still shows all its pixels: 16 of
    // 64 gives 0.25.
    const float us[4] = {0, b.left / tw, 1 - b.right / tw, 1};
    const float vs[4] = {0, b.bottom / th, 1 - b.top / th, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            DrawPiece(backend, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                      {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, c, rotation);
}

}  // namespace engine
