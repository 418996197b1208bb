/*
 * Checks the level map page as a player would find it for a given stored current level: which
 * buttons open, which icons, stars and boss looks show, where the path items lie and how far the
 * page is scrolled. The fixture builds a page from generated levels, and a test then changes the
 * stored level or the layout fields and rebuilds the page through Revisit. Stored preferences and
 * star records are the input that the page reads while it builds, so they must be written before
 * Build or Revisit. The helpers look buttons up by level number, counted from 1, on each call, so
 * they keep working after a rebuild.
 */
#include "game/board/LevelList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/LevelData.h"
#include "game/board/SaveStarController.h"
#include "game/board/UILevel.h"
#include "game/frame/PlayerPrefsConst.h"
#include "scenes/LevelMapScene.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

// Numbers run from 1, so a level's name equals the number that the stored current level is
// compared with. MakeLevels(3) gives names 1, 2, 3 and ids lvl_1, lvl_2, lvl_3; a count of 0 gives
// an empty list.
std::vector<std::shared_ptr<LevelData>> MakeLevels(int count) {
    std::vector<std::shared_ptr<LevelData>> levels;
    for (int n = 1; n <= count; ++n) {
        auto level = std::make_shared<LevelData>();
        level->_levelName = std::to_string(n);
        level->_levelId = "lvl_" + std::to_string(n);
        levels.push_back(level);
    }
    return levels;
}

// An unset reference counts as hidden. Because activeInHierarchy also looks at the parents, an
// icon that is switched on under a switched-off holder is hidden too.
bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

class LevelMap : public testing_support::EngineTest {
  protected:
    // Builds the map page with `count` levels on a fresh canvas and lets the frame end.
    LevelList& Build(int count) {
        Canvas& canvas = scenes::MakeCanvas("Canvas");
        Image& fade = scenes::MakeImage("Fade", canvas.transform(), scenes::Box::Stretch(), "", Color{0, 0, 0, 0});
        list = &scenes::BuildLevelMap(canvas.transform(), &fade, MakeLevels(count));
        Step(1);
        return *list;
    }
    // Rebuilds the page as a new visit does: disabled, then enabled again.
    void Revisit() {
        // Layout fields set on the list after Build have no effect on the items already placed;
        // the rebuild started here is what the tests use to apply them.
        list->gameObject().SetActive(false);
        list->gameObject().SetActive(true);
        Step(1);
    }
    // The level buttons in play order.
    std::vector<UILevel*> Buttons() const {
        // Children without a UILevel are skipped, so a position in the result counts levels alone:
        // index 0 is level 1, whatever else shares the container.
        std::vector<UILevel*> out;
        for (Transform* child : list->levelContainer->children())
            if (auto* level = child->gameObject().GetComponent<UILevel>()) out.push_back(level);
        return out;
    }
    // Numbers start at 1. With 0, the cast turns -1 into the largest size_t and at() throws
    // std::out_of_range, just as it does for a number past the last button.
    UILevel& Level(int number) const { return *Buttons().at(static_cast<size_t>(number - 1)); }
    bool Open(int number) const { return Level(number).button->interactable(); }
    bool Current(int number) const { return Shown(Level(number).vfx); }

    LevelList* list = nullptr;
};

TEST_F(LevelMap, MissingOrDamagedCurrentLevelIsStoredAsOneAndOnlyLevelOneOpens) {
    struct Case { const char* what; int stored; bool present; };
    // Three starting states must lead to the same map. For the missing case the stored value is
    // not used, since present is false and nothing is written.
    for (Case c : {Case{"missing", 0, false}, Case{"zero", 0, true}, Case{"negative", -3, true}}) {
        SCOPED_TRACE(c.what);
        // The page writes 1 to the preference in each pass, so without this wipe a later case
        // could start from a repaired value.
        PlayerPrefs::DeleteAll();
        if (c.present) PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LEVEL, c.stored);
        Build(5);
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::CURRENT_LEVEL), 1);
        ASSERT_EQ(Buttons().size(), 5u);
        EXPECT_TRUE(Open(1));
        EXPECT_TRUE(Current(1));
        EXPECT_TRUE(Shown(Level(1).unlockIcon));
        for (int n = 2; n <= 5; ++n) {
            EXPECT_FALSE(Open(n)) << n;
            EXPECT_FALSE(Current(n)) << n;
            EXPECT_FALSE(Shown(Level(n).unlockIcon)) << n;
            EXPECT_FALSE(Shown(Level(n).starHolder)) << n;
        }
        // level1Pos refers to the button itself, so comparing addresses proves that it was set
        // from this build and not from the page of an earlier case.
        EXPECT_EQ(list->level1Pos.get(), &Level(1));
        // Destroying the root takes the whole tree above the page with it, and the step runs a
        // frame before the next case builds its own canvas.
        Destroy(list->gameObject().transform().root().gameObject());
        Step(1);
    }
}

