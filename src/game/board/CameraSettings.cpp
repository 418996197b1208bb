/*
 * Awake records the starting size and reference aspect, and Update derives the size from those two
 * values, so repeated updates do not compound.
 */
#include "game/board/CameraSettings.h"

namespace hexfall {

Camera* CameraSettings::GetCamera() {
    if (!_camera) _camera = GetComponent<Camera>();
    return _camera.get();
}

Vector3 CameraSettings::WorldViewportMin() {
    Camera* cam = GetCamera();
    return cam ? cam->ViewportToWorldPoint({0, 0, 0}) : Vector3{};
}

Vector3 CameraSettings::WorldViewportMax() {
    Camera* cam = GetCamera();
    return cam ? cam->ViewportToWorldPoint({1, 1, 0}) : Vector3{};
}

void CameraSettings::Awake() {
    Camera* cam = GetCamera();
    if (!cam) {
        Debug::LogError("Camera is not found!");
        return;
    }
    _initialSize = cam->orthographicSize();
    _targetAspect = _referenceResolution.y > 0 ? _referenceResolution.x / _referenceResolution.y : 1.f;
    _ready = true;
}

void CameraSettings::Update() {
    Camera* cam = _ready ? GetCamera() : nullptr;
    if (!cam || cam->aspect() <= 0) return;
    const float s = _initialSize * _targetAspect / cam->aspect();
    // Blends the width-keeping size with the initial one: with initial size 10, reference aspect
    // 0.5625 and screen aspect 0.5, s is 11.25, and _match 0.5 gives 10.625.
    cam->setOrthographicSize(s + Mathf::Clamp01(_match) * (_initialSize - s));
}

}  // namespace hexfall
