#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UiFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;
using ui_test::UiTest;

namespace {

// The screen is 1080x1920 at canvas scale 1: canvas (0, 0) is screen (540, 960).
class MaskTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &MakeCanvas("Canvas");
    }
    // A box with an image of its own colour, so its draw call can be told apart.
    RectTransform& Painted(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, Color c) {
        auto& rt = MakeBox(name, parent, pos, size);
        rt.gameObject().AddComponent<Image>().setColor(c);
        return rt;
    }
    // The clip of the one call drawn in colour c this frame; fails the test when not drawn.
    std::optional<Rect> ClipOf(Color c) {
        const DrawCall* found = nullptr;
        for (const DrawCall& call : backend->calls())
            if (call.color == c) found = &call;
        EXPECT_NE(found, nullptr) << "nothing drawn in that colour";
        return found ? found->clip : std::nullopt;
    }
    bool Drawn(Color c) const {
        for (const DrawCall& call : backend->calls())
            if (call.color == c) return true;
        return false;
    }
    Canvas* canvas = nullptr;
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

TEST_F(MaskTest, GraphicsBelowAMaskAreDrawnClippedToItsBox) {
    auto& view = Painted("View", canvas->transform(), {0, 0}, {400, 400}, kGrey);  // x 340..740, y 760..1160
    view.gameObject().AddComponent<RectMask2D>();
    auto& row = Painted("Row", view.transform(), {0, 300}, {600, 100}, kRed);  // sticks out at the top
    Painted("Deep", row.transform(), {0, 0}, {50, 50}, kGreen);
    auto& label = MakeBox("Label", view.transform(), {0, 0}, {400, 100});
    label.gameObject().AddComponent<Text>().setText("clipped");
    Painted("After", canvas->transform(), {0, -700}, {100, 100}, kBlue);  // a later sibling
    Step();

    const Rect mask{340, 760, 400, 400};
    EXPECT_EQ(ClipOf(kGrey), mask);  // the mask's own image: clipped by its own box, no change
    EXPECT_EQ(ClipOf(kRed), mask);
    EXPECT_EQ(ClipOf(kGreen), mask);
    auto texts = backend->CallsOfKind(DrawKind::Text);
    ASSERT_FALSE(texts.empty());
    for (const DrawCall& t : texts) EXPECT_EQ(t.clip, mask) << t.text;
    // Outside the subtree nothing is clipped, and the clip does not leak into the next frame.
    EXPECT_EQ(ClipOf(kBlue), std::nullopt);
    EXPECT_EQ(backend->clipRect(), std::nullopt);

    // A disabled mask clips nothing.
    view.gameObject().GetComponent<RectMask2D>()->setEnabled(false);
    Step();
    EXPECT_EQ(ClipOf(kRed), std::nullopt);
}

TEST_F(MaskTest, NestedMasksIntersect) {
    auto& outer = MakeBox("Outer", canvas->transform(), {0, 0}, {400, 400});  // x 340..740, y 760..1160
    outer.gameObject().AddComponent<RectMask2D>();
    auto& plain = MakeBox("Plain", outer.transform(), {0, 0}, {400, 400});      // no mask: passes through
    auto& inner = MakeBox("Inner", plain.transform(), {200, 100}, {400, 400});  // x 540..940, y 860..1260
    inner.gameObject().AddComponent<RectMask2D>();
    Painted("Item", inner.transform(), {0, 0}, {1000, 1000}, kRed);
    // A mask that does not meet the outer one hides its subtree entirely.
    auto& away = MakeBox("Away", outer.transform(), {300, 0}, {100, 100});
    away.gameObject().AddComponent<RectMask2D>();
    Painted("Hidden", away.transform(), {0, 0}, {100, 100}, kGreen);
    Step();

    EXPECT_EQ(ClipOf(kRed), (Rect{540, 860, 200, 300}));
    EXPECT_FALSE(Drawn(kGreen));
    EXPECT_EQ(IntersectRects({0, 0, 10, 10}, {20, 0, 10, 10}).width, 0);
}