TEST_F(LevelMap, LevelsUpToCurrentAreOpenWithTheirStoredStars) {
    PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LEVEL, 5);
    // The records are saved before Build because the buttons take their stars from storage while
    // the page is made.
    SaveStarController keeper;
    keeper.SaveStarData("lvl_2", 0.7f);   // two stars
    keeper.SaveStarData("lvl_3", 0.99f);  // three
    Build(12);
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Open(n), n <= 5);
        EXPECT_EQ(Shown(Level(n).starHolder), n <= 5 && n != 10);
        // Open covers the range 1 to 5, but the effect that marks the current level belongs to
        // level 5 alone.
        EXPECT_EQ(Current(n), n == 5);
        EXPECT_EQ(Level(n).gameObject().name(), std::to_string(n));
        EXPECT_EQ(Level(n)._levelLabel->text(), std::to_string(n));
    }
    // A star counts when it is flagged as rewarded and its own object is switched on, so a flag
    // without a picture, or the reverse, lowers the count. The bool adds 0 or 1. activeSelf
    // ignores the parents, so a hidden holder would not change the result.
    auto earned = [&](int n) {
        int count = 0;
        for (auto& star : Level(n).stars) count += star->IsRewarded() && star->star->gameObject().activeSelf();
        return count;
    };
    // Level 1 is open but has no record, which must read as zero stars and not as an error.
    EXPECT_EQ(earned(1), 0);
    EXPECT_EQ(earned(2), 2);
    EXPECT_EQ(earned(3), 3);
    EXPECT_EQ(list->currentLevelTransform.get(), &RectTransform::Of(Level(5).gameObject()));
    // After building, the holder keeps the last button's level until one is pressed.
    ASSERT_NE(LevelDataHolder::LevelData(), nullptr);
    EXPECT_EQ(LevelDataHolder::LevelData()->LevelId(), "lvl_12");
}

TEST_F(LevelMap, EveryTenthLevelLooksLikeABossAndShowsBeatenOnceBelowCurrent) {
    // These values lie just below, at and just above the first boss level, so both edges are
    // covered: level 10 opens at 10, but its beaten icon waits for 11.
    for (int current : {9, 10, 11}) {
        SCOPED_TRACE(current);
        PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LEVEL, current);
        // list is null in the first pass alone. Later passes rebuild the same page, which also
        // proves that looks left by the previous current level are replaced.
        if (!list) Build(21); else Revisit();
        for (int n : {10, 20}) {
            EXPECT_TRUE(Shown(Level(n).bossLevel)) << n;
            EXPECT_FALSE(Shown(Level(n).normalLevel)) << n;
            EXPECT_FALSE(Shown(Level(n).starHolder)) << n;
        }
        EXPECT_FALSE(Shown(Level(9).bossLevel));
        EXPECT_TRUE(Shown(Level(9).normalLevel));
        EXPECT_EQ(Shown(Level(10).unlockIconBoss), current >= 11);
        EXPECT_FALSE(Shown(Level(20).unlockIconBoss));
        EXPECT_EQ(Open(10), current >= 10);
        EXPECT_EQ(Current(10), current == 10);
        // The Gacha object follows the same limit as opening level 10: hidden at 9, shown at 10
        // and 11.
        EXPECT_EQ(Shown(list->Gacha), current >= 10);
    }
}

TEST_F(LevelMap, LevelTenDialogueShowsOnceInTheAppsLife) {
    PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LEVEL, 10);
    Build(12);
    EXPECT_TRUE(Shown(list->DialogueBox));
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::DIALOGUE_SHOWN), 1);
    EXPECT_TRUE(logs.Contains("LevelList: level-10 introduction dialogue shown"));

    // Hidden by hand, so the box can be visible after the rebuild only if the page switched it on
    // a second time.
    list->DialogueBox->SetActive(false);
    Revisit();
    EXPECT_FALSE(Shown(list->DialogueBox));
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::DIALOGUE_SHOWN), 1);  // saved at once
}

