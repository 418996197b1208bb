// Lines: gradient colours along the length, widths in pixels, texture coordinates that tile and scroll.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "support/WorldHarness.h"

using namespace engine;

namespace {

void ExpectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

TEST(Gradient, BlendsKeysLinearlyAndHoldsTheEnds) {
    Gradient g;
    // Given out of order on purpose: keys are sorted by time.
    g.SetKeys({{Color{0, 0, 1}, 1}, {Color{1, 0, 0}, 0}, {Color{0, 1, 0}, 0.5f}}, {{1, 0.25f}, {0, 0.75f}});
    struct Case {
        float t;
        Color want;
    } cases[] = {
        {-1, {1, 0, 0, 1}},
        {0, {1, 0, 0, 1}},
        {0.25f, {0.5f, 0.5f, 0, 1}},
        {0.5f, {0, 1, 0, 0.5f}},
        {0.625f, {0, 0.75f, 0.25f, 0.25f}},
        {1, {0, 0, 1, 0}},
        {2, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectColor(g.Evaluate(c.t), c.want);
    }
}

TEST(Gradient, DefaultAndEmptyKeysReadWhiteAndOpaque) {
    ExpectColor(Gradient().Evaluate(0.3f), Color::white());
    Gradient g;
    g.SetKeys({}, {});
    ExpectColor(g.Evaluate(0.7f), Color::white());
    Gradient between = Gradient::Between({1, 0, 0, 1}, {0, 0, 1, 0});
    ExpectColor(between.Evaluate(0.5f), {0.5f, 0, 0.5f, 0.5f});
}

class LineRendererTest : public testing_support::WorldTest {
protected:
    LineRenderer& MakeLine(std::vector<Vector3> points) {
        LineRenderer* line = nullptr;
        BuildScene([&](Scene&) {
            line = &CreateGameObject("Line").AddComponent<LineRenderer>();
            line->SetPositions(std::move(points));
        });
        return *line;
    }
    DrawCall OnlyGeometry() {
        auto calls = DrawsOf(DrawKind::Geometry);
        EXPECT_EQ(calls.size(), 1u);
        return calls.empty() ? DrawCall{} : calls.front();
    }
};

TEST_F(LineRendererTest, ColoursAndWidthsFollowTheShareOfLength) {
    // The middle point is a third of the way along: colour and width follow length, not point index.
    auto& line = MakeLine({{-1, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    line.colorGradient = Gradient::Between({1, 0, 0, 1}, {0, 0, 1, 1});
    line.startWidth = 0.5f;
    line.endWidth = 0.125f;
    Step();
    DrawCall c = OnlyGeometry();
    ASSERT_EQ(c.vertices.size(), 8u);  // two quads
    // First quad: right/left at the first point, then left/right at the middle one.
    ExpectColor(c.vertices[0].color, {1, 0, 0, 1});
    ExpectColor(c.vertices[2].color, {2.f / 3, 0, 1.f / 3, 1});
    ExpectColor(c.vertices[6].color, {0, 0, 1, 1});
    // A horizontal line: the two corners of a point are its width apart in y (96 pixels per unit).
    EXPECT_NEAR(c.vertices[1].position.y - c.vertices[0].position.y, 48, 1e-3f);
    EXPECT_NEAR(c.vertices[6].position.y - c.vertices[7].position.y, 12, 1e-3f);
    EXPECT_NEAR(c.vertices[0].position.x, 270 - 96, 1e-3f);
    EXPECT_EQ(c.sortingOrder, 0);
}

TEST_F(LineRendererTest, StartAndEndColourReplaceTheGradientEnds) {
    auto& line = MakeLine({{0, 0, 0}, {1, 0, 0}});
    line.colorGradient = Gradient::Between({0, 1, 0, 1}, {0, 0, 1, 0.5f});
    line.setStartColor(Color::red());
    line.setEndColor(Color::red());
    ExpectColor(line.startColor(), Color::red());
    ExpectColor(line.colorGradient.Evaluate(0.5f), Color::red());
}

TEST_F(LineRendererTest, FewerThanTwoDistinctPointsDrawNothing) {
    auto& line = MakeLine({{1, 1, 0}});
    Step();
    EXPECT_TRUE(DrawsOf(DrawKind::Geometry).empty());
    line.SetPositions({{1, 1, 0}, {1, 1, 0}});
    Step();
    EXPECT_TRUE(DrawsOf(DrawKind::Geometry).empty());
    line.setPositionCount(0);
    Step();
    EXPECT_TRUE(DrawsOf(DrawKind::Geometry).empty());
}

TEST_F(LineRendererTest, LocalPointsMoveWithTheObject) {
    auto& line = MakeLine({{0, 0, 0}, {1, 0, 0}});
    line.useWorldSpace = false;
    line.transform().setPosition({1, 2, 0});
    Step();
    DrawCall c = OnlyGeometry();
    EXPECT_NEAR(c.rect.x, 270 + 96, 1e-3f);
    EXPECT_NEAR(c.rect.x + c.rect.width, 270 + 192, 1e-3f);
    EXPECT_NEAR(c.rect.center().y, 480 + 192, 1e-3f);
}

// Min and max of u over the quads, with the x of the seams where u wraps.
struct UvSpan {
    float uMin = 1e9f, uMax = -1e9f;
    int quads = 0;
};
UvSpan Span(const DrawCall& c) {
    UvSpan s;
    s.quads = static_cast<int>(c.vertices.size() / 4);
    for (const Vertex& v : c.vertices) {
        s.uMin = std::min(s.uMin, v.uv.x);
        s.uMax = std::max(s.uMax, v.uv.x);
    }
    return s;
}

TEST_F(LineRendererTest, ScrollingTheOffsetMovesTheTextureSeamAlongTheLine) {
    auto& line = MakeLine({{-1, 0, 0}, {1, 0, 0}});
    line.setTexture(Sprite::Create("line.png", 64, 16));
    line.textureOffset = {0.25f, 0};
    Step();
    DrawCall c = OnlyGeometry();
    EXPECT_EQ(c.sprite, "line.png");
    // Stretch with an offset of a quarter: u runs 0.25..1.25, so the quad splits where u wraps to 0,
    // three quarters of the way along the line.
    ASSERT_EQ(Span(c).quads, 2);
    EXPECT_FLOAT_EQ(c.vertices[0].uv.x, 0.25f);
    EXPECT_FLOAT_EQ(c.vertices[2].uv.x, 1.f);
    EXPECT_FLOAT_EQ(c.vertices[4].uv.x, 0.f);
    EXPECT_FLOAT_EQ(c.vertices[6].uv.x, 0.25f);
    EXPECT_NEAR(c.vertices[2].position.x, 270 - 96 + 0.75f * 192, 1e-3f);

    line.textureOffset.x += 0.5f;  // a scroll step: the seam moves a half line back
    Step();
    c = OnlyGeometry();
    ASSERT_EQ(Span(c).quads, 2);
    EXPECT_NEAR(c.vertices[2].position.x, 270 - 96 + 0.25f * 192, 1e-3f);
    EXPECT_FLOAT_EQ(c.vertices[0].uv.x, 0.75f);
}

TEST_F(LineRendererTest, TileRepeatsOncePerWorldUnitTimesTheScale) {
    auto& line = MakeLine({{0, 0, 0}, {2.5f, 0, 0}});
    line.setTexture(Sprite::Create("line.png", 64, 16));
    line.textureMode = LineTextureMode::Tile;
    struct Case {
        Vector2 scale;
        int quads;
    } cases[] = {{{1, 1}, 3}, {{2, 1}, 5}, {{1, 2}, 6}, {{0.25f, 1}, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.scale.x * 10 + k.scale.y);
        line.textureScale = k.scale;
        Step();
        DrawCall c = OnlyGeometry();
        UvSpan s = Span(c);
        EXPECT_EQ(s.quads, k.quads);
        EXPECT_GE(s.uMin, 0.f);
        EXPECT_LE(s.uMax, 1.f);
        for (const Vertex& v : c.vertices) {
            EXPECT_GE(v.uv.y, 0.f);
            EXPECT_LE(v.uv.y, 1.f);
        }
    }
}

TEST_F(LineRendererTest, DrawsInItsSortingLayerAndOrder) {
    auto& line = MakeLine({{0, 0, 0}, {1, 0, 0}});
    line.sortingOrder = 7;
    Step();
    EXPECT_EQ(OnlyGeometry().sortingOrder, 7);
    line.setEnabled(false);
    Step();
    EXPECT_TRUE(DrawsOf(DrawKind::Geometry).empty());
}

}  // namespace
