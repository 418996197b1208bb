/*
 * Raises battle events and clip events by hand and checks which state the hero's machine reaches,
 * which animator parameters are set and what the action reports. An action runs from the idle
 * state through the buff clip and the attack clip to the queued skills, and back to idle, where
 * its end is announced. The fixture's trail, landed values and captured log build up during a
 * test, so tests that run several rounds clear them in between. Further tests interrupt this path
 * with a hit, feed it from the game loop, or check boss damage and weapon poses.
 */
#include <optional>

#include "HeroFixture.h"
#include "game/battle/GameStateManager.h"
#include "game/gear/EquipmentDataController.h"

namespace hexfall {
namespace {

using Trail = std::vector<std::string>;

// Lines of the hero's state log, without the colour tags.
std::vector<std::string> StateLog(const testing_support::LogCapture& logs) {
    std::vector<std::string> out;
    // The prefix is 21 characters long, 14 for the colour tag and 7 for the word and its space;
    // the last 9 characters are cut off as well. Lines without the prefix are skipped, and the
    // log's order is kept.
    for (const std::string& t : logs.Texts())
        if (t.rfind("<color=yellow>PLAYER ", 0) == 0) out.push_back(t.substr(21, t.size() - 21 - 9));
    return out;
}

TEST_F(HeroTest, ActionWithoutSkillRunsBuffThenAttackAndEndsOnceInIdle) {
    PlayerStateMachine& m = StartHero();
    EXPECT_EQ(State(), "PlayerIdleState");
    EXPECT_EQ(SetBools(), Trail{"isIdle"});
    EXPECT_TRUE(logs.Contains("Player State Machine Initaialize"));
    // Drops the lines written during start-up, so that the state log compared below begins with
    // the action.
    logs.Clear();

    BossEvent::OnPlayerActionStart().Invoke();
    EXPECT_EQ(State(), "PlayerReceiveEffectState");
    EXPECT_EQ(SetBools(), Trail{"isBuffed"});
    clips->EndAnimation();
    EXPECT_EQ(State(), "PlayerAttackState");
    EXPECT_EQ(SetBools(), Trail{"isAttack"});
    clips->EndAnimation();

    // The listener notes the state at the moment of the event, so this entry proves that the
    // machine is already back in idle when the action end is raised.
    EXPECT_EQ(trail.names, Trail{"ActionEnd in PlayerIdleState"});
    EXPECT_EQ(SetBools(), Trail{"isIdle"});
    EXPECT_TRUE(logs.Contains("No Skill Activated"));
    // The skill state is entered and left within the one call that ended the attack clip, because
    // the queue is empty. Only the log shows this short visit.
    EXPECT_EQ(StateLog(logs), (Trail{"Exit State: PlayerIdleState", "Enter State: PlayerReceiveEffectState",
                                     "Exit State: PlayerReceiveEffectState", "Enter State: PlayerAttackState",
                                     "Exit State: PlayerAttackState", "Enter State: PlayerSkillState",
                                     "Exit State: PlayerSkillState", "Enter State: PlayerIdleState"}));
    // Idle waits for no clip: a stray end of animation moves nothing.
    clips->EndAnimation();
    EXPECT_EQ(trail.names.size(), 1u);
    EXPECT_EQ(&m.IdleState(), m.CurrentState());
}

TEST_F(HeroTest, TwoQueuedSkillsAreCastInQueueOrderAndTheActionEndsOnceAfterTheSecond) {
    PlayerStateMachine& m = StartHero();
    auto combo = Skill(SkillType::ComboDamage, {1.0f, 1.5f}, "combo");
    auto heal = Skill(SkillType::Heal, {}, "heal");
    // The channel takes a raw pointer; the local shared pointers and the fixture's skills list
    // keep the definitions alive while they are queued.
    BossEvent::OnPlayerActivateSkill().Invoke(combo.get());
    BossEvent::OnPlayerActivateSkill().Invoke(heal.get());
    EXPECT_TRUE(m.isSkillActivated);
    EXPECT_EQ(State(), "PlayerIdleState") << "skills wait for the action";

    RunToSkills();
    EXPECT_EQ(State(), "PlayerSkillState");
    EXPECT_EQ(m.CurrentSkill(), combo.get());
    EXPECT_EQ(SetBools(), Trail{"isComboSkill"});
    clips->SkillComboHitBoss();
    // Ending the combo's clip finishes that skill and starts the next one in the same call,
    // without leaving the skill state or ending the action.
    clips->EndAnimation();
    EXPECT_EQ(m.CurrentSkill(), heal.get());
    // The whole list is compared, so a combo parameter left on beside the heal one would fail
    // here.
    EXPECT_EQ(SetBools(), Trail{"isHealSkill"});
    clips->HealPlayer();
    // The heal takes effect on its clip event, ahead of the skill's finish entry, which waits for
    // the clip to end.
    EXPECT_TRUE(trail.names.back() == "HealSkillActivated");
    clips->EndAnimation();

    EXPECT_EQ(trail.names, (Trail{"FinishSkill:combo", "HealSkillActivated", "FinishSkill:heal",
                                  "ActionEnd in PlayerIdleState"}));
    EXPECT_FALSE(m.isSkillActivated);
    EXPECT_TRUE(m.SkillsQueue().empty());
}

TEST_F(HeroTest, SkillHitsUseTheirMultipliersInOrderAndTheComboIndexRestartsPerSkill) {
    struct Case {
        const char* name;
        SkillType type;
        std::vector<float> multipliers;
        std::vector<float> landed;  // after four hit events
        bool logsMissingMultiplier;
    };
    // Four hits are sent to lists of at most two multipliers. A combo moves on and then stays on
    // its last value, so {1.0, 1.5} lands as 1.0, 1.5, 1.5, 1.5, while a freeze repeats its first.
    // An empty list falls back to 1 and logs the lack.
    const Case cases[] = {
        {"combo", SkillType::ComboDamage, {1.0f, 1.5f}, {1.0f, 1.5f, 1.5f, 1.5f}, false},
        {"combo again", SkillType::ComboDamage, {1.0f, 1.5f}, {1.0f, 1.5f, 1.5f, 1.5f}, false},
        {"combo of none", SkillType::ComboDamage, {}, {1, 1, 1, 1}, true},
        {"freeze", SkillType::Freeze, {2.0f, 3.0f}, {2, 2, 2, 2}, false},
        {"freeze of none", SkillType::Freeze, {}, {1, 1, 1, 1}, true},
    };
    PlayerStateMachine& m = StartHero();
    // One machine serves all cases, so the second combo lands 1.0 first only if the index went
    // back to 0 after the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        landed.clear();
        logs.Clear();
        trail.names.clear();
        // The returned shared pointer dies with this statement; the copy in the fixture's skills
        // list keeps the definition valid for the queue.
        BossEvent::OnPlayerActivateSkill().Invoke(Skill(c.type, c.multipliers, c.name).get());
        RunToSkills();
        for (int i = 0; i < 4; ++i)
            c.type == SkillType::Freeze ? clips->FreezeBoss() : clips->SkillComboHitBoss();
        EXPECT_EQ(landed, c.landed);
        EXPECT_EQ(logs.Contains("Skill has no damage multiplier"), c.logsMissingMultiplier);
        if (c.type == SkillType::Freeze) {
            EXPECT_EQ(m.SkillComboIndex(), 0) << "freeze hits neither read nor move the combo index";
            EXPECT_EQ(std::count(trail.names.begin(), trail.names.end(), "UseFreezeSkill"), 4);
        }
        clips->EndAnimation();
        EXPECT_EQ(m.SkillComboIndex(), 0);
        EXPECT_EQ(trail.names.back(), "ActionEnd in PlayerIdleState");
    }
}

TEST_F(HeroTest, UnknownSkillTypeIsLoggedAndFinishedAtOnceSoTheQueueGoesOn) {
    PlayerStateMachine& m = StartHero();
    // A value cast from a number stands in for a type the skill state has no branch for.
    auto odd = Skill(static_cast<SkillType>(7), {1}, "odd");
    auto combo = Skill(SkillType::ComboDamage, {1}, "combo");
    BossEvent::OnPlayerActivateSkill().Invoke(odd.get());
    BossEvent::OnPlayerActivateSkill().Invoke(combo.get());
    RunToSkills();
    EXPECT_TRUE(logs.Contains("Unidentified skill type."));
    // Both steps happened inside RunToSkills: the odd skill was finished without any clip, and the
    // combo is already running.
    EXPECT_EQ(trail.names, Trail{"FinishSkill:odd"});
    EXPECT_EQ(m.CurrentSkill(), combo.get());
    EXPECT_EQ(SetBools(), Trail{"isComboSkill"});
    clips->EndAnimation();
    EXPECT_EQ(trail.names, (Trail{"FinishSkill:odd", "FinishSkill:combo", "ActionEnd in PlayerIdleState"}));

    // Alone, it ends the action straight away.
    trail.names.clear();
    BossEvent::OnPlayerActivateSkill().Invoke(odd.get());
    RunToSkills();
    EXPECT_EQ(trail.names, (Trail{"FinishSkill:odd", "ActionEnd in PlayerIdleState"}));
}

TEST_F(HeroTest, LeavingTheHurtStateAnyWayClearsIsHurt) {
    struct Case {
        const char* name;
        std::function<void(PlayerAnimationEvent&)> leave;
        const char* next;
    };
    // The two ways out are the normal one, by the end of the clip, and a new action that replaces
    // the hurt state from outside. Both have to reset the flag, so it can't depend on the clip
    // ending.
    const Case cases[] = {
        {"hurt clip ends", [](PlayerAnimationEvent& clip) { clip.EndAnimation(); }, "PlayerIdleState"},
        {"action starts", [](PlayerAnimationEvent&) { BossEvent::OnPlayerActionStart().Invoke(); }, "PlayerReceiveEffectState"},
    };
    PlayerStateMachine& m = StartHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives both cases the same starting state, whatever the previous round left behind.
        m.ChangeState(&m.IdleState());
        BossEvent::OnPlayerHurt().Invoke();
        EXPECT_EQ(State(), "PlayerHurtState");
        EXPECT_TRUE(m.isHurt);
        EXPECT_EQ(SetBools(), Trail{"isHurt"});
        c.leave(*clips);
        EXPECT_EQ(State(), c.next);
        EXPECT_FALSE(m.isHurt);
    }
    // A stale flag would send idle straight back into hurt on its next completion.
    m.ChangeState(&m.IdleState());
    m.StateCompleted();
    EXPECT_EQ(State(), "PlayerIdleState");
}

