/*
 * These tests cover the daily missions, their bonus and the menu page that lists them. Gameplay
 * reports arrive through OnUpdateMissionData, the controller adds them to the missions of that
 * type and saves, and claims pay into the wallet. The bonus opens once every mission is completed,
 * and a new day resets progress and claims. The page fixture starts the controller first and
 * builds the page on top of it; later changes are made visible by sending the tab event.
 */
#include <gtest/gtest.h>

#include <set>

#include "RewardsFixture.h"
#include "game/frame/DailyMissionEvent.h"
#include "game/frame/GameConst.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/UIEvent.h"
#include "game/rewards/DailyMissionDataController.h"
#include "game/rewards/DailyMissionUI.h"
#include "scenes/MenuPages.h"

namespace hexfall {
namespace {

// Both descriptions contain the id and differ in wording, so a row's text tells which mission and
// which language it shows.
std::shared_ptr<DailyMissionDataSO> Mission(std::int32_t id, DailyMissionType type, int goal,
                                            std::vector<std::shared_ptr<const RewardSO>> rewards) {
    auto m = std::make_shared<DailyMissionDataSO>();
    m->id = id;
    m->description = "Mission " + std::to_string(id);
    m->vietnameseDescription = "Nhiệm vụ " + std::to_string(id);
    m->type = type;
    m->goal = goal;
    m->rewards = std::move(rewards);
    return m;
}

class DailyMissionTest : public RewardsTest {
protected:
    // Missions: 1 destroy 100 (pays 1 then 2), 2 destroy 30 (pays 4), 3 drop 10 (pays 8); bonus pays 100.
    static DailyMissionDefinitions Defs(bool withShootBall = false) {
        DailyMissionDefinitions d;
        // The amounts are chosen so that a wallet total shows what was paid: 3 for mission 1, 4
        // for mission 2, 8 for mission 3, 16 for mission 4 and 100 for the bonus. The null entry
        // in mission 1 checks that gaps in a reward list are skipped.
        d.dailyMissionDatas = {Mission(1, DailyMissionType::DestroyBall, 100, {Coins(1), nullptr, Coins(2)}),
                               Mission(2, DailyMissionType::DestroyBall, 30, {Coins(4)}),
                               Mission(3, DailyMissionType::DropBall, 10, {Coins(8)})};
        // CompleteAll does not report this type, so adding the mission keeps the set incomplete.
        if (withShootBall)
            d.dailyMissionDatas.push_back(Mission(4, DailyMissionType::ShootBall, 1, {Coins(16)}));
        d.dailyMissionReward = {Coins(100)};
        return d;
    }
    // The object stays inactive until it has its definitions, so that the controller starts up
    // with these missions in place. Activating it earlier would start it without them.
    DailyMissionDataController& StartOwner(DailyMissionDefinitions defs) {
        GameObject& go = CreateGameObject("Missions");
        go.SetActive(false);
        auto& o = go.AddComponent<DailyMissionDataController>();
        o.SetDefinitions(std::move(defs));
        go.SetActive(true);
        return o;
    }
    // Goes through the event instead of calling the controller, so the subscription is tested too.
    static void Report(DailyMissionType type, int amount) {
        DailyMissionEvent::OnUpdateMissionData().Invoke(type, amount);
    }
    // One report of 100 destroyed balls completes both mission 1, with goal 100, and mission 2,
    // with goal 30. Ten dropped balls complete mission 3.
    static void CompleteAll() {
        Report(DailyMissionType::DestroyBall, 100);
        Report(DailyMissionType::DropBall, 10);
    }
};

TEST_F(DailyMissionTest, ReportsCountForEveryMissionOfTheirTypeUntilCompleted) {
    DailyMissionDataController& owner = StartOwner(Defs());
    Report(DailyMissionType::DestroyBall, 120);
    EXPECT_TRUE(owner.GetDailyMissionDataSO(1)->isCompleted);
    EXPECT_EQ(owner.GetDailyMissionDataSO(1)->progress, 120);  // not clamped to the goal
    // The same report counts in full for each mission of its type, so mission 2 also stands at 120
    // against a goal of 30.
    EXPECT_EQ(owner.GetDailyMissionDataSO(2)->progress, 120);
    Report(DailyMissionType::DestroyBall, 5);
    // A completed mission takes no further reports: 120 stays 120 and does not become 125.
    EXPECT_EQ(owner.GetDailyMissionDataSO(1)->progress, 120);
    Report(DailyMissionType::DropBall, 4);
    EXPECT_EQ(owner.GetDailyMissionDataSO(3)->progress, 4);
    EXPECT_FALSE(owner.GetDailyMissionDataSO(3)->isCompleted);
    // The save keeps the uncapped progress and lists the missions in the order of their
    // definitions.
    EXPECT_EQ(
        SavedText(GameConst::DAILY_MISSION_FILE),
        R"({"dailyMissionDTOs":[{"id":1,"progressAmount":120,"isClaimed":false,"isCompleted":true},)"
        R"({"id":2,"progressAmount":120,"isClaimed":false,"isCompleted":true},)"
        R"({"id":3,"progressAmount":4,"isClaimed":false,"isCompleted":false}],"isRewardClaimed":false})");
}

TEST_F(DailyMissionTest, ClaimPaysACompletedMissionOnce) {
    DailyMissionDataController& owner = StartOwner(Defs());
    // Mission 3 has no progress yet, so the claim is logged but pays nothing.
    DailyMissionEvent::OnClaimMissionReward().Invoke(3);
    EXPECT_EQ(Wallet(), 0);
    EXPECT_TRUE(logs.Contains("<color = red>Reward is not Completed</color>"));
    EXPECT_TRUE(logs.Contains("Claim Mission Id 3"));

    Report(DailyMissionType::DestroyBall, 100);
    DailyMissionEvent::OnClaimMissionReward().Invoke(1);
    EXPECT_EQ(Wallet(), 3);  // each reward once, empty entries skipped
    EXPECT_TRUE(owner.GetDailyMissionDataSO(1)->isClaimed);
    // Cleared so that the message checked below can only come from the second claim.
    logs.Clear();
    DailyMissionEvent::OnClaimMissionReward().Invoke(1);
    EXPECT_EQ(Wallet(), 3);
    EXPECT_TRUE(logs.Contains("Mission 1 reward is already claimed"));
    DailyMissionEvent::OnClaimMissionReward().Invoke(77);  // no such mission
    EXPECT_EQ(Wallet(), 3);
    EXPECT_NE(
        SavedText(GameConst::DAILY_MISSION_FILE).find(R"({"id":1,"progressAmount":100,"isClaimed":true)"),
        std::string::npos);
}

// Each case starts from nothing and is judged by the wallet, the log and the claimed flag
// together.
TEST_F(DailyMissionTest, BonusPaysOnceAndOnlyWhenEveryMissionIsCompleted) {
    struct Case {
        const char* name;
        bool shootBall;
        bool complete;
        int claims;
        int paid;
        const char* log;
    };
    for (const Case& c : {Case{"before completion", false, false, 1, 0, "not every mission is completed"},
                          Case{"unreported kind", true, true, 1, 0, "not every mission is completed"},
                          Case{"twice", false, true, 2, 100, "Daily mission bonus is already claimed"}}) {
        SCOPED_TRACE(c.name);
        Restart();
        // Both files are deleted, because a claimed bonus or a balance from the previous case
        // would otherwise be loaded again.
        for (const char* file : {GameConst::DAILY_MISSION_FILE, GameConst::CURRENCY_FILE})
            std::filesystem::remove(std::filesystem::path(dataDir()) / file);
        // The bank is brought up after the old balance is gone and before any bonus is paid.
        BankSystem::Instance();
        DailyMissionDataController& owner = StartOwner(Defs(c.shootBall));
        if (c.complete) CompleteAll();
        // Drops the messages from start-up and the reports, leaving only those of the claims.
        logs.Clear();
        for (int i = 0; i < c.claims; ++i) DailyMissionEvent::OnClaimDailyMissionReward().Invoke();
        EXPECT_EQ(Wallet(), c.paid);
        EXPECT_TRUE(logs.Contains(c.log));
        // Only a bonus that was paid may be marked as claimed; a refused claim must leave it open
        // for later.
        EXPECT_EQ(owner.IsDailyMissionRewardClaimed(), c.paid > 0);
    }
}

TEST_F(DailyMissionTest, NewDayOpensEveryMissionAndTheBonusAgain) {
    DailyMissionDataController& owner = StartOwner(Defs());
    CompleteAll();
    // Only mission 2 is claimed, so the reset is tried on claimed missions and on completed ones
    // that were not claimed.
    DailyMissionEvent::OnClaimMissionReward().Invoke(2);
    DailyMissionEvent::OnClaimDailyMissionReward().Invoke();
    ASSERT_TRUE(owner.IsDailyMissionRewardClaimed());
    UIEvent::OnNewDay().Invoke();
    for (const auto& m : owner.Data()) {
        SCOPED_TRACE(m->id);
        EXPECT_EQ(m->progress, 0);
        EXPECT_FALSE(m->isCompleted);
        EXPECT_FALSE(m->isClaimed);
    }
    // The reset must reach the file too, or a restart would bring back the old claims.
    EXPECT_EQ(
        SavedText(GameConst::DAILY_MISSION_FILE),
        R"({"dailyMissionDTOs":[{"id":1,"progressAmount":0,"isClaimed":false,"isCompleted":false},)"
        R"({"id":2,"progressAmount":0,"isClaimed":false,"isCompleted":false},)"
        R"({"id":3,"progressAmount":0,"isClaimed":false,"isCompleted":false}],"isRewardClaimed":false})");
}

TEST_F(DailyMissionTest, StartUpLoadsTheFileAndAppendsNewMissions) {
    // Written before mission 3 existed; mission 9 has since been removed.
    WriteSaved(
        GameConst::DAILY_MISSION_FILE,
        R"({"dailyMissionDTOs":[{"id":9,"progressAmount":3,"isClaimed":false,"isCompleted":false},)"
        R"({"id":2,"progressAmount":30,"isClaimed":true,"isCompleted":true}],"isRewardClaimed":false})");
    DailyMissionDataController& owner = StartOwner(Defs());
    EXPECT_EQ(owner.GetDailyMissionDataSO(2)->progress, 30);
    EXPECT_TRUE(owner.GetDailyMissionDataSO(2)->isClaimed);
    // Saved entries keep their place and values, even mission 9, which has no definition any more.
    // The missing ones, 1 and 3, are added at the end in definition order with no progress.
    EXPECT_EQ(
        SavedText(GameConst::DAILY_MISSION_FILE),
        R"({"dailyMissionDTOs":[{"id":9,"progressAmount":3,"isClaimed":false,"isCompleted":false},)"
        R"({"id":2,"progressAmount":30,"isClaimed":true,"isCompleted":true},)"
        R"({"id":1,"progressAmount":0,"isClaimed":false,"isCompleted":false},)"
        R"({"id":3,"progressAmount":0,"isClaimed":false,"isCompleted":false}],"isRewardClaimed":false})");
}

TEST_F(DailyMissionTest, AuthoredMissionsCountReportedKindsAndPay) {
    const DailyMissionDefinitions defs = LoadDailyMissionDefinitions();
    // An authored mission of a type outside this set would fail here. One that nothing reports
    // could not be completed and would block the bonus, as in the unreported kind case above.
    const std::set<DailyMissionType> reported{DailyMissionType::PassLevel, DailyMissionType::DropBall,
                                              DailyMissionType::DestroyBall,
                                              DailyMissionType::ConsecutiveHit};
    ASSERT_FALSE(defs.dailyMissionDatas.empty());
    for (const auto& m : defs.dailyMissionDatas) {
        SCOPED_TRACE(m->id);
        EXPECT_TRUE(reported.count(m->type));
        EXPECT_GT(m->goal, 0);
        EXPECT_FALSE(m->description.empty());
        EXPECT_FALSE(m->vietnameseDescription.empty());
        // This has to stop the test when the list is empty, because front() on the next line needs
        // an element.
        ASSERT_FALSE(m->rewards.empty());
        EXPECT_NE(m->rewards.front()->RewardSprite(), nullptr);
    }
    ASSERT_FALSE(defs.dailyMissionReward.empty());
    // Loading logs this text for a reward it cannot resolve, so its absence is part of the check
    // on the authored data.
    EXPECT_FALSE(logs.Contains("unknown reward"));
}

class DailyMissionPageTest : public DailyMissionTest {
protected:
    void SetUp() override {
        DailyMissionTest::SetUp();
        // The controller has to be running before the page is built, since the page takes its
        // missions from it.
        owner = &StartOwner(Defs());
        page = &PageHolder();
        scenes::MenuContext menu;
        scenes::BuildDailyMissionsTab(*page, menu);
        ui = page->gameObject().GetComponentInChildren<DailyMissionUIController>();
        ASSERT_NE(ui, nullptr);
    }
    // Looks the rows up again at each call and finds only active ones. The pool test passes true
    // to the same lookup to include the inactive ones.
    std::vector<DailyMissionUIButton*> Rows() {
        return page->gameObject().GetComponentsInChildren<DailyMissionUIButton>();
    }

