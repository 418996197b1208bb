/*
 * Follows a score from the announced total to the stars on screen and to the star file. The score
 * keeper learns the level's maximum, the star bar turns each total into a fraction that moves the
 * slider and reveals stars, and on a win the record keeper stores the best fraction per level. The
 * fixture builds levels, stars and bars by hand, so the order matters: the level is announced
 * first, then the bar is made, then totals are sent. The remaining tests cover the stored records
 * on their own and the star on the victory screen.
 */
#include "game/board/StarController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/Storage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/LevelData.h"
#include "game/board/SaveStarController.h"
#include "game/board/ScoreController.h"
#include "game/board/StarVFX.h"
#include "game/board/UIStarVFX.h"
#include "game/frame/AchievementEvent.h"
#include "game/frame/GameConst.h"
#include "game/frame/GameplayEvent.h"
#include "game/frame/SaveSystem.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

class StarTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ScoreController::Instance();  // made at app start, before any field
        Step(1);
        AchievementEvent::OnChangeAchievementData().AddListener(nullptr, "full",
                                                                [this](AchievementType t, int n) {
                                                                    // The event carries other achievement types too, so
                                                                    // only the full-star reports are kept.
                                                                    if (t == AchievementType::FullStarLevel)
                                                                        fullStarReports.push_back(n);
                                                                });
    }

    // Makes the level being played and announces it, as the field does when it starts.
    void PlayLevel(const std::string& id, std::int64_t maxScore) {
        // The level goes into the holder before the event, so a listener that looks there finds
        // the same level that it is told about.
        auto level = std::make_shared<LevelData>();
        level->_levelId = id;
        level->_levelMaxScore = maxScore;
        LevelDataHolder::SetLevelData(level);
        GameplayEvent::OnLevelDataLoaded().Invoke(level.get());
    }

    // A star with its image as first child.
    StarVFX& MakeStar(Transform& parent, const std::string& name) {
        GameObject& go = CreateGameObject(name, &parent);
        GameObject& image = CreateGameObject(name + "Image", &go.transform());
        StarVFX& star = go.AddComponent<StarVFX>();
        // The effect moves the child image and not the star object itself, so the tests read scale
        // and angle from this transform.
        star.star = &image.transform();
        return star;
    }

    // A star bar with its slider, three stars and, when given, a record keeper.
    StarController& MakeBar(SaveStarController* keeper = nullptr) {
        GameObject& go = CreateGameObject("StarBar");
        // The tests send totals right after this function returns, without a step, so the bar has
        // to react from the moment it is built and wired.
        StarController& bar = go.AddComponent<StarController>();
        bar.starSlider = &CreateGameObject("Slider", &go.transform()).AddComponent<Slider>();
        for (int i = 0; i < 3; ++i) bar.stars[i] = &MakeStar(go.transform(), "Star" + std::to_string(i));
        bar.saveStarController = keeper;
        return bar;
    }

    static int StarsShown(const StarController& bar) {
        int shown = 0;
        for (const auto& star : bar.stars) shown += star->IsRewarded() ? 1 : 0;
        return shown;
    }

    static std::string StarFileText() {
        // The file is not plain text; passing its bytes through XOROperator with the save key
        // gives the JSON. A missing file gives a marker text, so a comparison fails with a
        // readable message.
        auto bytes = Storage::ReadFile(Storage::PathOf(GameConst::STAR_FILE));
        return bytes ? SaveSystem::XOROperator(*bytes, SaveSystem::KEY()) : "<missing>";
    }

    std::vector<int> fullStarReports;
};

