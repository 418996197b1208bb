// The flickering light, the spinning image, the fade-out overlay and the camera follower.
#include "game/menu/ScreenEffects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

// One sixteenth of a second is exact in binary, so 8 steps add up to 0.5 s with no rounding error.
constexpr float kDt = 0.0625f;

using ScreenEffectsTest = testing_support::EngineTest;

TEST_F(ScreenEffectsTest, LightFalloffSwingsAroundPointSix) {
    for (float speed : {0.f, 1.f, 3.f}) {
        SCOPED_TRACE(speed);
        Restart();
        GameObject& go = CreateGameObject("Light");
        Light2D& light = go.AddComponent<Light2D>();
        go.AddComponent<TwinklingLight>().speed = speed;
        // Both start outside the expected range of 0.5 to 0.7, on the far side, so the first frame
        // replaces them.
        float low = 1, high = 0;
        // 200 frames are 12.5 s. At speed 1 a full swing takes about 6.28 s, so both ends are
        // reached; frames rarely land right on a peak, hence the wider tolerance below.
        for (int i = 0; i < 200; ++i) {
            Step(1, kDt);
            EXPECT_NEAR(light.falloffIntensity, 0.6f + 0.1f * std::sin(Time::time * speed), 1e-5f);
            low = std::min(low, light.falloffIntensity);
            high = std::max(high, light.falloffIntensity);
        }
        if (speed == 0) {
            EXPECT_FLOAT_EQ(low, 0.6f);
            EXPECT_FLOAT_EQ(high, 0.6f);
        } else {
            EXPECT_NEAR(low, 0.5f, 2e-3f);
            EXPECT_NEAR(high, 0.7f, 2e-3f);
        }
    }
}

TEST_F(ScreenEffectsTest, SpinnerTurnsClockwiseTwoHundredDegreesPerSecondOfGameTime) {
    Canvas& canvas = scenes::MakeCanvas("Canvas");
    Image& img = scenes::MakeImage("Spinner", canvas.transform(), scenes::Box::Centered(0, 0, 100, 100));
    auto& spin = img.gameObject().AddComponent<ImageSpiner>();
    // Half a second at 200 degrees per second is 100 degrees, negative because the turn is
    // clockwise.
    Step(8, kDt);
    EXPECT_FLOAT_EQ(img.transform().localEulerZ(), -100.f);
    EXPECT_EQ(spin.rtf.get(), &img.rectTransform());
    // With game time stopped, the same 8 frames must add nothing to the angle.
    Time::timeScale = 0;
    Step(8, kDt);
    Time::timeScale = 1;
    EXPECT_FLOAT_EQ(img.transform().localEulerZ(), -100.f);
    Step(24, kDt);  // -400 degrees: the same as -40
    EXPECT_NEAR(img.transform().localEulerZ(), -40.f, 1e-4f);
}

TEST_F(ScreenEffectsTest, FadeOverlayFadesOutInHalfASecondThenSwitchesOff) {
    Canvas& canvas = scenes::MakeCanvas("Canvas");
    Image& overlay = scenes::MakeImage("Fade", canvas.transform(), scenes::Box::Stretch(), "", Color::black());
    auto& fade = overlay.gameObject().AddComponent<FadeInScripts>();
    fade.img = &overlay;
    // A quarter of a second is halfway, so the overlay must still be partly visible and active.
    Step(4, kDt);
    EXPECT_GT(overlay.color().a, 0.f);
    EXPECT_TRUE(overlay.gameObject().activeSelf());
    Step(4, kDt);  // 0.5 s after it started
    EXPECT_FLOAT_EQ(overlay.color().a, 0.f);
    EXPECT_FALSE(overlay.gameObject().activeSelf());
}

TEST_F(ScreenEffectsTest, FollowerKeepsItsOffsetToTheCamera) {
    Camera& cam = scenes::MakeCamera(5, Color::black());
    GameObject& go = CreateGameObject("Follower");
    go.transform().setPosition({1, 2, 0});
    go.AddComponent<FollowCamera>();
    // The camera moves before the first step, so the offset has to date from when the component
    // was added: 1 + 3 = 4 and 2 - 4 = -2. An offset first measured in that step would leave the
    // follower at (1, 2).
    cam.transform().setPosition({3, -4, -10});
    Step();
    EXPECT_FLOAT_EQ(go.transform().position().x, 4.f);
    EXPECT_FLOAT_EQ(go.transform().position().y, -2.f);
    EXPECT_FLOAT_EQ(go.transform().position().z, 0.f);
}

}  // namespace
}  // namespace hexfall
