// Radial lights: the falloff curve and the additive disc the renderer records.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Light2D.h"
#include "support/WorldHarness.h"

using namespace engine;

namespace {

TEST(Light2DFalloff, BendsFromPlateauThroughLinearToHotSpot) {
    // The expected values fit (1 - x) raised to the power 4^(2 * falloff - 1): at x = 0.5 the
    // exponents 0.25, 1 and 4 give 0.841, 0.5 and 0.0625. Distances past 1 read as 0, and a
    // falloff of 2 acts like 1.
    struct Case {
        float x, falloff, want;
    } cases[] = {
        {0, 0.3f, 1},          {1, 0.3f, 0},       {1.5f, 0.3f, 0},    {0.5f, 0.5f, 0.5f},
        {0.5f, 0, 0.8408964f}, {0.5f, 1, 0.0625f}, {0.5f, 2, 0.0625f}, {0.75f, 0.75f, 0.0625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " @ " << c.falloff);
        EXPECT_NEAR(Light2D::Attenuation(c.x, c.falloff), c.want, 1e-5f);
    }
}

class Light2DTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        BuildScene([this](Scene&) {
            auto& go = CreateGameObject("Glow");
            go.transform().setPosition({1, -1, 0});
            light = &go.AddComponent<Light2D>();
            light->color = {1, 0.5f, 0, 1};
            light->intensity = 0.8f;
            light->pointLightOuterRadius = 2;
        });
    }
    // Alpha of the recorded ring at index (1..kRings).
    float RingAlpha(const DrawCall& c, int ring) const {
        // Vertex 0 is the centre and each ring holds kSegments vertices, so ring 1 starts at index
        // 1. The ring's first vertex stands for the whole ring.
        return c.vertices[static_cast<size_t>(1 + (ring - 1) * Light2D::kSegments)].color.a;
    }
    // Owned by the scene's object, so it is valid only while that scene is loaded.
    Light2D* light = nullptr;
};

TEST_F(Light2DTest, RecordsAnAdditiveDiscShadedByTheFalloff) {
    for (float falloff : {0.2f, 0.6f, 0.8f}) {
        SCOPED_TRACE(falloff);
        light->falloffIntensity = falloff;
        Step();
        auto calls = DrawsOf(DrawKind::Geometry);
        ASSERT_EQ(calls.size(), 1u);
        const DrawCall& c = calls[0];
        EXPECT_EQ(c.blend, BlendMode::Additive);
        // Radius 2 means 4 units across, or 384 pixels at 96 per unit.
        EXPECT_NEAR(c.rect.width, 2 * 2 * 96, 1e-2f);
        EXPECT_NEAR(c.rect.center().x, 270 + 96, 1e-2f);
        EXPECT_NEAR(c.rect.center().y, 480 - 96, 1e-2f);
        // Intensity scales the alpha, 1 * 0.8, while the green channel keeps its 0.5.
        EXPECT_FLOAT_EQ(c.vertices[0].color.a, 0.8f);
        EXPECT_FLOAT_EQ(c.vertices[0].color.g, 0.5f);
        EXPECT_NEAR(RingAlpha(c, Light2D::kRings / 2), 0.8f * Light2D::Attenuation(0.5f, falloff), 1e-6f);
        EXPECT_FLOAT_EQ(RingAlpha(c, Light2D::kRings), 0.f);
    }
}

TEST_F(Light2DTest, ADarkLightDrawsNothing) {
    light->intensity = 0;
    Step();
    // At zero intensity no draw call is recorded at all, not even a fully transparent one.
    EXPECT_TRUE(DrawsOf(DrawKind::Geometry).empty());
}

}  // namespace
