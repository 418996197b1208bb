/*
 * Follows scripted input from text to the frame in which game code sees it. Parse yields timed
 * events, or nothing plus an error that names the line. The player takes over the script and feeds
 * due events at the end of a frame, so Input and TextInput show them one Step later. Steps last
 * 0.125 seconds, which a float holds exactly, so frame times add up without rounding.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextInput.h"
#include "support/Harness.h"

namespace engine {
namespace {

TEST(InputScript, ReadsEventsSkippingCommentsAndBlankLines) {
    std::string error;
    auto script = InputScript::Parse(
        "# a shot\n\n0.5 press 10 20\r\n0.75\tmove 11.5 19 # drag\n1 release 12 18", &error);
    ASSERT_TRUE(script) << error;
    const auto& e = script->events();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].time, 0.5f);
    EXPECT_EQ(e[0].action, InputScriptAction::Press);
    EXPECT_EQ(e[0].pixel.x, 10);
    EXPECT_EQ(e[0].pixel.y, 20);
    EXPECT_EQ(e[0].line, 3);
    EXPECT_EQ(e[1].action, InputScriptAction::Move);
    EXPECT_EQ(e[1].pixel.x, 11.5f);
    EXPECT_EQ(e[2].action, InputScriptAction::Release);
    EXPECT_EQ(e[2].line, 5);
}

TEST(InputScript, RefusesMalformedLinesWithTheirNumber) {
    // Each script is paired with the start of its expected error. The value 1e40 is a valid number
    // but too large for a float, and nan is refused although number parsers commonly accept it.
    const std::pair<const char*, const char*> cases[] = {
        {"0 press 1 2\n1 click 1 2", "line 2: unknown action 'click'"},
        {"0 press 1", "line 1: expected"},
        {"0 press 1 2 3", "line 1: expected"},
        {"x press 1 2", "line 1: time must be"},
        {"-1 press 1 2", "line 1: time must be"},
        {"1 press 1 2\n0.5 move 1 2", "line 2: time goes backwards"},
        {"0 move 1 nan", "line 1: x and y"},
        {"0 move 1e40 2", "line 1: x and y"},
        {"0 type", "line 1: expected '<seconds> type"},
        {"0 type two words", "line 1: expected '<seconds> type"},
    };
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, &error));
        // Searching backwards from position 0 can match only there, so this is a prefix test and
        // the rest of the message may change freely.
        EXPECT_EQ(error.rfind(why, 0), 0u) << error;
    }
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/script.txt", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

class InputScriptPlay : public testing_support::EngineTest {};

TEST_F(InputScriptPlay, FeedsEachEventAtTheEndOfTheFrameThatReachesItsTime) {
    auto script = InputScript::Parse("0.25 press 100 30\n0.25 move 110 40\n0.5 release 120 50");
    ASSERT_TRUE(script);
    // The 200 is the screen height used to flip y: pixel row 40 becomes 200 - 40 = 160, and row 50
    // becomes 150.
    auto& player = InputScriptPlayer::Start(std::move(*script), 200);
    Step(1, 0.125f);
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step(1, 0.125f);  // reaches 0.25: fed now, seen next frame
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // Press and move share the time 0.25 and were fed together, so the frame that shows the button
    // going down already has the move's position.
    Step(1, 0.125f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Top-left pixels become the engine's bottom-left screen space.
    EXPECT_EQ(Input::mousePosition().x, 110);
    EXPECT_EQ(Input::mousePosition().y, 160);
    EXPECT_FALSE(player.finished());
    // Time reaches 0.5 and the release is fed. The player is finished once everything is fed, one
    // frame before the button is seen going up.
    Step(1, 0.125f);
    EXPECT_TRUE(player.finished());
    Step(1, 0.125f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition().y, 150);
}

TEST_F(InputScriptPlay, PressAndReleaseInOneFrameStillCountAsBoth) {
    // Both times fall before the first step ends at 0.125, so the two events are fed in the same
    // frame.
    auto script = InputScript::Parse("0.1 press 5 5\n0.11 release 5 5");
    ASSERT_TRUE(script);
    InputScriptPlayer::Start(std::move(*script), 10);
    Step(1, 0.125f);
    Step(1, 0.125f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButton(0));  // held for that one frame
    Step(1, 0.125f);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputScriptPlay, TypedTextReachesTheNextFrameAndLeavesThePointerAlone) {
    // The trailing comment and the space before it must not end up in the typed text.
    auto script = InputScript::Parse("0.1 move 7 3\n0.2 type ana@example.com # the e-mail field\n0.3 type 42");
    ASSERT_TRUE(script);
    ASSERT_EQ(script->events()[1].action, InputScriptAction::Type);
    EXPECT_EQ(script->events()[1].text, "ana@example.com");
    EventSystem::Get();  // latches typed text at the start of each frame
    InputScriptPlayer::Start(std::move(*script), 10);
    Step(1, 0.125f);  // 0.125: the move is fed
    const Vector2 pointer = Input::mousePosition();
    Step(1, 0.125f);  // 0.25: the first text is fed at the end of this frame
    EXPECT_TRUE(TextInput::frame().empty());
    Step(1, 0.125f);
    ASSERT_EQ(TextInput::frame().size(), 1u);
    EXPECT_EQ(TextInput::frame()[0].text, "ana@example.com");
    // The text due at 0.3 was fed when time reached 0.375. A size of 1 here shows that each frame
    // holds only its own text, with the address gone.
    Step(1, 0.125f);
    ASSERT_EQ(TextInput::frame().size(), 1u);
    EXPECT_EQ(TextInput::frame()[0].text, "42");
    EXPECT_EQ(Input::mousePosition(), pointer);
}

}  // namespace
}  // namespace engine
