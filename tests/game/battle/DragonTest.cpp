// The dragon's turn on the board (target band, picks, chain walk, fallbacks), its rage, and the boss music.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/battle/BossBGM.h"
#include "game/battle/BossStateManager.h"
#include "game/battle/DragonCtrl.h"
#include "game/battle/Effect.h"
#include "game/board/Ball.h"
#include "game/board/BoardFixture.h"
#include "game/board/LevelData.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameplayEvent.h"

namespace hexfall {
namespace {

// Runs single dragon turns on a small board. A test places balls and announces them through
// OnGameFieldChanged, from which the state manager builds its visible and field lists; ShootBall
// then picks from those lists and sends a cell out on OnBossDestroyBall. The fixture's listeners
// gather the cells in `sent` and count finished turns in `turnEnds`, so a test that shoots more
// than once clears `sent` in between. The field has to be announced before a shot, because picks
// come from the last list built. Rage and the choice of music track are checked apart from the
// board.
constexpr float kDt = 0.0625f;

class DragonTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Level data, listeners and the tagged camera are in place before the boss components are
        // added, so nothing they look up while starting is absent.
        auto level = std::make_shared<LevelData>();
        level->isBossLevel = true;
        level->_levelId = "lvl_0010";
        level->_ballColorsInLevel = {BallColor::Red, BallColor::Blue};
        LevelDataHolder::SetLevelData(level);
        BossEvent::OnBossDestroyBall().AddListener(nullptr, "t", [this](HexCell* c) { sent.push_back(c); });
        BossEvent::OnShootBallTurnEnd().AddListener(nullptr, "t",
                                                    [this](const std::map<BallColor, int>&) { ++turnEnds; });
        camera = &CreateGameObject("Main Camera").AddComponent<Camera>();
        camera->gameObject().setTag("MainCamera");
        GameObject& go = CreateGameObject("Boss");
        machine = &go.AddComponent<BossStateManager>();
        dragon = &go.AddComponent<ThunderDragon>();
        // Called once both components sit on the object, then one frame runs so that a test begins
        // with started components.
        machine->LoadComponent();
        Step(1, kDt);
    }

    // A started field whose balls are all rocks (which never join a colour walk).
    LevelField& RockField(int width, int height) {
        LevelField& f = MakeField(width, height);
        Step(1, kDt);
        std::string text;
        // The dash goes before each entry but the first, so the text has no trailing separator: a
        // 5 by 3 field gets 15 entries and 14 dashes.
        for (int i = 0; i < width * height; ++i) text += (i ? "-" : "") + std::string("GrRo");
        f.SpawnBallMapFromText(TextAsset{"rocks", text});
        field = &f;
        return f;
    }
    // Changes the ball already in the cell instead of spawning one. The cell must hold a ball,
    // since the pointer is used unchecked; RockField fills the board first for that reason.
    static Ball* Paint(HexCell* cell, BallColor color, BallType type = BallType::Normal) {
        Ball* b = cell->GetBall();
        b->SetBall(color, type);
        return b;
    }
    // The machine knows only the balls passed here. A rock that stands on the board but is left
    // out of the list cannot be picked.
    void See(const std::vector<Ball*>& balls) { GameplayEvent::OnGameFieldChanged().Invoke(balls); }
    // Counts error lines only, and from the last logs.Clear() on, so a loop has to clear the log
    // to count each round by itself.
    int ErrorCount(const std::string& text) const {
        int n = 0;
        for (const auto& l : logs.lines())
            if (l.type == LogType::Error && l.text.find(text) != std::string::npos) ++n;
        return n;
    }

    Camera* camera = nullptr;
    BossStateManager* machine = nullptr;
    ThunderDragon* dragon = nullptr;
    LevelField* field = nullptr;
    std::vector<HexCell*> sent;
    int turnEnds = 0;
};

TEST_F(DragonTest, TargetsAreTheBallsWithinFifteenUnitsOfTheCameraHeightInFieldOrder) {
    camera->transform().setPosition({0, 40, -10});
    std::vector<Ball*> balls;
    // Offsets from the camera are 0, +15, -15, +15.5, -15.6 and +1. Both edges count as inside, so
    // indexes 0, 1, 2 and 5 stay. 25 and 55 are exact as floats, so the edge checks do not hang on
    // rounding.
    for (float y : {40.0f, 55.0f, 25.0f, 55.5f, 24.4f, 41.0f}) {
        Ball* b = Instantiate(scenes::MakeBallTemplate(scenes::BoardConfig{})).GetComponent<Ball>();
        b->transform().setPosition({3, y, 0});
        balls.push_back(b);
    }
    See(balls);
    ASSERT_EQ(machine->VisibleBalls().size(), 4u);
    const std::vector<size_t> expected{0, 1, 2, 5};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(machine->VisibleBalls()[i].get(), balls[expected[i]]);
    EXPECT_EQ(machine->FieldBalls().size(), balls.size());
    // Every field change rebuilds the list.
    camera->transform().setPosition({0, 0, -10});
    // From height 0 the band ends at 15, under the lowest ball at 24.4. The four earlier targets
    // must go, not linger.
    See(balls);
    EXPECT_TRUE(machine->VisibleBalls().empty());
}

