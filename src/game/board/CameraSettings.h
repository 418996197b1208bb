#pragma once
// CameraSettings (on the main camera): fits the orthographic size to the screen's aspect ratio, between
// keeping the reference width in view (_match 0) and keeping the reference height (_match 1).

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/Common.h"

namespace hexfall {

class CameraSettings final : public Component {
public:
    // Scene values: set before the component wakes.
    Vector2 _referenceResolution{1080, 1920};
    float _match = 0;  // clamped to 0..1 when used

    // The camera on this object, looked up on first use; nullptr when there is none.
    Camera* GetCamera();
    // Lower-left and upper-right corners of the camera's viewport as world points.
    Vector3 WorldViewportMin();
    Vector3 WorldViewportMax();

    void Awake() override;
    void Update() override;

private:
    float _initialSize = 0;
    float _targetAspect = 0;
    Ref<Camera> _camera;
    bool _ready = false;
};

}  // namespace hexfall
