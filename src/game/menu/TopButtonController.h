#pragma once
// TopButtonController: the backpack page's three sub-tabs (balls, hero, inventory). The hero and
// inventory sub-tabs open only above level 9; below that they show a notice and fall back to balls.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class TopButtonController final : public Component {
  public:
    // The stored current level the hero and inventory sub-tabs need to exceed.
    static constexpr int kGateLevel = 9;

    Ref<Image> ballImg, playerImg, invenImg;
    Ref<GameObject> ballTab, playerTab, inventoryTab;
    std::shared_ptr<const Sprite> imgActive, imgInactive;
    Ref<GameObject> popUpNoti;
    Ref<Text> textNoti;

    // The sub-tab buttons' actions; the gated two open the lock notice at level 9 or less.
    void SetActiveForBall();
    void SetActiveForPlayer();
    void SetActiveForInventory();

  private:
    // Shows one sub-tab (0 balls, 1 hero, 2 inventory) with its image active.
    void Show(int which);
    // True (after logging the level) when the stored current level opens the gated sub-tabs.
    bool GateOpen() const;
    void OpenLockNotice();
};

}  // namespace hexfall
