/*
 * Checks how an orthographic camera converts between viewport, screen and world coordinates, how
 * it picks its aspect ratio, and which camera counts as the main one. A null backend supplies the
 * screen size without a window, so the expected numbers follow from 540x960, the camera's position
 * and its orthographic size.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "support/Harness.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base class sets up the engine first, because the next line already asks for the
        // render system.
        EngineTest::SetUp();
        RenderSystem::Get().SetBackend(std::make_unique<NullRenderBackend>(540, 960));
    }
    Camera& MakeCamera(const std::string& name, Vector3 at, float size, const std::string& tag = "Untagged") {
        auto& go = CreateGameObject(name);
        go.setTag(tag);
        go.transform().setPosition(at);
        auto& cam = go.AddComponent<Camera>();
        cam.setOrthographicSize(size);
        return cam;
    }
};

// Leaves z out, since conversions put the camera distance there; one test checks it separately.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST_F(CameraTest, MapsTheFourViewportCornersToWorldAndScreen) {
    // Size 4 on a 540x960 screen: 8 units high, 4.5 wide, centred on (2, 1).
    Camera& cam = MakeCamera("Main", {2, 1, -10}, 4);
    struct Corner {
        Vector3 viewport, world, screen;
    };
    // The aspect is 540 / 960 = 0.5625, so the half width is 4 * 0.5625 = 2.25 and x runs from 2 -
    // 2.25 = -0.25 to 4.25. Viewport and screen both have y = 0 at the bottom.
    const Corner corners[] = {
        {{0, 0, 0}, {-0.25f, -3, 0}, {0, 0, 0}},
        {{0, 1, 0}, {-0.25f, 5, 0}, {0, 960, 0}},
        {{1, 1, 0}, {4.25f, 5, 0}, {540, 960, 0}},
        {{1, 0, 0}, {4.25f, -3, 0}, {540, 0, 0}},
    };
    for (const Corner& c : corners) {
        SCOPED_TRACE(testing::Message() << "viewport " << c.viewport.x << "," << c.viewport.y);
        ExpectNear(cam.ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(cam.WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(cam.WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world);
    }
    // z carries the distance from the camera.
    EXPECT_FLOAT_EQ(cam.WorldToViewportPoint({2, 1, 0}).z, 10);
}

TEST_F(CameraTest, FollowsTheScreenAspectUnlessOneIsSet) {
    Camera& cam = MakeCamera("Main", {0, 0, 0}, 5);
    EXPECT_FLOAT_EQ(cam.aspect(), 540.f / 960.f);
    auto* backend = dynamic_cast<NullRenderBackend*>(&RenderSystem::Get().backend());
    // The camera is not told about the resize, so the aspect has to be read from the backend on
    // each use until setAspect fixes it.
    backend->SetSize(960, 540);
    EXPECT_FLOAT_EQ(cam.aspect(), 960.f / 540.f);
    EXPECT_NEAR(cam.ViewportToWorldPoint({1, 1, 0}).x, 5 * 960.f / 540.f, 1e-4f);
    cam.setAspect(1);
    EXPECT_FLOAT_EQ(cam.ViewportToWorldPoint({1, 1, 0}).x, 5);
    cam.ResetAspect();
    EXPECT_FLOAT_EQ(cam.aspect(), 960.f / 540.f);
}

TEST_F(CameraTest, MainIsTheFirstActiveTaggedCameraElseTheFirstCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& plain = MakeCamera("Plain", {}, 5);
    EXPECT_EQ(Camera::main(), &plain);
    Camera& taggedOff = MakeCamera("TaggedOff", {}, 5, "MainCamera");
    // An inactive object loses its claim despite the tag, so the untagged camera remains the
    // fallback. Disabling just the component, as done at the end, has the same effect.
    taggedOff.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &plain);
    Camera& tagged = MakeCamera("Tagged", {}, 5, "MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.setEnabled(false);
    EXPECT_EQ(Camera::main(), &plain);
}

}  // namespace
