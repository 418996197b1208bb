/*
 * Sends set-up and update events to the battle HUD and reads the sliders that answer them. Health
 * uses three sliders, where one part jumps to the new value and another trails behind; the shield
 * has a bar and one trail, and mana a single bar. Easing moves on with Frames, so values read
 * straight after an event show what is set at once. Further tests hold updates within the bar's
 * range and check that a group listens only while it is active.
 */
#include <functional>

#include "HudFixture.h"
#include "game/battle/HudBars.h"

namespace hexfall {
namespace {

HealthBarController& HeroHealth(const scenes::BattleHud& h) {
    return *h.player->healthBarController.get();
}

// The trailing value after n frames of easing from `from` toward `to` at 5% of the gap per frame.
float Eased(float from, float to, int frames) {
    // Repeats the step frame by frame, as the bars do, so rounding stays comparable. From 100
    // toward 70 it gives 98.5, then 97.075; the gap shrinks by a twentieth each time and never
    // closes in one step.
    for (int i = 0; i < frames; ++i) from = from + (to - from) * 0.05f;
    return from;
}

TEST_F(HudTest, DamageShowsAtOnceAndTheTrailEasesDownThenAHealLeadsTheBarUp) {
    BossUIEvent::OnPlayerHealthSetUp().Invoke(100);
    HealthBarController& bar = HeroHealth(hud);
    EXPECT_EQ(bar.healthBar->value(), 100);
    EXPECT_EQ(bar.damagedEaseBar->maxValue(), 100);
    EXPECT_EQ(bar.healedEaseBar->value(), 100);

    BossUIEvent::OnPlayerHealthUpdate().Invoke(70);
    EXPECT_EQ(bar.healthBar->value(), 70);
    EXPECT_EQ(bar.healedEaseBar->value(), 70);
    // After a loss the damaged trail alone stays at the old value, which leaves the lost part
    // visible while it eases down.
    EXPECT_EQ(bar.damagedEaseBar->value(), 100);
    Frames(1);
    EXPECT_FLOAT_EQ(bar.damagedEaseBar->value(), 98.5f);
    // Ten frames in all since the hit, which puts the trail near 87.96.
    Frames(9);
    EXPECT_FLOAT_EQ(bar.damagedEaseBar->value(), Eased(100, 70, 10));
    EXPECT_EQ(bar.healthBar->value(), 70);

    BossUIEvent::OnPlayerHealthUpdate().Invoke(80);
    EXPECT_EQ(bar.healedEaseBar->value(), 80);
    // The heal cuts the running trail short: it drops from about 87.96 straight to 80, while the
    // health bar now does the easing.
    EXPECT_EQ(bar.damagedEaseBar->value(), 80);
    EXPECT_EQ(bar.healthBar->value(), 70);
    // The gap is 80 - 70 = 10, so the first frame adds 0.5.
    Frames(1);
    EXPECT_FLOAT_EQ(bar.healthBar->value(), 70.5f);
    Frames(19);
    EXPECT_FLOAT_EQ(bar.healthBar->value(), Eased(70, 80, 20));
    EXPECT_EQ(bar.damagedEaseBar->value(), 80);
}

TEST_F(HudTest, BarUpdatesAreHeldWithinZeroAndTheMaximum) {
    struct Case {
        const char* name;
        Event<float>& setUp;
        Event<float>& update;
        std::function<Slider&()> bar;
    };
    // Boss health is read from the healed slider because that one takes the new value at once on
    // both a loss and a heal. The health slider would ease upward and need frames.
    const Case cases[] = {
        {"boss health", BossUIEvent::OnBossHealthSetUp(), BossUIEvent::OnBossHealthUpdate(),
         [this]() -> Slider& { return *hud.boss->healthBarController->healedEaseBar; }},
        {"hero shield", BossUIEvent::OnPlayerShieldSetUp(), BossUIEvent::OnPlayerShieldUpdate(),
         [this]() -> Slider& { return *hud.player->shieldBarController->shieldBar; }},
        {"boss mana", BossUIEvent::OnBossManaSetUp(), BossUIEvent::OnBossManaUpdate(),
         [this]() -> Slider& { return *hud.boss->manaBarController->manaBar; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp.Invoke(50);
        // Health starts full at 50 and must not rise, while shield and mana start at 0 and must
        // stop at 50 on the way to 75.
        c.update.Invoke(75);
        EXPECT_EQ(c.bar().value(), 50);
        c.update.Invoke(-5);
        EXPECT_EQ(c.bar().value(), 0);
    }
    // A health loss below 0 shows an empty bar at once.
    BossUIEvent::OnBossHealthUpdate().Invoke(-20);
    EXPECT_EQ(hud.boss->healthBarController->healthBar->value(), 0);
}

TEST_F(HudTest, ShieldAndManaStartEmptyAndTheShieldTrailFollowsBothWays) {
    BossUIEvent::OnBossShieldSetUp().Invoke(100);
    BossUIEvent::OnBossManaSetUp().Invoke(40);
    ShieldBarController& shield = *hud.boss->shieldBarController.get();
    EXPECT_EQ(shield.shieldBar->maxValue(), 100);
    // Set-up fixes the maximum but leaves the shield at 0, unlike health, which starts full.
    EXPECT_EQ(shield.shieldBar->value(), 0);
    EXPECT_EQ(shield.easeBar->value(), 0);
    EXPECT_EQ(hud.boss->manaBarController->manaBar->maxValue(), 40);
    EXPECT_EQ(hud.boss->manaBarController->manaBar->value(), 0);

    BossUIEvent::OnBossShieldUpdate().Invoke(20);
    EXPECT_EQ(shield.shieldBar->value(), 20);
    Frames(3);
    // Three frames from 0 toward 20 give 1, 1.95 and 2.8525.
    EXPECT_FLOAT_EQ(shield.easeBar->value(), Eased(0, 20, 3));

    // Puts the trail at 20 by hand, so the way down starts from a round value instead of the
    // unfinished 2.8525.
    shield.easeBar->setValue(20);
    BossUIEvent::OnBossShieldUpdate().Invoke(0);
    EXPECT_EQ(shield.shieldBar->value(), 0);
    Frames(4);
    EXPECT_FLOAT_EQ(shield.easeBar->value(), Eased(20, 0, 4));

    // Mana has no easing: the value is shown as it comes.
    BossUIEvent::OnBossManaUpdate().Invoke(12.5f);
    EXPECT_EQ(hud.boss->manaBarController->manaBar->value(), 12.5f);
}

TEST_F(HudTest, AGroupSwitchedOffStopsListeningAndListensOnceWhenSwitchedOn) {
    BossUIEvent::OnPlayerManaSetUp().Invoke(100);
    BossUIEvent::OnBossManaSetUp().Invoke(100);
    // Taken as a baseline and compared by difference, so the test holds whatever else listens to
    // this channel.
    const size_t listening = BossUIEvent::OnPlayerManaUpdate().listenerCount();

    hud.player->gameObject().SetActive(false);
    BossUIEvent::OnPlayerManaUpdate().Invoke(30);
    BossUIEvent::OnBossManaUpdate().Invoke(30);
    // The hero's bar missed the event and keeps its set-up value, while the boss group, still
    // active, shows 30.
    EXPECT_EQ(hud.player->manaBarController->manaBar->value(), 0);
    EXPECT_EQ(hud.boss->manaBarController->manaBar->value(), 30);
    EXPECT_EQ(BossUIEvent::OnPlayerManaUpdate().listenerCount(), listening - 1);
    EXPECT_EQ(BossUIEvent::OnPlayerHealthUpdate().listenerCount(), 0u);

    hud.player->gameObject().SetActive(true);
    // Back to exactly the baseline: a higher count would mean the group had subscribed twice.
    EXPECT_EQ(BossUIEvent::OnPlayerManaUpdate().listenerCount(), listening);
    BossUIEvent::OnPlayerManaUpdate().Invoke(30);
    EXPECT_EQ(hud.player->manaBarController->manaBar->value(), 30);
}

}  // namespace
}  // namespace hexfall
