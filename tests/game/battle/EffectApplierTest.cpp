/*
 * Checks how a tally of balls per colour turns into battle events. ApplyEffect goes through the
 * tally in map order, raising mana for each colour and a heal after green's mana, and finishes
 * with two receive events that carry the stacks for shooter and opponent. The fixture writes the
 * order of these events to `trail` and keeps the latest maps in `heroMap` and `bossMap`. The last
 * test puts real fighters behind the same events and reads their state as soon as the call
 * returns.
 */
#include "game/battle/EffectApplier.h"

#include "CombatFixture.h"

namespace hexfall {
namespace {

using Stacks = std::map<EffectType, int>;

// Records what one ApplyEffect raises: mana and heal per side, both receive maps, in order.
class EffectApplierTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        BossEvent::OnPlayerRegenMana().AddListener(nullptr, "m", [this](int n) { Add("heroMana", n); });
        BossEvent::OnBossRegenMana().AddListener(nullptr, "m", [this](int n) { Add("bossMana", n); });
        BossEvent::OnPlayerHeal().AddListener(nullptr, "h", [this](int n) { Add("heroHeal", n); });
        BossEvent::OnBossHeal().AddListener(nullptr, "h", [this](int n) { Add("bossHeal", n); });
        BossEvent::OnPlayerReceiveEffect().AddListener(nullptr, "r", [this](const Stacks& s) {
            trail.Add("heroEffects");
            heroMap = s;
        });
        BossEvent::OnBossReceiveEffect().AddListener(nullptr, "r", [this](const Stacks& s) {
            trail.Add("bossEffects");
            bossMap = s;
        });
    }
    void Add(const std::string& name, int n) { trail.Add(name + " " + std::to_string(n)); }
    std::vector<std::string> EffectLogs() const {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the start, so this is a prefix test; a dash
        // later in a line does not count.
        for (const std::string& t : logs.Texts())
            if (t.rfind("-", 0) == 0) out.push_back(t);
        return out;
    }

    // Both maps start with an impossible entry. A receive event that never arrives therefore
    // cannot pass for one that brought an empty map.
    Stacks heroMap{{EffectType::Freeze, -1}}, bossMap{{EffectType::Freeze, -1}};
};

TEST_F(EffectApplierTest, FullTallyGivesManaHealAndBothMapsForEitherSide) {
    // The order written here does not matter, since std::map sorts by the enum. None comes first
    // and gives mana but no effect.
    const std::map<BallColor, int> tally{
        {BallColor::None, 4},    {BallColor::Blue, 2}, {BallColor::Green, 7},
        {BallColor::Yellow, 9},  {BallColor::Red, 18}, {BallColor::Orange, 18},
        {BallColor::Violet, 30}, {BallColor::Pink, 5}, {BallColor::Cyan, 6}};
    // Red 18 / 3 is 6, held at 5, while orange 18 / 3 stays 6. Blue 2 would divide to 0, yet Crit
    // is 1.
    const Stacks shooter{{EffectType::AttackBuff, 5},
                         {EffectType::DefenseBuff, 6},
                         {EffectType::Shield, 2},
                         {EffectType::Crit, 1}};
    const Stacks opponent{
        {EffectType::AttackDebuff, 1}, {EffectType::DefenseDebuff, 3}, {EffectType::DOT, 1}};
    // The attack buff line says 6 though the map carries 5: the log shows the count before the
    // cap. Lines follow the colour order of the tally, not the order of the effects in the maps.
    const std::vector<std::string> lines{"-Crit + 1",          "-Heal + 2",         "-Defense debuff + 3",
                                         "-Attack buff + 6",   "-Defense buff + 6", "-DOT",
                                         "-Attack debuff + 1", "-Shield + 2"};
    for (CharacterType side : {CharacterType::Player, CharacterType::Boss}) {
        const bool hero = side == CharacterType::Player;
        SCOPED_TRACE(hero ? "hero shot" : "boss turn");
        trail.names.clear();
        logs.Clear();
        EffectApplier::ApplyEffect(side, tally);

        const std::string mana = hero ? "heroMana " : "bossMana ";
        // The side changes who gets mana, healing and which map, but not the order at the end: the
        // hero's receive event comes first even on the boss's turn.
        const std::vector<std::string> expected{
            mana + "4", mana + "2",  mana + "7",    hero ? "heroHeal 2" : "bossHeal 2",
            mana + "9", mana + "18", mana + "18",   mana + "30",
            mana + "5", mana + "6",  "heroEffects", "bossEffects"};
        EXPECT_EQ(trail.names, expected);
        EXPECT_EQ(heroMap, hero ? shooter : opponent);
        EXPECT_EQ(bossMap, hero ? opponent : shooter);
        EXPECT_EQ(EffectLogs(), lines);
    }
}

