/*
 * Checks how effects keep stacks, turns and stages, first on bare objects and then on fighters
 * driven by battle events. Applying an effect refills its turns, passing a turn takes one off, and
 * an effect at 0 turns no longer counts. The fighter test adds whose turn does the counting and
 * what the effect list for the HUD holds.
 */
#include "game/battle/CritEffect.h"
#include "game/battle/DefaultStats.h"
#include "game/battle/EffectStackable.h"

#include "CombatFixture.h"

namespace hexfall {
namespace {

TEST(EffectStack, NewApplicationRestoresTurnsAndNeverLowersTheStackCount) {
    EffectStackable buff(EffectType::AttackBuff, DefaultStats::PLAYER_AttackBuff);
    EXPECT_FALSE(buff.IsInEffect());
    buff.ApplyNew(3, 5);
    EXPECT_FLOAT_EQ(buff.TotalAmount(), 0.2f);
    // Four passes against three turns: the extra one checks the floor at 0.
    for (int i = 0; i < 4; ++i) buff.PassATurn();
    EXPECT_EQ(buff.TurnDuration(), 0) << "never below 0";
    EXPECT_FLOAT_EQ(buff.TotalAmount(), 0) << "a run-out effect counts nothing";
    buff.ApplyNew(3, 1);
    // The larger of 5 and 1 stays. The stack count outlives the run-out, so a weak new application
    // brings back the full 0.2.
    EXPECT_EQ(buff.CurrentStack(), 5);
    EXPECT_EQ(buff.TurnDuration(), 3);
    EXPECT_FLOAT_EQ(buff.TotalAmount(), 0.2f);
}

TEST(EffectStack, CritRaiseClimbsOneStagePerApplicationAndFallsBackWhenItRunsOut) {
    CritEffect crit(EffectType::Crit, 1);
    // Index 0 is the starting stage, so application i is compared with entry i. The fourth would
    // lead to a fifth stage, hence the repeated last rate.
    const float rates[] = {DefaultStats::CritRateStage1, DefaultStats::CritRateStage2,
                           DefaultStats::CritRateStage3, DefaultStats::CritRateStage4,
                           DefaultStats::CritRateStage4};
    EXPECT_FLOAT_EQ(crit.GetCurrentCritRate(), 1.0f / 24);
    for (int i = 1; i < 5; ++i) {
        crit.ApplyNew();
        SCOPED_TRACE(i);
        EXPECT_EQ(crit.TurnDuration(), 3);
        EXPECT_FLOAT_EQ(crit.GetCurrentCritRate(), rates[i]);
    }
    EXPECT_EQ(crit.CurrentStage(), 4) << "stage 4 holds";
    // The fourth application refilled the turns to 3. Two passes keep stage 4, and the third drops
    // straight to stage 1, not to stage 3.
    crit.PassATurn();
    crit.PassATurn();
    EXPECT_EQ(crit.CurrentStage(), 4);
    crit.PassATurn();
    EXPECT_EQ(crit.CurrentStage(), 1);
    EXPECT_FALSE(crit.IsInEffect());

    // The setter clamps to 1 to 4, and the constructor applies the lower bound as well.
    crit.CurrentStage(0);
    EXPECT_EQ(crit.CurrentStage(), 1);
    crit.CurrentStage(9);
    EXPECT_EQ(crit.CurrentStage(), 4);
    EXPECT_EQ(CritEffect(EffectType::Crit, -3).CurrentStage(), 1);
}

TEST_F(CombatTest, EffectsCountDownOnlyAtTheOwnersTurnAndReachTheHud) {
    Player& hero = MakeHero(Record(200, 0, 0, 50, 0, 0, 100));
    Boss& boss = MakeBoss(1000, 10, 0);
    // Types and turns as each list arrives (the list points at the hero's live effects).
    std::vector<std::vector<std::pair<EffectType, int>>> heroLists;
    BossUIEvent::OnPlayerUpdateEffects().AddListener(nullptr, "e", [&](const std::vector<Effect*>& l) {
        heroLists.emplace_back();
        // Values are copied out on arrival, because the pointers would later show the final turn
        // counts in each list.
        for (Effect* e : l) heroLists.back().emplace_back(e->EffectType(), e->TurnDuration());
    });
    BossEvent::OnPlayerReceiveEffect().Invoke({{EffectType::DefenseDebuff, 2}, {EffectType::Crit, 0}});
    BossEvent::OnBossReceiveEffect().Invoke({{EffectType::AttackBuff, 1}});

    BossEvent::OnBossShootBallStart().Invoke();
    EXPECT_EQ(hero.DefenseDebuff().TurnDuration(), 3) << "the boss's turn leaves the hero's effects";
    EXPECT_EQ(boss.AttackBuff().TurnDuration(), 2);
    for (int i = 0; i < 3; ++i) BossEvent::OnPlayerShootBallStart().Invoke();
    EXPECT_FALSE(hero.DefenseDebuff().IsInEffect());
    EXPECT_EQ(hero.CritEffect().CurrentStage(), 1);

    // One list for each hero turn; neither the receive events nor the boss's turn sent one.
    ASSERT_EQ(heroLists.size(), 3u);
    const std::vector<EffectType> order{
        EffectType::AttackBuff, EffectType::AttackDebuff, EffectType::DefenseBuff, EffectType::DefenseDebuff,
        EffectType::Shield,     EffectType::DOT,          EffectType::Crit};
    std::vector<EffectType> got;
    for (const auto& [type, turns] : heroLists[0]) got.push_back(type);
    EXPECT_EQ(got, order);
    // Index 3 is the defense debuff. It reads 2 in the first list, so the list goes out after the
    // countdown from 3, and it still appears at 0.
    EXPECT_EQ(heroLists[0][3].second, 2);
    EXPECT_EQ(heroLists[2][3].second, 0);
}

}  // namespace
}  // namespace hexfall
