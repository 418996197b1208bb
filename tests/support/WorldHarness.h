#pragma once
// World fixture: EngineTest plus a recording renderer, a main camera and a scripted pointer.
// The screen is 540x960 pixels; the camera sits at (0, 0, -10) with orthographic size 5, so one world
// unit is 96 pixels and the world origin is the screen's centre (270, 480).
// Pointer calls feed Input now; like real events they take effect at the start of the next frame.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "support/Harness.h"

namespace testing_support {

class WorldTest : public EngineTest {
protected:
    void SetUp() override;

    // Replaces the loaded scene with one holding the main camera and whatever build makes; the objects
    // wake together once build returns, as a loaded scene's do.
    void BuildScene(const std::function<void(engine::Scene&)>& build);

    // Pointer, in screen pixels (origin bottom-left) or world units through the main camera.
    void PointerMove(engine::Vector2 screen);
    void PointerPress(engine::Vector2 screen);
    void PointerRelease();
    void PointerMoveWorld(engine::Vector2 world) { PointerMove(ToScreen(world)); }
    void PointerPressWorld(engine::Vector2 world) { PointerPress(ToScreen(world)); }
    engine::Vector2 ToScreen(engine::Vector2 world) const;

    engine::NullRenderBackend& backend() const { return *backend_; }
    engine::Camera& camera() const { return *camera_; }
    // Draw calls of the last frame drawn.
    const std::vector<engine::DrawCall>& drawCalls() const { return backend_->calls(); }
    std::vector<engine::DrawCall> DrawsOf(engine::DrawKind kind) const { return backend_->CallsOfKind(kind); }

private:
    engine::NullRenderBackend* backend_ = nullptr;
    engine::Camera* camera_ = nullptr;
    int scenes_ = 0;
};

}  // namespace testing_support
