/*
 * Tests how balls leave the board: the events raised, the swelling, fading and bursting, the
 * sound, the score popup and the flight of bonus balls. Balls are cloned from the template the
 * level scenes use and given one frame to start. A removal with a score type then plays out over
 * the following frames, while one without hides the ball at once. The tests step time in
 * sixteenths of a second and look just before and just after each change, so many checks depend on
 * the exact number of steps taken since the removal.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/board/Ball.h"
#include "game/board/ColorCtrl.h"
#include "game/board/ScoreController.h"
#include "game/board/ScorePopup.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/SoundManager.h"
#include "scenes/BoardScene.h"

namespace hexfall {
namespace {

// A sixteenth of a second is exact in binary, so adding steps up gives no rounding error: 4 steps
// are 0.25 s and 5 are 0.3125 s.
constexpr float kDt = 0.0625f;

class BallRemovalTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Balls are stored by address, so a test can tell which ball was reported, how often, and
        // through which of the two events.
        GameplayEvent::OnBallDestroyed().AddListener(nullptr, "t",
                                                     [this](Ball* b) { destroyed.push_back(b); });
        GameplayEvent::OnActiveBallDestroyed().AddListener(nullptr, "t",
                                                           [this](Ball* b) { activeDestroyed.push_back(b); });
    }

    // A ball from the level scenes' template, started.
    Ball& MakeBall(BallColor color, BallType type, Vector3 at = {0, 0, 0}) {
        // The place, colour and type are set before the frame that starts the ball. That frame is
        // over on return, so a test counts its steps from its own call to remove the ball.
        GameObject& go = Instantiate(scenes::MakeBallTemplate(config));
        go.transform().setPosition(at);
        Ball& ball = *go.GetComponent<Ball>();
        ball.SetBall(color, type);
        Step(1, kDt);
        return ball;
    }

    // Counts all pops since the log began. Nothing here clears the log, so tests take a count
    // beforehand and compare with that.
    int Pops() const {
        int n = 0;
        for (const AudioCall& c : AudioSystem::Get().silent()->calls())
            n += c.kind == AudioCallKind::OneShot && c.clip == "BubblePop";
        return n;
    }

    scenes::BoardConfig config = scenes::BoardConfig::Load();
    std::vector<Ball*> destroyed, activeDestroyed;
};

// The active flag decides which event is raised, and each ball must show up in exactly one of the
// lists. The flag is cleared by the removal, so a second event of the other kind would be a likely
// slip and is checked for.
TEST_F(BallRemovalTest, RemovalRaisesTheEventOfItsKindOfBallOnce) {
    Ball& field = MakeBall(BallColor::Red, BallType::Normal);
    Ball& flying = MakeBall(BallColor::Blue, BallType::Normal);
    flying.isActiveBall = true;
    const int popsBefore = Pops();

    flying.DestroyBall(ScoreType::Destroy);
    EXPECT_FALSE(flying.isActiveBall);
    EXPECT_EQ(activeDestroyed, std::vector<Ball*>{&flying});
    EXPECT_TRUE(destroyed.empty());
    field.DestroyBall(ScoreType::Destroy, BallType::Rock);
    EXPECT_EQ(destroyed, std::vector<Ball*>{&field});
    Step(1, kDt);
    EXPECT_EQ(Pops(), popsBefore + 2);

    // Removing a removed ball again, loudly or silently, now or after its burst, does nothing.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        field.DestroyBall(ScoreType::Destroy);
        field.DestroyBall();
        flying.DestroyBall(ScoreType::Drop);
        Step(1, kDt);
        EXPECT_EQ(destroyed.size(), 1u);
        EXPECT_EQ(activeDestroyed.size(), 1u);
        EXPECT_EQ(Pops(), popsBefore + 2);
        Step(32, kDt);
    }
    EXPECT_FALSE(field.gameObject().activeSelf());
}

TEST_F(BallRemovalTest, SilentRemovalHidesAtOnceWithoutSoundOrPopup) {
    Ball& booster = MakeBall(BallColor::None, BallType::Bomb);
    booster.isActiveBall = true;
    const int popsBefore = Pops();
    // Without a score type the ball is hidden inside the call, before any frame passes. The event
    // of its kind is still raised.
    booster.DestroyBall();
    EXPECT_EQ(activeDestroyed, std::vector<Ball*>{&booster});
    EXPECT_FALSE(booster.gameObject().activeSelf());
    // Half a second is past the time at which a scored removal would have shown its popup, so a
    // late one would be seen.
    Step(8, kDt);
    EXPECT_EQ(Pops(), popsBefore);
    EXPECT_FALSE(booster.scorePopup->gameObject().activeSelf());
}

// The checks bracket each phase. At 0.1875 s the ball is larger but still opaque, at 0.25 s it has
// its full size of 2.8 and is partly faded, and at 0.3125 s it is fully transparent. It stays
// active after that, for the ring to play.
TEST_F(BallRemovalTest, SwellThenFadeThenHiddenAfterTheRingWithItsScaleBack) {
    Ball& ball = MakeBall(BallColor::Green, BallType::Grass);
    const Vector3 scale = ball.transform().localScale();
    const float ring = ball.ringEfx->duration;
    ASSERT_GT(ring, 0.f);
    ball.DestroyBall(ScoreType::Destroy);

    Step(3, kDt);  // 0.1875 s: still swelling, not fading
    EXPECT_GT(ball.transform().localScale().x, scale.x);
    EXPECT_LT(ball.transform().localScale().x, 2.8f);
    EXPECT_FLOAT_EQ(ball.BallSprite()->color.a, 1.f);
    Step(1, kDt);  // 0.25 s: swollen, fading body and cover together
    EXPECT_EQ(ball.transform().localScale(), (Vector3{2.8f, 2.8f, 0}));
    EXPECT_GT(ball.BallSprite()->color.a, 0.f);
    EXPECT_LT(ball.BallSprite()->color.a, 1.f);
    EXPECT_FLOAT_EQ(ball.CoverSprite()->color.a, ball.BallSprite()->color.a);
    Step(1, kDt);  // 0.3125 s: faded out, still shown for the ring's duration
    EXPECT_FLOAT_EQ(ball.BallSprite()->color.a, 0.f);
    EXPECT_FLOAT_EQ(ball.CoverSprite()->color.a, 0.f);
    // The ring's duration in whole frames, rounded down. A ring of 0.5 s would give 8: the ball
    // must still be active after 7 more frames and hidden after the 8th, with its old scale back.
    const int ringFrames = static_cast<int>(ring / kDt);
    Step(ringFrames - 1, kDt);
    EXPECT_TRUE(ball.gameObject().activeSelf());
    Step(1, kDt);
    EXPECT_FALSE(ball.gameObject().activeSelf());
    EXPECT_EQ(ball.transform().localScale(), scale);
}

TEST_F(BallRemovalTest, PopupShowsFromThreeTenthsOfASecondThenRisesFadesAndResets) {
    Ball& ball = MakeBall(BallColor::Red, BallType::Normal, {3, 4, 0});
    ball.AddJoint({});  // held in its cell, as on the field
    ScorePopup& popup = *ball.scorePopup;
    WorldLabel& label = *popup.scoreText;
    // Taken before the removal, because the popup has to return to these values once it is over.
    const Vector3 start = popup.transform().position();
    const Vector3 startScale = popup.transform().localScale();
    const Color startColor = label.color;
    // Raises the combo to one before the ball is scored, which gives the "10" expected on the
    // label.
    ScoreController::Instance()->IncreaseStack();
    ball.DestroyBall(ScoreType::Destroy);

    Step(4, kDt);  // 0.25 s
    EXPECT_FALSE(popup.gameObject().activeSelf());
    Step(1, kDt);  // 0.3125 s
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(label.text(), "10");  // one destroyed ball at a combo of one

    // Zoom in, zoom out, then the rise and fade; the popup ends before its ball is hidden.
    const float zoomEnd = popup.zoomInDuration + popup.zoomOutDuration;
    // The rise and the fade run side by side after the zoom, so the longer of the two sets the
    // end.
    const float total = zoomEnd + std::max(popup.upDuration, popup.fadeDuration);
    float t = 0;
    float highest = start.y;
    bool faded = false;
    // Stops while at least one more step would be needed to reach the end, so the popup must be
    // active after every step taken here. The two steps after the loop then carry it past the end.
    while (t + kDt < total) {
        Step(1, kDt);
        t += kDt;
        ASSERT_TRUE(popup.gameObject().activeSelf()) << t;
        // The height and the fade are noted along the way, because the popup's position and colour
        // are reset when it ends and could not be read afterwards.
        highest = std::max(highest, popup.transform().position().y);
        faded = faded || label.color.a < startColor.a;
    }
    // Half the rise is enough, since the highest point may fall between two frames.
    EXPECT_GT(highest, start.y + popup.transformUp.y / 2);
    EXPECT_TRUE(faded);
    Step(2, kDt);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_TRUE(ball.gameObject().activeSelf());
    EXPECT_EQ(popup.transform().position(), start);
    EXPECT_EQ(popup.transform().localScale(), startScale);
    EXPECT_EQ(label.color, startColor);
}

TEST_F(BallRemovalTest, PopupLabelIsDrawnCentredOnItsPlaceInTheWorld) {
    // The null backend keeps the draw calls, so the label's rectangle can be read back without a
    // window.
    RenderSystem::Get().SetBackend(std::make_unique<NullRenderBackend>(540, 960));
    GameObject& camGo = CreateGameObject("Main Camera");
    camGo.setTag("MainCamera");
    camGo.transform().setPosition({0, 0, -10});
    Camera& cam = camGo.AddComponent<Camera>();
    cam.setOrthographicSize(10);
    Ball& ball = MakeBall(BallColor::Red, BallType::Normal, {2, 3, 0});
    ball.AddJoint({});
    ball.DestroyBall(ScoreType::Destroy);
    // 0.375 s, by when the popup is on show.
    Step(6, kDt);

    auto* backend = dynamic_cast<NullRenderBackend*>(&RenderSystem::Get().backend());
    ASSERT_NE(backend, nullptr);
    const auto texts = backend->CallsOfKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    const Transform& popup = ball.scorePopup->transform();
    // The expected place and text height are worked out from the popup and the camera, so they
    // hold wherever the popup is in its animation. Half a pixel of slack allows for rounding to
    // whole pixels.
    const Vector3 at = cam.WorldToScreenPoint(popup.position());
    EXPECT_EQ(texts[0].text, ball.scorePopup->scoreText->text());
    EXPECT_NEAR(texts[0].rect.x + texts[0].rect.width / 2, at.x, 0.5f);
    EXPECT_NEAR(texts[0].rect.y + texts[0].rect.height / 2, at.y, 0.5f);
    const float height = ball.scorePopup->scoreText->fontSize * popup.lossyScale().y;
    EXPECT_NEAR(static_cast<float>(texts[0].pixelSize), height * cam.pixelsPerUnit(), 0.5f);
}

// One row for each kind of ball: whether it bursts with the sparkle and ring pair, and whether
// with its special effect. Rock and Web expect neither.
struct BurstCase {
    BallType type;
    bool sparkleAndRing;
    bool special;
};

TEST_F(BallRemovalTest, EachKindBurstsWithItsOwnEffect) {
    const BurstCase cases[] = {
        {BallType::Normal, true, false},
        {BallType::Blast, false, true},
        {BallType::Rock, false, false},
        {BallType::Web, false, false},
    };
    for (const BurstCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Ball& ball = MakeBall(BallColor::Violet, c.type);
        ASSERT_EQ(ball.specialVfxList.size(), 1u);
        // The argument includes inactive children, so the system is found even if its object is
        // switched off before the burst.
        auto* special = ball.specialVfxList.front()->GetComponentInChildren<ParticleSystem>(true);
        ASSERT_NE(special, nullptr);
        ball.DestroyBall(ScoreType::Destroy);
        // At 0.25 s the ball is still fading, so no system may run yet. The next step, at 0.3125
        // s, is the first with the fade complete.
        Step(4, kDt);  // nothing bursts before the fade is over
        EXPECT_FALSE(ball.sparkleEfx->isPlaying());
        EXPECT_FALSE(ball.ringEfx->isPlaying());
        EXPECT_FALSE(special->isPlaying());
        Step(1, kDt);
        EXPECT_EQ(ball.sparkleEfx->isPlaying(), c.sparkleAndRing);
        EXPECT_EQ(ball.ringEfx->isPlaying(), c.sparkleAndRing);
        EXPECT_EQ(special->isPlaying(), c.special);
        if (c.sparkleAndRing) {
            const Color violet = ColorCtrl::GetColor(BallColor::Violet);
            // The sparkle, the ring, the ring's particles already in flight and the end of the
            // trail must all have taken the ball's colour.
            EXPECT_EQ(ball.sparkleEfx->startColor.min, violet);
            EXPECT_EQ(ball.ringEfx->startColor.max, violet);
            for (const Particle& p : ball.ringEfx->particles()) EXPECT_EQ(p.color, violet);
            EXPECT_EQ(ball.trailEfx->colorGradient.colorKeys().back().color, violet);
            EXPECT_EQ(ball.trailEfx->colorGradient.colorKeys().back().time, 1.f);
        }
    }
}

TEST_F(BallRemovalTest, DroppedBallStopsWhereItIsBeforeItBursts) {
    Ball& ball = MakeBall(BallColor::Yellow, BallType::Normal, {0, -20, 0});
    ScoreController::Instance()->IncreaseStack();
    ScoreController::Instance()->IncreaseStack();
    // Starts the ball downwards. After two frames it must be faster than 12, which proves that
    // gravity was pulling before the removal switched it off.
    ball.rb2d()->setVelocity({1, -12});
    Step(2, kDt);
    ASSERT_LT(ball.rb2d()->velocity().y, -12.f);  // falling
    ball.DestroyBall(ScoreType::Drop);
    EXPECT_EQ(ball.rb2d()->gravityScale(), 0.f);
    EXPECT_EQ(ball.rb2d()->velocity(), (Vector2{0, 0}));
    const Vector3 at = ball.transform().position();
    // The position must be exactly unchanged through all 5 steps, so neither leftover speed nor
    // gravity may act during the swelling and fading.
    Step(5, kDt);
    EXPECT_EQ(ball.transform().position(), at);
    EXPECT_TRUE(ball.ringEfx->isPlaying());
    EXPECT_TRUE(ball.scorePopup->gameObject().activeSelf());
    EXPECT_EQ(ball.scorePopup->scoreText->text(), "40");  // a dropped ball at a combo of two
}

TEST_F(BallRemovalTest, DropKickIsAnUpwardImpulseWithARandomSideway) {
    Ball& ball = MakeBall(BallColor::Red, BallType::Normal);
    ball.rb2d()->setGravityScale(0);
    for (uint32_t seed : {1u, 2u, 99u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        // Draws the expected number first and then sets the same seed again, so the kick gets the
        // same draw. This holds as long as the kick's first use of Random is a draw from this same
        // range.
        const float r = Random::Range(-1.5f, 1.5f);
        Random::InitState(seed);
        // An impulse adds to the speed already there, so the speed left by the seed before must be
        // cleared. Gravity is off and no frame is stepped, so the velocity read is the kick alone.
        ball.rb2d()->setVelocity({0, 0});
        ball.PlayDropVFX();
        EXPECT_FLOAT_EQ(ball.rb2d()->velocity().x, r);
        EXPECT_FLOAT_EQ(ball.rb2d()->velocity().y, 8.f);
    }
}

// Breaking the cover is not a removal: the body stays visible and no destroyed event is raised.
TEST_F(BallRemovalTest, CoverBreaksOnce) {
    Ball& ball = MakeBall(BallColor::Green, BallType::Grass);
    ASSERT_TRUE(ball.isHavingCover);
    ball.DestroyCover();
    EXPECT_FALSE(ball.isHavingCover);
    EXPECT_FALSE(ball.CoverSprite()->gameObject().activeSelf());
    EXPECT_TRUE(ball.BallSprite()->gameObject().activeSelf());
    EXPECT_TRUE(destroyed.empty());
}

TEST_F(BallRemovalTest, BonusBallFliesForThreeTenthsThenIsRemovedAsAWin) {
    Ball& ball = MakeBall(BallColor::Blue, BallType::Normal, {0, -30, 0});
    const Vector3 destination{6, 10, 0};
    ball.PlayWinVFX(destination, 5);
    EXPECT_EQ(ball.rb2d()->gravityScale(), 0.f);
    // 0.25 s is short of the 0.3 s flight and the fifth step, at 0.3125 s, is past it. The ball
    // must not be reported early and must land exactly on the destination.
    Step(4, kDt);  // 0.25 s
    EXPECT_TRUE(destroyed.empty());
    EXPECT_NE(ball.transform().position(), destination);
    Step(1, kDt);  // 0.3125 s
    EXPECT_EQ(destroyed, std::vector<Ball*>{&ball});
    EXPECT_TRUE(ball.IsRemoved());
    EXPECT_EQ(ball.transform().position(), destination);
    Step(1, kDt);  // the bonus ball's points are counted up at once
    EXPECT_EQ(ScoreController::Instance()->TotalScore(), 200);
    // With the step before, 5 steps have passed since the ball was removed, so its popup shows
    // 0.3125 s after the landing, as for other scored balls.
    Step(4, kDt);
    EXPECT_TRUE(ball.scorePopup->gameObject().activeSelf());
    EXPECT_EQ(ball.scorePopup->scoreText->text(), "200");
}

}  // namespace
}  // namespace hexfall
