#include "HudFixture.h"

namespace hexfall {
namespace {

Vector2 Pos(const NewTurnVFX& b) {
    return b.rectTransform->anchoredPosition;
}
float Alpha(const NewTurnVFX& b) {
    return b.newTurn->color().a;
}

class HudBanner : public HudTest {
protected:
    void ExpectAuthored() {
        EXPECT_EQ(Pos(banner()).x, banner().initialPos.x);
        EXPECT_EQ(Pos(banner()).y, banner().initialPos.y);
        EXPECT_EQ(Alpha(banner()), banner().initialColor.a);
    }
    NewTurnVFX& banner() { return *hud.banner; }
};

TEST_F(HudBanner, EndPositionIsTheAuthoredOneMirroredHorizontally) {
    EXPECT_NE(banner().initialPos.x, 0);
    EXPECT_EQ(banner().endPos.x, -banner().initialPos.x);
    EXPECT_EQ(banner().endPos.y, banner().initialPos.y);
    EXPECT_EQ(banner().endPos.z, 0);
    ExpectAuthored();
}

TEST_F(HudBanner, SlidesInHoldsThenSlidesOutFadingAndResetsAfterSevenTenths) {
    BossEvent::OnBossActionEnd().Invoke();
    ExpectAuthored();
    Frames(4);  // 0.25 s: in the centre, holding
    EXPECT_EQ(Pos(banner()).x, 0);
    EXPECT_EQ(Pos(banner()).y, 0);
    EXPECT_EQ(Alpha(banner()), 1);
    Frames(4);  // 0.5 s: the hold ends
    EXPECT_EQ(Pos(banner()).x, 0);
    Frames(1);  // 0.5625 s: moving out and fading
    EXPECT_LT(Pos(banner()).x, 0);
    EXPECT_GT(Alpha(banner()), 0);
    EXPECT_LT(Alpha(banner()), 1);
    Frames(1);  // 0.625 s: the fade (0.1 s) is over, the move (0.2 s) is not
    EXPECT_EQ(Alpha(banner()), 0);
    EXPECT_GT(Pos(banner()).x, banner().endPos.x);
    Frames(1);  // 0.6875 s
    EXPECT_NE(Pos(banner()).x, banner().initialPos.x);
    Frames(1);  // 0.75 s: finished and back where it was authored
    ExpectAuthored();
}

TEST_F(HudBanner, ANewTurnWhileMovingSnapsBackAndRestarts) {
    BossEvent::OnBossActionEnd().Invoke();
    Frames(3);
    EXPECT_NE(Pos(banner()).x, banner().initialPos.x);
    BossEvent::OnBossActionEnd().Invoke();
    ExpectAuthored();
    // 0.4375 s into the new run it holds, fully shown: the first run, had it gone on, would be fading.
    Frames(7);
    EXPECT_EQ(Pos(banner()).x, 0);
    EXPECT_EQ(Alpha(banner()), 1);
    Frames(2);
    EXPECT_LT(Pos(banner()).x, 0);
    EXPECT_LT(Alpha(banner()), 1);
    Frames(3);
    ExpectAuthored();
}

}  // namespace
}  // namespace hexfall
