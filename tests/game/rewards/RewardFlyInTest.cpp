/*
 * Follows rewards from the claim to the wallet in scaled time, using the scene, the stepping and
 * the recorded coin changes of RewardSceneTest. A claim opens the popup and sends icons out 0.2 s
 * apart; each flies for 2 s, credits its share on landing and returns to the pool, and the popup
 * is hidden 4.5 s after the claim. Further tests disturb this path with a scene change, a hidden
 * controller, a restart, a missing pool copy or a second controller, and expect the full amount to
 * be credited exactly once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardTestScene.h"
#include "engine/store/PlayerPrefs.h"
#include "game/frame/PlayerPrefsConst.h"

namespace hexfall {
namespace {

using FlyInTest = RewardSceneTest;

// Coins are always credited in full, the remainder of the share going with the last icon.
TEST_F(FlyInTest, CoinClaimFliesTenIconsThatCreditTheWholeAmount) {
    struct Case {
        int amount;
        std::vector<int> landings;  // coins after each landing
    };
    // The share is the amount divided by ten, rounded down: 25 gives nine landings of 2, which
    // make 18, and a last one of 2 + 5 = 7.
    const std::vector<Case> cases = {
        {30, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30}},
        {25, {2, 4, 6, 8, 10, 12, 14, 16, 18, 25}},
        {7,
         {7}},  // shares of 0 credit nothing: only the last icon, carrying the remainder, changes the wallet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        LoadRewardScene("Reward" + std::to_string(c.amount), {});
        // The wallet carries over from the previous case, so landings are compared with the
        // balance before the claim.
        const int before = Coins();
        coinSteps.clear();
        const float claimed = Time::time;
        Reward(RewardType::Coin, c.amount).ClaimReward();
        EXPECT_TRUE(popUp->activeSelf());
        StepSeconds(2.1f);
        EXPECT_EQ(Coins(), before);  // nothing lands before 2.2 s
        // Now 4.1 s after the claim, just past the tenth landing at 4.0 s.
        StepSeconds(2.0f);
        EXPECT_EQ(Coins(), before + c.amount);
        ASSERT_EQ(coinSteps.size(), c.landings.size());
        for (size_t i = 0; i < c.landings.size(); ++i) EXPECT_EQ(coinSteps[i].second, before + c.landings[i]);
        // The case of 7 coins has a single wallet change, so there is no series of ten to time.
        if (c.landings.size() == 10) {
            // Icon k (from 1) leaves at 0.2 k s and lands 2 s later, within a frame or two.
            for (size_t i = 0; i < 10; ++i)
                EXPECT_NEAR(coinSteps[i].first - claimed, 0.2f * static_cast<float>(i + 1) + 2.0f, 0.04f)
                    << i;
        }
        EXPECT_EQ(vfx().PendingIcons(), 0);
        EXPECT_TRUE(popUp->activeSelf());
        StepSeconds(0.5f);
        EXPECT_FALSE(popUp->activeSelf());  // hidden 4.5 s after the claim
        for (const auto& copy : pool->pooledGobjects()) EXPECT_FALSE(copy->activeSelf());  // all back
        EXPECT_EQ(counters[0]->text(), std::to_string(Coins()));
    }
}

TEST_F(FlyInTest, BoosterClaimFliesOneIconThatAddsTheWholeStock) {
    LoadRewardScene("Reward", {});
    Reward(RewardType::Helper, 3, BallType::Rainbow).ClaimReward();
    // The only icon leaves at 0.2 s and lands at 2.2 s; the stock is read at 2.1 s and again at
    // 2.3 s.
    StepSeconds(2.1f);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::RAINBOW_HELPER), 0);
    EXPECT_EQ(vfx().PendingIcons(), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::RAINBOW_HELPER), 3);
    EXPECT_EQ(counters[static_cast<int>(RewardItem::Rainbow)]->text(), "3");
    for (const char* other :
         {PlayerPrefsConst::BOMB_HELPER, PlayerPrefsConst::FIREWORK_HELPER, PlayerPrefsConst::ZICZAC_HELPER})
        EXPECT_EQ(PlayerPrefs::GetInt(other), 0) << other;
}

TEST_F(FlyInTest, IconsEndOnTheirCounterAndAreHandedBack) {
    LoadRewardScene("Reward", {});
    vfx().StartVFXSpawnItem("Gem", 1, 5, 1);
    // The icon left at 0.2 s and is the only active copy in the pool, so the search below cannot
    // pick another.
    StepSeconds(0.25f);
    GameObject* icon = nullptr;
    for (const auto& copy : pool->pooledGobjects())
        if (copy->activeSelf()) icon = copy.get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "Gem(Clone)");
    const Vector2 target =
        targets[static_cast<int>(RewardItem::Gem)]->GetComponent<RectTransform>()->position();
    StepSeconds(1.9f);  // just before landing: all but there
    const Vector2 nearly = icon->GetComponent<RectTransform>()->position();
    EXPECT_NEAR(nearly.x, target.x, 2.0f);
    EXPECT_NEAR(nearly.y, target.y, 2.0f);
    StepSeconds(0.1f);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(Gems(), 5);
}

TEST_F(FlyInTest, UnknownItemShowsThePopupAndCreditsNothing) {
    LoadRewardScene("Reward", {});
    vfx().StartVFXSpawnItem("coin", 10, 30, 10);  // names are case-sensitive
    EXPECT_TRUE(popUp->activeSelf());
    // Outlasts the 4.5 s after which a claim has the popup hidden; calling StartVFXSpawnItem
    // directly schedules no such hide.
    StepSeconds(5);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(popUp->activeSelf());  // only a hide request closes it
}

// A fly-in cut short deposits whatever it has not credited yet, at once and only once.
TEST_F(FlyInTest, FlyInCutShortStillCreditsTheWholeAmountOnce) {
    struct Case {
        const char* what;
        float after;  // seconds from the claim to the cut
    };
    // With 3 coins per icon, the cut at 2.5 s comes after the landings at 2.2 and 2.4 s, so 6
    // coins are in and 24 are still owed; at 0.1 s all 30 are.
    for (const Case& c : {Case{"scene change", 2.5f}, Case{"scene change before any icon left", 0.1f},
                          Case{"controller hidden", 3.0f}}) {
        SCOPED_TRACE(c.what);
        LoadRewardScene(std::string("Reward ") + c.what, {});
        const int before = Coins();
        Reward(RewardType::Coin, 30).ClaimReward();
        StepSeconds(c.after);
        EXPECT_LT(Coins(), before + 30);
        // Compared as a string, since comparing the bare pointers would not compare the text.
        if (std::string(c.what) == "controller hidden")
            vfx().gameObject().SetActive(false);
        else
            LoadEmptyScene(std::string("Elsewhere ") + c.what);
        EXPECT_EQ(Coins(), before + 30);
        EXPECT_TRUE(logs.Contains("cut short"));
        // Runs past every original landing time, so a routine that survived the cut would credit
        // twice and show here.
        StepSeconds(3);
        EXPECT_EQ(Coins(), before + 30);
        // Otherwise the next case could pass on this case's log line.
        logs.Clear();
    }
}

TEST_F(FlyInTest, QuittingMidFlightCreditsTheRest) {
    LoadRewardScene("Reward", {});
    Reward(RewardType::Gem, 20).ClaimReward();
    StepSeconds(2.3f);
    EXPECT_LT(Gems(), 20);
    Restart();
    EXPECT_EQ(BankSystem::Instance()->Gem(), 20);  // read back from the wallet file
}

TEST_F(FlyInTest, MissingPoolCopyCreditsItsShareAtItsLandingTime) {
    struct Case {
        const char* what;
        Options options;
    };
    // With three copies, icons 4 to 10 find none: the last leaves at 2.0 s and the first copy is
    // not back until 2.2 s. An empty list builds no pool, so all ten go without.
    const std::vector<Case> cases = {
        {"three copies, not expandable",
         {true, std::vector<Preallocation>{RewardIconTemplate(RewardItem::Coin, 3)}}},
        {"no pool", {true, std::vector<Preallocation>{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Options options = c.options;
        if (options.pool && !options.pool->empty()) (*options.pool)[0].expandable = false;
        LoadRewardScene(std::string("Reward ") + c.what, options);
        coinSteps.clear();
        const float claimed = Time::time;
        Reward(RewardType::Coin, 25).ClaimReward();
        StepSeconds(2.1f);
        EXPECT_TRUE(logs.Contains("no free copy of Coin"));
        EXPECT_EQ(Coins(), 0);
        StepSeconds(2.0f);
        EXPECT_EQ(Coins(), 25);
        // Icons without a copy still count as separate landings, so the wallet changes ten times
        // and at the usual times.
        ASSERT_EQ(coinSteps.size(), 10u);
        for (size_t i = 0; i < 10; ++i)
            EXPECT_NEAR(coinSteps[i].first - claimed, 0.2f * static_cast<float>(i + 1) + 2.0f, 0.04f) << i;
        // The checks above use absolute balances, so the next case has to start from zero.
        BankSystem::Instance()->WithdrawCoin(25);
        logs.Clear();
    }
}

TEST_F(FlyInTest, CallerRunFlyInLivesOnTheController) {
    LoadRewardScene("Reward", {});
    // A caller (an exchange window) waits on the fly-in under its own object, then is closed early.
    GameObject& window = CreateGameObject("ExchangeWindow");
    // A bare component is enough to own a coroutine, which belongs to the window and not to the
    // controller.
    struct Runner final : Component {};
    auto& runner = window.AddComponent<Runner>();
    const RoutineHandle wait = runner.StartCoroutine(vfx().CreateVFXSpawnItem("Coin", 5, 52, 5));
    vfx().StartCoroutine(vfx().DisablePopUpTab(3.5f));
    EXPECT_TRUE(app().world().IsRoutineRunning(wait));
    StepSeconds(0.5f);
    // Closed before the first landing at 2.2 s; all 52 coins must still arrive, which they would
    // not if the icons depended on the window's own routine.
    window.SetActive(false);
    StepSeconds(3.2f);
    EXPECT_EQ(Coins(), 52);
    EXPECT_FALSE(popUp->activeSelf());
}

TEST_F(FlyInTest, OverlappingFlyInsEachCreditTheirOwnIcons) {
    LoadRewardScene("Reward", {});
    Reward(RewardType::Coin, 100).ClaimReward();
    Reward(RewardType::Gem, 12).ClaimReward();
    StepSeconds(1.0f);
    vfx().StartVFXSpawnItem("Bomb", 2);
    // Now 4.6 s after the first claims and 3.6 s after the bombs set off, enough for all three
    // fly-ins to land.
    StepSeconds(3.6f);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Gems(), 12);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::BOMB_HELPER), 2);
    EXPECT_FALSE(popUp->activeSelf());  // the first claims' hide came at 4.5 s, whatever still ran
}

TEST_F(FlyInTest, SecondControllerInTheSceneRemovesItself) {
    LoadRewardScene("Reward", {});
    VFXRewardController& first = vfx();
    GameObject& extra = CreateGameObject("ExtraVFX");
    extra.AddComponent<VFXRewardController>();
    // The extra controller gets a frame in which to remove itself; Instance must still be the
    // first one.
    Step(1, kDt);
    EXPECT_EQ(VFXRewardController::Instance(), &first);
    Reward(RewardType::Gem, 5).ClaimReward();
    StepSeconds(3.2f);
    // Exactly 5: two live controllers must not both pay the claim.
    EXPECT_EQ(Gems(), 5);
    // Not kept across scenes, and never made when missing.
    LoadEmptyScene("Elsewhere");
    Step(1, kDt);
    EXPECT_EQ(VFXRewardController::Instance(), nullptr);
}

}  // namespace
}  // namespace hexfall
