// The bobbing arrow: rest place taken from the authored position, a yo-yo between 1.4 below and above
// it, one move at a time, restarted from the bottom whenever it is shown again.
#include "game/menu/ArrowUiVFX.h"

#include <gtest/gtest.h>

#include "engine/tween/TweenSystem.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

constexpr float kHalf = 0.3f;  // half of one 0.6 s swing

class ArrowUiVFXTest : public testing_support::EngineTest {
protected:
    ArrowUiVFX& MakeArrow() {
        Canvas& canvas = scenes::MakeCanvas("Canvas");
        GameObject& go = scenes::MakeUiObject("Arrow", canvas.transform(), scenes::Box::Centered(40, 100, 80, 80));
        return go.AddComponent<ArrowUiVFX>();
    }
    float Y(const ArrowUiVFX& a) const { return a.rectTransform->anchoredPosition.y; }
};

TEST_F(ArrowUiVFXTest, SwingsBetweenBelowAndAboveItsAuthoredPlace) {
    ArrowUiVFX& arrow = MakeArrow();
    EXPECT_FLOAT_EQ(arrow.initialPos.y, 100.f);  // taken before its first play moved it
    EXPECT_NEAR(Y(arrow), 98.6f, 1e-4f);
    Step(1, kHalf);
    EXPECT_NEAR(Y(arrow), 100.f, 1e-3f);  // in-out sine: half way at half time
    Step(1, kHalf);
    EXPECT_NEAR(Y(arrow), 101.4f, 1e-3f);
    Step(2, kHalf);
    EXPECT_NEAR(Y(arrow), 98.6f, 1e-3f);  // and back, without end
    Step(2, kHalf);
    EXPECT_NEAR(Y(arrow), 101.4f, 1e-3f);
    EXPECT_FLOAT_EQ(arrow.rectTransform->anchoredPosition.x, 40.f);
}

TEST_F(ArrowUiVFXTest, ShownAgainRestartsFromTheBottomWithOneMove) {
    ArrowUiVFX& arrow = MakeArrow();
    Step(1, kHalf);
    arrow.gameObject().SetActive(false);
    EXPECT_FALSE(arrow.moveTween.IsActive());
    arrow.gameObject().SetActive(true);
    EXPECT_NEAR(Y(arrow), 98.6f, 1e-4f);
    EXPECT_FLOAT_EQ(arrow.initialPos.y, 100.f);
    arrow.PlayVFX();
    arrow.PlayVFX();
    EXPECT_EQ(TweenSystem::Instance().activeCount(), 1);
    Step(2, kHalf);
    EXPECT_NEAR(Y(arrow), 101.4f, 1e-3f);
}

}  // namespace
}  // namespace hexfall
