/*
 * Pays out a reward item, either as icons flown by the scene's VFXRewardController or, when there
 * is none, by crediting it directly.
 */
#include "game/rewards/FlyInGrant.h"

#include <string>

#include "game/rewards/VFXRewardController.h"

namespace hexfall {

void GrantThroughFlyIn(Component& runner, RewardItem item, int icons, int amount, float hideAfter) {
    VFXRewardController* vfx = VFXRewardController::Instance();
    if (!vfx) {
        Debug::LogWarning(std::string("No VFXRewardController in this scene: credited ") + std::to_string(amount) +
                          " " + RewardItemName(item) + " at once");
        CreditRewardItem(item, amount);
        return;
    }
    Routine flight = vfx->CreateVFXSpawnItem(RewardItemName(item), icons, amount, icons);
    // The routine needs an active, enabled component to run on; the popup hide is requested either
    // way.
    if (runner.isActiveAndEnabled()) runner.StartCoroutine(std::move(flight));
    vfx->DeactivePopUpByTime(hideAfter);
}

}  // namespace hexfall