TEST_F(StarTest, StarsShowAtTwentyTwoSixtyTwoAndNinetyNinePercentAsFloats) {
    PlayLevel("lvl_0001", 1000);
    // Each limit is tested one point below and exactly on it: 219 / 1000 shows no star, 220 / 1000
    // shows one.
    const struct {
        int score, stars;
    } cases[] = {{0, 0}, {219, 0}, {220, 1}, {619, 1}, {620, 2}, {989, 2}, {990, 3}, {1500, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        // A star stays shown once it is earned, so every case needs a fresh bar; otherwise the
        // stars of an earlier case would be counted.
        StarController& bar = MakeBar();
        GameplayEvent::OnTotalScoreChanged().Invoke(c.score);
        EXPECT_EQ(StarsShown(bar), c.stars);
        // The slider stops at full: 1500 / 1000 is 1.5 and becomes 1.
        EXPECT_EQ(bar.starSlider->value(), std::fmin(static_cast<float>(c.score) / 1000.f, 1.f));
    }
}

TEST_F(StarTest, StarAnimatesOnceToRestAndStaysShown) {
    PlayLevel("lvl_0001", 1000);
    StarController& bar = MakeBar();
    // 300 of 1000 is 0.3, which passes the first limit of 0.22 but not the second of 0.62, so only
    // the first star plays.
    GameplayEvent::OnTotalScoreChanged().Invoke(300);
    Transform& image = *bar.stars[0]->star;
    // The starting pose is set inside the event call, before a frame has passed.
    EXPECT_EQ(image.localScale(), (Vector3{2.f, 2.f, 1.f}));
    EXPECT_EQ(image.localEulerZ(), 100.f);
    Step(5);  // 0.625 s: past both tweens
    EXPECT_EQ(image.localScale(), (Vector3{1.f, 1.f, 1.f}));
    EXPECT_EQ(image.localEulerZ(), 0.f);

    // A lower total later (a new field) keeps the star; a further rise does not replay it.
    GameplayEvent::OnTotalScoreChanged().Invoke(0);
    GameplayEvent::OnTotalScoreChanged().Invoke(300);
    EXPECT_TRUE(bar.stars[0]->IsRewarded());
    // A replay would have put the scale back to 2 at once, so 1 without a step means that none
    // started.
    EXPECT_EQ(image.localScale(), (Vector3{1.f, 1.f, 1.f}));
}

TEST_F(StarTest, WinStoresTheBestFractionAndReportsFullStarLevels) {
    SaveStarController& keeper = CreateGameObject("Stars").AddComponent<SaveStarController>();
    PlayLevel("lvl_0001", 1000);
    StarController& first = MakeBar(&keeper);
    GameplayEvent::OnTotalScoreChanged().Invoke(995);
    GameplayEvent::OnGameWin().Invoke();
    // The reported number is how many levels have all their stars, here one, since 0.995 is above
    // 0.99.
    EXPECT_EQ(fullStarReports, std::vector<int>{1});

    // Playing again with a lower score keeps the stored fraction; the old bar is gone by then.
    Destroy(first.gameObject());
    // The step lets the destruction take effect; a bar still alive would answer the second win as
    // well and report again.
    Step(1);
    StarController& second = MakeBar(&keeper);
    GameplayEvent::OnTotalScoreChanged().Invoke(400);
    GameplayEvent::OnGameWin().Invoke();
    // The second win reports again, and the count is still 1 because the stored 0.995 was not
    // replaced by 0.4.
    EXPECT_EQ(fullStarReports, (std::vector<int>{1, 1}));
    SaveStarController reader;  // a plain keeper reads the same file
    auto stored = reader.LoadStarDataForLevel("lvl_0001");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->StarSlider(), 0.995f);
    EXPECT_FALSE(stored->IsRewardCollected());
    // Two wins on one level share a single record.
    EXPECT_EQ(reader.starDataCollection.starDataList.size(), 1u);
    (void)second;
}

TEST_F(StarTest, StoredFractionOnlyGrowsAndLevelsMatchByExactId) {
    SaveStarController keeper;
    keeper.SaveStarData("lvl_0001", 0.5f);
    keeper.SaveStarData("lvl_0001", 0.3f);
    EXPECT_EQ(keeper.LoadStarDataForLevel("lvl_0001")->StarSlider(), 0.5f);
    keeper.SaveStarData("lvl_0001", 0.75f);
    // These two ids differ from the first only by an extra digit and by letter case. A prefix
    // match or a match that ignores case would overwrite the first record.
    keeper.SaveStarData("lvl_00010", 1.f);
    keeper.SaveStarData("LVL_0001", 0.99f);
    EXPECT_EQ(keeper.LoadStarDataForLevel("lvl_0001")->StarSlider(), 0.75f);
    EXPECT_FALSE(keeper.LoadStarDataForLevel("lvl_0002"));
    // Only 1 and 0.99 count as full; 0.75 does not.
    EXPECT_EQ(keeper.FullStarLevelCount(), 2);

    keeper.ClaimReward("lvl_0001");
    // Raising the fraction after the claim must keep the collected mark, or the reward could be
    // claimed twice.
    keeper.SaveStarData("lvl_0001", 0.8f);
    // Records stand in the order in which they were first saved. The fractions are floats written
    // with the digits of a double, so 0.8 appears as 0.800000011920929.
    EXPECT_EQ(
        StarFileText(),
        R"({"starDataList":[{"levelId":"lvl_0001","starSlider":0.800000011920929,"isRewardCollected":true},)"
        R"({"levelId":"lvl_00010","starSlider":1.0,"isRewardCollected":false},)"
        R"({"levelId":"LVL_0001","starSlider":0.9900000095367432,"isRewardCollected":false}]})");
}

TEST_F(StarTest, ClaimWithoutARecordAddsACollectedOne) {
    SaveStarController keeper;
    // The claim may come before the save of the same win. It then makes a record with fraction 0
    // that is already collected, and the later save only raises the fraction.
    keeper.ClaimReward("lvl_0003");
    EXPECT_TRUE(logs.Contains("no star record for lvl_0003"));
    auto stored = keeper.LoadStarDataForLevel("lvl_0003");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->IsRewardCollected());
    EXPECT_EQ(stored->StarSlider(), 0.f);
    keeper.SaveStarData("lvl_0003", 0.4f);  // the star bar's save on the same win
    stored = keeper.LoadStarDataForLevel("lvl_0003");
    EXPECT_TRUE(stored->IsRewardCollected());
    EXPECT_EQ(stored->StarSlider(), 0.4f);
}