TEST_F(MaskTest, PointerOutsideTheMaskPassesToWhatIsBehind) {
    int behind = 0, row = 0, hidden = 0;
    MakeButton("Behind", canvas->transform(), {0, 0}, {1080, 1920}, &behind);
    auto& view = MakeBox("View", canvas->transform(), {0, 0}, {400, 400});  // y 760..1160
    view.gameObject().AddComponent<RectMask2D>();
    MakeButton("Row", view.transform(), {0, 200}, {400, 200}, &row);  // y 1060..1260: half masked
    auto& away = MakeBox("Away", view.transform(), {300, 0}, {100, 100});
    away.gameObject().AddComponent<RectMask2D>();
    MakeButton("Hidden", away.transform(), {0, 0}, {100, 100}, &hidden);  // masked out entirely
    Step();

    Click({540, 1100});  // inside the row and the mask
    EXPECT_EQ(row, 1);
    Click({540, 1200});  // inside the row, above the mask
    EXPECT_EQ(row, 1);
    EXPECT_EQ(behind, 1);
    Click({840, 960});  // where the fully masked button would be
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(behind, 2);
}

TEST_F(MaskTest, ScrollViewMasksItsViewportAndContentScrolledAwayIsNotClickable) {
    auto& view = MakeBox("Scroll View", canvas->transform(), {0, 0}, {400, 400});  // y 760..1160
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    ASSERT_NE(view.gameObject().GetComponent<RectMask2D>(), nullptr);
    auto& content = MakeBox("Content", view.transform(), {0, 0}, {400, 1200});
    content.pivot = {0.5f, 1};
    content.anchorMin = content.anchorMax = {0.5f, 1};
    scroll.setContent(&content);
    int bottom = 0;
    auto& high = MakeButton("Top", content.transform(), {0, -100}, {400, 200}, nullptr);     // y 960..1160
    auto& low = MakeButton("Bottom", content.transform(), {0, -1100}, {400, 200}, &bottom);  // y -40..160
    for (Button* b : {&high, &low}) {
        auto* rt = b->gameObject().GetComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.5f, 1};
    }
    high.gameObject().GetComponent<Image>()->setColor(kRed);
    low.gameObject().GetComponent<Image>()->setColor(kGreen);
    Step();

    EXPECT_EQ(ClipOf(kRed), (Rect{340, 760, 400, 400}));
    // The bottom row hangs below the view: drawn clipped, and not there for the pointer.
    EXPECT_EQ(ClipOf(kGreen), (Rect{340, 760, 400, 400}));
    Click({540, 100});
    EXPECT_EQ(bottom, 0);
    scroll.setVerticalNormalizedPosition(0);  // bottom showing: y 760..960
    Step();
    Click({540, 860});
    EXPECT_EQ(bottom, 1);

    // A separate viewport takes the mask over; one already there is not doubled.
    auto& port = MakeBox("Viewport", view.transform(), {0, 0}, {300, 300});
    scroll.setViewport(&port);
    ASSERT_NE(port.gameObject().GetComponent<RectMask2D>(), nullptr);
    Step();
    EXPECT_EQ(view.gameObject().GetComponent<RectMask2D>(), nullptr);
    auto& other = MakeBox("Other", view.transform(), {0, 0}, {200, 200});
    other.gameObject().AddComponent<RectMask2D>();
    scroll.setViewport(&other);
    EXPECT_EQ(other.gameObject().GetComponents<RectMask2D>().size(), 1u);
}

TEST(NullRenderBackend, RecordsTheClipOfEachCallUntilClearedOrTheNextFrame) {
    NullRenderBackend b;
    b.BeginFrame(Color::black());
    b.FillRect({0, 0, 10, 10}, kRed);
    b.SetClipRect({1, 2, 3, 4});
    b.DrawLine({0, 0}, {5, 5}, kGreen, 1);
    b.ClearClipRect();
    b.FillRect({0, 0, 10, 10}, kBlue);
    b.SetClipRect({5, 6, 7, 8});
    ASSERT_EQ(b.calls().size(), 3u);
    EXPECT_EQ(b.calls()[0].clip, std::nullopt);
    EXPECT_EQ(b.calls()[1].clip, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(b.calls()[2].clip, std::nullopt);
    b.BeginFrame(Color::black());
    EXPECT_EQ(b.clipRect(), std::nullopt);
}

}  // namespace