TEST_F(HeroTest, HitDuringTheAttackForcesHurtAndTheAttackNoLongerEnds) {
    StartHero();
    BossEvent::OnPlayerActionStart().Invoke();
    // Ends the buff clip, so the hit below arrives during the attack.
    clips->EndAnimation();
    BossEvent::OnPlayerHurt().Invoke();
    EXPECT_EQ(State(), "PlayerHurtState");
    // This clip end belongs to the hurt state now. It leads to idle and doesn't carry on to the
    // skill state, so no action end follows.
    clips->EndAnimation();
    EXPECT_EQ(State(), "PlayerIdleState");
    EXPECT_EQ(trail.names, Trail{"Hurt"}) << "no action end from an interrupted attack";
}

TEST_F(HeroTest, AHitThatLeavesNoHealthLaysTheHeroDown) {
    StartHero();
    // 5000 damage against 200 health leaves nothing even after a reduction of nine tenths.
    BossEvent::OnBossAttack().Invoke({5000, 5000}, ElementType::None);
    EXPECT_EQ(State(), "PlayerHurtState");
    // A fatal hit still enters the hurt state; isDead is set beside isHurt, and it comes first
    // because SetBools follows the parameter list's order.
    EXPECT_EQ(SetBools(), (Trail{"isDead", "isHurt"}));
    // The fixture keeps the animator disabled. It has to run here, as the test is about which clip
    // the controller picks when both parameters are set.
    animator->setEnabled(true);
    Step(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Dead"));
    Step(40);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Dead")) << "the death clip never ends";
    EXPECT_EQ(State(), "PlayerHurtState");
}

TEST_F(HeroTest, ReceiveEffectStateTurnsTheLoopsTallyIntoManaAndEffectsOnTheHero) {
    std::map<BallColor, int> tally{{BallColor::Red, 3}};
    GameStateManager* loop = GameStateManager::Instance();
    StartHero();
    BossEvent::OnShootBallTurnEnd().Invoke(tally);  // the loop enters the hero's action
    EXPECT_EQ(loop->GetCurrentStateIndex(), 1);
    EXPECT_EQ(State(), "PlayerReceiveEffectState");
    EXPECT_FLOAT_EQ(hero->CurrentMana(), 18);
    EXPECT_EQ(hero->AttackBuff().CurrentStack(), 1);
    // Ends the buff clip and then the attack clip. No skill is queued, so the second call also
    // ends the action, and the loop goes from index 1 to 2.
    clips->EndAnimation();
    clips->EndAnimation();
    EXPECT_EQ(loop->GetCurrentStateIndex(), 2) << "the hero's action end moves the loop on";
}

TEST_F(HeroTest, AttackDamageFrameHitsTheBossOncePerEvent) {
    Boss& boss = MakeBoss(1000, 10, 0);
    StartHero();
    BossEvent::OnPlayerActionStart().Invoke();
    clips->EndAnimation();
    // Read after the buff clip, just before the damage event, so that the difference holds that
    // one hit only.
    const float before = boss.CurrentHp();
    clips->AttackHitBoss();
    const float lost = before - boss.CurrentHp();
    // The stage's own crit rate still applies, so both results are valid: 50 plain, or 50 * 1.5 =
    // 75.
    EXPECT_TRUE(lost == 50 || lost == 75) << lost << " (50, or 75 with a crit)";
    clips->OnAtkHit();
    EXPECT_FLOAT_EQ(boss.CurrentHp(), before - lost) << "the hit frame alone deals nothing";
}

TEST_F(HeroTest, EquippedWeaponSetsItsPoseParameterOnly) {
    PlayerStateMachine& m = StartHero();
    auto* gear = EquipmentDataController::Instance();
    // Gives the first weapon of the type in the gear data, or an empty pointer, which the
    // assertion below catches before it is used.
    auto ofType = [gear](WeaponTypeInGame type) {
        for (const auto& w : gear->weaponDataSOs())
            if (w->type == type) return w;
        return std::shared_ptr<WeaponDataSO>();
    };
    struct Case {
        std::optional<WeaponTypeInGame> type;
        Trail set;
    };
    const Case cases[] = {{WeaponTypeInGame::Sword, {"isSword"}},
                          {WeaponTypeInGame::Bow, {"isBow"}},
                          {WeaponTypeInGame::MagicSeal, {"isMagic"}},
                          {std::nullopt, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set.empty() ? "none" : c.set[0]);
        // Equipping the weapon that is already worn takes it off, so each round starts
        // bare-handed. The last case has no weapon to equip and relies on this.
        if (auto equipped = gear->GetEquippedWeapon())
            gear->InventoryDataManager().EquipedEquipment(equipped->id, EquipmentType::Weapon);  // toggles off
        if (c.type) {
            auto weapon = ofType(*c.type);
            ASSERT_TRUE(weapon);
            gear->UnLockEquipment(weapon->id);
            gear->InventoryDataManager().EquipedEquipment(weapon->id, EquipmentType::Weapon);
        }
        // Called by hand after the gear change, so that the parameters are set from what is worn
        // now.
        m.SetAnimatorWeapon();
        Trail on;
        for (const std::string& n : AnimationStrings::listPlayerWeaponAnimations)
            if (animator->GetBool(n)) on.push_back(n);
        // Comparing the full list also catches a pose parameter left on from the previous weapon.
        EXPECT_EQ(on, c.set);
    }
}

}  // namespace
}  // namespace hexfall
