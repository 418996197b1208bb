#pragma once
// The shop's scene parts: the payment kit's managers (kept across scenes, made once), the deposit
// dialog, the card form and the web checkout (under the menu's popup layer), and "ShopScene", a
// developer scene that shows the shop page alone (hexfall --scene ShopScene).

#include "scenes/MenuPages.h"

namespace hexfall::scenes {

inline constexpr const char* kShopScene = "ShopScene";

// Makes FunctionDefine (configured from PaymentSettings::Load()), the waiting overlays, PayCenterManager
// and GameApiManager when they are not there yet. Safe to call on every menu visit.
void EnsurePaymentKit();
// Builds the deposit dialog, the card form and the web checkout under menu.popups, all hidden.
void BuildShopPopups(MenuContext& menu);
// Registers "ShopScene".
void RegisterShopScene();

}  // namespace hexfall::scenes
