/*
 * Claims rewards in scenes from RewardSceneTest and checks what each kind grants: skins unlock at
 * once, while coins, gems and boosters go through VFXRewardController, or straight to their stores
 * when the scene has none. The last three tests build no scene; they read levels and reward files
 * and check that a bad entry is logged and costs only itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "RewardTestScene.h"
#include "engine/store/PlayerPrefs.h"
#include "game/board/LevelData.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/rewards/SkinDataController.h"

namespace hexfall {
namespace {

using ClaimTest = RewardSceneTest;

// Returns null after recording a failure, because an ASSERT macro cannot be used in a function
// that returns a value; callers assert on the result before they use it.
std::shared_ptr<const RewardSO> Authored(const std::string& id) {
    auto reward = RewardCatalogue::Shared().Find(id);
    EXPECT_NE(reward, nullptr) << id;
    return reward;
}

TEST_F(ClaimTest, ThemeAndBackgroundRewardsUnlockTheirSkinWithoutPopup) {
    LoadRewardScene("Reward", {});
    SkinDataController* skins = SkinDataController::Instance();
    Step(1, kDt);
    struct Case {
        const char* reward;
        const char* skin;
    };
    for (const Case& c :
         {Case{"REWARD_THEME_CANDY", "THEME_BALL_CANDY"}, Case{"REWARD_BG_LAIR", "BG_LAIR"}}) {
        SCOPED_TRACE(c.reward);
        auto reward = Authored(c.reward);
        ASSERT_TRUE(reward);
        // Checked before the claim as well, so that the unlock can only come from ClaimReward.
        EXPECT_FALSE(skins->SkinCollection().GetSkinUnlockStatus(c.skin));
        reward->ClaimReward();
        EXPECT_TRUE(skins->SkinCollection().GetSkinUnlockStatus(c.skin));
        EXPECT_FALSE(popUp->activeSelf());
        EXPECT_EQ(vfx().PendingIcons(), 0);
    }
}

TEST_F(ClaimTest, EmptyAndOutOfRangeRewardsGrantNothing) {
    LoadRewardScene("Reward", {});
    // Covers a zero amount, a negative one, and theme and background rewards that name no skin.
    for (RewardSO r : {Reward(RewardType::Gem, 0), Reward(RewardType::Coin, -5), Reward(RewardType::Theme, 0),
                       Reward(RewardType::Background, 0), Reward(RewardType::Helper, 0, BallType::Bomb)}) {
        SCOPED_TRACE(static_cast<int>(r.rewardType));
        r.ClaimReward();
        EXPECT_FALSE(popUp->activeSelf());
    }
    // A booster reward of a kind that is no booster only asks for the popup to be hidden.
    popUp->SetActive(true);
    Reward(RewardType::Helper, 4, BallType::Blast).ClaimReward();
    // Passes the hide at 4.5 s and also the time at which fly-in icons would have landed, so the
    // zero balances below rule out a late credit from the claims above.
    StepSeconds(4.6f);
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Gems(), 0);
    for (const char* key : {PlayerPrefsConst::BOMB_HELPER, PlayerPrefsConst::FIREWORK_HELPER,
                            PlayerPrefsConst::RAINBOW_HELPER, PlayerPrefsConst::ZICZAC_HELPER})
        EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << key;
}

TEST_F(ClaimTest, ClaimWithoutControllerCreditsAtOnceAndLogs) {
    // The inner {} is an empty optional, not an empty list, so the scene still has its icon pool
    // and lacks only the controller.
    LoadRewardScene("NoVFX", {false, {}});
    ASSERT_EQ(VFXRewardController::Instance(), nullptr);
    Reward(RewardType::Coin, 30).ClaimReward();
    Reward(RewardType::Gem, 7).ClaimReward();
    Reward(RewardType::Helper, 2, BallType::Ziczac).ClaimReward();
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Gems(), 7);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::ZICZAC_HELPER), 2);
    EXPECT_TRUE(logs.Contains("No VFXRewardController in this scene: credited 30 Coin at once"));
    EXPECT_TRUE(logs.Contains("credited 2 ZicZac at once"));
    // Long enough for a whole fly-in; a second, delayed credit would show as more than 30 coins.
    StepSeconds(5);
    EXPECT_EQ(Coins(), 30);
}

TEST_F(ClaimTest, EveryLevelResolvesItsRewardsAndBossLevelsGrantNone) {
    // Collects the reward types met across all 30 levels, so that the count at the end proves each
    // of the five kinds was checked at least once.
    std::set<std::string> kinds;
    for (int n = 1; n <= 30; ++n) {
        SCOPED_TRACE(n);
        auto level = LevelData::LoadLevel(n);
        ASSERT_TRUE(level);
        if (level->IsBossLevel()) {
            EXPECT_TRUE(level->LevelReward().empty());
            continue;
        }
        ASSERT_FALSE(level->LevelReward().empty());
        // Every level that is not a boss level lists its coin reward first.
        EXPECT_EQ(level->LevelReward().front()->RewardType(), RewardType::Coin);
        for (const auto& r : level->LevelReward()) {
            kinds.insert(std::to_string(static_cast<int>(r->RewardType())));
            // Skin rewards carry a resolved skin instead of an amount, so each type is checked for
            // the part it grants.
            if (r->RewardType() == RewardType::Theme) {
                EXPECT_TRUE(r->RewardTheme());
            } else if (r->RewardType() == RewardType::Background) {
                EXPECT_TRUE(r->RewardBackground());
            } else {
                EXPECT_GT(r->RewardAmount(), 0);
            }
        }
    }
    EXPECT_EQ(kinds.size(), 5u);  // coins, gems, themes, backgrounds and boosters all appear
    EXPECT_FALSE(logs.Contains("unknown reward"));
    EXPECT_FALSE(logs.Contains("Reward data"));
}

TEST_F(ClaimTest, UnknownRewardIdIsSkippedWithALogLine) {
    auto level = LevelData::LoadLevel(3);
    ASSERT_TRUE(level);
    ordered_json j = {{"_pathToLevelFile", "levels"}, {"_levelFile", "3"},
                      {"_levelId", "lvl_0003"},       {"_levelName", "3"},
                      {"_levelMaxScore", 100},        {"levelRewards", {"REWARD_COIN_30", "NOPE"}}};
    // The unknown id is dropped from the list rather than kept as a null entry, so of the two ids
    // only the first remains.
    const LevelData d = LevelData::FromJson(j.dump());
    ASSERT_EQ(d.LevelReward().size(), 1u);
    EXPECT_EQ(d.LevelReward()[0]->Id(), "REWARD_COIN_30");
    EXPECT_TRUE(logs.Contains("Level lvl_0003: unknown reward NOPE skipped"));
}

TEST_F(ClaimTest, BrokenRewardFileIsLoggedAndTheRestStillLoads) {
    const std::string dir = dataDir() + "/rewards";
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so both files are fully
    // written before Load reads the folder.
    std::ofstream(dir + "/Good.json") << R"([{"id":"A","rewardType":"Gem","rewardAmount":3},
        {"id":"B","rewardType":"Theme","rewardTheme":"NO_SUCH_THEME"}])";
    std::ofstream(dir + "/Broken.json") << "{ not json";
    const RewardCatalogue cat = RewardCatalogue::Load(dir);
    ASSERT_TRUE(cat.Find("A"));
    EXPECT_EQ(cat.Find("A")->RewardType(), RewardType::Gem);
    EXPECT_EQ(cat.Find("A")->RewardAmount(), 3);
    // An unknown skin name does not drop the reward: B can still be found, but its theme is null.
    ASSERT_TRUE(cat.Find("B"));
    EXPECT_FALSE(cat.Find("B")->RewardTheme());
    EXPECT_TRUE(logs.Contains("Broken.json is unreadable"));
    EXPECT_TRUE(logs.Contains("names unknown skin NO_SUCH_THEME"));
}

}  // namespace
}  // namespace hexfall
