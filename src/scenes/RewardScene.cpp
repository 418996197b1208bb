/*
 * Builds the reward fly-in on a canvas of its own: an icon pool, a bar of counters and a middle
 * point, whose references are then handed to VFXRewardController. The controller sits on a
 * separate object outside the canvas, and the bar is left inactive once everything is wired.
 */
#include "scenes/RewardScene.h"

#include "game/frame/ObjectPool.h"
#include "game/rewards/RewardIcons.h"
#include "game/rewards/RewardItems.h"
#include "game/rewards/VFXRewardController.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {

void BuildRewardFlyIn() {
    // Sorting order 40 draws above canvases left at the default 0 and below the WaittingUI canvas
    // at 90.
    Canvas& canvas = MakeCanvas("RewardCanvas", 40);
    Transform& root = canvas.transform();
    GameObject& poolGo = MakeUiObject("RewardPool", root, Box::Centered(0, 0, 10, 10));
    poolGo.AddComponent<ObjectPool>().preAllocations = RewardIconTemplates();

    // The counters shown while icons fly: a bar under the top bar with the six balances and stocks, each
    // under its item's picture (no words, so it reads the same in every language).
    Image& popup = MakeImage("RewardPopUp", root, {{0, 1}, {1, 1}, {0, -185}, {-80, 130}, {0.5f, 1}}, "",
                             Color{0.07f, 0.05f, 0.15f, 0.85f});
    popup.raycastTarget = false;
    const Color labelColor{1, 0.9f, 0.55f, 1};
    auto& controller = CreateGameObject("VFXRewardController").AddComponent<VFXRewardController>();
    for (int i = 0; i < kRewardItemCount; ++i) {
        // Columns lie symmetrically about the centre: i = 0 gives -415 and i = 5 gives 415. The
        // step of 166 leaves 6 units between counter boxes 160 wide.
        const float x = -415.f + 166.f * static_cast<float>(i);
        const std::string item = RewardItemName(static_cast<RewardItem>(i));
        Image& icon = MakeImage(item + "Icon", popup.transform(), Box::Centered(x, 28, 64, 64),
                                "sprites/ui/rewards/" + item + ".svg");
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        controller.rewardTxt[static_cast<size_t>(i)] =
            &MakeText(item + "Text", popup.transform(), Box::Centered(x, -34, 160, 56), "0", 40, labelColor, true);
        // The target shares its index and position with the counter text, so both arrays must be
        // filled in RewardItem order.
        controller.itemPos[static_cast<size_t>(i)] =
            &MakeUiObject(item + "Target", popup.transform(), Box::Centered(x, -34, 10, 10)).transform();
    }
    controller.MiddlePos = &MakeUiObject("RewardMiddle", root, Box::Centered(0, 0, 10, 10)).transform();
    controller.PopUp = &popup.gameObject();
    popup.gameObject().SetActive(false);
}

}  // namespace hexfall::scenes
