/*
 * Checks how the skin manager turns skin definitions into saved records and run-time themes. Each
 * fixture test hands a list of definitions to a manager, lets one step run, then equips or unlocks
 * through its collection and compares three things: the records in memory, the records read back
 * from disk, and the theme built for a skin type. Record order matters throughout, because it
 * decides both which default is equipped and which equipped skin supplies a ball colour. The last
 * test leaves the manager out and checks the authored catalogue against the same ideas.
 */
#include "game/rewards/SkinDataController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/frame/GameConst.h"
#include "game/frame/SaveSystem.h"
#include "game/frame/SkinEvent.h"
#include "game/rewards/SkinCatalogue.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

using SkinList = std::vector<std::shared_ptr<const SkinSO>>;

// The id also serves as the name and the sprite's file name. Every entry makes a sprite of its
// own, so comparing sprites later tells which entry answered a lookup.
std::shared_ptr<SkinBallSO> Entry(const std::string& id, BallColor color, BallType type = BallType::Normal) {
    auto e = std::make_shared<SkinBallSO>(id, id, SkinType::BALL);
    e->color = color;
    e->ballType = type;
    e->sprite = Sprite::Create(id + ".png", 8, 8);
    return e;
}

std::shared_ptr<SkinSO> Plain(const std::string& id, SkinType type) {
    auto s = std::make_shared<SkinSO>(id, id, type);
    s->sprite = Sprite::Create(id + ".png", 8, 8);
    return s;
}

// Two ball themes, a special red ball skin, three backgrounds (two tagged default) and a menu background.
struct Defs {
    // dNone and dBlast both have the colour None and differ in ball type, so a colour lookup for
    // None has two candidates; the first test expects dNone.
    std::shared_ptr<SkinBallSO> dRed = Entry("D_RED", BallColor::Red),
                                dNone = Entry("D_NONE", BallColor::None),
                                dBlast = Entry("D_COVER_BLAST", BallColor::None, BallType::Blast),
                                xRed = Entry("X_RED", BallColor::Red),
                                special = Entry("SPECIAL_RED", BallColor::Red);
    std::shared_ptr<ThemeSO> def = std::make_shared<ThemeSO>("THEME_BALL_DEFAULT", "Default", SkinType::BALL,
                                                             SkinList{dRed, dNone, dBlast});
    std::shared_ptr<ThemeSO> x =
        std::make_shared<ThemeSO>("THEME_BALL_X", "X", SkinType::BALL, SkinList{xRed});
    std::shared_ptr<SkinSO> bgA = Plain("BG_DEFAULT_A", SkinType::BACKGROUND),
                            bgB = Plain("BG_DEFAULT_B", SkinType::BACKGROUND),
                            bgPlain = Plain("BG_PLAIN", SkinType::BACKGROUND),
                            menu = Plain("MENU_DEFAULT", SkinType::MENUBACKGROUND);
    // Puts the special skin either ahead of everything or right behind the two themes: {special,
    // def, x, bgA...} or {def, x, special, bgA...}. The manager keeps its records in this order,
    // so the flag decides whether the special red comes before or after the themes.
    SkinList List(bool specialFirst) const {
        SkinList l{def, x, bgA, bgB, bgPlain, menu};
        l.insert(specialFirst ? l.begin() : l.begin() + 2, special);
        return l;
    }
};

