/*
 * Drives the achievement page through the tab event and the claim button and reads back what its
 * rows show. The fixture starts a record owner with two achievements, then builds the page on top
 * of it. Progress goes to the owner directly, and the rows take it over when the achievement tab
 * is opened, so the tests change data first and send the event second. A claim goes the other way,
 * from the row's button to the record and the wallet, and refreshes the row at once.
 */
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/UIEvent.h"
#include "game/rewards/AchievementDataController.h"
#include "game/rewards/AchievementUI.h"
#include "scenes/MenuPages.h"

namespace hexfall {
namespace {

std::shared_ptr<AchievementSO> Definition(std::int32_t id) {
    auto so = std::make_shared<AchievementSO>();
    so->id = id;
    so->description = "Drop balls";
    so->VIDescription = "Làm rơi bóng";
    so->type = AchievementType::DropBall;
    for (int goal : {10, 50, 100}) {
        AchievementMilestone m;
        m.goal = goal;
        auto reward = std::make_shared<RewardSO>();
        reward->rewardType = RewardType::Coin;
        // Goals 10, 50 and 100 pay 1, 5 and 10 coins, so a reward label or a wallet total tells
        // which milestone it belongs to.
        reward->rewardAmount = goal / 10;
        m.reward = reward;
        so->milestones.push_back(m);
    }
    return so;
}

class AchievementPageTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        GameObject& go = CreateGameObject("Achievements");
        // The object stays inactive until the definitions are set, so the owner does not start up
        // without them.
        go.SetActive(false);
        auto& o = go.AddComponent<AchievementDataController>();
        o.SetAchievementSos({Definition(1), Definition(2)});
        go.SetActive(true);
        owner = &o;
        page = &PageHolder();
        scenes::MenuContext menu;
        scenes::BuildAchievementPage(*page, menu);
        ui = page->gameObject().GetComponentInChildren<AchievementUIController>();
        ASSERT_NE(ui, nullptr);
    }
    // The shown rows, top to bottom.
    std::vector<AchievementButtonUI*> Rows() {
        return page->gameObject().GetComponentsInChildren<AchievementButtonUI>();
    }
    // Rows not given back to the pool, whether or not the page is shown.
    int ShownRows() {
        int n = 0;
        // Passing true includes rows under a hidden page. The row's own active flag is counted, so
        // a row hidden only by its parent would still count as shown.
        for (auto* row : page->gameObject().GetComponentsInChildren<AchievementButtonUI>(true))
            n += row->gameObject().activeSelf() ? 1 : 0;
        return n;
    }

    Ref<AchievementDataController> owner;
    Transform* page = nullptr;
    AchievementUIController* ui = nullptr;
};

TEST_F(AchievementPageTest, ShowsOneRowPerRecordInTheStoredLanguage) {
    // The page is not rebuilt between the two passes, so the language must be read again each time
    // the tab opens.
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, language);
        UIEvent::OnChangeMenuTab().Invoke(kAchievementTab);
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0]->achievementId, 1);
        EXPECT_EQ(rows[1]->achievementId, 2);
        EXPECT_EQ(rows[0]->achievementDescription->text(), language ? "Làm rơi bóng" : "Drop balls");
        EXPECT_EQ(rows[0]->progressText->text(), "0 / 10");
        EXPECT_EQ(rows[0]->rewardAmount->text(), "1");
        EXPECT_FALSE(rows[0]->rewardButton->interactable());
    }
}

TEST_F(AchievementPageTest, RowFollowsProgressAndClaims) {
    owner->ChangeData(1, 10);
    UIEvent::OnChangeMenuTab().Invoke(kAchievementTab);
    AchievementButtonUI* row = Rows()[0];
    // Reaching 10 unlocks the first milestone, so the text already aims at 50 while the button
    // still offers the first reward.
    EXPECT_EQ(row->progressText->text(), "10 / 50");
    EXPECT_TRUE(row->rewardButton->interactable());
    row->rewardButton->onClick.Invoke();
    EXPECT_EQ(Wallet(), 1);
    EXPECT_FALSE(row->rewardButton->interactable());  // set up again at once
    EXPECT_EQ(row->rewardAmount->text(), "5");        // the next milestone's reward

    owner->ChangeData(1, 120);
    UIEvent::OnChangeMenuTab().Invoke(kAchievementTab);
    row = Rows()[0];
    EXPECT_EQ(row->progressText->text(), "100 / 100");
    EXPECT_FLOAT_EQ(row->progressSlider->normalizedValue(), 1.f);
    // Only two rewards are left for three clicks. The last click pays nothing, which keeps the
    // total at 16.
    for (int claim = 0; claim < 3; ++claim) row->rewardButton->onClick.Invoke();
    EXPECT_EQ(Wallet(), 1 + 5 + 10);
    EXPECT_FALSE(row->rewardButton->interactable());
    // Other tabs leave the list alone.
    owner->ChangeData(2, 10);
    UIEvent::OnChangeMenuTab().Invoke(0);
    // The second record has reached its first goal, but its row still shows the state from the
    // last achievement tab event.
    EXPECT_FALSE(Rows()[1]->rewardButton->interactable());
}

TEST_F(AchievementPageTest, RowPoolIsMadeOnceAndRowsAreReused) {
    EXPECT_EQ(ui->RowsMade(), 2);
    for (int visit = 0; visit < 3; ++visit) {
        page->gameObject().SetActive(false);
        // Hiding the page gives the rows back to the pool, which is why none is active by itself
        // here.
        EXPECT_EQ(ShownRows(), 0);
        page->gameObject().SetActive(true);
        UIEvent::OnChangeMenuTab().Invoke(kAchievementTab);
    }
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_EQ(ui->RowsMade(), 2);
    // The same two row objects each time: no second pool made more.
    EXPECT_EQ(page->gameObject().GetComponentsInChildren<AchievementButtonUI>(true).size(), 2u);
    Step(2);
    EXPECT_FALSE(logs.Contains("already released"));
}

}  // namespace
}  // namespace hexfall
