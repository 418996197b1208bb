/*
 * Builds on the engine fixture to give a test a loaded scene with a camera and a pointer it can
 * drive. The backend is installed before the first scene is built, and the camera pointer is
 * renewed on each scene load.
 */
#include "support/WorldHarness.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace testing_support {

void WorldTest::SetUp() {
    EngineTest::SetUp();
    auto b = std::make_unique<engine::NullRenderBackend>(540, 960);
    // RenderSystem takes ownership below, so this plain pointer is for looking only.
    backend_ = b.get();
    engine::RenderSystem::Get().SetBackend(std::move(b));
    BuildScene([](engine::Scene&) {});
}

void WorldTest::BuildScene(const std::function<void(engine::Scene&)>& build) {
    // The counter gives each scene a new name, "WorldTest1" first, so registrations do not
    // collide.
    const std::string name = "WorldTest" + std::to_string(++scenes_);
    // build is captured by copy because the registered function outlives this call.
    engine::World::Current()->RegisterScene(name, [this, build](engine::Scene& scene) {
        auto& cam = engine::CreateGameObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        camera_ = &cam.AddComponent<engine::Camera>();
        camera_->setOrthographicSize(5);
        build(scene);
    });
    engine::World::Current()->LoadSceneNow(name);
}

void WorldTest::PointerMove(engine::Vector2 screen) {
    engine::Input::FeedPointerMove(screen);
}

void WorldTest::PointerPress(engine::Vector2 screen) {
    // The move is fed first so that the press happens at the new position.
    engine::Input::FeedPointerMove(screen);
    engine::Input::FeedButton(0, true);
}

void WorldTest::PointerRelease() {
    engine::Input::FeedButton(0, false);
}

engine::Vector2 WorldTest::ToScreen(engine::Vector2 world) const {
    const engine::Vector3 s = camera_->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

}  // namespace testing_support
