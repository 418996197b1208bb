// The text-banner effects' paths and timings, in world units of the main camera, and how a play ends.
#include "game/menu/TextUiVFX.h"

#include <gtest/gtest.h>

#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

constexpr float kDt = 0.0625f;
const Color kInk{0.2f, 0.4f, 0.8f, 1};

class TextUiVFXTest : public testing_support::EngineTest {
protected:
    // A word image resting at world (1, 2) under a banner object that carries the effect.
    template <class T>
    T& MakeEffect() {
        scenes::MakeCamera(5, Color::black());
        Canvas& canvas = scenes::MakeCanvas("Canvas");
        GameObject& banner = scenes::MakeUiObject("Banner", canvas.transform(), scenes::Box::Stretch());
        image = &scenes::MakeImage("Word", banner.transform(), scenes::Box::Centered(0, 0, 300, 120), "", kInk);
        image->transform().setLocalScale({1.5f, 1.5f, 1});
        T& effect = banner.AddComponent<T>();
        effect.SetImageWorldPosition(kRest);
        image->gameObject().SetActive(false);
        return effect;
    }
    Vector3 At(const TextUiVFX& e) const { return e.ImageWorldPosition(); }
    void ExpectAt(const TextUiVFX& e, Vector3 world) const {
        EXPECT_NEAR(At(e).x, world.x, 1e-3f);
        EXPECT_NEAR(At(e).y, world.y, 1e-3f);
    }
    // Hidden, back at its rest place with its first scale and colour.
    void ExpectRestored(const TextUiVFX& e) const {
        EXPECT_FALSE(e.IsPlaying());
        EXPECT_FALSE(image->gameObject().activeSelf());
        ExpectAt(e, kRest);
        EXPECT_FLOAT_EQ(image->transform().localScale().x, 1.5f);
        EXPECT_EQ(image->color(), kInk);
    }
    static constexpr Vector3 kRest{1, 2, 0};
    Image* image = nullptr;
};

TEST_F(TextUiVFXTest, SlideInStartsFiveAwayOvershootsOneAndReturns) {
    struct Case {
        SlideDirection in;
        Vector3 start, overshoot;
    };
    const Case cases[] = {
        {SlideDirection::Left, {-4, 2, 0}, {2, 2, 0}},
        {SlideDirection::Right, {6, 2, 0}, {0, 2, 0}},
        {SlideDirection::Up, {1, 7, 0}, {1, 1, 0}},
        {SlideDirection::Down, {1, -3, 0}, {1, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.in));
        Restart();
        auto& slide = MakeEffect<SlideInText>();
        slide.directionIn = c.in;
        slide.PlayVFX();
        EXPECT_TRUE(image->gameObject().activeSelf());
        ExpectAt(slide, c.start);
        Step(8, kDt);  // 0.5 s: the overshoot
        ExpectAt(slide, c.overshoot);
        ExpectAt(slide, slide.destination);
        Step(4, kDt);  // 0.75 s: squashed, waiting to settle back
        EXPECT_NEAR(image->transform().localScale().x, 0.9f, 1e-5f);
        Step(4, kDt);  // 1.0 s: back at rest, the fade not begun
        ExpectAt(slide, kRest);
        EXPECT_FLOAT_EQ(image->color().a, 1.f);
        Step(9, kDt);  // 1.5625 s: fading
        EXPECT_TRUE(slide.IsPlaying());
        EXPECT_LT(image->color().a, 0.2f);
        Step(1, kDt);  // 1.6 s: done
        ExpectRestored(slide);
    }
}

TEST_F(TextUiVFXTest, BouncyDropsOrRisesEightUnitsIntoPlaceThenFades) {
    for (const auto& [dir, startY] : {std::pair{BoundDirection::Up, -6.f}, std::pair{BoundDirection::Down, 10.f}}) {
        SCOPED_TRACE(static_cast<int>(dir));
        Restart();
        auto& bouncy = MakeEffect<BouncyText>();
        bouncy.directionIn = dir;
        bouncy.PlayVFX();
        ExpectAt(bouncy, {1, startY, 0});
        EXPECT_FLOAT_EQ(image->transform().localScale().x, 0.5f);
        Step(8, kDt);  // 0.5 s: grown back
        EXPECT_NEAR(image->transform().localScale().x, 1.5f, 1e-5f);
        Step(13, kDt);  // 1.3125 s: landed, just fading
        ExpectAt(bouncy, kRest);
        EXPECT_GT(image->color().a, 0.99f);
        Step(7, kDt);  // 1.75 s
        EXPECT_TRUE(bouncy.IsPlaying());
        Step(1, kDt);  // 1.8125 s: the 1.8 s play is over
        ExpectRestored(bouncy);
    }
}

TEST_F(TextUiVFXTest, PopUpGrowsInFadesInThenRisesAndFadesOut) {
    auto& pop = MakeEffect<PopUpText>();
    pop.PlayVFX();
    EXPECT_FLOAT_EQ(image->transform().localScale().x, 0.1f);
    EXPECT_FLOAT_EQ(image->color().a, 0.f);
    Step(16, kDt);  // 1.0 s: fully shown, still growing
    EXPECT_FLOAT_EQ(image->color().a, 1.f);
    EXPECT_NE(image->transform().localScale().x, 1.5f);
    ExpectAt(pop, kRest);
    Step(3, kDt);  // 1.1875 s
    EXPECT_LT(At(pop).y, kRest.y + 1e-3f);
    Step(3, kDt);  // 1.375 s: rising and fading
    EXPECT_GT(At(pop).y, kRest.y + 0.5f);
    EXPECT_LT(At(pop).y, kRest.y + 1.5f);
    EXPECT_LT(image->color().a, 0.5f);
    EXPECT_NEAR(image->transform().localScale().x, 1.5f, 1e-5f);
    Step(2, kDt);  // 1.5 s: done
    ExpectRestored(pop);
}

TEST_F(TextUiVFXTest, ReplayMidPlayRestartsFromTheRestPlace) {
    auto& slide = MakeEffect<SlideInText>();
    slide.PlayVFX();
    Step(4, kDt);  // 0.25 s into the slide, well away from rest
    slide.PlayVFX();
    ExpectAt(slide, {-4, 2, 0});  // the rest values were restored before being taken again
    EXPECT_NEAR(slide.initialPos.x, kRest.x, 1e-3f);
    EXPECT_FLOAT_EQ(slide.initialScale.x, 1.5f);
    Step(25, kDt);  // 1.5625 s after the replay: the first play's end has passed, the replay runs
    EXPECT_TRUE(slide.IsPlaying());
    Step(1, kDt);
    ExpectRestored(slide);
}

TEST_F(TextUiVFXTest, ResetValueEndsAPlayAtOnce) {
    auto& bouncy = MakeEffect<BouncyText>();
    bouncy.PlayVFX();
    Step(3, kDt);
    bouncy.ResetValue();
    ExpectRestored(bouncy);
    Step(10, kDt);  // nothing of the killed play moves it again
    ExpectRestored(bouncy);
}

}  // namespace
}  // namespace hexfall
