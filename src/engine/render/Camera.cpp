/*
 * Converts points between world, viewport and screen space for an orthographic view and finds the
 * main camera. The viewport conversions hold the world mapping, and the screen conversions go
 * through them, adding only the scaling by pixel size. Position, view size and aspect are read
 * afresh on each call, so a change shows at once. The main camera lookup does keep its answer, and
 * enabling or disabling a camera drops it through a shared counter.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"

namespace engine {

void Camera::Awake() {
    RenderSystem::Get();
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    // Without an aspect of its own the view follows the screen; a screen of zero height counts as
    // square, which avoids dividing by zero.
    int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.f;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 c = transform().position();
    // With orthographicSize 5 and a 1920x1080 screen, h is 10 and w about 17.8, so a point 5 units
    // above the camera gets viewport y = 5 / 10 + 0.5 = 1, the top edge.
    float h = 2 * orthographicSize_, w = h * aspect();
    return {(world.x - c.x) / w + 0.5f, (world.y - c.y) / h + 0.5f, world.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 c = transform().position();
    float h = 2 * orthographicSize_, w = h * aspect();
    return {c.x + (v.x - 0.5f) * w, c.y + (v.y - 0.5f) * h, c.z + v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    return ViewportToWorldPoint({w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, screen.z});
}

float Camera::pixelsPerUnit() const {
    return orthographicSize_ > 0 ? static_cast<float>(pixelHeight()) / (2 * orthographicSize_) : 0.f;
}

namespace {
// Bumped whenever a camera starts or stops being usable: Camera::main() is asked many times a frame and
// keeps its answer until then (or until the frame ends). A tag changed on a live camera is seen next frame.
int g_cameraGeneration = 0;
}  // namespace

void Camera::OnEnable() { ++g_cameraGeneration; }
void Camera::OnDisable() { ++g_cameraGeneration; }

Camera* Camera::main() {
    static Ref<Camera> cached;
    static int cachedFrame = -1;
    static int cachedGeneration = -1;
    // A null answer never counts as cached, so while no camera qualifies each call scans the world
    // again.
    if (Camera* c = cached.get();
        c && cachedFrame == Time::frameCount && cachedGeneration == g_cameraGeneration && c->isActiveAndEnabled())
        return c;
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    World::Current()->ForEachObject([&](GameObject& go) {
        // Returning ends only this object's turn, not the walk, so once a tagged camera is found
        // the remaining objects are skipped here.
        if (tagged || !go.activeInHierarchy() || go.destroyPending()) return;
        for (Camera* cam : go.GetComponents<Camera>()) {
            if (!cam->enabled()) continue;
            if (!first) first = cam;
            if (go.CompareTag("MainCamera")) {
                tagged = cam;
                return;
            }
        }
    });
    cached = tagged ? tagged : first;
    cachedFrame = Time::frameCount;
    cachedGeneration = g_cameraGeneration;
    return cached.get();
}

}  // namespace engine