    Ref<DailyMissionDataController> owner;
    Transform* page = nullptr;
    DailyMissionUIController* ui = nullptr;
};

TEST_F(DailyMissionPageTest, RowsShowMissionsInTheStoredLanguage) {
    Report(DailyMissionType::DestroyBall, 120);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, language);
        // Opening the tab refills the rows, which is how a change of the stored language reaches
        // them.
        UIEvent::OnChangeMenuTab().Invoke(kDailyTab);
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0]->description->text(), language ? "Nhiệm vụ 1" : "Mission 1");
        // The row caps what it shows at the goal: the stored progress is 120, but the text reads
        // 100 of 100 and the bar is exactly full.
        EXPECT_EQ(rows[0]->progressDescription->text(), "100 / 100");
        EXPECT_FLOAT_EQ(rows[0]->slider->normalizedValue(), 1.f);
        // Mission 1 pays 1 and then 2; the row shows the amount of its first reward.
        EXPECT_EQ(rows[0]->rewardAmount->text(), "1");
        EXPECT_TRUE(rows[0]->claimButton->interactable());
        EXPECT_EQ(rows[2]->progressDescription->text(), "0 / 10");
        EXPECT_FALSE(rows[2]->claimButton->interactable());
        EXPECT_FALSE(rows[2]->tick->activeSelf());
    }
    // Missions 1 and 2 are completed by destroyed balls, while mission 3 still waits for dropped
    // ones.
    EXPECT_EQ(ui->rewardText->text(), "2 / 3");
}

