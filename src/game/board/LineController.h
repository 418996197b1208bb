#pragma once
// LineController: animates a line renderer's texture.

#include <memory>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "game/Common.h"

namespace hexfall {

// LineController: flips the line's texture through `textures`, one every 1 / fps seconds.
class LineController final : public Component {
public:
    // Sets the line's start and end colours to red.
    void ChangeColor();

    void Awake() override;
    void Update() override;

    Ref<LineRenderer> lineRenderer;
    std::vector<std::shared_ptr<const Sprite>> textures;
    int animationStep = 0;
    float fps = 0.1f;
    float fpsCounter = 0;
};

}  // namespace hexfall
