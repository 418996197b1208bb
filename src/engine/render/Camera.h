#pragma once
// Camera: an orthographic view of the world centred on its object's position. orthographicSize is half
// the visible height in world units; the visible width is that times aspect (the screen's width/height
// unless set). Viewport space is 0..1 from the bottom-left; screen space is pixels from the bottom-left.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera final : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    // Width over height of the view: the one set, else the screen's.
    float aspect() const;
    void setAspect(float a) { aspect_ = a; }
    // Goes back to following the screen's aspect.
    void ResetAspect() { aspect_ = 0; }
    int pixelWidth() const;
    int pixelHeight() const;

    // z of the result is the distance along the view (the point's z minus the camera's).
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Screen pixels per world unit at the current screen height.
    float pixelsPerUnit() const;

    // The first active and enabled camera tagged "MainCamera", else the first active one; nullptr if none.
    static Camera* main();

    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

private:
    float orthographicSize_ = 5;
    float aspect_ = 0;
};

}  // namespace engine
