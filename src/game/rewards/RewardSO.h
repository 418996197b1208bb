#pragma once
// RewardSO: one designer-authored grant (coins, gems, a ball theme, a background or a booster stock),
// read from assets/data/Reward/*.json. Claiming it unlocks a skin at once or flies its icons in through
// the scene's VFXRewardController, which credits them as they land.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/frame/GameTypes.h"
#include "game/rewards/SkinSO.h"

namespace hexfall {

class RewardSO final {
public:
    // The asset's id, by which levels and other data name it.
    const std::string& Id() const { return id; }
    const std::string& RewardName() const { return rewardName; }
    hexfall::RewardType RewardType() const { return rewardType; }
    const std::shared_ptr<const engine::Sprite>& RewardSprite() const { return rewardSprite; }
    // May be empty.
    const std::shared_ptr<const ThemeSO>& RewardTheme() const { return rewardTheme; }
    const std::shared_ptr<const SkinSO>& RewardBackground() const { return rewardBackground; }
    BallType HelperReward() const { return helperReward; }
    std::int32_t RewardAmount() const { return rewardAmount; }

    // Grants the reward: coins, gems and boosters fly in (popup hidden 4.5 s later), themes and
    // backgrounds unlock their skin record. With no fly-in controller in the scene, coins, gems and
    // boosters are credited at once (logged). Main thread, any time a World exists.
    void ClaimReward() const;

    std::string id;
    std::string rewardName;
    hexfall::RewardType rewardType = hexfall::RewardType::Coin;
    std::shared_ptr<const engine::Sprite> rewardSprite;
    std::shared_ptr<const ThemeSO> rewardTheme;
    std::shared_ptr<const SkinSO> rewardBackground;
    BallType helperReward = BallType::Normal;
    std::int32_t rewardAmount = 0;
};

// The authored reward definitions, by id.
class RewardCatalogue final {
public:
    // Reads every file of the folder under the assets root (an object or an array of objects each);
    // theme and background ids are resolved among the skin definitions. Broken files, repeated ids and
    // unknown skin ids are logged and skipped (an unknown skin leaves the reference empty).
    static RewardCatalogue Load(const std::string& folder = "data/Reward");
    // The catalogue of the default folder, read on first use (cleared with the statics).
    static const RewardCatalogue& Shared();

    // The definition of that id, or nullptr.
    std::shared_ptr<const RewardSO> Find(const std::string& id) const;
    const std::map<std::string, std::shared_ptr<const RewardSO>>& ById() const { return byId_; }

private:
    std::map<std::string, std::shared_ptr<const RewardSO>> byId_;
};

}  // namespace hexfall