class SkinDataControllerTest : public testing_support::EngineTest {
protected:
    // The definitions must be set before the step, in which the manager builds its records. The
    // listener is added after it, so equips counts what a test does and not what happens at start.
    SkinDataController& StartManager(bool specialFirst = false) {
        auto& m = CreateGameObject("Skins").AddComponent<SkinDataController>();
        m.SetSkinDatas(defs.List(specialFirst));
        Step(1);
        SkinEvent::OnNewSkinEquip().AddListener(nullptr, "count", [this] { ++equips; });
        return m;
    }
    // Loads the file into a fresh collection, so a check on the result proves what reached the
    // disk and not what the manager holds in memory.
    SkinDataCollection Saved() {
        SkinDataCollection c;
        SaveSystem::LoadData(GameConst::SKIN_FILE, c);
        return c;
    }
    // Keeps the record order, so comparing the result with a list checks the order as well as the
    // set of equipped ids.
    static std::vector<std::string> Equipped(const SkinDataCollection& c) {
        std::vector<std::string> ids;
        for (const SkinData& d : c.SkinDatas())
            if (d.IsEquipped()) ids.push_back(d.Id());
        return ids;
    }
    Defs defs;
    int equips = 0;
};

// The 11 records are the 7 listed definitions plus 4 theme members: three from the default theme
// and one from X.
TEST_F(SkinDataControllerTest, FirstStartEquipsTheDefaultsAndBuildsTheBallTheme) {
    SkinDataController& m = StartManager();
    const auto& records = m.SkinCollection().SkinDatas();
    // The listed definitions first, then the themes' members, which the backpack can sell alone.
    ASSERT_EQ(records.size(), 11u);
    const char* order[] = {"THEME_BALL_DEFAULT", "THEME_BALL_X", "SPECIAL_RED", "BG_DEFAULT_A",
                           "BG_DEFAULT_B",       "BG_PLAIN",     "MENU_DEFAULT", "D_RED",
                           "D_NONE",             "D_COVER_BLAST", "X_RED"};
    for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].Id(), order[i]);
    // BG_DEFAULT_B is missing although its id is tagged default too: one default per kind is
    // equipped, the first in the list. SPECIAL_RED starts equipped without such a tag.
    const std::vector<std::string> expected{"THEME_BALL_DEFAULT", "SPECIAL_RED", "BG_DEFAULT_A",
                                            "MENU_DEFAULT"};
    EXPECT_EQ(Equipped(m.SkinCollection()), expected);
    // At first start a record is unlocked exactly when it is equipped. D_RED therefore stays
    // locked, although the equipped default theme shows its sprite.
    for (const SkinData& d : records) EXPECT_EQ(d.IsUnlocked(), d.IsEquipped()) << d.Id();
    EXPECT_TRUE(std::filesystem::exists(dataDir() + "/skin.dat"));
    EXPECT_EQ(Equipped(Saved()), expected);

    // No equip event since start: the manager built the run-time themes itself.
    const ThemeSO* ball = m.GetCurrentThemeSkinSO(SkinType::BALL);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Id(), "EQUIPPED_BALL");
    EXPECT_EQ(ball->Name(), "Equipped BALL Skins");
    // SPECIAL_RED is equipped and red as well, but the default theme's record stands before it, so
    // the theme's red is used.
    EXPECT_EQ(ball->GetBallColorSprite(BallColor::Red), defs.dRed->Sprite());
    EXPECT_EQ(ball->GetBallColorSprite(std::string("none")), defs.dNone->Sprite());
    EXPECT_EQ(ball->GetBallTypeSprite(BallType::Blast), defs.dBlast->Sprite());
    // No equipped entry has the type Rock, so the lookup gives null and a caller must be ready for
    // that.
    EXPECT_EQ(ball->GetBallTypeSprite(BallType::Rock), nullptr);
    const ThemeSO* bg = m.GetCurrentThemeSkinSO(SkinType::BACKGROUND);
    ASSERT_NE(bg, nullptr);
    ASSERT_EQ(bg->Skins().size(), 1u);
    EXPECT_EQ(bg->Skins()[0]->Id(), "BG_DEFAULT_A");
    EXPECT_EQ(bg->GetBallColorSprite(BallColor::None), nullptr);  // only a ball theme answers
}

