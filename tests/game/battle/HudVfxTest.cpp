/*
 * Checks which particle systems and sound clips the battle effects start, and when. The fixture
 * adds a boss and a hero effect controller to the loaded HUD scene, and the tests then call the
 * controllers directly or raise battle events for them to answer. Sound is read back from the
 * silent audio backend, which keeps a log of calls. That log is cleared at the end of set-up and
 * then grows for the whole test, so later checks see the earlier clips too.
 */
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "game/frame/SoundManager.h"

namespace hexfall {
namespace {

class HudVfx : public HudTest {
protected:
    // The base set-up comes first because it loads the scene in which the heal effect is looked
    // up. The one frame lets the new controllers start, and clearing the log after it keeps
    // start-up sounds out of the tests' lists.
    void SetUp() override {
        HudTest::SetUp();
        SoundManager::Instance();
        boss = &scenes::AddBossVFX(CreateGameObject("Boss"));
        hero = &scenes::AddPlayerVFX(CreateGameObject("Hero"));
        heal = FindObjectOfType<HealVFX>();
        Frames(1);
        AudioSystem::Get().silent()->ClearCalls();
    }
    // Returns the clip names in the order they were played and skips other kinds of audio call, so
    // a comparison checks both order and number.
    std::vector<std::string> OneShots() const {
        std::vector<std::string> clips;
        for (const AudioCall& c : AudioSystem::Get().silent()->calls())
            if (c.kind == AudioCallKind::OneShot) clips.push_back(c.clip);
        return clips;
    }
    static bool Playing(const Ref<ParticleSystem>& s) { return s->isPlaying(); }

    BossVFXController* boss = nullptr;
    PlayerVFXController* hero = nullptr;
    HealVFX* heal = nullptr;
};

// With frames of 0.0625 s a delay of 0.1 s cannot end in the first frame (0.0625) and must have
// ended by the second (0.125). The checks on both sides of it catch a delay that is too short or
// too long.
TEST_F(HudVfx, BossHitPlaysTheSecondClawATenthOfASecondAfterTheFirst) {
    boss->PlayAttackVFX();
    EXPECT_TRUE(Playing(boss->firstClawAtk));
    EXPECT_FALSE(Playing(boss->secondClawAtk));
    EXPECT_EQ(OneShots(), std::vector<std::string>{"Claw1"});
    Frames(1);  // 0.0625 s
    EXPECT_FALSE(Playing(boss->secondClawAtk));
    Frames(1);  // 0.125 s
    EXPECT_TRUE(Playing(boss->secondClawAtk));
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"Claw1", "Claw2"}));
}

// The second half matters as much as the first: the death event has to leave rageVfx running, so
// the two systems cannot be stopped together.
TEST_F(HudVfx, RageStartsBothRageSystemsAndDeathStopsOnlyTheStillOne) {
    BossEvent::OnBossRage().Invoke();
    EXPECT_TRUE(Playing(boss->rageVfx));
    EXPECT_TRUE(Playing(boss->rageStill));
    BossEvent::OnBossDead().Invoke();
    EXPECT_FALSE(Playing(boss->rageStill));
    EXPECT_TRUE(Playing(boss->rageVfx));
}

TEST_F(HudVfx, HeroHitsPlayTheSlashWithEitherSwordSound) {
    // A set seed makes the random choice of clip repeat from run to run, so the two "greater than
    // 0" checks cannot fail by chance on one run and pass on the next.
    Random::InitState(7);
    for (int i = 0; i < 40; ++i) hero->PlayAttackVFX();
    EXPECT_TRUE(Playing(hero->slashVfx));
    int first = 0, second = 0;
    for (const std::string& clip : OneShots()) {
        first += clip == "SwordHit1";
        second += clip == "SwordHit2";
    }
    // Each comparison adds 0 or 1. A sum of 40 for 40 hits means one sword sound a hit, with none
    // lost or doubled.
    EXPECT_EQ(first + second, 40);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
}

TEST_F(HudVfx, HealsPlayTheirSidesEffects) {
    BossUIEvent::OnBossHealActivated().Invoke();
    EXPECT_TRUE(Playing(boss->healBall));
    EXPECT_FALSE(Playing(hero->healBall));
    BossUIEvent::OnBossHealSkillActivated().Invoke();
    EXPECT_TRUE(Playing(boss->healSkill));
    BossUIEvent::OnPlayerHealSkillActivated().Invoke();
    EXPECT_TRUE(Playing(hero->healSkill));
    // Three heal events have been raised by now, but exactly one sound is expected, so the clip
    // does not belong to every heal event. The hero's plain heal comes after this check and its
    // sound is not covered.
    EXPECT_EQ(OneShots(), std::vector<std::string>{"Healing"});
    BossUIEvent::OnPlayerHealActivated().Invoke();
    EXPECT_TRUE(Playing(hero->healBall));
}

// The second heal comes at 0.5 s and does not push back the end set by the first: at 1 s both
// objects are hidden, although the second heal is then only 0.5 s old.
TEST_F(HudVfx, EachHeroHealShowsTheHealEffectForItsOwnSecond) {
    ASSERT_NE(heal, nullptr);
    GameObject& symbol = *heal->groundSymbol;
    // at(0) throws on an empty list, so a heal effect without any systems fails the test here.
    GameObject& rise = heal->vfxs.at(0)->gameObject();
    EXPECT_FALSE(symbol.activeSelf());
    EXPECT_FALSE(rise.activeSelf());

    BossUIEvent::OnPlayerHealActivated().Invoke();
    EXPECT_TRUE(symbol.activeSelf());
    EXPECT_TRUE(rise.activeSelf());
    Frames(8);  // 0.5 s: a second heal
    BossUIEvent::OnPlayerHealActivated().Invoke();
    Frames(8);  // 1 s after the first: its timers hide and stop everything
    EXPECT_FALSE(symbol.activeSelf());
    EXPECT_FALSE(rise.activeSelf());
}

}  // namespace
}  // namespace hexfall
