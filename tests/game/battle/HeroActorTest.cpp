/*
 * Plays the hero's whole action with real clips. The event that ends the shot makes the turn loop
 * start the action, stepped frames run the clips, and the clips lead to the attack events counted
 * in `hits` and to the action end that passes the turn to the boss. Tests equip first, then call
 * BuildBoth, then end the shot. A last test sends a boss hit to the idle hero and follows the
 * flinch back to idle.
 */
#include <optional>

#include "CombatFixture.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/GameStateManager.h"
#include "game/battle/PlayerAnimationEvent.h"
#include "game/battle/PlayerStateMachine.h"
#include "game/battle/SkillSO.h"
#include "game/gear/EquipmentDataController.h"
#include "scenes/BattleActors.h"

namespace hexfall {
namespace {

// The hero as the boss scene builds it, its clips running on the real animator, facing a boss.
class HeroActorTest : public CombatTest {
protected:
    // Equips the first catalogue weapon of that kind (none: unequips).
    void Equip(std::optional<WeaponTypeInGame> type) {
        auto* gear = EquipmentDataController::Instance();
        // EquipedEquipment on the worn weapon takes it off. Clearing the slot first keeps a
        // request for that same weapon from removing it, and is all that is needed when no type is
        // given.
        if (auto equipped = gear->GetEquippedWeapon())
            gear->InventoryDataManager().EquipedEquipment(equipped->id, EquipmentType::Weapon);
        if (!type) return;
        for (const auto& w : gear->weaponDataSOs())
            if (w->type == *type) {
                gear->UnLockEquipment(w->id);
                gear->InventoryDataManager().EquipedEquipment(w->id, EquipmentType::Weapon);
                return;
            }
        // Reached only when no catalogue weapon matched. ADD_FAILURE records the failure but lets
        // the test go on with empty hands.
        ADD_FAILURE() << "no weapon of that kind in the catalogue";
    }

    Player& BuildBoth() {
        PlayerSavecontroller::Instance()->PlayerDataCollection() = Record(300, 0, 0, 40, 0, 0, 200);
        GameStateManager::Instance();  // the turn loop, in the hero's shot once started
        boss = &MakeBoss(5000, 10, 0);
        boss->transform().setPosition({8, 0, 0});
        Player& hero = scenes::BuildHero({0, 0, 0});
        Step(16, 0.0625f);  // starts, and the entry clip plays out
        // The counters join after the 16 frames, one second, of the entry, so they hold only what
        // follows it.
        BossEvent::OnPlayerAttack().AddListener(nullptr, "t", [this](const std::vector<float>&, ElementType) {
            ++hits;
        });
        BossEvent::OnPlayerActionEnd().AddListener(nullptr, "t", [this] { ++actionEnds; });
        return hero;
    }

    // The hero's shot ends: the turn loop starts the hero's action.
    void EndShot() {
        // The loop changes state inside the event: index 1 is expected without a frame in between.
        BossEvent::OnShootBallTurnEnd().Invoke(tally);
        EXPECT_EQ(GameStateManager::Instance()->GetCurrentStateIndex(), 1);
    }
    // Starts the hero's action and steps until it ends (at most `seconds`); returns the seconds taken.
    float RunAction(const std::function<void()>& eachFrame = {}, float seconds = 12) {
        EndShot();
        float t = 0;
        // `actionEnds` must be 0 on entry, or the loop ends before its first frame. Running out of
        // time is not reported here, so the caller checks `actionEnds`; 12 s is 192 frames.
        while (actionEnds == 0 && t < seconds) {
            Step(1, 0.0625f);
            if (eachFrame) eachFrame();
            t += 0.0625f;
        }
        return t;
    }