TEST_F(SkinDataControllerTest, EquipRebuildsTheThemeRaisesOnceAndIsSavedAtOnce) {
    SkinDataController& m = StartManager();
    // X is still locked here, as it was not equipped at start, and EquipSkin takes it all the
    // same. The default theme gives way to it, while the single skin SPECIAL_RED stays equipped
    // beside the new theme.
    m.SkinCollection().EquipSkin("THEME_BALL_X", SkinType::BALL);
    EXPECT_EQ(equips, 1);
    const std::vector<std::string> expected{"THEME_BALL_X", "SPECIAL_RED", "BG_DEFAULT_A", "MENU_DEFAULT"};
    EXPECT_EQ(Equipped(m.SkinCollection()), expected);
    EXPECT_EQ(m.GetCurrentThemeSkinSO(SkinType::BALL)->GetBallColorSprite(BallColor::Red),
              defs.xRed->Sprite());
    // No step runs between the equip and this read, so the save has to happen inside the call.
    EXPECT_EQ(Equipped(Saved()), expected);

    m.SkinCollection().EquipSkin("THEME_BALL_X", SkinType::BALL);  // again: same records, one more event
    EXPECT_EQ(equips, 2);
    EXPECT_EQ(Equipped(m.SkinCollection()), expected);
    // A call that matches no record raises no event: the count stays at 2 after a wrong type and
    // after an unknown id.
    m.SkinCollection().EquipSkin("THEME_BALL_X", SkinType::BACKGROUND);  // id and type must both match
    m.SkinCollection().EquipSkin("NO_SUCH", SkinType::BALL);
    EXPECT_EQ(equips, 2);
}

TEST_F(SkinDataControllerTest, UnlockLeavesTheRecordUnequippedAndIsSavedAtOnce) {
    SkinDataController& m = StartManager();
    // Unlocking also clears the equipped flag. BG_DEFAULT_A was equipped at start, so it ends up
    // unequipped in memory and in the file.
    m.SkinCollection().UnlockSkin("BG_DEFAULT_A");
    EXPECT_TRUE(logs.Contains("Unlock Skin: BG_DEFAULT_A"));
    EXPECT_FALSE(m.SkinCollection().GetSkinEquipStatus("BG_DEFAULT_A"));
    EXPECT_FALSE(Saved().GetSkinEquipStatus("BG_DEFAULT_A"));
    // No event: the run-time theme still holds it until the next equip.
    EXPECT_EQ(m.GetCurrentThemeSkinSO(SkinType::BACKGROUND)->Skins()[0]->Id(), "BG_DEFAULT_A");
    m.SkinCollection().UnlockSkin("BG_PLAIN");
    EXPECT_TRUE(Saved().GetSkinUnlockStatus("BG_PLAIN"));
    // An unknown id reads as locked.
    EXPECT_FALSE(m.SkinCollection().GetSkinUnlockStatus("NO_SUCH"));
}

TEST_F(SkinDataControllerTest, RestartEquipsTheDefaultBesideThePlayersTheme) {
    StartManager().SkinCollection().EquipSkin("THEME_BALL_X", SkinType::BALL);
    Restart();
    // Starts on the file the first run saved, so the player's theme is loaded and the default is
    // equipped in addition. Two ball themes are then equipped at once.
    SkinDataController& m = StartManager();
    EXPECT_EQ(Equipped(m.SkinCollection()),
              (std::vector<std::string>{"THEME_BALL_DEFAULT", "THEME_BALL_X", "SPECIAL_RED", "BG_DEFAULT_A",
                                        "MENU_DEFAULT"}));
    // The backpack's rows equip again in list order; the default, listed first, is the one that goes.
    m.SkinCollection().EquipSkin("THEME_BALL_DEFAULT", SkinType::BALL);
    // The later call decides: after the default and then X, X is the one ball theme left.
    m.SkinCollection().EquipSkin("THEME_BALL_X", SkinType::BALL);
    EXPECT_EQ(Equipped(m.SkinCollection()),
              (std::vector<std::string>{"THEME_BALL_X", "SPECIAL_RED", "BG_DEFAULT_A", "MENU_DEFAULT"}));
}

