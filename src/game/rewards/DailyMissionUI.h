#pragma once
// The daily missions page: DailyMissionUIController lists one DailyMissionUIButton row per mission of the
// DailyMissionDataController, with the all-missions bonus bar and its claim button; it is rebuilt when
// the menu opens the daily tab (2) and whenever the page is shown again.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/rewards/RewardSO.h"
#include "game/rewards/RowPool.h"

namespace hexfall {

class DailyMissionDataSO;

// Menu tab index of the daily page.
inline constexpr int kDailyTab = 2;

class DailyMissionUIButton final : public Component {
public:
    // Shows the mission: description in the stored language, progress within 0..goal, the first
    // reward's picture and amount, the claim button (live when completed and unclaimed) and the tick
    // (shown once claimed).
    void SetupButton(const DailyMissionDataSO& dmd);
    // The claim button's action: the button goes dead, the tick shows, the claim is asked for.
    void ClaimMissionReward();

    std::int32_t id = 0;
    Ref<Button> claimButton;
    Ref<Text> description;
    Ref<Text> progressDescription;
    Ref<GameObject> tick;
    Ref<Slider> slider;
    Ref<Image> rewardImg;
    Ref<Text> rewardAmount;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class DailyMissionUIController final : public Component {
public:
    // Rows are copies of this template (it must carry a DailyMissionUIButton), made under buttonsTransform.
    Prefab buttonTemplate;
    Ref<Transform> buttonsTransform;
    Ref<Slider> rewardSlider;
    std::vector<std::shared_ptr<const RewardSO>> dailyMissionRewards;
    Ref<Text> rewardText;
    Ref<Image> rewardImage;
    Ref<Button> claimRewardButton;

    // Rebuilds the page for the daily tab; other tabs do nothing.
    void OnChangeMenuTab(int id);
    // Gives back every shown row, shows one row per mission, and refreshes the bonus.
    void SetupUI();
    // The bonus claim button's action: the button goes dead and the bonus is asked for.
    void ClaimDailyMissionReward();
    // Rows made by the pool so far (shown or kept); 0 before the pool exists.
    int RowsMade() const { return pool ? pool->CountAll() : 0; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Makes the pool and takes the bonus from the manager, once.
    void EnsureSetUp();
    void ReturnShownRows();

    std::unique_ptr<RowPool> pool;
};

}  // namespace hexfall
