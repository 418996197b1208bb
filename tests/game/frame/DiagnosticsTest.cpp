/*
 * Checks the colour tags put around log messages, and the frame rate average with its on-screen
 * label. The frame rate tests build a scene through Load and then step it with chosen frame times.
 * Those times are powers of two, so the rates come out as whole numbers such as 8 and 16.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/CustomDebug.h"
#include "game/frame/FPSCheck.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

using testing_support::EngineTest;

class CustomDebugTest : public EngineTest {};

// Each channel is clamped to 0..1, scaled to 255 and rounded, and alpha is dropped: 0.5 gives
// 127.5 and so 80, 0.25 gives 63.75 and so 40, 2 gives FF, -1 gives 00, and 0.003 gives 0.765 and
// so 01.
TEST_F(CustomDebugTest, TagsEachSeverityWithItsColour) {
    CustomDebug::Log("info");
    CustomDebug::LogWarning("careful");
    CustomDebug::LogError("broken");
    CustomDebug::Log("mixed", Color(0.5f, 0.25f, 2.f, 0.1f));
    CustomDebug::LogWarning("dark", Color(-1.f, 0.f, 0.003f, 1.f));
    const std::vector<testing_support::LogLine> expected = {
        {LogType::Log, "<color=#FFFFFF>info</color>"},
        {LogType::Warning, "<color=#FFEB04>careful</color>"},
        {LogType::Error, "<color=#FF0000>broken</color>"},
        {LogType::Log, "<color=#8040FF>mixed</color>"},
        {LogType::Warning, "<color=#000001>dark</color>"},
    };
    ASSERT_EQ(logs.lines().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(logs.lines()[i].type, expected[i].type);
        EXPECT_EQ(logs.lines()[i].text, expected[i].text);
    }
}

class FrameRateTest : public EngineTest {
  protected:
    // A scene object with an FPSCheck (and a labelled UIFPSCheck when maxFps is given).
    FPSCheck& Load(int frameRange, int maxFps = -100) {
        app().world().RegisterScene("Fps", [=, this](Scene&) {
            GameObject& go = CreateGameObject("Fps");
            counter = &go.AddComponent<FPSCheck>();
            counter->_frameRange = frameRange;
            // -100 stands for no label, which leaves other negative maximums, such as -5, usable
            // as test cases.
            if (maxFps != -100) {
                label = &CreateGameObject("Label").AddComponent<Text>();
                ui = &go.AddComponent<UIFPSCheck>();
                ui->_maxFps = maxFps;
                ui->_fpsText = label;
            }
        });
        app().world().LoadSceneNow("Fps");
        return *counter;
    }
    Ref<FPSCheck> counter;
    Ref<UIFPSCheck> ui;
    Ref<Text> label;
};

// The range is raised to 1 on load. With a window of one frame, the second rate replaces the first
// completely.
TEST_F(FrameRateTest, ZeroFrameRangeCountsOneFrame) {
    FPSCheck& fps = Load(0);
    EXPECT_EQ(fps._frameRange, 1);
    Step(1, 0.125f);
    EXPECT_EQ(fps.AverageFPS(), 8);
    Step(1, 0.0625f);
    EXPECT_EQ(fps.AverageFPS(), 16);
}

// The sum is divided by the full range even while the window is filling: one sample of 8 gives 8 /
// 4 = 2, two give 4.
TEST_F(FrameRateTest, AverageRisesOverFirstFramesAndSkipsTimelessFrames) {
    FPSCheck& fps = Load(4);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Step(1, 0.125f);
        seen.push_back(fps.AverageFPS());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 4, 6, 8}));
    Step(1, 0.f);  // no real time passed: no sample
    EXPECT_EQ(fps.AverageFPS(), 8);
    Step(1, 0.0625f);  // replaces the oldest sample: (16 + 8 + 8 + 8) / 4
    EXPECT_EQ(fps.AverageFPS(), 10);
}

// A rate of 16 shows as it is under a maximum of 30 and as 10 under a maximum of 10. A negative
// maximum shows 0, not a negative number.
TEST_F(FrameRateTest, LabelShowsAverageClampedToMaximum) {
    struct Case {
        int maxFps;
        float dt;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {30, 0.0625f, "16"}, {10, 0.0625f, "10"}, {0, 0.125f, "0"}, {-5, 0.125f, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxFps);
        Load(0, c.maxFps);
        Step(1, c.dt);
        EXPECT_EQ(label->text(), c.shown);
    }
}

}  // namespace
}  // namespace hexfall
