/*
 * Exercises the parts of the UI that move or resize boxes over time or by rule: scrolling with
 * inertia, layout groups, content fitting and tweens. Scroll tests feed pointer events frame by
 * frame and watch the content's anchored position; layout tests build a parent with children,
 * trigger a rebuild and read the resulting boxes. Group placement is driven by a table, so a new
 * arrangement needs only another case. Most time steps are 0.125 s, which is exact in binary.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"

using namespace engine;
using ui_test::UiTest;

namespace {

Vector2 At(float x, float y) {
    // Turns an offset from the canvas centre into screen pixels; it holds only for the fixture's
    // 1080x1920 screen at scale 1.
    return {540 + x, 960 + y};
}

TEST_F(UiTest, ScrollViewReportsDragEndWithThePressAndInertiaDecays) {
    Canvas& c = MakeCanvas("Canvas");
    auto& view = MakeBox("View", c.transform(), {0, 0}, {400, 400});
    view.gameObject().AddComponent<Image>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    auto& content = MakeBox("Content", view.transform(), {0, 0}, {400, 2000});
    // With pivot and anchors at the top edge, an anchored y of 0 shows the top, and y grows as the
    // content moves up. The range is 2000 - 400 = 1600, which is the value expected at the bottom.
    content.pivot = {0.5f, 1};
    content.anchorMin = content.anchorMax = {0.5f, 1};
    scroll.setContent(&content);
    scroll.horizontal = false;
    std::vector<Vector2> endPress;
    float yAtEnd = 0;
    // The position is taken inside the listener because inertia moves the content further in the
    // same frame, before the test could read it.
    scroll.onEndDrag.AddListener(nullptr, "end", [&](const PointerEventData& e) {
        endPress.push_back(e.pressPosition);
        yAtEnd = content.anchoredPosition.y;
    });
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);  // top showing

    Press(At(0, -100));
    // The first move, from -100 to -60, passes the threshold and begins the drag. The content then
    // follows from -60 to 60, which is 120 units and not the 160 from the press.
    for (int i = 1; i <= 4; ++i) MoveTo(At(0, -100 + 40.f * i));
    Release(At(0, 60));
    ASSERT_EQ(endPress.size(), 1u);
    EXPECT_EQ(endPress[0], At(0, -100));
    // The content follows the pointer from where the drag began (past the 10 px threshold).
    EXPECT_NEAR(yAtEnd, 120, 1e-3f);
    EXPECT_GT(content.anchoredPosition.y, yAtEnd);  // the release frame already coasts
    float v0 = scroll.velocity().y;
    EXPECT_GT(v0, 0);
    float y0 = content.anchoredPosition.y;
    Step(1, 0.125f);
    float v1 = scroll.velocity().y;
    // Velocity shrinks by a factor of 0.135 per second, so after 0.125 s about 0.78 of it is left.
    EXPECT_NEAR(v1, v0 * std::pow(0.135f, 0.125f), 1e-2f);
    EXPECT_GT(content.anchoredPosition.y, y0);
    Step(100, 0.125f);
    // Decay alone would only approach zero; the exact comparison needs the velocity to be cut to
    // zero once it is small.
    EXPECT_EQ(scroll.velocity().y, 0);
    EXPECT_LT(scroll.verticalNormalizedPosition(), 1);

    scroll.setVerticalNormalizedPosition(0);
    EXPECT_NEAR(content.anchoredPosition.y, 1600, 1e-3f);
    // Clamped: a drag past the bottom edge stops at it.
    scroll.movementType = MovementType::Clamped;
    // The content is already at the bottom, so the upward drag would push it beyond 1600 if it
    // were not held.
    Press(At(0, 0));
    MoveTo(At(0, 100));
    MoveTo(At(0, 300));
    Release(At(0, 300));
    EXPECT_NEAR(content.anchoredPosition.y, 1600, 1e-3f);
}

struct LayoutCase {
    const char* name;
    int kind;  // 0 horizontal, 1 vertical, 2 grid
    bool control;
    TextAnchor align;
    std::vector<Rect> expected;  // child boxes in canvas units from the parent's bottom-left
};

class LayoutGroups : public UiTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutGroups, PlaceChildren) {
    const LayoutCase& c = GetParam();
    Canvas& canvas = MakeCanvas("Canvas");
    auto& parent = MakeBox("Group", canvas.transform(), {0, 0}, {600, 400});
    // Puts the group's bottom-left corner on screen pixel (0, 0), so the frame rectangles read
    // below equal positions inside the parent.
    parent.pivot = {0, 0};
    parent.anchoredPosition = {-540, -960};  // bottom-left of the screen at scale 1
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 3; ++i)
        kids.push_back(&MakeBox("C" + std::to_string(i), parent.transform(), {}, {100, 50}));
    if (c.kind == 2) {
        auto& g = parent.gameObject().AddComponent<GridLayoutGroup>();
        g.cellSize = {100, 100};
        g.spacing = {10, 20};
        g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        g.constraintCount = 2;
        g.padding = {5, 5, 10, 10};
        g.childAlignment = c.align;
    } else {
        // Rows and columns share their settings through the common base class, so one block can
        // configure either.
        HorizontalOrVerticalLayoutGroup* g = nullptr;
        if (c.kind == 0)
            g = &parent.gameObject().AddComponent<HorizontalLayoutGroup>();
        else
            g = &parent.gameObject().AddComponent<VerticalLayoutGroup>();
        g->spacing = 10;
        g->padding = {20, 20, 10, 10};
        g->childAlignment = c.align;
        // One flag switches size control and expansion together on both axes; when it is false,
        // children keep their 100x50 size.
        g->childControlWidth = g->childControlHeight = c.control;
        g->childForceExpandWidth = g->childForceExpandHeight = c.control;
    }
    // Rebuilds at once, so the boxes can be read without running a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    for (size_t i = 0; i < kids.size(); ++i) {
        SCOPED_TRACE(i);
        Rect r = kids[i]->frame().rect;
        EXPECT_NEAR(r.x, c.expected[i].x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected[i].y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected[i].width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected[i].height, 1e-3f);
    }
}

// The lower-right column stacks upwards from the bottom padding with its last child at y 10, then
// 70 and 130, all at x 600 - 20 - 100 = 480. The grid's first row is at 400 - 10 - 100 = 290 and
// the second is 120 lower, one cell plus spacing. Case names become test names, so they must be
// unique and use only characters valid in an identifier.
INSTANTIATE_TEST_SUITE_P(
    Table, LayoutGroups,
    testing::Values(
        // Row from the top-left, children keep their size.
        LayoutCase{"RowUpperLeft",
                   0,
                   false,
                   TextAnchor::UpperLeft,
                   {{20, 340, 100, 50}, {130, 340, 100, 50}, {240, 340, 100, 50}}},
        // Centred row: the block of 320 sits in the middle of the 560 inside the padding.
        LayoutCase{"RowCentred",
                   0,
                   false,
                   TextAnchor::MiddleCenter,
                   {{140, 175, 100, 50}, {250, 175, 100, 50}, {360, 175, 100, 50}}},
        // Controlled and expanded: (560 - 20) / 3 wide each, full inner height.
        LayoutCase{"RowExpanded",
                   0,
                   true,
                   TextAnchor::UpperLeft,
                   {{20, 10, 180, 380}, {210, 10, 180, 380}, {400, 10, 180, 380}}},
        LayoutCase{"ColumnLowerRight",
                   1,
                   false,
                   TextAnchor::LowerRight,
                   {{480, 130, 100, 50}, {480, 70, 100, 50}, {480, 10, 100, 50}}},
        // Two columns of cells, rows downwards from the top-left.
        LayoutCase{"GridTwoColumns",
                   2,
                   false,
                   TextAnchor::UpperLeft,
                   {{5, 290, 100, 100}, {115, 290, 100, 100}, {5, 170, 100, 100}}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(UiTest, ContentSizeFitterTakesTheGroupsPreferredSizeBeforeDrawing) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto& list = MakeBox("List", canvas.transform(), {0, 0}, {300, 10});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    group.spacing = 5;
    // Rows keep their own height of 60, which is what the preferred size adds up.
    group.childControlHeight = false;
    group.childForceExpandHeight = false;
    list.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) MakeBox("Row", list.transform(), {}, {300, 60});
    Step();  // rebuilt by the frame
    // Four rows and three gaps give 255, replacing the initial height of 10.
    EXPECT_FLOAT_EQ(list.size().y, 4 * 60 + 3 * 5);
}

TEST_F(UiTest, AnchorMoveTweensOneAxisAndStopsWithItsTarget) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto& box = MakeBox("Box", canvas.transform(), {10, 20}, {100, 100});
    TweenAnchorPosX(box, 110, 1).SetEase(Ease::Linear);
    // Half of the one-second tween takes x from 10 to 60; y must stay as it was.
    Step(4, 0.125f);
    EXPECT_FLOAT_EQ(box.anchoredPosition.x, 60);
    EXPECT_FLOAT_EQ(box.anchoredPosition.y, 20);
    auto& img = box.gameObject().AddComponent<Image>();
    TweenFade(img, 0, 0.5f).SetEase(Ease::Linear);
    Step(2, 0.125f);
    EXPECT_FLOAT_EQ(img.color().a, 0.5f);
    // Both tweens are unfinished at this point: the move has run 0.75 s of 1 and the fade 0.25 s
    // of 0.5.
    Destroy(box.gameObject());
    Step(8, 0.125f);
    EXPECT_EQ(TweenSystem::Instance().activeCount(), 0);
}

}  // namespace
