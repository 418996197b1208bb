// Pointer input is latched per frame: a tap inside one frame still reads as down, held and up.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/Harness.h"

using namespace engine;

namespace {

using InputTest = testing_support::EngineTest;

TEST_F(InputTest, PressAndReleaseAreSeenForExactlyOneFrame) {
    // Fed input stays pending until Step latches it, so every check has to follow a Step.
    Input::FeedPointerMove({10, 20});
    Input::FeedButton(0, true);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));
    // Nothing new is fed: the down edge goes after one frame, while the held state lasts until a
    // release arrives.
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::FeedButton(0, false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TapWithinOneFrameCountsAsDownHeldAndUp) {
    Input::FeedButton(0, true);
    // The release arrives before any frame has seen the press. Held must still read true for one
    // frame, or code that polls only GetMouseButton would miss the tap.
    Input::FeedButton(0, false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // No further feed is needed to end the hold.
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(7));  // unknown buttons read as released
}

}  // namespace