TEST_F(EffectApplierTest, EmptyTallyRaisesOnlyTwoEmptyReceiveEvents) {
    EffectApplier::ApplyEffect(CharacterType::Player, {});
    // Both receive events go out even with nothing to carry, so listeners can rely on one of each
    // per call.
    EXPECT_EQ(trail.names, (std::vector<std::string>{"heroEffects", "bossEffects"}));
    EXPECT_TRUE(heroMap.empty());
    EXPECT_TRUE(bossMap.empty());
}

TEST_F(EffectApplierTest, StacksAreTallyOverThreeWithCapsOnlyWhereTheTableHasThem) {
    struct Case {
        BallColor color;
        int n;
        EffectType type;
        int stacks;
        bool onShooter;
    };
    // The division drops the remainder, so red 2 gives 0 stacks, but the effect still enters the
    // map. Yellow and pink 18 fall from 6 to 5. DOT and Crit are 1 whatever the tally, as violet 1
    // and blue 40 show.
    const Case cases[] = {
        {BallColor::Red, 2, EffectType::AttackBuff, 0, true},
        {BallColor::Red, 18, EffectType::AttackBuff, 5, true},
        {BallColor::Orange, 18, EffectType::DefenseBuff, 6, true},
        {BallColor::Cyan, 18, EffectType::Shield, 6, true},
        {BallColor::Yellow, 18, EffectType::DefenseDebuff, 5, false},
        {BallColor::Pink, 18, EffectType::AttackDebuff, 5, false},
        {BallColor::Violet, 1, EffectType::DOT, 1, false},
        {BallColor::Blue, 40, EffectType::Crit, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.color) * 100 + c.n);
        EffectApplier::ApplyEffect(CharacterType::Player, {{c.color, c.n}});
        EXPECT_EQ(c.onShooter ? heroMap : bossMap, (Stacks{{c.type, c.stacks}}));
        EXPECT_TRUE((c.onShooter ? bossMap : heroMap).empty());
    }
    trail.names.clear();
    EffectApplier::ApplyEffect(CharacterType::Player, {{BallColor::Green, 18}});
    // One green call raises four events: mana, heal, then the two receives. Index 1 is the first
    // call's heal and index 5 the second's. 18 / 3 is 6, capped at 5.
    EXPECT_EQ(trail.names[1], "heroHeal 5");
    EffectApplier::ApplyEffect(CharacterType::Player, {{BallColor::Green, 2}});
    EXPECT_EQ(trail.names[5], "heroHeal 0") << "reported with 0 stacks";
}

TEST_F(EffectApplierTest, HeroShotAppliedToBothFightersBeforeItReturns) {
    Player& hero = MakeHero(Record(200, 0, 0, 50, 0, 0, 100));
    Boss& boss = MakeBoss(1000, 10, 0);
    // Lowered by hand so that the heal has room to show.
    hero.CurrentHp(100);
    EffectApplier::ApplyEffect(
        CharacterType::Player,
        {{BallColor::Green, 3}, {BallColor::Red, 2}, {BallColor::Violet, 3}, {BallColor::Cyan, 3}});
    // No frame is stepped between the call and these checks, so the fighters must react inside the
    // events. The tally holds 11 balls, and 66 mana comes to 6 for each.
    EXPECT_FLOAT_EQ(hero.CurrentMana(), 66);
    EXPECT_FLOAT_EQ(hero.CurrentHp(), 114);
    EXPECT_EQ(hero.AttackBuff().TurnDuration(), 3) << "red 2: 3 turns, no stacks";
    EXPECT_EQ(hero.AttackBuff().CurrentStack(), 0);
    EXPECT_FLOAT_EQ(hero.ShieldHp(), 40);
    EXPECT_EQ(boss.DotEffect().CurrentStack(), 1);
    // Mana goes to the shooter alone; the boss takes only the harmful effects of this shot.
    EXPECT_FLOAT_EQ(boss.CurrentMana(), 0);
}

}  // namespace
}  // namespace hexfall
