#pragma once
// Image: a sprite (or, without one, a plain colour box) filling its RectTransform.
//   Simple  the sprite stretched to the box (or fitted, keeping its aspect, with preserveAspect)
//   Sliced  nine pieces: the sprite's border pixels keep their size, the middle stretches
//   Filled  only fillAmount (0..1) of the sprite, from fillOrigin along fillMethod

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
public:
    void Draw(RenderBackend& backend) override;

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0: left / bottom, 1: right / top
    bool preserveAspect = false;

private:
    void DrawPiece(RenderBackend& backend, Rect dest, Rect source, Color c, float rotation);
    void DrawSliced(RenderBackend& backend, Rect box, Vector2 scale, Color c, float rotation);
    std::shared_ptr<const Sprite> sprite_;
    float fillAmount_ = 1;
};

}  // namespace engine
