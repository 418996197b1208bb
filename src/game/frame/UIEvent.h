#pragma once
// UIEvent: menu and screen events.
// Static channel; listeners are cleared by engine::ResetStatics().

#include "game/frame/EventPayloads.h"

namespace hexfall {

class UIEvent final {
  public:
    UIEvent() = delete;

    // No payload: a level was started from the map.
    static Event<>& OnClickLevelStart() { return _onClickLevelStart; }
    // No payload: the game pauses.
    static Event<>& OnClickPause() { return _onClickPause; }
    // No payload: the game resumes.
    static Event<>& OnClickResume() { return _onClickResume; }
    // No payload: the level restarts.
    static Event<>& OnClickRestart() { return _onClickRestart; }
    // No payload: back to the menu.
    static Event<>& OnClickReturnToMainMenu() { return _onClickReturnToMainMenu; }
    // No payload: the wallet changed.
    static Event<>& OnCurrencyChanged() { return _onCurrencyChanged; }
    // Payload: the login day's id.
    static Event<int>& OnClaimDailyReward() { return _onClaimDailyReward; }
    // Payload: the tab index (-2 shop, -1 achievements, 0 home, 1 backpack, 2 daily).
    static Event<int>& OnChangeMenuTab() { return _onChangeMenuTab; }
    // No payload: the menu found a new day.
    static Event<>& OnNewDay() { return _onNewDay; }
    // Payload: declared; nothing raises it.
    static Event<const std::string&>& OnUpdateEquipment() { return _onUpdateEquipment; }
    // Payload: the equipment id.
    static Event<const std::string&>& OnOpenEquipmentPopup() { return _onOpenEquipmentPopup; }
    // Payload: the equipment id and its kind.
    static Event<const std::string&, EquipmentType>& OnEquipedEquipment() { return _onEquipedEquipment; }
    // Payload: the equipment id and the level shown in the popup.
    static Event<const std::string&, int>& OnUpgradeEquipment() { return _onUpgradeEquipment; }
    // No payload: the hero mirror must refresh.
    static Event<>& OnUpdatePlayerMirroring() { return _onUpdatePlayerMirroring; }

  private:
    static Event<> _onClickLevelStart;
    static Event<> _onClickPause;
    static Event<> _onClickResume;
    static Event<> _onClickRestart;
    static Event<> _onClickReturnToMainMenu;
    static Event<> _onCurrencyChanged;
    static Event<int> _onClaimDailyReward;
    static Event<int> _onChangeMenuTab;
    static Event<> _onNewDay;
    static Event<const std::string&> _onUpdateEquipment;
    static Event<const std::string&> _onOpenEquipmentPopup;
    static Event<const std::string&, EquipmentType> _onEquipedEquipment;
    static Event<const std::string&, int> _onUpgradeEquipment;
    static Event<> _onUpdatePlayerMirroring;
    static void ClearListeners();
    static const bool resetRegistered_;
};

}  // namespace hexfall
