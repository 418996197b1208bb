#pragma once
// The achievement page: AchievementUIController lists one AchievementButtonUI row per run-time record of
// the AchievementDataController, rebuilt whenever the page is enabled or the menu opens its tab (-1).

#include <cstdint>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/rewards/RowPool.h"

namespace hexfall {

// Menu tab index of the achievement page.
inline constexpr int kAchievementTab = -1;

class AchievementButtonUI final : public Component {
public:
    // Shows the record with that id: picture, description in the stored language, progress bar and text
    // against the current goal, the claim button (live only when the next reward can be claimed) and the
    // next reward's picture and amount. An unknown id is logged and leaves the row as it was.
    void SetupButton(std::int32_t id);
    // The claim button's action: asks for the claim, then shows the record again.
    void ClaimReward();

    std::int32_t achievementId = 0;
    Ref<Image> achievementImage;
    Ref<Slider> progressSlider;
    Ref<Text> progressText;
    Ref<Text> achievementDescription;
    Ref<Button> rewardButton;
    Ref<Image> rewardImage;
    Ref<Text> rewardAmount;
};

class AchievementUIController final : public Component {
public:
    // Rows are copies of this template (it must carry an AchievementButtonUI), made under spawnPoint.
    Prefab buttonTemplate;
    Ref<Transform> spawnPoint;

    // Rebuilds the list for the achievement tab; other tabs do nothing.
    void OnChangeMenuTab(int id);
    // Gives back every shown row, then shows one row per record, in record order.
    void BuildList();
    // Rows made by the pool so far (shown or kept); 0 before the pool exists.
    int RowsMade() const { return pool ? pool->CountAll() : 0; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Makes the pool once (when the page wakes, or at first use when wired later).
    void EnsurePool();
    void ReturnShownRows();

    std::unique_ptr<RowPool> pool;
};

}  // namespace hexfall
