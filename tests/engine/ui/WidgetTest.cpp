/*
 * Exercises a slider, images and text on a laid-out canvas and checks what comes out: the value
 * and its events for the slider, recorded draw calls for the rest. Tests build boxes on a canvas,
 * set properties, and for images and text run a frame with Step before reading the backend,
 * because drawing happens in the frame and not in the setters. Slider input goes through simulated
 * presses and moves in screen pixels. Expected rectangles are worked out by hand from a screen
 * centre of 540, 960, so a change to the box sizes or the screen size means redoing those numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;
using ui_test::UiTest;

namespace {

// Holds a slider whose fill area is narrower than its track, so tests can tell the two widths
// apart. Values reported through onValueChanged gather in changes, in order.
class SliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas& c = MakeCanvas("Canvas");
        auto& track = MakeBox("Slider", c.transform(), {0, 0}, {800, 40});  // x 140..940 on screen
        track.gameObject().AddComponent<Image>();
        auto& fillArea = MakeBox("Fill Area", track.transform(), {0, 0}, {-100, 0});  // x 190..890
        // With stretched anchors the size delta is added to the parent's size: 800 - 100 = 700 px.
        // That width is what pointer positions are measured against.
        fillArea.anchorMin = {0, 0};
        fillArea.anchorMax = {1, 1};
        fill = &MakeBox("Fill", fillArea.transform(), {0, 0}, {0, 0});
        // The fill starts stretched over the whole area with no size delta, so anchorMax.x reads
        // directly as the filled share.
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        slider = &track.gameObject().AddComponent<Slider>();
        slider->setFillRect(fill);
        slider->onValueChanged.AddListener(nullptr, "record", [this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedAndRoundedWhenWholeNumbers) {
    slider->setMinValue(2);
    slider->setMaxValue(10);
    EXPECT_EQ(slider->value(), 2);  // the old value 0 is pulled into range
    struct Case {
        bool whole;
        float set, expected;
    };
    const Case cases[] = {
        {false, 3.25f, 3.25f}, {false, -5, 2},  {false, 99, 10},   {false, NAN, 2},
        {true, 3.25f, 3},      {true, 3.5f, 4}, {true, 9.75f, 10}, {true, 11, 10},
    };
    // One slider serves the whole table, so a case starts from the value the previous one left.
    // The flag is set before the value so that the new value is rounded under the right mode.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "whole " << c.whole << " set " << c.set);
        slider->setWholeNumbers(c.whole);
        // NaN has no place in the range and must end at the minimum, 2, not be stored.
        slider->setValue(c.set);
        EXPECT_EQ(slider->value(), c.expected);
        // The filled share is (value - min) / (max - min): for 3.25 that is 1.25 / 8 = 0.15625.
        EXPECT_FLOAT_EQ(fill->anchorMax.x, (c.expected - 2) / 8);
    }
    // Turning whole numbers on rounds the value in place.
    slider->setWholeNumbers(false);
    slider->setValue(6.4f);
    slider->setWholeNumbers(true);
    EXPECT_EQ(slider->value(), 6);
}

TEST_F(SliderTest, RaisesOnValueChangedOnlyOnChange) {
    slider->setValue(0.5f);
    slider->setValue(0.5f);
    slider->setValue(7);  // clamps to 1
    slider->setValue(2);  // still 1
    slider->SetValueWithoutNotify(0.25f);
    // Five calls give two events: the repeated 0.5 and the 2 clamped to 1 change nothing, and the
    // silent setter moves the value without a report.
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(slider->value(), 0.25f);
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheFillArea) {
    slider->setMaxValue(100);
    slider->setWholeNumbers(true);
    Press({190 + 175, 960});  // a quarter of the fill area
    EXPECT_EQ(slider->value(), 25);
    // No release came in between, so this is a drag: 350 of 700 px is half the range.
    MoveTo({190 + 350, 960});
    EXPECT_EQ(slider->value(), 50);
    MoveTo({2000, 960});  // past the end
    EXPECT_EQ(slider->value(), 100);
    Release({2000, 960});
    EXPECT_EQ(changes, (std::vector<float>{25, 50, 100}));

    // A press at 190 is the start of the fill area and would give 0 on an active slider, so a
    // value still at 100 shows that the press was ignored.
    slider->setInteractable(false);
    Press({190, 960});
    Release({190, 960});
    EXPECT_EQ(slider->value(), 100);
}

TEST_F(UiTest, FilledImageDrawsOnlyTheFilledPart) {
    Canvas& c = MakeCanvas("Canvas");
    auto& rt = MakeBox("Bar", c.transform(), {0, 0}, {400, 100});  // 340..740 x 910..1010
    auto& img = rt.gameObject().AddComponent<Image>();
    img.setSprite(Sprite::Create("bar.svg", 200, 50));
    img.type = ImageType::Filled;
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect dest, source;
    };
    // Origin 1 fills from the far end. A quarter of 400 px is 100, so the strip starts at 740 -
    // 100 = 640, and the source starts at 0.75 so the picture is cut and not squeezed.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {340, 910, 100, 100}, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, 1, 0.25f, {640, 910, 100, 100}, {0.75f, 0, 0.25f, 1}},
        {FillMethod::Vertical, 0, 0.5f, {340, 910, 400, 50}, {0, 0, 1, 0.5f}},
        {FillMethod::Vertical, 1, 1.5f, {340, 910, 400, 100}, {0, 0, 1, 1}},  // clamped to 1
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(k.method) << " origin " << k.origin << " " << k.amount);
        img.fillMethod = k.method;
        img.fillOrigin = k.origin;
        img.setFillAmount(k.amount);
        Step();
        auto calls = backend->CallsOfKind(DrawKind::Sprite);
        // One call per pass also shows that the backend reports just the latest frame; otherwise
        // earlier cases would add up here.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].rect, k.dest);
        EXPECT_EQ(calls[0].source, k.source);
    }
    // An empty fill must produce no draw call at all, not one of zero width.
    img.setFillAmount(0);
    Step();
    EXPECT_TRUE(backend->CallsOfKind(DrawKind::Sprite).empty());

    // Keeping the aspect fits the 4:1 sprite inside the box, centred on the pivot.
    img.type = ImageType::Simple;
    img.preserveAspect = true;
    // The box now spans y 760..1160, but a 4:1 picture 400 wide is 100 high, so it keeps to
    // 910..1010.
    rt.sizeDelta = {400, 400};
    Step();
    EXPECT_EQ(backend->CallsOfKind(DrawKind::Sprite).at(0).rect, (Rect{340, 910, 400, 100}));
}

TEST_F(UiTest, SlicedImageKeepsItsBorders) {
    Canvas& c = MakeCanvas("Canvas");
    auto& rt = MakeBox("Panel", c.transform(), {0, 0}, {300, 200});  // 390..690 x 860..1060
    auto& img = rt.gameObject().AddComponent<Image>();
    // The border reads left, bottom, right, top, as the corner sizes below show: 20 x 10 at bottom
    // left, 20 x 30 at top right.
    img.setSprite(Sprite::Create("panel.svg", 100, 100, 100, {0.5f, 0.5f}, SpriteBorder{20, 10, 20, 30}));
    img.type = ImageType::Sliced;
    Step();
    auto calls = backend->CallsOfKind(DrawKind::Sprite);
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[0].rect, (Rect{390, 860, 20, 10}));    // bottom-left corner
    // The middle takes what the borders leave: 300 - 20 - 20 = 260 by 200 - 10 - 30 = 160.
    EXPECT_EQ(calls[4].rect, (Rect{410, 870, 260, 160}));  // stretched middle
    EXPECT_EQ(calls[8].rect, (Rect{670, 1030, 20, 30}));   // top-right corner
    const Rect& src = calls[8].source;
    EXPECT_FLOAT_EQ(src.x, 0.8f);
    EXPECT_FLOAT_EQ(src.y, 0.7f);
    EXPECT_NEAR(src.width, 0.2f, 1e-6f);
    EXPECT_NEAR(src.height, 0.3f, 1e-6f);
}

TEST_F(UiTest, TextDrawsStyledRunsPlacedByAlignment) {
    UseScreen(540, 960);  // canvas scale 0.5: 40-unit text is 20 px
    Canvas& c = MakeCanvas("Canvas");
    auto& rt = MakeBox("Label", c.transform(), {0, 0}, {800, 400});  // 70..470 x 380..580 px
    auto& text = rt.gameObject().AddComponent<Text>();
    text.setFontSize(40);
    text.setColor({0, 0, 1, 1});
    text.setText("ab <color=#FF0000>cd</color>\n<b>ef</b>");
    text.alignment = TextAnchor::MiddleCenter;
    Step();
    auto runs = backend->CallsOfKind(DrawKind::Text);
    // The colour change and the line break split the text into three runs; the tags themselves are
    // not drawn.
    ASSERT_EQ(runs.size(), 3u);
    // Null metrics: 10 px per code point, 25 px per line; two lines centred in the box.
    EXPECT_EQ(runs[0].text, "ab ");
    // "ab cd" is five code points, 50 px, so the line starts at 270 - 25 = 245. The two lines fill
    // 455..505, which puts the upper one's bottom at 480.
    EXPECT_EQ(runs[0].rect, (Rect{270 - 25, 480 + 25 - 25, 30, 25}));
    EXPECT_EQ(runs[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(runs[1].text, "cd");
    EXPECT_EQ(runs[1].rect.x, 275);
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].text, "ef");
    EXPECT_TRUE(runs[2].bold);
    // The second line is centred on its own width: 20 px from 260, not from the first line's 245.
    EXPECT_EQ(runs[2].rect, (Rect{260, 455, 20, 25}));
    EXPECT_EQ(runs[2].pixelSize, 20);

    text.supportRichText = false;
    text.alignment = TextAnchor::UpperLeft;
    text.setText("<b>x</b>");
    Step();
    runs = backend->CallsOfKind(DrawKind::Text);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    // With rich text off the tags count as characters: eight code points make 80 px.
    EXPECT_EQ(runs[0].rect, (Rect{70, 580 - 25, 80, 25}));
}

}  // namespace