    std::map<BallColor, int> tally{{BallColor::Green, 3}};
    Boss* boss = nullptr;
    int hits = 0;
    int actionEnds = 0;
};

TEST_F(HeroActorTest, EachWeaponsClipsCarryTheActionToItsEndWithOneHitPerAttack) {
    struct Case {
        const char* name;
        std::optional<WeaponTypeInGame> weapon;
        std::optional<SkillType> skill;
        int hits;          // the attack, plus one per landing skill hit
        const char* slot;  // the weapon slot shown
    };
    // Hits are the attack plus what the skill lands: the combo adds three for 4, freeze adds one
    // for 2, and heal adds none.
    const Case cases[] = {
        {"sword", WeaponTypeInGame::Sword, std::nullopt, 1, "SwordSprite"},
        {"bow", WeaponTypeInGame::Bow, std::nullopt, 1, "BowSprite"},
        {"magic seal", WeaponTypeInGame::MagicSeal, std::nullopt, 1, "MagicSealSprite"},
        {"bare hands", std::nullopt, std::nullopt, 1, nullptr},
        {"sword and combo", WeaponTypeInGame::Sword, SkillType::ComboDamage, 4, "SwordSprite"},
        {"bow and freeze", WeaponTypeInGame::Bow, SkillType::Freeze, 2, "BowSprite"},
        {"seal and heal", WeaponTypeInGame::MagicSeal, SkillType::Heal, 1, "MagicSealSprite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Cleared for each case, since the fixture outlives Restart() and RunAction waits for the
        // first action end from 0.
        hits = actionEnds = 0;
        Equip(c.weapon);
        Player& hero = BuildBoth();
        for (const char* slot : {"SwordSprite", "BowSprite", "MagicSealSprite"}) {
            GameObject* go = GameObject::Find(slot);
            // A slot that is not shown must not be found. Bare hands have a null slot, so all
            // three must be missing, and the null check comes first because a std::string cannot
            // be built from null.
            EXPECT_EQ(go != nullptr, c.slot && std::string(slot) == c.slot) << slot;
        }
        // The event gets a raw pointer, so this owner is declared outside the `if` and lives until
        // the case is over.
        auto skill = std::make_shared<SkillSO>();
        if (c.skill) {
            skill->skillType = *c.skill;
            skill->damageMultiplers = {1.0f, 1.2f, 1.5f};
            skill->healAmount = 0.2f;
            BossEvent::OnPlayerActivateSkill().Invoke(skill.get());
        }
        auto* slash = hero.transform().Find("Slash")->gameObject().GetComponent<ParticleSystem>();
        bool slashed = false;
        // The slash can be over before the action ends, so it is looked at after each frame and
        // remembered once seen.
        const float took = RunAction([&] { slashed = slashed || slash->isPlaying(); });
        EXPECT_EQ(actionEnds, 1) << "after " << took << " s";
        EXPECT_EQ(hits, c.hits);
        EXPECT_LT(boss->CurrentHp(), boss->MaxHp());
        EXPECT_TRUE(slashed) << "the hit frame plays the slash";
        auto* machine = hero.GetComponent<PlayerStateMachine>();
        EXPECT_EQ(machine->CurrentState(), &machine->IdleState());
        EXPECT_EQ(GameStateManager::Instance()->GetCurrentStateIndex(), 2) << "the boss's turn";
        // Two more seconds, long enough to show a late second hit or a repeated action end.
        Step(32, 0.0625f);
        EXPECT_EQ(actionEnds, 1) << "nothing more once idle";
        EXPECT_EQ(hits, c.hits);
        for (const auto& line : logs.lines())
            EXPECT_NE(line.type, engine::LogType::Warning) << line.text;
        logs.Clear();
    }
}

TEST_F(HeroActorTest, BowAttackEndsWhenTheArrowLandsNotWithItsClip) {
    Equip(WeaponTypeInGame::Bow);
    BuildBoth();
    int ends = 0;
    PlayerAnimationEvent::OnAttackAnimationEnd().AddListener(nullptr, "t", [&] { ++ends; });
    EndShot();
    // Buff clip 0.8 s, then the bow clip looses the arrow at 0.55 s and ends at 0.9 s.
    Step(30, 0.0625f);
    // 30 frames are 1.875 s. The arrow left at 0.8 + 0.55 = 1.35 s and the clip ended at 0.8 + 0.9
    // = 1.7 s, so an end tied to the clip would have been counted by now.
    EXPECT_EQ(ends, 0) << "the bow's clip has played out; its arrow is still in the air";
    EXPECT_EQ(hits, 0);
    // Another 2.5 s for the arrow to cross the 8 units to the boss. Its landing must bring the
    // hit, the attack end and the action end, once each.
    Step(40, 0.0625f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(actionEnds, 1);
}

TEST_F(HeroActorTest, BossHitMakesTheHeroFlinchAndReturnToIdle) {
    Equip(WeaponTypeInGame::Sword);
    Player& hero = BuildBoth();
    auto* machine = hero.GetComponent<PlayerStateMachine>();
    BossEvent::OnBossAttack().Invoke({20, 5}, ElementType::None);
    // The state changes inside the event, before a frame runs; the second stepped next is for the
    // hurt clip to finish.
    EXPECT_EQ(machine->CurrentState(), &machine->HurtState());
    Step(16, 0.0625f);
    EXPECT_EQ(machine->CurrentState(), &machine->IdleState());
    // The flag is separate from the state, so being back in idle does not by itself prove that it
    // was cleared.
    EXPECT_FALSE(machine->isHurt);
}

}  // namespace
}  // namespace hexfall