TEST_F(LevelMap, PathOfThreeLevelsAndTwoRocksPerSpaceIsNineDampedItems) {
    Build(3);
    list->waveAmplitude = 50;
    list->waveFrequency = 0.5f;
    list->verticalSpacing = 100;
    list->rocksPerSpace = 2;
    Revisit();
    // Each level is followed by its rocks, the last one included: 3 * (1 + 2) = 9 items. At a
    // spacing of 100 they make a page 900 high, with levels at items 0, 3 and 6.
    ASSERT_EQ(list->uiObjects.size(), 9u);
    EXPECT_FLOAT_EQ(list->levelArea->sizeDelta.y, 900.f);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        RectTransform& rt = RectTransform::Of(*list->uiObjects[static_cast<size_t>(k)]);
        EXPECT_FLOAT_EQ(rt.anchoredPosition.y, 100.f * k);
        EXPECT_EQ(rt.pivot, (Vector2{0.5f, 0}));
        EXPECT_EQ(rt.gameObject().GetComponent<UILevel>() != nullptr, k % 3 == 0);
    }
    // Item k starts from 50 * sin(0.5 * k). Item 0 has a sine of 0, so its mean with item 1 is 50
    // * sin(0.5) / 2, about 11.99.
    auto x = [&](int k) { return RectTransform::Of(*list->uiObjects[static_cast<size_t>(k)]).anchoredPosition.x; };
    // Golden values of the damped wave: half strength at the ends, each item the mean with the next.
    EXPECT_NEAR(x(0), 50 * std::sin(0.5) / 2, 1e-4);            // e(0) = 0.5 damps only item 0
    // Items 6 and 7 are both undamped, so this is the plain mean of their waves, about -5.24.
    EXPECT_NEAR(x(6), (50 * std::sin(3.0) + 50 * std::sin(3.5)) / 2, 1e-4);
    // Item 8 has no next item to be averaged with, so the end damping of one half is all that acts
    // on it: about -18.92.
    EXPECT_NEAR(x(8), 50 * std::sin(4.0) * 0.5, 1e-4);          // the last item is not averaged
}

// With two rocks per space, level n sits at (n - 1) * 300, so level 5 is at 1200 and level 30 at
// 8700 on a page of 30 * 3 * 100 = 9000. The offset is minus the level's height less a third of
// the view, held between 0 and -(9000 - h). For a view 1500 high, level 5 gives -(1200 - 500) =
// -700, while level 30 would give -8200 and stops at -7500.
TEST_F(LevelMap, ScrollPutsCurrentLevelAThirdUpTheView) {
    Build(30);
    list->verticalSpacing = 100;
    list->rocksPerSpace = 2;
    const RectTransform& view = RectTransform::Of(list->levelArea->transform().parent()->gameObject());
    const float h = view.size().y;
    ASSERT_GT(h, 0.f);
    ASSERT_LT(h, 8000.f);
    const float a = 9000;
    struct Case { int stored; float offset; int current; };
    // Level 1 would need a positive offset, so it is held at 0. A stored 40 lies past the last
    // level: the map then treats level 30 as current and scrolls as it does for 30.
    for (Case c : {Case{1, 0.f, 1}, Case{5, -(1200 - h / 3), 5}, Case{30, -(a - h), 30},
                   Case{40, -(a - h), 30}}) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LEVEL, c.stored);
        Revisit();
        EXPECT_FLOAT_EQ(list->levelArea->sizeDelta.y, a);
        EXPECT_NEAR(list->levelArea->anchoredPosition.y, c.offset, 1e-2);
        for (int n = 1; n <= 30; ++n) ASSERT_EQ(Current(n), n == c.current) << n;
        EXPECT_EQ(Open(30), c.stored >= 30);
    }
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::CURRENT_LEVEL), 40);  // the stored level is left alone
}

TEST_F(LevelMap, MapShorterThanItsViewStaysAtTheBottom) {
    PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LEVEL, 2);
    Build(2);
    list->verticalSpacing = 300;
    list->rocksPerSpace = 0;
    Revisit();  // the second level sits at 300, above a third of the view, on a page of 600
    const RectTransform& view = RectTransform::Of(list->levelArea->transform().parent()->gameObject());
    // The page is 2 * 300 = 600 high, so a view above 900 leaves no distance to scroll and the
    // offset has to stay at 0.
    ASSERT_GT(view.size().y, 900.f);
    EXPECT_FLOAT_EQ(list->levelArea->anchoredPosition.y, 0.f);
}

// The single item is both first and last on the path. Its wave is sin(0) = 0 and there is no
// neighbour to average with, so it lands exactly on the origin.
TEST_F(LevelMap, OneLevelMapSitsAtTheStartOfThePath) {
    Build(1);
    list->rocksPerSpace = 0;
    Revisit();
    ASSERT_EQ(list->uiObjects.size(), 1u);
    const Vector2 p = RectTransform::Of(*list->uiObjects[0]).anchoredPosition;
    EXPECT_FLOAT_EQ(p.x, 0.f);
    EXPECT_FLOAT_EQ(p.y, 0.f);
    EXPECT_TRUE(Current(1));
}

TEST_F(LevelMap, EmptyListBuildsNothingAndKeepsOldChildren) {
    Build(3);
    const size_t before = list->levelContainer->children().size();
    list->_levels.clear();
    // Called directly, without disabling the page, so the early exit for an empty list is tested
    // on its own. The step that follows gives any removal a frame to show up in the child count.
    list->CreateLevelButtons();
    Step(1);
    EXPECT_EQ(list->levelContainer->children().size(), before);
}

}  // namespace
}  // namespace hexfall