TEST_F(StarTest, MaxScoreZeroStoresZeroNeverNaN) {
    SaveStarController& keeper = CreateGameObject("Stars").AddComponent<SaveStarController>();
    PlayLevel("lvl_0002", 0);
    EXPECT_TRUE(logs.Contains("lvl_0002 has max score 0"));
    StarController& bar = MakeBar(&keeper);
    // 500 / 0 would be infinite and would show all three stars; the fraction has to be 0 instead.
    GameplayEvent::OnTotalScoreChanged().Invoke(500);
    EXPECT_EQ(bar.starSlider->value(), 0.f);
    EXPECT_EQ(StarsShown(bar), 0);
    GameplayEvent::OnGameWin().Invoke();
    EXPECT_EQ(StarFileText(),
              R"({"starDataList":[{"levelId":"lvl_0002","starSlider":0.0,"isRewardCollected":false}]})");

    // A caller's NaN is stored as 0 and the file stays readable.
    keeper.SaveStarData("lvl_0004", std::nanf(""));
    EXPECT_TRUE(logs.Contains("star value of lvl_0004 is not a number"));
    SaveStarController reader;
    ASSERT_TRUE(reader.LoadStarDataForLevel("lvl_0004"));
    EXPECT_EQ(reader.LoadStarDataForLevel("lvl_0004")->StarSlider(), 0.f);
    EXPECT_EQ(reader.starDataCollection.starDataList.size(), 2u);
    EXPECT_FALSE(Storage::ReadFile(Storage::PathOf(std::string(GameConst::STAR_FILE) + ".bak")));
}

TEST_F(StarTest, LevelButtonShowsStoredStarsWithoutAnimation) {
    SaveStarController keeper;
    // 0.62 lies exactly on the second limit, so two stars are expected.
    keeper.SaveStarData("lvl_0005", 0.62f);
    GameObject& button = CreateGameObject("Level5");
    StarVFXArray stars;
    for (int i = 0; i < 3; ++i) stars[i] = &MakeStar(button.transform(), "Star" + std::to_string(i));
    keeper.LoadStarDataForLevel("lvl_0005", stars);
    EXPECT_TRUE(stars[0]->IsRewarded());
    EXPECT_TRUE(stars[1]->IsRewarded());
    EXPECT_FALSE(stars[2]->IsRewarded());
    // No step has run, and an animated star would start at scale 2, so a scale of 1 shows that it
    // was placed directly at rest.
    EXPECT_EQ(stars[1]->star->localScale(), (Vector3{1.f, 1.f, 1.f}));
    keeper.LoadStarDataForLevel("lvl_0404", stars);  // no record: nothing changes
    EXPECT_FALSE(stars[2]->IsRewarded());
}

TEST_F(StarTest, VictoryStarFliesInOnceBackToItsPlace) {
    GameObject& holder = CreateGameObject("VictoryStar");
    GameObject& image = CreateGameObject("Star", &holder.transform());
    RectTransform& rect = RectTransform::Of(image);
    rect.anchoredPosition = Vector2{10.f, 20.f};
    image.transform().setLocalEulerZ(-330.f);  // rests at 30 degrees
    Image& img = image.AddComponent<Image>();
    img.setColor(Color{1.f, 1.f, 1.f, 0.f});
    UIStarVFX& star = holder.AddComponent<UIStarVFX>();
    star.star = &image.transform();
    star.starImg = &img;

    // The flight starts relative to the resting pose, so position and angle have to be set before
    // this call. It begins 30 units higher, 20 + 30 = 50, and half a turn away, 30 + 180 = 210
    // degrees.
    star.PlayVFX();
    EXPECT_TRUE(star.IsPlayed());
    EXPECT_EQ(image.transform().localScale(), (Vector3{3.f, 3.f, 1.f}));
    EXPECT_EQ(rect.anchoredPosition, (Vector2{10.f, 50.f}));
    EXPECT_EQ(image.transform().localEulerZ(), 210.f);
    Step(6);  // 0.75 s: past every tween
    EXPECT_EQ(rect.anchoredPosition, (Vector2{10.f, 20.f}));
    EXPECT_EQ(image.transform().localScale(), (Vector3{1.f, 1.f, 1.f}));
    EXPECT_EQ(img.color().a, 1.f);
    // The resting angle may be reported as -330, 30 or 390. Adding 360 before the remainder makes
    // the negative one positive, because fmod keeps the sign of its first argument.
    EXPECT_FLOAT_EQ(std::fmod(image.transform().localEulerZ() + 360.f, 360.f), 30.f);

    star.PlayVFX();  // played already
    // A second flight would have set the scale to 3 again at once.
    EXPECT_EQ(image.transform().localScale(), (Vector3{1.f, 1.f, 1.f}));
}

}  // namespace
}  // namespace hexfall
