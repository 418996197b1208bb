#pragma once
// Small screen effects: a flickering 2D light, a spinning image, a fade-out overlay and an object that
// keeps its offset to the camera.

#include "engine/render/Light2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Common.h"

namespace hexfall {

// Falloff = 0.6 + 0.1 * sin(game time * speed): it swings between about 0.5 and 0.7.
class TwinklingLight final : public Component {
public:
    Ref<Light2D> pointLight;  // the light on this object, taken when it wakes
    float speed = 1;          // radians of the swing per second of game time

    void Awake() override;
    void Update() override;
};

// Turns its image about z at `speed` degrees per second of game time (negative: clockwise).
class ImageSpiner final : public Component {
public:
    float speed = -200;
    Ref<RectTransform> rtf;

    void Start() override;
    void Update() override;
};

// A full-screen overlay that fades to nothing over 0.5 s when it starts, then switches itself off.
class FadeInScripts final : public Component {
public:
    Ref<Image> img;

    static constexpr float kFadeDuration = 0.5f;
    void Start() override;
};

// Keeps this object at the offset from the main camera that it had when it woke.
class FollowCamera final : public Component {
public:
    Ref<Transform> cam;
    Vector3 initialPos{};  // offset from the camera

    void Awake() override;
    void Update() override;
};

}  // namespace hexfall
