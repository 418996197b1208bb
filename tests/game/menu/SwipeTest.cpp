/*
 * Checks two ways of paging through a menu: a strip that moves by whole pages on a drag or a call,
 * and a scrollbar that eases to a page once the button is let go. Each has its own fixture, which
 * builds the control with its values in place before its first frame. The strip is driven by
 * pointer events passed straight to its handler, the scrollbar by button states fed to the input
 * system. Results are read after some frames from where the strip or bar stands, and for the strip
 * also from the page numbers its event reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/menu/SwipController.h"
#include "game/menu/SwipeMenu.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

class Swipe : public testing_support::EngineTest {
  protected:
    // A strip under a canvas and, on an object that wakes once its values are set, its controller.
    SwipController& MakeSwiper(int width, int maxPage) {
        // The screen size has to be set before the controller wakes, since it takes its drag
        // threshold from the width at that point.
        dynamic_cast<NullRenderBackend&>(RenderSystem::Get().backend()).SetSize(width, width * 16 / 9);
        Canvas& canvas = scenes::MakeCanvas("Canvas");
        strip = &RectTransform::Of(scenes::MakeUiObject("Strip", canvas.transform(), scenes::Box::Stretch()));
        GameObject& go = CreateGameObject("Swipe");
        // Adding the component to an active object would wake it with its default values, so the
        // object stays off until the fields are filled.
        go.SetActive(false);
        SwipController& s = go.AddComponent<SwipController>();
        s.levelPagesRect = strip;
        s.pageStep = {-1000, 0, 0};
        s.maxPage = maxPage;
        s.tweenTime = 0.25f;
        s.tweenType = Ease::Linear;
        go.SetActive(true);
        // Added after waking, so turns holds only the page changes a test causes itself.
        s.onPageChanged.AddListener(nullptr, "record", [this](int p) { turns.push_back(p); });
        return s;
    }
    // The pointer also drifts 20 units vertically, even for a dx of 0, so only the horizontal part
    // may decide the turn.
    static PointerEventData DragBy(float dx) {
        PointerEventData e;
        e.pressPosition = {300, 400};
        e.position = {300 + dx, 420};
        return e;
    }

    RectTransform* strip = nullptr;
    std::vector<int> turns;
};

TEST_F(Swipe, WakesOnPageOneWithAFifteenthOfTheScreenAsThreshold) {
    SwipController& s = MakeSwiper(1080, 4);
    EXPECT_EQ(s.currentPage, 1);
    EXPECT_FLOAT_EQ(s.dragThreshould, 72);
    Step(2);  // the wake move: half a page step
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -500);
    // The division is between integers: 540 gives 36, and 1000 gives 66 rather than 66.67.
    for (int width : {540, 1000}) {  // whole pixels: 1000 / 15 is 66
        SCOPED_TRACE(width);
        EXPECT_FLOAT_EQ(MakeSwiper(width, 4).dragThreshould, static_cast<float>(width / 15));
    }
}

TEST_F(Swipe, DragLongerThanTheThresholdTurnsAPageExactlyTheThresholdIsShort) {
    struct Case {
        float dx;
        int page;  // from page 1 of 0..2
    };
    // Travel of exactly 72 is still short, while 72.5 turns the page. Dragging right goes back to
    // page 0 and dragging left goes on to page 2.
    for (Case c : {Case{72, 1}, Case{-72, 1}, Case{72.5f, 0}, Case{73, 0}, Case{-73, 2}, Case{0, 1}}) {
        SCOPED_TRACE(c.dx);
        SwipController& s = MakeSwiper(1080, 2);
        s.targetPos = {-1000, 0, 0};  // page 1 as the menu lays it out
        Step(2);
        strip->anchoredPosition = {-1000 - c.dx, 0};  // where the drag left the strip
        // The list is shared by all the cases, so earlier turns are dropped before the drag.
        turns.clear();
        auto e = DragBy(c.dx);
        s.OnEndDrag(e);
        Step(2);
        EXPECT_EQ(s.currentPage, c.page);
        // A drag that is too short must not raise the event at all, not even with the unchanged
        // page number.
        EXPECT_EQ(turns, c.page == 1 ? std::vector<int>{} : std::vector<int>{c.page});
        // A short drag brings the strip back to its page.
        EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -1000.f * static_cast<float>(c.page));
        Destroy(s.gameObject());
        Step(1);
    }
}

TEST_F(Swipe, NextAndPreviousStopAtTheBounds) {
    SwipController& s = MakeSwiper(1080, 2);
    // A page rests at its number times the page step, so page 1 of -1000 each lies at -1000.
    s.UpdateTargetPos();
    EXPECT_FLOAT_EQ(s.targetPos.x, -1000);
    s.Next();
    s.Next();  // already at maxPage
    EXPECT_EQ(s.currentPage, 2);
    EXPECT_FLOAT_EQ(s.targetPos.x, -2000);
    s.Previous();
    s.Previous();
    s.Previous();  // already at 0
    EXPECT_EQ(s.currentPage, 0);
    EXPECT_FLOAT_EQ(s.targetPos.x, 0);
    // Five calls give three entries, because the calls at either bound neither move the page nor
    // raise the event.
    EXPECT_EQ(turns, (std::vector<int>{2, 1, 0}));
    Step(3);
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, 0);
}

class SwipeMenuSnap : public testing_support::EngineTest {
  protected:
    SwipeMenu& Make(int pages, float released) {
        Canvas& canvas = scenes::MakeCanvas("Canvas");
        GameObject& barGo = scenes::MakeUiObject("Bar", canvas.transform(), scenes::Box::Centered(0, 0, 600, 40));
        bar = &barGo.AddComponent<Scrollbar>();
        bar->setValue(released);
        GameObject& content = CreateGameObject("Pages");
        for (int i = 0; i < pages; ++i) CreateGameObject("Page", &content.transform());
        SwipeMenu& menu = content.AddComponent<SwipeMenu>();
        menu.scrollBar = &barGo;
        // Held on the first frame: the release point is taken from the bar.
        Input::FeedButton(0, true);
        Step(1);
        // Released after the first frame, so the next step is the first one in which the bar
        // eases.
        Input::FeedButton(0, false);
        return menu;
    }
    Scrollbar* bar = nullptr;
};

TEST_F(SwipeMenuSnap, AfterReleaseTheBarEasesAToTheNearestPage) {
    struct Case {
        int pages;
        float released, page;
    };
    // Pages are spread evenly from 0 to 1: three lie at 0, 0.5 and 1, five lie 0.25 apart. A
    // release at 0.3 is 0.2 from the middle page and 0.3 from the first, so it goes to 0.5,
    // whereas 0.2 goes back to 0.
    for (Case c : {Case{3, 0.3f, 0.5f}, Case{3, 0.2f, 0.f}, Case{3, 0.9f, 1.f}, Case{5, 0.6f, 0.5f}}) {
        SCOPED_TRACE(c.released);
        SwipeMenu& m = Make(c.pages, c.released);
        EXPECT_FLOAT_EQ(m.scroll_pos, c.released);
        ASSERT_EQ(m.pos.size(), static_cast<size_t>(c.pages));
        EXPECT_FLOAT_EQ(m.pos.back(), 1);
        Step(1);
        // One frame covers a tenth of the remaining gap, so 0.3 heading for 0.5 becomes 0.32. The
        // gap shrinks but never closes in one go, which is why the final check allows many frames.
        EXPECT_NEAR(bar->value(), c.released + (c.page - c.released) * 0.1f, 1e-6f);
        Step(200);
        EXPECT_NEAR(bar->value(), c.page, 1e-4f);
        Destroy(m.gameObject());
        // Make() builds a new canvas each time, so the bar's whole tree goes along with the pages.
        Destroy(bar->transform().root().gameObject());
        Step(1);
    }
}

TEST_F(SwipeMenuSnap, WhileHeldTheBarFollowsTheDrag) {
    SwipeMenu& m = Make(3, 0.3f);
    // Pressed again before another step runs, so no easing frame comes in between.
    Input::FeedButton(0, true);
    bar->setValue(0.8f);
    Step(3);
    EXPECT_FLOAT_EQ(m.scroll_pos, 0.8f);
    EXPECT_FLOAT_EQ(bar->value(), 0.8f);
}

TEST_F(SwipeMenuSnap, OnePageHasNoBandAndTheBarStaysWhereReleased) {
    SwipeMenu& m = Make(1, 0.3f);
    Step(5);
    ASSERT_EQ(m.pos.size(), 1u);
    // Spacing pages by 1 / (count - 1) has no value for a single page, so its position must still
    // come out as a real number.
    EXPECT_FALSE(std::isnan(m.pos[0]));
    EXPECT_FLOAT_EQ(bar->value(), 0.3f);
}

}  // namespace
}  // namespace hexfall
