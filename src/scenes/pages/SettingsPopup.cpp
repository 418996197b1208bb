#include "scenes/MenuPages.h"

namespace hexfall::scenes {

// Filled in by the settings feature; an empty hidden panel until then.
GameObject& BuildSettingsPopup(MenuContext& menu) {
    GameObject& popup = CreateGameObject("PopupSetting", menu.popups);
    popup.SetActive(false);
    return popup;
}

}  // namespace hexfall::scenes