TEST_F(SkinDataControllerTest, AnEarlierSpecialRecordWinsItsColour) {
    for (bool specialFirst : {false, true}) {
        SCOPED_TRACE(specialFirst ? "special listed first" : "special listed after the themes");
        // Each round has to be a first start. The file is removed after Restart, so nothing
        // written up to that point can carry the first round's records into the second.
        Restart();
        std::filesystem::remove(dataDir() + "/skin.dat");
        SkinDataController& m = StartManager(specialFirst);
        m.SkinCollection().EquipSkin("THEME_BALL_X", SkinType::BALL);
        // The special skin is equipped in both rounds; its place among the records alone decides
        // whose red is shown.
        EXPECT_TRUE(m.SkinCollection().GetSkinEquipStatus("SPECIAL_RED"));
        EXPECT_EQ(m.GetCurrentThemeSkinSO(SkinType::BALL)->GetBallColorSprite(BallColor::Red),
                  specialFirst ? defs.special->Sprite() : defs.xRed->Sprite());
    }
}

TEST_F(SkinDataControllerTest, DamagedFileIsReplacedByTheDefaults) {
    // No manager has run yet, so the folder may not exist, and the stream would then fail to open
    // without a word.
    std::filesystem::create_directories(dataDir());
    { std::ofstream(dataDir() + "/skin.dat") << "not a record"; }
    SkinDataController& m = StartManager();
    EXPECT_EQ(m.SkinCollection().SkinDatas().size(), 11u);
    EXPECT_TRUE(m.SkinCollection().GetSkinEquipStatus("THEME_BALL_DEFAULT"));
    EXPECT_TRUE(Saved().GetSkinEquipStatus("THEME_BALL_DEFAULT"));
}

TEST(SkinCatalogue, AuthoredThemesDressEveryColourAndKindAndDefaultsComeFirst) {
    // There is no fixture here to collect the log, so the capture must exist before Load for its
    // errors to be seen.
    testing_support::LogCapture logs;
    const SkinCatalogue cat = SkinCatalogue::Load();
    ASSERT_FALSE(cat.skinDatas.empty());
    for (const auto& l : logs.lines()) EXPECT_NE(l.type, LogType::Error) << l.text;
    std::map<SkinType, std::string> firstOfKind;
    int ballThemes = 0, coinPriced = 0, gemPriced = 0;
    for (const auto& def : cat.skinDatas) {
        // emplace leaves an existing key alone, so the map keeps the first id met for each kind.
        firstOfKind.emplace(def->SkinType(), def->Id());
        coinPriced += def->GoldPrice() > 0;
        gemPriced += def->GemPrice() > 0;
        const auto* theme = dynamic_cast<const ThemeSO*>(def.get());
        // Single skins and themes of other kinds stop here, after their prices have been counted.
        if (!theme || theme->SkinType() != SkinType::BALL) continue;
        ++ballThemes;
        SCOPED_TRACE(theme->Id());
        EXPECT_FALSE(theme->VieName().empty());
        for (int c = 1; c < 9; ++c) EXPECT_TRUE(theme->GetBallColorSprite(static_cast<BallColor>(c))) << c;
        EXPECT_TRUE(theme->GetBallColorSprite(std::string("NONE")));
        for (int k = 1; k < 10; ++k) EXPECT_TRUE(theme->GetBallTypeSprite(static_cast<BallType>(k))) << k;
    }
    EXPECT_EQ(ballThemes, 3);
    EXPECT_GT(coinPriced, 0);
    EXPECT_GT(gemPriced, 0);
    // The first start equips the first default of a kind, so each kind in the catalogue must open
    // with one.
    for (const auto& [type, id] : firstOfKind) EXPECT_NE(id.find("DEFAULT"), std::string::npos) << id;
}

}  // namespace
}  // namespace hexfall
