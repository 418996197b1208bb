/*
 * Pins the battle arithmetic by raising battle events at a live hero and boss and reading back
 * health, shield, mana and the events they raise in turn. Fighters come from the fixture's
 * builders, which run one frame so that they have started before a test raises anything. After
 * that the events act at once, so most checks follow an Invoke without a frame between. Tests on
 * start-up values set up listeners, gear or slots before that first frame, because the fighters
 * read them then. Attacks carry two numbers, the physical part and then the elemental part.
 */
#include <cmath>
#include <limits>

#include "CombatFixture.h"
#include "game/battle/DefaultStats.h"
#include "game/gear/EquipmentDataController.h"

namespace hexfall {
namespace {

using Stacks = std::map<EffectType, int>;

// The ring runs Fire, Plant, Earth, Thunder, Water and back to Fire, each strong against the next.
// Hitting the next one gives 0.5, and the listed hits the other way give -0.5. Elements that are
// not neighbours, such as Water and Plant, give 0, as do equal elements and a missing one on
// either side.
TEST_F(CombatTest, ElementalFactorFollowsTheCounterRing) {
    struct Case {
        ElementType attacker, defender;
        float factor;
    };
    const Case cases[] = {
        {ElementType::Fire, ElementType::Plant, 0.5f},    {ElementType::Plant, ElementType::Fire, -0.5f},
        {ElementType::Water, ElementType::Fire, 0.5f},    {ElementType::Fire, ElementType::Water, -0.5f},
        {ElementType::Thunder, ElementType::Water, 0.5f}, {ElementType::Earth, ElementType::Thunder, 0.5f},
        {ElementType::Plant, ElementType::Earth, 0.5f},   {ElementType::Water, ElementType::Plant, 0},
        {ElementType::Fire, ElementType::Fire, 0},        {ElementType::Fire, ElementType::None, 0},
        {ElementType::None, ElementType::Fire, 0},        {ElementType::None, ElementType::None, 0},
    };
    Boss& boss = MakeBoss(100, 10, 0);
    for (const Case& c : cases) {
        // Packs both elements into one number for the failure message, attacker in the tens and
        // defender in the units.
        SCOPED_TRACE(static_cast<int>(c.attacker) * 10 + static_cast<int>(c.defender));
        // The factor reads the defender's element at the time of the call, so one boss can serve
        // the whole table.
        boss.element = c.defender;
        EXPECT_EQ(boss.GetElementalFactor(c.attacker), c.factor);
    }
}

TEST_F(CombatTest, HitOnHeroIsReducedByBuffedDefenceAndTakenFromShieldFirst) {
    Player& hero = MakeHero(Record(200, 20, 10, 50, 0, 0, 100));
    // Two stacks raise defence by 8%, which makes 20 count as 21.6 below.
    BossEvent::OnPlayerReceiveEffect().Invoke(Stacks{{EffectType::DefenseBuff, 2}});
    hero.ShieldHp(10);
    std::vector<float> shield, health;
    // Added after the shield was given, so the lists hold just what the hit itself reports.
    BossUIEvent::OnPlayerShieldUpdate().AddListener(nullptr, "s", [&](float v) { shield.push_back(v); });
    BossUIEvent::OnPlayerHealthUpdate().AddListener(nullptr, "h", [&](float v) { health.push_back(v); });
    Track(BossEvent::OnPlayerHurt(), "hurt");
    Track(GameplayEvent::OnGameOver(), "over");

    BossEvent::OnBossAttack().Invoke({50, 30}, ElementType::None);

    // physical 50 - 20 * 1.08 = 28.4, elemental 30 - 10 = 20: 48.4, of which the shield takes 10.
    EXPECT_FLOAT_EQ(hero.ShieldHp(), 0);
    EXPECT_FLOAT_EQ(hero.CurrentHp(), 200 - 38.4f);
    // The bar is told what is left, 0, not the 10 points that were lost.
    EXPECT_EQ(shield, std::vector<float>{0});
    ASSERT_EQ(health.size(), 1u);
    EXPECT_EQ(trail.names, std::vector<std::string>{"hurt"});
    EXPECT_TRUE(logs.Contains("Player receives 28.4 Physical Damage"));
    EXPECT_TRUE(logs.Contains("Player lost 48.4 HP"));
}

TEST_F(CombatTest, EveryHitOnHeroCostsAtLeastOnePointPerPartAndZeroHealthIsGameOverThenHurt) {
    // Defence far above the hit would make both parts negative; each is raised to 1 instead, so a
    // hit costs 2 and 4 health becomes 2.
    Player& hero = MakeHero(Record(4, 1000, 1000, 50, 0, 0, 100));
    Track(GameplayEvent::OnGameOver(), "over");
    Track(BossEvent::OnPlayerHurt(), "hurt");
    BossEvent::OnBossAttack().Invoke({1, 1}, ElementType::Fire);
    EXPECT_FLOAT_EQ(hero.CurrentHp(), 2);
    EXPECT_EQ(trail.names, std::vector<std::string>{"hurt"});
    // Even a hit of zero costs its two points, which takes the last health here. The game-over
    // event then comes before the hurt event, so listeners to hurt may find the fight already
    // lost.
    BossEvent::OnBossAttack().Invoke({0, 0}, ElementType::Fire);
    EXPECT_FLOAT_EQ(hero.CurrentHp(), 0);
    EXPECT_EQ(trail.names, (std::vector<std::string>{"hurt", "over", "hurt"}));
}

TEST_F(CombatTest, ShieldAbsorbsBeforeHealth) {
    struct Case {
        float shield, hit, shieldAfter, healthLost;
    };
    Boss& boss = MakeBoss(100, 10, 0);
    // A hit of 15 on 10 shield passes 5 on to health. A hit of -3 must change neither, so a
    // negative sum can not heal or add shield.
    for (const Case& c : {Case{10, 8, 2, 0}, Case{10, 15, 0, 5}, Case{0, 0, 0, 0}, Case{5, -3, 5, 0}}) {
        SCOPED_TRACE(c.hit);
        // The boss is shared between cases, so health and shield are both reset before the hit.
        boss.CurrentHp(100);
        boss.ShieldHp(c.shield);
        boss.LoseShieldHpAndHp(c.hit);
        EXPECT_FLOAT_EQ(boss.ShieldHp(), c.shieldAfter);
        EXPECT_FLOAT_EQ(boss.CurrentHp(), 100 - c.healthLost);
    }
}

TEST_F(CombatTest, ShieldPointsAreTheShieldTotalTimesMaxHealthWithinMaxHealth) {
    Player& hero = MakeHero(Record(200, 0, 0, 50, 0, 0, 100));
    hero.ShieldHp(7);
    BossEvent::OnPlayerReceiveEffect().Invoke(Stacks{{EffectType::Shield, 3}});
    // 0.6 * 200 gives 120; adding to the old shield would have given 127.
    EXPECT_FLOAT_EQ(hero.ShieldHp(), 0.6f * 200) << "replaces what was left";
    BossEvent::OnPlayerReceiveEffect().Invoke(Stacks{{EffectType::Shield, 6}});
    // 1.2 * 200 would be 240, above the 200 that the hero can have.
    EXPECT_FLOAT_EQ(hero.ShieldHp(), 200) << "1.2 of max health is clamped";

    Boss& boss = MakeBoss(1000, 10, 0);
    // Two stacks come to 0.2 of the boss's maximum health, 200 points.
    BossEvent::OnBossReceiveEffect().Invoke(Stacks{{EffectType::Shield, 2}});
    EXPECT_FLOAT_EQ(boss.ShieldHp(), 0.2f * 1000);
}

TEST_F(CombatTest, BossGrowsWithDifficultyAndSetsItsBarsUpOnTheGrownHealth) {
    std::vector<float> healthSetUps, shieldSetUps;
    // These listeners must exist before the boss is made, because it sets its bars up during the
    // frame that MakeBoss runs.
    BossUIEvent::OnBossHealthSetUp().AddListener(nullptr, "h", [&](float v) { healthSetUps.push_back(v); });
    BossUIEvent::OnBossShieldSetUp().AddListener(nullptr, "s", [&](float v) { shieldSetUps.push_back(v); });
    Boss& boss = MakeBoss(1000, 100, 40, 2);
    boss.elementalAttack = 7;
    // Difficulty 2 multiplies health and defence by 1.5 and attack by 1.4: 1000 becomes 1500, 40
    // becomes 60 and 100 becomes 140.
    EXPECT_FLOAT_EQ(boss.MaxHp(), 1500);
    EXPECT_FLOAT_EQ(boss.CurrentHp(), 1500);
    EXPECT_FLOAT_EQ(boss.attack, 140);
    EXPECT_FLOAT_EQ(boss.defense, 60);
    // The set-up is reported twice, first with the authored health and then with the grown one, so
    // a bar has to follow the latest value.
    EXPECT_EQ(healthSetUps, (std::vector<float>{1000, 1500}));
    ASSERT_FALSE(shieldSetUps.empty());
    EXPECT_FLOAT_EQ(shieldSetUps.back(), 1500) << "the shield bar scales with the grown health";
}

TEST_F(CombatTest, BossRagesOnceAtHalfHealthAndDiesAtZero) {
    Boss& boss = MakeBoss(1000, 10, 0);
    Track(BossEvent::OnBossHurt(), "hurt");
    Track(BossEvent::OnBossRage(), "rage");
    Track(BossEvent::OnBossDead(), "dead");
    // With no defence the full 499 goes through and leaves 501, one point above the rage line.
    BossEvent::OnPlayerAttack().Invoke({499, 0}, ElementType::None);
    EXPECT_EQ(trail.names, std::vector<std::string>{"hurt"});
    BossEvent::OnPlayerAttack().Invoke({1, 0}, ElementType::None);  // exactly half
    EXPECT_EQ(trail.names, (std::vector<std::string>{"hurt", "hurt", "rage"}));
    EXPECT_TRUE(boss.isRage);
    trail.names.clear();
    BossEvent::OnPlayerAttack().Invoke({100, 0}, ElementType::None);
    EXPECT_EQ(trail.names, std::vector<std::string>{"hurt"}) << "no second rage";
    // 400 health is left, so a hit of 1000 overshoots and has to stop at 0.
    BossEvent::OnPlayerAttack().Invoke({1000, 0}, ElementType::None);
    EXPECT_FLOAT_EQ(boss.CurrentHp(), 0);
    EXPECT_EQ(trail.names, (std::vector<std::string>{"hurt", "hurt", "dead"}));

    trail.names.clear();
    BossEvent::OnPlayerAttack().Invoke({0, 0}, ElementType::None);
    EXPECT_EQ(trail.names, (std::vector<std::string>{"hurt", "dead"}))
        << "a boss at 0 reports death on every hit";

    // The old boss has to be gone before the next one is made; otherwise both would answer the
    // same attack and the trail would mix their events.
    Destroy(boss.gameObject());
    Step(1);
    trail.names.clear();
    MakeBoss(100, 10, 0);
    BossEvent::OnPlayerAttack().Invoke({200, 0}, ElementType::None);
    EXPECT_EQ(trail.names, (std::vector<std::string>{"hurt", "rage", "dead"})) << "one hit: rage first";
}

// Unlike the hero, the boss has no minimum per part, so a negative physical part is set against
// the elemental one. Only the sum decides, and a sum below zero leaves health alone.
TEST_F(CombatTest, BossIntakeHasNoFloorAndANegativeSumChangesNothing) {
    Boss& boss = MakeBoss(100, 10, 50);
    boss.elementalDefense = 5;
    BossEvent::OnPlayerAttack().Invoke({40, 20}, ElementType::None);  // (40 - 50) + (20 - 5) = 5
    EXPECT_FLOAT_EQ(boss.CurrentHp(), 95);
    // (10 - 50) + (2 - 5) = -43, which must not be given back as health.
    BossEvent::OnPlayerAttack().Invoke({10, 2}, ElementType::None);
    EXPECT_FLOAT_EQ(boss.CurrentHp(), 95);
}

TEST_F(CombatTest, DamageOverTimeHurtsTheHeroAtTheNextTwoShotsAndMayEndTheGame) {
    Player& hero = MakeHero(Record(200, 0, 0, 50, 0, 0, 100));
    Track(BossEvent::OnPlayerHurt(), "hurt");
    Track(GameplayEvent::OnGameOver(), "over");
    BossEvent::OnPlayerReceiveEffect().Invoke(Stacks{{EffectType::DOT, 1}});
    // Three shots are started, but the effect lasts for two: 200 - 2 * 10 = 180.
    for (int turn = 0; turn < 3; ++turn) BossEvent::OnPlayerShootBallStart().Invoke();
    EXPECT_FLOAT_EQ(hero.CurrentHp(), 180) << "10 per start of a shot, twice";
    EXPECT_EQ(trail.names, (std::vector<std::string>{"hurt", "hurt"}));
    EXPECT_TRUE(logs.Contains("Player receives 10 Dot Damage"));

    // Exactly one tick of health is left, so the tick ends at 0 and raises game over before hurt.
    // The trail still holds the two earlier entries.
    hero.CurrentHp(10);
    BossEvent::OnPlayerReceiveEffect().Invoke(Stacks{{EffectType::DOT, 1}});
    BossEvent::OnPlayerShootBallStart().Invoke();
    EXPECT_FLOAT_EQ(hero.CurrentHp(), 0);
    EXPECT_EQ(trail.names, (std::vector<std::string>{"hurt", "hurt", "over", "hurt"}));
}

TEST_F(CombatTest, BossTakesItsDamageOverTimeAfterItsTurnPassWithTheHitChecks) {
    Boss& boss = MakeBoss(100, 10, 0);
    Track(BossEvent::OnBossHurt(), "hurt");
    Track(BossEvent::OnBossRage(), "rage");
    Track(BossEvent::OnBossDead(), "dead");
    BossEvent::OnBossReceiveEffect().Invoke(Stacks{{EffectType::DOT, 1}});
    // The boss loses 5 at each of its first two shot starts and nothing at the third, which leaves
    // 90.
    for (int turn = 0; turn < 3; ++turn) BossEvent::OnBossShootBallStart().Invoke();
    EXPECT_FLOAT_EQ(boss.CurrentHp(), 90);
    EXPECT_EQ(trail.names, (std::vector<std::string>{"hurt", "hurt"}));

    // The last tick lands exactly on 0. That is also below half health, so rage is raised on the
    // way, in the same order as for a direct hit.
    boss.CurrentHp(5);
    BossEvent::OnBossReceiveEffect().Invoke(Stacks{{EffectType::DOT, 1}});
    BossEvent::OnBossShootBallStart().Invoke();
    EXPECT_EQ(trail.names, (std::vector<std::string>{"hurt", "hurt", "hurt", "rage", "dead"}));
}

TEST_F(CombatTest, AttackDebuffsLeaveTheirShareAndBuffsAddTheirs) {
    Player& hero = MakeHero(Record(200, 0, 0, 100, 0, 20, 100));
    Boss& boss = MakeBoss(1000, 100, 0);
    hero.critDamage = 0;  // a crit roll then changes nothing
    boss.critDamage = 0;
    std::vector<std::vector<float>> heroHits, bossHits;
    BossEvent::OnPlayerAttack().AddListener(
        nullptr, "p", [&](const std::vector<float>& d, ElementType) { heroHits.push_back(d); });
    BossEvent::OnBossAttack().AddListener(
        nullptr, "b", [&](const std::vector<float>& d, ElementType) { bossHits.push_back(d); });
    // Five stacks leave the hero half of both parts, 100 to 50 and 20 to 10, while the boss keeps
    // 0.4 of its attack, 100 to 40.
    BossEvent::OnPlayerReceiveEffect().Invoke(Stacks{{EffectType::AttackDebuff, 5}});
    BossEvent::OnBossReceiveEffect().Invoke(Stacks{{EffectType::AttackDebuff, 5}});
    hero.DealDamage();
    boss.DealDamage();
    ASSERT_EQ(heroHits.size(), 1u);
    ASSERT_EQ(bossHits.size(), 1u);
    EXPECT_FLOAT_EQ(heroHits[0][0], 50);
    EXPECT_FLOAT_EQ(heroHits[0][1], 10);
    EXPECT_FLOAT_EQ(bossHits[0][0], 40);

    // The debuff is still running, so buff and debuff multiply: 100 * 1.2 * 0.5 = 60, and the
    // skill's factor of 2 makes 120.
    BossEvent::OnPlayerReceiveEffect().Invoke(Stacks{{EffectType::AttackBuff, 5}});
    hero.SkillDamage(2);
    EXPECT_FLOAT_EQ(heroHits[1][0], 100 * 1.2f * 0.5f * 2);
}

TEST_F(CombatTest, CritChanceIsStageRateOnTopOfTheBaseAndStageFourAlwaysCrits) {
    Player& hero = MakeHero(Record(200, 0, 0, 100, 0, 0, 100));
    int crits = 0;
    // A fixed seed makes the rolls repeat from run to run.
    Random::InitState(7);
    for (int i = 0; i < 2400; ++i)
        crits += hero.CalculateCrit(hero.critRate + hero.CritEffect().GetCurrentCritRate());
    // 2400 rolls at 1/24 should give 100 crits with a standard deviation near 10, so a margin of
    // 40 is about four deviations.
    EXPECT_NEAR(crits, 100, 40) << "1/24 at stage 1 with no base crit";

    // A stack count of 0 still moves the crit effect up a stage, so three of them lead from stage
    // 1 to 4.
    for (int i = 0; i < 3; ++i) BossEvent::OnPlayerReceiveEffect().Invoke(Stacks{{EffectType::Crit, 0}});
    EXPECT_EQ(hero.CritEffect().CurrentStage(), 4);
    // Twenty crits in a row show a certain crit; each deals 100 * 1.5 = 150.
    for (int i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(hero.CalculateOutputDamage()[0], 150);
}

TEST_F(CombatTest, HealsStayWithinMaxHealthAndAreReportedEvenWhenFull) {
    Player& hero = MakeHero(Record(200, 0, 0, 50, 0, 0, 100));
    Boss& boss = MakeBoss(1000, 10, 0);
    Track(BossUIEvent::OnPlayerHealActivated(), "heroHeal");
    Track(BossUIEvent::OnBossHealActivated(), "bossHeal");
    // Both fighters are at full health, and the boss's heal is given 0. Neither gains anything,
    // yet both heals are reported.
    BossEvent::OnPlayerHeal().Invoke(5);
    BossEvent::OnBossHeal().Invoke(0);
    EXPECT_FLOAT_EQ(hero.CurrentHp(), 200);
    hero.CurrentHp(100);
    boss.CurrentHp(100);
    BossEvent::OnPlayerHeal().Invoke(2);  // 14% of 200
    BossEvent::OnBossHeal().Invoke(4);    // 20% of 1000
    // The skill heals by a share of maximum health, not of current health: 0.25 * 200 = 50.
    BossEvent::OnPlayerUseHealSkill().Invoke(0.25f);
    EXPECT_FLOAT_EQ(hero.CurrentHp(), 100 + 28 + 50);
    EXPECT_FLOAT_EQ(boss.CurrentHp(), 300);
    EXPECT_EQ(trail.names,
              (std::vector<std::string>{"heroHeal", "bossHeal", "heroHeal", "bossHeal", "heroHeal"}));
}

TEST_F(CombatTest, ManaStaysWithinItsCapAndASkillPaidShortLeavesZero) {
    Player& hero = MakeHero(Record(200, 0, 0, 50, 0, 0, 100));
    BossEvent::OnPlayerRegenMana().Invoke(20);
    EXPECT_FLOAT_EQ(hero.CurrentMana(), 100);
    SkillSO skill;
    // The cost is above the 100 mana held. The skill is still activated, and mana stops at 0
    // instead of going to -30.
    skill.manaCost = 130;
    BossEvent::OnPlayerActivateSkill().Invoke(&skill);
    EXPECT_FLOAT_EQ(hero.CurrentMana(), 0);
    EXPECT_TRUE(logs.Contains("Activate Skill!"));
}

TEST_F(CombatTest, HeroStatsComeFromTheSavedRecordPlusEquippedGear) {
    auto* gear = EquipmentDataController::Instance();
    std::shared_ptr<WeaponDataSO> weapon;
    std::shared_ptr<ArmorDataSO> armor;
    // Takes the first locked weapon, and the loop below the first locked armour. Expected values
    // are then read from these pieces, so the test does not depend on the catalogue's numbers.
    for (const auto& w : gear->weaponDataSOs())
        if (w->isLocked && !weapon) weapon = w;
    for (const auto& a : gear->armorDataSOs())
        if (a->isLocked && !armor) armor = a;
    ASSERT_TRUE(weapon && armor) << "the catalogue has starter pieces";
    // Gear has to be equipped before the hero is made, because its stats are put together when it
    // starts.
    gear->InventoryDataManager().EquipedEquipment(weapon->id, EquipmentType::Weapon);
    gear->InventoryDataManager().EquipedEquipment(armor->id, EquipmentType::Armor);

    Player& hero = MakeHero(Record(500, 20, 10, 50, 0.9f, 10, 120));
    EXPECT_FLOAT_EQ(hero.MaxHp(), 500 + armor->baseArmorHP);
    EXPECT_FLOAT_EQ(hero.CurrentHp(), hero.MaxHp());
    EXPECT_FLOAT_EQ(hero.attack, 50 + weapon->baseWeaponATK);
    EXPECT_FLOAT_EQ(hero.elementalAttack, 10 + weapon->baseWeaponElementATK);
    EXPECT_FLOAT_EQ(hero.defense, 20 + armor->baseArmorDEF);
    EXPECT_FLOAT_EQ(hero.elementalDefense, 10 + armor->baseArmorElementRes);
    // The saved 0.9 is already close to certain, so the sum with the weapon's crit is capped at 1.
    EXPECT_FLOAT_EQ(hero.CritRate(), std::min(0.9f + weapon->baseWeaponCrit, 1.0f));
    EXPECT_FLOAT_EQ(hero.manaCap, 120);
    EXPECT_FLOAT_EQ(hero.CurrentMana(), 0);
    EXPECT_EQ(hero.AttackElementType(), weapon->elementType);
    EXPECT_EQ(hero.DefenseElementType(), armor->elementType);
}

TEST_F(CombatTest, UnusableHeroRecordKeepsTheObjectsStatsAndIsNoLostFight) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The three records have zero health, negative health, and a good health of 200 beside a
    // defence that is not a number.
    for (const PlayerDataCollection& record :
         {Record(0, 0, 0, 0, 0, 0, 0), Record(-5, 1, 1, 1, 0, 1, 1), Record(200, nan, 1, 1, 0, 1, 1)}) {
        SCOPED_TRACE(record.currenHp);
        Track(GameplayEvent::OnGameOver(), "over");
        Player& hero = MakeHero(record);
        // A bad field rejects the whole record: the third case does not keep its 200 health
        // either, but falls back to the object's own 100 health and 10 attack.
        EXPECT_FLOAT_EQ(hero.MaxHp(), 100);
        EXPECT_FLOAT_EQ(hero.CurrentHp(), 100);
        EXPECT_FLOAT_EQ(hero.attack, 10);
        EXPECT_TRUE(std::isfinite(hero.defense));
        EXPECT_TRUE(logs.Contains("Player data unusable"));
        // Removes this hero before the next pass makes its own, so two heroes never listen to the
        // same events.
        Destroy(hero.gameObject());
        Step(1);
    }
    EXPECT_TRUE(trail.names.empty());
}

TEST_F(CombatTest, HeroWithoutGearFightsWithNoElementAndHiddenSlots) {
    GameObject& sword = CreateGameObject("Sword");
    // Built by hand and not through MakeHero, which would run the first frame before the sword
    // slot could be assigned.
    Player& hero = CreateGameObject("Hero").AddComponent<Player>();
    hero.swordSlot = &sword.AddComponent<SpriteRenderer>();
    PlayerSavecontroller::Instance()->PlayerDataCollection() = Record(200, 0, 0, 50, 0, 0, 100);
    Step(1);
    // With no weapon equipped the slot's whole object is switched off, not just its picture.
    EXPECT_FALSE(sword.activeSelf());
    EXPECT_EQ(hero.AttackElementType(), ElementType::None);
    EXPECT_EQ(hero.DefenseElementType(), ElementType::None);
}

}  // namespace
}  // namespace hexfall
