/*
 * Checks how pointer input reaches buttons: which graphic is on top at a point, when a press and
 * release make a click, and how listeners and tints respond. The tests build canvases with the
 * fixture's helpers, feed input at points given as offsets from the screen centre, and read
 * counters raised by the buttons. Boxes are placed by their centre, so a 300-wide box at 0 reaches
 * from -150 to 150. Several tests change objects between press and release, or inside a handler,
 * because the event system must cope with that.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

using namespace engine;
using ui_test::UiTest;

namespace {

// Screen point of a canvas-unit offset from the centre of a 1080x1920 screen at scale 1.
Vector2 At(float x, float y) {
    return {540 + x, 960 + y};
}

TEST_F(UiTest, ClickReachesOnlyTheTopmostButton) {
    int under = 0, over = 0, topCanvas = 0;
    Canvas& low = MakeCanvas("Low", 0);
    // Under covers x from -150 to 150 and Over from -50 to 250. The click at -100 therefore hits
    // Under alone, while the one at 50 lies on both and goes to Over.
    MakeButton("Under", low.transform(), {0, 0}, {300, 300}, &under);
    MakeButton("Over", low.transform(), {100, 0}, {300, 300}, &over);  // later sibling: on top
    Click(At(-100, 0));
    Click(At(50, 0));
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 1);

    // Canvases stack by sorting order first, creation order only among equals.
    Canvas& high = MakeCanvas("High", 5);
    MakeButton("Top", high.transform(), {0, 0}, {100, 100}, &topCanvas);
    // 10 beats High's 5, so Over gets the click although High was made later.
    low.sortingOrder = 10;
    Click(At(10, 0));
    EXPECT_EQ(over, 2);
    // The orders are now equal, so the canvas created later, High, comes out on top.
    low.sortingOrder = 5;
    Click(At(10, 0));
    EXPECT_EQ(topCanvas, 1);
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 2);

    // Moving the first sibling last puts it on top.
    high.gameObject().SetActive(false);
    FindObjectOfType<Canvas>()->transform().Find("Under")->SetAsLastSibling();
    Click(At(50, 0));
    EXPECT_EQ(under, 2);
    EXPECT_EQ(over, 2);
}

TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    int a = 0, b = 0;
    Canvas& c = MakeCanvas("Canvas");
    MakeButton("A", c.transform(), {-200, 0}, {100, 100}, &a);
    MakeButton("B", c.transform(), {200, 0}, {100, 100}, &b);
    Press(At(-200, 0));
    MoveTo(At(0, 0));
    Release(At(200, 0));
    // The sum covers both buttons: neither the pressed one nor the one under the release may
    // click.
    EXPECT_EQ(a + b, 0);
    // A press that leaves and comes back still clicks.
    Press(At(-200, 0));
    MoveTo(At(0, 0));
    // The release is 10 units from A's centre, well within its half width of 50. It need not be
    // the exact point of the press.
    Release(At(-190, 0));
    EXPECT_EQ(a, 1);
}

TEST_F(UiTest, LabelOnAButtonPassesTheClickToIt) {
    int clicks = 0;
    Canvas& c = MakeCanvas("Canvas");
    Button& b = MakeButton("Play", c.transform(), {0, 0}, {400, 200}, &clicks);
    auto& label = CreateGameObject("Label", &b.transform()).AddComponent<Text>();
    // The label now covers the whole button, so the click has to pass from the child to the button
    // above it in the hierarchy.
    label.rectTransform().StretchToParent();
    label.setText("Play");
    Click(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, RemovedListenerIsNotCalled) {
    std::vector<std::string> calls;
    Canvas& c = MakeCanvas("Canvas");
    Button& b = MakeButton("B", c.transform(), {0, 0}, {100, 100}, nullptr);
    b.onClick.AddListener(nullptr, "first", [&] { calls.push_back("first"); });
    b.onClick.AddListener(nullptr, "once", [&] {
        calls.push_back("once");
        // The listeners are being called while this one is removed, and "last" must still get its
        // turn in the same click.
        b.onClick.RemoveListener(nullptr, "once");  // takes effect from the next click
    });
    b.onClick.AddListener(nullptr, "last", [&] { calls.push_back("last"); });
    Click(At(0, 0));
    b.onClick.RemoveListener(nullptr, "first");
    Click(At(0, 0));
    // The first click calls the three listeners in the order they were added; the second finds
    // just "last".
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "once", "last", "last"}));
}

TEST_F(UiTest, NonInteractableButtonIgnoresClicksAndStillCoversWhatIsBelow) {
    int below = 0, blocked = 0;
    Canvas& c = MakeCanvas("Canvas");
    MakeButton("Below", c.transform(), {0, 0}, {300, 300}, &below);
    // Same box as Below but a later sibling, so it lies on top and takes the click even when it
    // cannot act on it.
    Button& top = MakeButton("Top", c.transform(), {0, 0}, {300, 300}, &blocked);
    top.setInteractable(false);
    Click(At(0, 0));
    EXPECT_EQ(blocked, 0);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(top.targetGraphic()->tint(), top.colors.disabledColor);

    top.setInteractable(true);
    EXPECT_EQ(top.targetGraphic()->tint(), top.colors.normalColor);
    Press(At(0, 0));
    EXPECT_EQ(top.targetGraphic()->tint(), top.colors.pressedColor);
    Release(At(0, 0));
    EXPECT_EQ(top.targetGraphic()->tint(), top.colors.normalColor);
    EXPECT_EQ(blocked, 1);
    // The tint multiplies the drawn colour and leaves the graphic's own colour alone.
    top.setInteractable(false);
    Step();
    auto rects = backend->CallsOfKind(DrawKind::Rect);
    // The rects come in drawing order, Below first, so index 1 is Top. ASSERT guards that index.
    ASSERT_EQ(rects.size(), 2u);
    // The graphic is white, so multiplying by the tint gives the disabled colour itself.
    EXPECT_EQ(rects[1].color, top.colors.disabledColor);
    EXPECT_EQ(top.targetGraphic()->color(), Color::white());
}

TEST_F(UiTest, ButtonDestroyedWhilePressedIsForgotten) {
    int clicks = 0;
    Canvas& c = MakeCanvas("Canvas");
    Button& b = MakeButton("B", c.transform(), {0, 0}, {100, 100}, &clicks);
    Press(At(0, 0));
    Destroy(b.gameObject());
    // Lets the destruction take place before the release arrives; the event system must not hold
    // on to the dead button.
    Step();
    Release(At(0, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::current()->pressedObject(), nullptr);
}

TEST_F(UiTest, PointerOverUiOnlyOverRaycastTargets) {
    Canvas& c = MakeCanvas("Canvas");
    auto& panel = MakeBox("Panel", c.transform(), {0, 0}, {200, 200});
    auto& image = panel.gameObject().AddComponent<Image>();
    auto& hint = MakeBox("Hint", c.transform(), {0, 500}, {200, 200}).gameObject().AddComponent<Image>();
    // The hint is still shown but lets the pointer through, which is why its own centre counts as
    // not over UI.
    hint.raycastTarget = false;
    struct Case {
        Vector2 at;
        bool over;
    };
    for (Case k : {Case{At(0, 0), true}, Case{At(0, 500), false}, Case{At(400, 0), false}}) {
        Input::FeedPointerMove(k.at);
        Step();
        EXPECT_EQ(EventSystem::current()->IsPointerOverUI(), k.over) << k.at.x << "," << k.at.y;
    }
    Input::FeedPointerMove(At(0, 0));
    image.setEnabled(false);
    // No step runs in between, so the answer must follow the present state and not the result of
    // an earlier frame.
    EXPECT_FALSE(EventSystem::current()->IsPointerOverUI());
    image.setEnabled(true);
    c.gameObject().SetActive(false);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverUI());
}

}  // namespace

namespace {

TEST_F(UiTest, ButtonTintsAGraphicAddedAfterIt) {
    Canvas& c = MakeCanvas("Canvas");
    auto& rt = MakeBox("B", c.transform(), {0, 0}, {100, 100});
    auto& button = rt.gameObject().AddComponent<Button>();
    // The image comes after the button, so the button cannot rely on finding its graphic at the
    // moment it is added itself.
    auto& image = rt.gameObject().AddComponent<Image>();
    button.setInteractable(false);
    EXPECT_EQ(button.targetGraphic(), &image);
    EXPECT_EQ(image.tint(), button.colors.disabledColor);
}

}  // namespace

namespace {

struct LateSystem final : EngineSystem {
    int frames = 0;
    // Counts frames, so a system skipped or stepped twice would show in the number.
    void BeginFrame() override { ++frames; }
};

TEST_F(UiTest, ClickHandlerMayAddAnEngineSystem) {
    Canvas& c = MakeCanvas("Canvas");
    Button& b = MakeButton("B", c.transform(), {0, 0}, {100, 100}, nullptr);
    auto& before = app().AddSystem<LateSystem>();  // stepped after the event system
    // Systems are added lazily on first use, which may well be inside a click.
    b.onClick.AddListener(nullptr, "add", [this] {
        // Eight systems are added so that the list is likely to grow while the frame is still
        // going through it. References to older systems, such as `before`, must stay valid.
        for (int i = 0; i < 8; ++i) app().AddSystem<LateSystem>();
    });
    Click(At(0, 0));
    Step();
    // The frames of the click and of the Step after it, with none lost or repeated by the
    // additions.
    EXPECT_EQ(before.frames, 3);
}

}  // namespace
