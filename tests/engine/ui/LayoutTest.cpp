/*
 * Checks how boxes on a canvas turn into screen pixels, from the canvas scale through anchors,
 * pivot and size to nested scaled parents. The tests pick a screen, build a canvas and boxes with
 * the fixture helpers, then read corners or frame rectangles back and compare them with
 * hand-worked numbers. Boxes are specified in canvas units and compared in screen pixels, so a
 * change to the reference size or scale rule shifts nearly all expected values.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine;
using ui_test::UiTest;

namespace {

TEST(CanvasScale, FollowsWidthOrHeightFromTheReference) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio and 1 the height ratio: a 1080x1080 screen gives 1080/1080 = 1
    // or 1080/1920 = 0.5625. In between, the ratios blend as powers, so width ratio 2 and height
    // ratio 1 at 0.5 give sqrt(2), not 1.5.
    const Vector2 ref{1080, 1920};
    const Case cases[] = {
        {{540, 960}, 0, 0.5f},
        {{540, 960}, 1, 0.5f},
        {{1080, 1920}, 0, 1},
        {{1080, 1920}, 1, 1},
        {{1080, 1080}, 0, 1},
        {{1080, 1080}, 1, 0.5625f},
        {{2160, 1920}, 0.5f, std::sqrt(2.f)},
        {{1080, 1080}, 7, 0.5625f},  // match is clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(Canvas::ScaleFor(c.screen, ref, c.match), c.scale, 1e-5f);
    }
}

TEST_F(UiTest, CanvasScaleComesFromTheScreenSize) {
    Canvas& canvas = MakeCanvas("Canvas");
    for (float match : {0.f, 1.f}) {
        canvas.matchWidthOrHeight = match;
        UseScreen(540, 960);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
        UseScreen(1080, 1920);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1);
    }
    // The root box is the whole screen whatever its own values.
    auto corners = RectTransform::Of(canvas.gameObject()).GetWorldCorners();
    EXPECT_EQ(corners[2], (Vector3{1080, 1920, 0}));
}

TEST_F(UiTest, RectCornersFollowAnchorsPivotAndScale) {
    struct Case {
        const char* name;
        int screenW, screenH;
        Vector2 anchorMin, anchorMax, pivot, pos, size;
        Rect expected;  // screen pixels
    };
    // With both anchors at one point, size is the box size; with anchors apart, it is added to the
    // span between them. The top band is 1080 - 40 = 1040 wide, and its top is at 1920 - 10 =
    // 1910, so its bottom is at 1710. On the half-size screen offsets and sizes halve too.
    const Case cases[] = {
        {"centred box",
         1080,
         1920,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {440, 910, 200, 100}},
        {"pivot at top-left",
         1080,
         1920,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {10, -20},
         {200, 100},
         {550, 840, 200, 100}},
        {"stretched top band",
         1080,
         1920,
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {-40, 200},
         {20, 1710, 1040, 200}},
        {"stretched on a half-size screen",
         540,
         960,
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {-40, 200},
         {10, 855, 520, 100}},
        {"quarter anchors",
         1080,
         1920,
         {0.25f, 0.25f},
         {0.75f, 0.5f},
         {1, 0},
         {-30, 0},
         {0, 0},
         {270 - 30, 480, 540, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseScreen(c.screenW, c.screenH);
        Canvas& canvas = MakeCanvas(c.name);
        auto& rt = MakeBox("box", canvas.transform(), c.pos, c.size);
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        auto k = rt.GetWorldCorners();
        const Rect& e = c.expected;
        // Corners run from bottom-left through top-left and top-right to bottom-right.
        EXPECT_EQ(k[0], (Vector3{e.x, e.y, 0}));
        EXPECT_EQ(k[1], (Vector3{e.x, e.y + e.height, 0}));
        EXPECT_EQ(k[2], (Vector3{e.x + e.width, e.y + e.height, 0}));
        EXPECT_EQ(k[3], (Vector3{e.x + e.width, e.y, 0}));
        EXPECT_TRUE(rt.ContainsScreenPoint({e.x, e.y}));
        EXPECT_FALSE(rt.ContainsScreenPoint({e.x - 1, e.y}));
        Destroy(canvas.gameObject());
        Step();
    }
}

TEST_F(UiTest, ChildBoxesLayOutInsideScaledParents) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto& panel = MakeBox("Panel", canvas.transform(), {100, 0}, {400, 400});
    panel.transform().setLocalScale({0.5f, 0.5f, 1});
    auto& child = MakeBox("Child", panel.transform(), {100, 0}, {100, 100});
    child.anchorMin = child.anchorMax = {1, 1};
    // Panel: 400 units at half scale about its pivot -> 200 px box centred at (640, 960).
    EXPECT_EQ(panel.frame().rect, (Rect{540, 860, 200, 200}));
    // Child sits at the panel's top-right corner, offset and sized at the panel's scale.
    EXPECT_EQ(child.frame().rect, (Rect{740 + 50 - 25, 1060 - 25, 50, 50}));
    EXPECT_EQ(child.size(), (Vector2{100, 100}));

    child.setPosition({700, 1000});
    EXPECT_EQ(child.position(), (Vector2{700, 1000}));
    // The child's anchor is the panel corner at (740, 1060). The target is (-40, -60) pixels from
    // it, and dividing by the panel's 0.5 scale gives (-80, -120).
    EXPECT_EQ(child.anchoredPosition, (Vector2{-80, -120}));
}

}  // namespace
