/*
 * Switches three tabs by index: Show walks matching arrays of images and tabs, activating one
 * index and turning off the others. The player and inventory actions first ask GateOpen, and a
 * refusal goes to OpenLockNotice, which shows the notice and selects the ball tab. The stored
 * level is read anew at each press, so new progress counts at once.
 */
#include "game/menu/TopButtonController.h"

#include <array>
#include <string>

#include "game/frame/PlayerPrefsConst.h"

namespace hexfall {

void TopButtonController::SetActiveForBall() { Show(0); }

void TopButtonController::SetActiveForPlayer() {
    if (!GateOpen()) {
        OpenLockNotice();
        return;
    }
    Show(1);
}

void TopButtonController::SetActiveForInventory() {
    if (!GateOpen()) {
        OpenLockNotice();
        return;
    }
    Show(2);
}

void TopButtonController::Show(int which) {
    // Both arrays share the order that the callers' index counts in; an entry moved in one must
    // move in the other and in the calls.
    const std::array<Image*, 3> images{ballImg.get(), playerImg.get(), invenImg.get()};
    const std::array<GameObject*, 3> tabs{ballTab.get(), playerTab.get(), inventoryTab.get()};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        if (images[k]) images[k]->setSprite(i == which ? imgActive : imgInactive);
        if (tabs[k]) tabs[k]->SetActive(i == which);
    }
}

bool TopButtonController::GateOpen() const {
    const int level = PlayerPrefs::GetInt(PlayerPrefsConst::CURRENT_LEVEL);
    Debug::Log(std::to_string(level));
    // A stored 9 stays locked and 10 opens.
    return level > kGateLevel;
}

void TopButtonController::OpenLockNotice() {
    Debug::Log("Hien popup");
    if (popUpNoti) popUpNoti->SetActive(true);
    if (textNoti)
        textNoti->setText(PlayerPrefs::GetInt(PlayerPrefsConst::CHANGELANGUAGE) == 0 ? "You must pass level 9."
                                                                                        : "Bạn phải vượt qua level 9.");
    // This tab has no gate, so the call cannot lead back into the notice.
    SetActiveForBall();
}

}  // namespace hexfall
