#include "scenes/RewardScene.h"

#include "game/frame/ObjectPool.h"
#include "game/rewards/RewardIcons.h"
#include "game/rewards/RewardItems.h"
#include "game/rewards/VFXRewardController.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {

void BuildRewardFlyIn() {
    Canvas& canvas = MakeCanvas("RewardCanvas", 40);
    Transform& root = canvas.transform();
    GameObject& poolGo = MakeUiObject("RewardPool", root, Box::Centered(0, 0, 10, 10));
    poolGo.AddComponent<ObjectPool>().preAllocations = RewardIconTemplates();

    // The counters shown while icons fly: a bar at the top with the six balances and stocks.
    Image& popup = MakeImage("RewardPopUp", root, {{0, 1}, {1, 1}, {0, -150}, {-80, 120}, {0.5f, 1}}, "",
                             Color{0.07f, 0.05f, 0.15f, 0.85f});
    popup.raycastTarget = false;
    const Color labelColor{1, 0.9f, 0.55f, 1};
    auto& controller = CreateGameObject("VFXRewardController").AddComponent<VFXRewardController>();
    for (int i = 0; i < kRewardItemCount; ++i) {
        const float x = -415.f + 166.f * static_cast<float>(i);
        const std::string item = RewardItemName(static_cast<RewardItem>(i));
        MakeText(item + "Name", popup.transform(), Box::Centered(x, 25, 160, 50), item, 28, labelColor, true);
        controller.rewardTxt[static_cast<size_t>(i)] =
            &MakeText(item + "Text", popup.transform(), Box::Centered(x, -25, 160, 56), "0", 40);
        controller.itemPos[static_cast<size_t>(i)] =
            &MakeUiObject(item + "Target", popup.transform(), Box::Centered(x, -25, 10, 10)).transform();
    }
    controller.MiddlePos = &MakeUiObject("RewardMiddle", root, Box::Centered(0, 0, 10, 10)).transform();
    controller.PopUp = &popup.gameObject();
    popup.gameObject().SetActive(false);
}

}  // namespace hexfall::scenes
