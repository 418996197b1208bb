/*
 * Checks how achievement records unlock milestones, pay rewards and survive a save. The first
 * group works on single records built from a definition; the second starts an owner that merges
 * the saved file with the definitions, passes board events to the records and writes the result
 * back. Setting a value can unlock several milestones at once, while adding unlocks at most one.
 * Claims move along a reward index of their own, so a milestone can be unlocked and still unpaid.
 * Wallet totals show what was paid.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "RewardsFixture.h"
#include "engine/core/Resources.h"
#include "game/frame/AchievementEvent.h"
#include "game/frame/GameConst.h"
#include "game/rewards/Achievement.h"
#include "game/rewards/AchievementDataController.h"

namespace hexfall {
namespace {

// Goals 10, 50, 100 paying 1, 2 and 4 coins, so the wallet tells which milestones were paid.
std::shared_ptr<AchievementSO> Definition(std::int32_t id,
                                          AchievementType type = AchievementType::DestroyBall) {
    auto so = std::make_shared<AchievementSO>();
    so->id = id;
    so->description = "Destroy balls " + std::to_string(id);
    so->VIDescription = "Phá hủy bóng " + std::to_string(id);
    so->type = type;
    const int goals[] = {10, 50, 100};
    // No two sets of these amounts have the same sum: a wallet of 3 means the first two milestones
    // were paid, and 7 means the three together.
    const int pay[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        AchievementMilestone m;
        m.goal = goals[i];
        auto reward = std::make_shared<RewardSO>();
        reward->rewardType = RewardType::Coin;
        reward->rewardAmount = pay[i];
        m.reward = reward;
        so->milestones.push_back(m);
    }
    return so;
}

std::vector<bool> Unlocked(const Achievement& a) {
    std::vector<bool> flags;
    for (const auto& m : a.milestones) flags.push_back(m.IsUnlocked());
    return flags;
}

using AchievementRecordTest = RewardsTest;

TEST_F(AchievementRecordTest, SetUnlocksEveryGoalTheValueReaches) {
    struct Case {
        int value;
        std::vector<bool> unlocked;
        int progress, currentMilestone;
        bool completed;
    };
    // While the record is open, currentMilestone is the index of the next goal, so 50 gives 2. At
    // 120 the progress is cut to the last goal and the index stays at 2 instead of running past
    // the end.
    for (const Case& c :
         {Case{9, {false, false, false}, 9, 0, false}, Case{10, {true, false, false}, 10, 1, false},
          Case{50, {true, true, false}, 50, 2, false}, Case{120, {true, true, true}, 100, 2, true}}) {
        SCOPED_TRACE(c.value);
        Achievement a(*Definition(1));
        a.ChangeData(c.value);
        EXPECT_EQ(Unlocked(a), c.unlocked);
        EXPECT_EQ(a.progress, c.progress);
        EXPECT_EQ(a.currentMilestone, c.currentMilestone);
        EXPECT_EQ(a.isCompleted, c.completed);
        // Nothing has been claimed yet, so the reward index is 0 and the first goal alone decides
        // whether a claim is possible.
        EXPECT_EQ(a.CanClaimReward(), c.value >= 10);
    }
    // Completed: a later set is ignored, and the cap stays the last goal.
    Achievement a(*Definition(1));
    a.ChangeData(120);
    a.ChangeData(3);
    EXPECT_EQ(a.progress, 100);
    EXPECT_EQ(a.AchievementCap(), 100);
}

TEST_F(AchievementRecordTest, AddUnlocksAtMostOneMilestone) {
    Achievement a(*Definition(1));
    // 60 is past both 10 and 50, but one add unlocks one milestone. The second stays locked and
    // the cap becomes 50, so progress may stand above the cap for a while.
    a.AddProgress(60);
    EXPECT_EQ(Unlocked(a), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(a.progress, 60);
    EXPECT_EQ(a.AchievementCap(), 50);
    EXPECT_TRUE(logs.Contains("Add progress 60 for Destroy balls 1"));
    EXPECT_TRUE(logs.Contains("Unlock Achievement 1 Destroy balls 1"));
    // The smallest further add is enough to unlock the second milestone, because progress was
    // already past its goal.
    a.AddProgress(1);
    EXPECT_EQ(Unlocked(a), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(a.progress, 61);
    // 61 + 500 is far over the last goal, so the third milestone unlocks, the record completes and
    // progress is cut to 100.
    a.AddProgress(500);
    EXPECT_TRUE(a.isCompleted);
    EXPECT_EQ(a.progress, 100);
    EXPECT_EQ(a.currentMilestone, 2);
    // Cleared so that the messages of the earlier adds cannot hide whether the add on a completed
    // record logs anything.
    logs.Clear();
    a.AddProgress(5);
    EXPECT_EQ(a.progress, 100);
    EXPECT_FALSE(logs.Contains("Add progress"));
}

TEST_F(AchievementRecordTest, RewardsAreClaimedInMilestoneOrderOncePerMilestone) {
    Achievement a(*Definition(7));
    // One set to 50 unlocks two milestones. The two claims below then pay 1 and 2 coins in that
    // order, one milestone per call.
    a.ChangeData(50);
    a.ClaimAchievementReward();
    EXPECT_EQ(Wallet(), 1);
    a.ClaimAchievementReward();
    EXPECT_EQ(Wallet(), 3);
    EXPECT_EQ(a.currentRewardIndex, 2);
    EXPECT_FALSE(a.CanClaimReward());
    // The third milestone is still locked: the claim only logs.
    logs.Clear();
    a.ClaimAchievementReward();
    EXPECT_EQ(Wallet(), 3);
    EXPECT_TRUE(logs.Contains("Current Milestone Reward is not unlocked"));
    // 50 + 50 reaches the last goal and unlocks the third milestone, so the claim that failed
    // above now pays 4 and brings the wallet to 7.
    a.AddProgress(50);
    a.ClaimAchievementReward();
    EXPECT_EQ(Wallet(), 7);
    EXPECT_EQ(a.currentRewardIndex, 2);
    EXPECT_FALSE(a.CanClaimReward());
    // The index stays on the last milestone; claiming it again pays nothing.
    a.ClaimAchievementReward();
    EXPECT_EQ(Wallet(), 7);
}

TEST_F(AchievementRecordTest, ClaimIsLiveOnlyWhenTheMilestoneIsUnlockedAndUnclaimed) {
    Achievement a(*Definition(1));
    EXPECT_FALSE(a.CanClaimReward());
    a.AddProgress(60);  // progress already past the second goal, which stays locked until the next add
    EXPECT_TRUE(a.CanClaimReward());
    a.ClaimAchievementReward();
    EXPECT_EQ(a.currentRewardIndex, 1);
    EXPECT_FALSE(a.milestones[1].IsUnlocked());
    // The reward index has moved to the second milestone, and its own unlock flag decides, not the
    // progress of 60 that is already past its goal of 50.
    EXPECT_FALSE(a.CanClaimReward());
    a.AddProgress(1);
    EXPECT_TRUE(a.CanClaimReward());
}

TEST_F(AchievementRecordTest, SavedIndicesOutsideTheMilestonesAreClamped) {
    Achievement a(*Definition(1));
    AchievementDTO dto(1);
    // One index is too high and the other too low, so both ends are tested: 7 becomes 2, the last
    // of three milestones, and -2 becomes 0.
    dto.currentMilestone = 7;
    dto.currentRewardIndex = -2;
    a.GetData(dto);
    EXPECT_EQ(a.currentMilestone, 2);
    EXPECT_EQ(a.currentRewardIndex, 0);
    EXPECT_TRUE(logs.Contains("Achievement 1: saved milestone index out of range, clamped"));
}

// Both sides of each limit are tried: 0 and 1, 3 and 4. A refused definition comes back as null
// with a message naming its file, id and milestone count; an accepted one must not log that
// message.
TEST_F(AchievementRecordTest, DefinitionsNeedOneToThreeMilestones) {
    struct Case {
        int milestones;
        bool accepted;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.milestones);
        nlohmann::json j{{"id", 9}, {"type", "DropBall"}, {"milestones", nlohmann::json::array()}};
        for (int i = 0; i < c.milestones; ++i) j["milestones"].push_back({{"goal", 10 * (i + 1)}});
        logs.Clear();
        auto so = ReadAchievementSO(j, "test.json");
        EXPECT_EQ(so != nullptr, c.accepted);
        EXPECT_EQ(
            logs.Contains("test.json achievement 9 has " + std::to_string(c.milestones) + " milestones"),
            !c.accepted);
    }
}

class AchievementOwnerTest : public RewardsTest {
protected:
    // The definitions are handed over while the object is inactive, because activating it starts
    // the owner and the saved file is merged into whatever definitions it has by then.
    AchievementDataController& StartOwner(std::vector<std::shared_ptr<const AchievementSO>> defs) {
        GameObject& go = CreateGameObject("Achievements");
        go.SetActive(false);
        auto& owner = go.AddComponent<AchievementDataController>();
        owner.SetAchievementSos(std::move(defs));
        go.SetActive(true);
        return owner;
    }
};

TEST_F(AchievementOwnerTest, MergesTheSavedFileIntoNewDefinitions) {
    // Saved by an older build: achievement 2 half done (two milestone entries only) and 99, since removed.
    WriteSaved(GameConst::ACHIEVEMENT_FILE,
               R"({"data":[{"id":2,"milestoneDTOs":[{"isClaimed":true,"isUnlocked":true},)"
               R"({"isClaimed":false,"isUnlocked":true}],"progress":60,"currentMilestone":2,)"
               R"("currentRewardIndex":1,"isCompleted":false},)"
               R"({"id":99,"milestoneDTOs":[],"progress":5,"currentMilestone":0,"currentRewardIndex":0,)"
               R"("isCompleted":false}]})");
    AchievementDataController& owner = StartOwner({Definition(1), Definition(2)});

    const Achievement* two = owner.GetAchievement(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->progress, 60);
    EXPECT_EQ(two->currentRewardIndex, 1);
    EXPECT_TRUE(two->milestones[0].IsClaimed());
    EXPECT_TRUE(two->milestones[1].IsUnlocked());
    // The entry missing from the file is filled in as locked and unclaimed.
    EXPECT_FALSE(two->milestones[2].IsUnlocked());
    EXPECT_EQ(owner.GetAchievement(1)->progress, 0);
    // The saved 99 gets no record because no definition asks for it, yet its data is kept in the
    // file, as the text below shows.
    ASSERT_EQ(owner.AchievementData().size(), 2u);
    EXPECT_EQ(owner.AchievementData()[0].id, 1);  // records keep definition order

    const std::string clear = R"({"isClaimed":false,"isUnlocked":false})";
    // The file keeps its own order: the saved entries 2 and 99 first, then the new 1 at the end,
    // while the records follow the definitions. Short milestone lists are written back with three
    // entries. The comparison is by exact text, so a change in field order fails too.
    EXPECT_EQ(SavedText(GameConst::ACHIEVEMENT_FILE),
              R"({"data":[{"id":2,"milestoneDTOs":[{"isClaimed":true,"isUnlocked":true},)"
              R"({"isClaimed":false,"isUnlocked":true},)" +
                  clear +
                  R"(],"progress":60,"currentMilestone":2,"currentRewardIndex":1,"isCompleted":false},)"
                  R"({"id":99,"milestoneDTOs":[)" +
                  clear + "," + clear + "," + clear +
                  R"(],"progress":5,"currentMilestone":0,"currentRewardIndex":0,"isCompleted":false},)"
                  R"({"id":1,"milestoneDTOs":[)" +
                  clear + "," + clear + "," + clear +
                  R"(],"progress":0,"currentMilestone":0,"currentRewardIndex":0,"isCompleted":false}]})");
}

TEST_F(AchievementOwnerTest, BoardEventsReachEveryRecordOfTheirKindAndAreSaved) {
    // Records 1 and 3 share a kind, so one event has to reach both. Record 4 is of a kind that no
    // event here names and must stay at 0.
    AchievementDataController& owner =
        StartOwner({Definition(1), Definition(2, AchievementType::PassLevel), Definition(3),
                    Definition(4, AchievementType::FullStarLevel)});
    AchievementEvent::OnUpdateAchievement().Invoke(AchievementType::DestroyBall, 12);
    // This event sets the value instead of adding to it, so 55 unlocks the first two milestones of
    // record 2 at once and leaves two rewards to claim.
    AchievementEvent::OnChangeAchievementData().Invoke(AchievementType::PassLevel, 55);
    AchievementEvent::OnUpdateAchievement().Invoke(AchievementType::Combo, 40);  // no definition: nothing
    EXPECT_EQ(owner.GetAchievement(1)->progress, 12);
    EXPECT_EQ(owner.GetAchievement(3)->progress, 12);
    EXPECT_EQ(owner.GetAchievement(2)->progress, 55);
    EXPECT_EQ(owner.GetAchievement(4)->progress, 0);

    AchievementEvent::OnClaimAchievementReward().Invoke(2);
    AchievementEvent::OnClaimAchievementReward().Invoke(2);
    AchievementEvent::OnClaimAchievementReward().Invoke(42);  // no such id
    // The two claims pay 1 and 2 coins; the unknown id adds nothing.
    EXPECT_EQ(Wallet(), 3);

    // Everything is in the file: a restarted owner sees the same state.
    Restart();
    BankSystem::Instance();
    AchievementDataController& again =
        StartOwner({Definition(1), Definition(2, AchievementType::PassLevel), Definition(3),
                    Definition(4, AchievementType::FullStarLevel)});
    EXPECT_EQ(again.GetAchievement(3)->progress, 12);
    // Both claims were saved: the index stands at 2, so a restart cannot offer the first two
    // rewards again.
    EXPECT_EQ(again.GetAchievement(2)->currentRewardIndex, 2);
    EXPECT_TRUE(again.GetAchievement(2)->milestones[1].IsClaimed());
}

TEST_F(AchievementOwnerTest, AuthoredAchievementsCoverEveryReportedKind) {
    const auto defs = LoadAchievementSOs();
    std::set<AchievementType> kinds;
    for (const auto& so : defs) {
        SCOPED_TRACE(so->id);
        kinds.insert(so->type);
        EXPECT_FALSE(so->description.empty());
        EXPECT_FALSE(so->VIDescription.empty());
        EXPECT_NE(so->achivementSprite, nullptr);
        // Both start at 0, so the first goal and the first coin reward must be positive, and each
        // later one must be larger than the one before. Rewards of other types are left out of the
        // amount comparison, since their amounts are not coins.
        int goal = 0, amount = 0;
        for (const auto& m : so->milestones) {
            EXPECT_GT(m.goal, goal);
            // The test stops here on a missing reward because the lines below read through the
            // pointer.
            ASSERT_NE(m.reward, nullptr);
            EXPECT_NE(m.RewardSprite(), nullptr);
            if (m.reward->rewardType == RewardType::Coin) {
                EXPECT_GT(m.RewardAmount(), amount);
                amount = m.RewardAmount();
            }
            goal = m.goal;
        }
    }
    // The sets must be equal, so a kind without an achievement fails, and so does an achievement
    // of a kind not listed here.
    EXPECT_EQ(kinds, (std::set<AchievementType>{AchievementType::PassLevel, AchievementType::DestroyBall,
                                                AchievementType::DropBall, AchievementType::ConsecutiveHit,
                                                AchievementType::FullStarLevel}));
    EXPECT_FALSE(logs.Contains("unknown reward"));
}

}  // namespace
}  // namespace hexfall
