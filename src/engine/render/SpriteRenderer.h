#pragma once
// SpriteRenderer: draws a sprite at its object's position, rotation and scale, tinted by color.
// A negative scale mirrors like a flip.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class SpriteRenderer final : public WorldRenderer {
public:
    void Draw(RenderBackend& backend, const Camera& cam) override;
    // The sprite's world box (rotation included); an empty box at the position when there is no sprite.
    Bounds bounds() const override;

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }

    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

private:
    std::shared_ptr<const Sprite> sprite_;
};

}  // namespace engine