TEST_F(DragonTest, OneTargetIsAlwaysPickedAndOfTwoTheLastNeverIs) {
    LevelField& f = RockField(5, 3);
    HexCell* a = grid->CellAt(1, 1);
    HexCell* b = grid->CellAt(3, 1);
    // Bombs pass the chain check at once, so no refused pick blurs which ball the draw chose.
    Ball* ballA = Paint(a, BallColor::Red, BallType::Bomb);
    Ball* ballB = Paint(b, BallColor::Blue, BallType::Bomb);
    (void)f;
    // Twelve seeds expose a pick that depends on the draw: with an even chance between the two
    // balls, a run of twelve equal picks would come up once in 4096.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        See({ballB});
        sent.clear();
        dragon->ShootBall(*machine);
        EXPECT_EQ(sent, std::vector<HexCell*>{b});
        // Place in the list decides, not place on the board: `ballA` comes first and is the one
        // sent, while `ballB`, taken when alone, is now last and left out.
        See({ballA, ballB});
        sent.clear();
        dragon->ShootBall(*machine);
        EXPECT_EQ(sent, std::vector<HexCell*>{a});
    }
}

TEST_F(DragonTest, ANormalBallNeedsTheFirstFitWalkToReachThree) {
    RockField(7, 5);
    // Column 3 leaves room for two cells to the west, which the three-ball walk needs.
    HexCell* target = grid->CellAt(3, 2);
    HexCell* ne = target->GetNeighbor(HexDirection::NE);
    HexCell* w = target->GetNeighbor(HexDirection::W);
    HexCell* ww = w->GetNeighbor(HexDirection::W);
    Paint(target, BallColor::Red);
    Paint(w, BallColor::Red);
    Paint(ww, BallColor::Red);
    EXPECT_TRUE(dragon->CheckBallChain(target));  // target, W, W of W
    // The north-east neighbour comes first and is a dead end: the group through W is never tried.
    Paint(ne, BallColor::Red);
    // The walk steps from the target to NE, finds no red ball beyond it and stops at two. It does
    // not back up to try W, though target, W and `ww` still make three.
    EXPECT_FALSE(dragon->CheckBallChain(target));
    // A different colour or a special kind does not extend a walk; a special target needs none.
    Paint(ne, BallColor::Blue);
    Paint(ww, BallColor::Red, BallType::Lightning);
    // Blue NE is passed over and W is counted, but the lightning ball ends the walk at two in
    // spite of its red colour.
    EXPECT_FALSE(dragon->CheckBallChain(target));
    EXPECT_TRUE(dragon->CheckBallChain(ww));
    // A null cell is refused, not dereferenced, which lets a pick without a cell go through the
    // same check.
    EXPECT_FALSE(dragon->CheckBallChain(nullptr));
}

TEST_F(DragonTest, AfterTenRefusedPicksTheEleventhIsSentUntestedWithOneError) {
    RockField(7, 5);
    HexCell* lone = grid->CellAt(3, 2);
    // With one ball in the list each draw gives the same ball, and its walk stops at one. Ten
    // picks are refused, then the eleventh goes out without the check.
    See({Paint(lone, BallColor::Red)});
    dragon->ShootBall(*machine);
    EXPECT_EQ(sent, std::vector<HexCell*>{lone});
    EXPECT_EQ(ErrorCount(ThunderDragon::kTooManyPicks), 1);
    // The board ends the turn: a lone ball is no group.
    Step(1, kDt);
    // The cell is sent inside ShootBall, but the end of this turn needs a frame of the board.
    EXPECT_EQ(turnEnds, 1);
    EXPECT_NE(lone->GetBall(), nullptr);
}

TEST_F(DragonTest, AGoneBallOrABallWithoutACellIsARefusedPick) {
    for (bool gone : {true, false}) {
        SCOPED_TRACE(gone ? "gone" : "no cell");
        Ball* b = Instantiate(scenes::MakeBallTemplate(scenes::BoardConfig{})).GetComponent<Ball>();
        b->SetBall(BallColor::Red, BallType::Bomb);  // a kind that would be taken at once
        See({b});
        if (gone) {
            // The frame lets the destruction take effect. No field change is announced afterwards,
            // so the machine's list still has the entry of the dead ball when the dragon picks.
            Destroy(b->gameObject());
            Step(1, kDt);
        }
        sent.clear();
        logs.Clear();
        dragon->ShootBall(*machine);
        // Ten refusals lead to the untested eleventh pick here too, so the turn is still sent,
        // with a null cell in place of a target.
        EXPECT_EQ(sent, std::vector<HexCell*>{nullptr});
        EXPECT_EQ(ErrorCount(ThunderDragon::kTooManyPicks), 1);
    }
}

