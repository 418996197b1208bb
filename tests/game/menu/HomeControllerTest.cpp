/*
 * Checks that three bars slide off the screen while the map's scroll view has a velocity and slide
 * back once it rests. One frame has to pass first, because the bars' resting places are read at
 * the start and serve as the target of each return. After that the tests set the velocity by hand,
 * step a chosen time and compare anchored positions.
 */
#include "game/menu/HomeController.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

class HomeBarsMove : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Canvas& canvas = scenes::MakeCanvas("Canvas");
        Transform& page = canvas.transform();
        scroll = &scenes::MakeUiObject("Map", page, scenes::Box::Stretch()).AddComponent<ScrollRect>();
        // The third pair in each box is the bar's anchored position, which is the resting place
        // the tests expect to get back.
        top = &RectTransform::Of(scenes::MakeUiObject("Top", page, {{0, 1}, {1, 1}, {0, 10}, {0, 170}, {0.5f, 1}}));
        left = &RectTransform::Of(scenes::MakeUiObject("Left", page, {{0, 1}, {0, 1}, {20, -30}, {190, 800}, {0, 1}}));
        right = &RectTransform::Of(scenes::MakeUiObject("Right", page, {{1, 1}, {1, 1}, {-20, -30}, {190, 800}, {1, 1}}));
        home = &CreateGameObject("Home").AddComponent<HomeController>();
        home->scrollRect = scroll;
        home->TopElement = top;
        home->LeftElement = left;
        home->RightElement = right;
    }
    ScrollRect* scroll = nullptr;
    RectTransform *top = nullptr, *left = nullptr, *right = nullptr;
    HomeController* home = nullptr;
};

TEST_F(HomeBarsMove, BarsStepAsideWhileTheMapScrollsAndReturnWhenItRests) {
    Step(1);  // Start stores the places
    EXPECT_EQ(home->lastTopPos, (Vector2{0, 10}));
    EXPECT_EQ(home->lastLeftPos, (Vector2{20, -30}));
    EXPECT_EQ(home->lastRightPos, (Vector2{-20, -30}));

    scroll->setVelocity({0, 400});
    Step(1, 0.25f);  // one frame longer than a move
    // Each bar moves along one axis only: the top by 880 in y, from 10 to 890, and the sides by
    // 220 in x, from 20 to -200 and from -20 to 200.
    EXPECT_EQ(top->anchoredPosition, (Vector2{0, 890}));
    EXPECT_EQ(left->anchoredPosition, (Vector2{-200, -30}));
    EXPECT_EQ(right->anchoredPosition, (Vector2{200, -30}));

    // Each frame's move starts where the bar is: at rest, 0.125 s of a 0.2 s move is 5/8 of the way.
    scroll->StopMovement();
    Step(1, 0.125f);
    // 0.125 / 0.2 is 0.625, so the top bar has covered 550 of its 880 units and stands at 340. The
    // left bar has covered 137.5 of 220 and stands at -62.5.
    EXPECT_FLOAT_EQ(top->anchoredPosition.y, 890 + (10 - 890) * 0.625f);
    EXPECT_FLOAT_EQ(left->anchoredPosition.x, -200 + (20 + 200) * 0.625f);
    Step(1, 0.25f);
    EXPECT_EQ(top->anchoredPosition, (Vector2{0, 10}));
    EXPECT_EQ(left->anchoredPosition, (Vector2{20, -30}));
    EXPECT_EQ(right->anchoredPosition, (Vector2{-20, -30}));

    // A velocity that is only rounding noise counts as resting.
    scroll->setVelocity({0, 1e-6f});
    Step(1, 0.25f);
    EXPECT_EQ(top->anchoredPosition, (Vector2{0, 10}));
}

TEST_F(HomeBarsMove, MissingBarsAreSkipped) {
    home->TopElement = nullptr;
    // Two kinds of absence are covered: a reference that was never set, and one whose object is
    // destroyed before the first frame.
    Destroy(right->gameObject());
    Step(1);
    // A sideways velocity must send the bars away just as the vertical one does in the test above.
    scroll->setVelocity({300, 0});
    Step(1, 0.25f);
    EXPECT_EQ(left->anchoredPosition, (Vector2{-200, -30}));
    scroll->StopMovement();
    Step(1, 0.25f);
    EXPECT_EQ(left->anchoredPosition, (Vector2{20, -30}));
}

}  // namespace
}  // namespace hexfall