TEST_F(DailyMissionPageTest, ClaimShowsTheTickAtOnceAndTheBonusWaitsForEveryMission) {
    Report(DailyMissionType::DestroyBall, 100);
    UIEvent::OnChangeMenuTab().Invoke(kDailyTab);
    // The second row is mission 2, which 100 destroyed balls complete and which pays 4.
    DailyMissionUIButton* row = Rows()[1];
    row->claimButton->onClick.Invoke();
    EXPECT_TRUE(row->tick->activeSelf());
    EXPECT_FALSE(row->claimButton->interactable());
    EXPECT_EQ(Wallet(), 4);
    // Missions 1 and 2 are done, but mission 3 is not, so the bonus button stays off.
    EXPECT_FALSE(ui->claimRewardButton->interactable());

    Report(DailyMissionType::DropBall, 10);
    UIEvent::OnChangeMenuTab().Invoke(kDailyTab);
    EXPECT_EQ(ui->rewardText->text(), "3 / 3");
    // The bonus asks for completed missions, not claimed ones: the rewards of missions 1 and 3
    // have not been collected.
    ASSERT_TRUE(ui->claimRewardButton->interactable());
    ui->claimRewardButton->onClick.Invoke();
    EXPECT_FALSE(ui->claimRewardButton->interactable());
    // 4 from mission 2 plus the bonus of 100.
    EXPECT_EQ(Wallet(), 104);
    UIEvent::OnChangeMenuTab().Invoke(kDailyTab);
    EXPECT_FALSE(ui->claimRewardButton->interactable());
    // The tick must survive the refill, which shows that it is read from the mission and is not
    // just set by the click.
    EXPECT_TRUE(Rows()[1]->tick->activeSelf());
}

// Each visit gives the rows back to the pool and takes them out again, so the number made has to
// stay at three, one per mission.
TEST_F(DailyMissionPageTest, RowPoolIsMadeOnceWhenThePageWakes) {
    EXPECT_EQ(ui->RowsMade(), 3);
    for (int visit = 0; visit < 3; ++visit) {
        page->gameObject().SetActive(false);
        page->gameObject().SetActive(true);
        UIEvent::OnChangeMenuTab().Invoke(kDailyTab);
    }
    EXPECT_EQ(Rows().size(), 3u);
    EXPECT_EQ(ui->RowsMade(), 3);
    // Counts inactive rows as well, so spare copies hidden under the page would be noticed.
    EXPECT_EQ(page->gameObject().GetComponentsInChildren<DailyMissionUIButton>(true).size(), 3u);
    // This message would mean that a row had been given back to the pool twice.
    EXPECT_FALSE(logs.Contains("already released"));
}

}  // namespace
}  // namespace hexfall