TEST_F(DragonTest, WithNoTargetInViewAnyFieldBallIsTakenAndWithNoneTheTurnEndsEmpty) {
    LevelField& f = RockField(5, 3);
    // Height 500 puts the whole board below the band. The visible list is empty while the field
    // list is full, which forces the fallback.
    camera->transform().setPosition({0, 500, -10});
    See(f.BallsOnFieldList());
    ASSERT_TRUE(machine->VisibleBalls().empty());
    dragon->ShootBall(*machine);  // rocks are special kinds: the first pick is taken
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_NE(sent[0], nullptr);
    EXPECT_NE(sent[0]->GetBall(), nullptr);
    // 20 frames make 1.25 s for the sent group to play out. The count taken next is the baseline,
    // so the empty turn is measured alone.
    Step(20, kDt);
    const int endsAfterGroup = turnEnds;

    See({});
    sent.clear();
    logs.Clear();
    dragon->ShootBall(*machine);
    EXPECT_EQ(sent, std::vector<HexCell*>{nullptr});
    EXPECT_TRUE(logs.Contains(ThunderDragon::kNoBallMessage));
    EXPECT_EQ(turnEnds, endsAfterGroup + 1);  // the board ends a turn sent without a cell at once
}

TEST_F(DragonTest, EveryKindRagesWithTheFourValuesAndTheThreeIconsLeavingTheRestAsAuthored) {
    struct Kind {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so one table can add
        // five different component types.
        DragonCtrl& (*add)(GameObject&);
    };
    const Kind kinds[] = {
        {"Thunder", [](GameObject& g) -> DragonCtrl& { return g.AddComponent<ThunderDragon>(); }},
        {"Earth", [](GameObject& g) -> DragonCtrl& { return g.AddComponent<EarthDragon>(); }},
        {"Fire", [](GameObject& g) -> DragonCtrl& { return g.AddComponent<FireDragon>(); }},
        {"Plant", [](GameObject& g) -> DragonCtrl& { return g.AddComponent<PlantDragon>(); }},
        {"Water", [](GameObject& g) -> DragonCtrl& { return g.AddComponent<WaterDragon>(); }},
    };
    std::vector<EffectType> icons;
    std::vector<int> turns;
    BossEvent::OnBossSkillBuff().AddListener(nullptr, "t", [&](const std::vector<Effect*>& list) {
        for (Effect* e : list) {
            icons.push_back(e->EffectType());
            turns.push_back(e->TurnDuration());
        }
    });
    // The fixture's own dragon would answer the rage event as well and add its icons to the lists,
    // so it goes before the first kind is built.
    Destroy(dragon->gameObject());
    Step(1, kDt);
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        GameObject& go = CreateGameObject(k.name);
        DragonCtrl& d = k.add(go);
        // These three start away from 1 to show what rage touches. Heal and physical damage must
        // keep their values; mana at 0.5 must become 3, where a multiplication would give 1.5.
        d.healMultiplier = 2;
        d.physicDmgMultiplier = 1.5f;
        d.manaMultiplier = 0.5f;
        icons.clear();
        turns.clear();
        BossEvent::OnBossRage().Invoke();
        EXPECT_FLOAT_EQ(d.TotalDmgMultiplier(), 1.1f);
        EXPECT_FLOAT_EQ(d.TotalDmgReceiveDivisor(), 0.9f);
        EXPECT_FLOAT_EQ(d.CritBonus(), 0.1f);
        EXPECT_FLOAT_EQ(d.ManaMultiplier(), 3);  // set, not multiplied
        EXPECT_FLOAT_EQ(d.HealMultiplier(), 2);
        EXPECT_FLOAT_EQ(d.PhysicDmgMultiplier(), 1.5f);
        EXPECT_FLOAT_EQ(d.ElementalDmgMultiplier(), 1);
        EXPECT_FLOAT_EQ(d.PhysicDmgReceiveDivisor(), 1);
        EXPECT_FLOAT_EQ(d.ElementalDmgReceiveDivisor(), 1);
        EXPECT_FLOAT_EQ(d.AtkMultiplier(), 1);
        EXPECT_FLOAT_EQ(d.DefMultiplier(), 1);
        EXPECT_EQ(icons, (std::vector<EffectType>{EffectType::AttackBuff, EffectType::DefenseBuff, EffectType::Crit}));
        EXPECT_EQ(turns, (std::vector<int>{0, 0, 0}));
        // Removed within the round, so that the next kind is the only dragon to hear the rage
        // event.
        Destroy(go);
        Step(1, kDt);
    }
}

TEST(BossMusic, DrawsUpToFortyNineChooseTheSecondTrack) {
    int second = 0;
    // Both ends count, which makes 101 draws: 0 to 49 give the second track 50 of them and the
    // first track keeps 51.
    for (int draw = 0; draw <= 100; ++draw)
        if (BossBGM::TrackFor(draw) == SoundKey::BossMusic2) ++second;
    EXPECT_EQ(second, 50);
    EXPECT_EQ(BossBGM::TrackFor(49), SoundKey::BossMusic2);
    EXPECT_EQ(BossBGM::TrackFor(50), SoundKey::BossMusic1);
    EXPECT_EQ(BossBGM::TrackFor(100), SoundKey::BossMusic1);
}

}  // namespace
}  // namespace hexfall
