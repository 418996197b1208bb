#pragma once
// The grant of a shop pack: reads the pack's booster counts and price from its labels, pays coin- or
// gem-priced packs from the wallet and credits coins, gems and boosters through the reward fly-in. A
// short wallet opens the popup whose button scrolls the shop to the coin or gem packs.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Common.h"
#include "game/shop/IAPPack.h"

namespace hexfall {

class IAPPurchase final : public Component {
public:
    // Stored preference set once the starter bundle was granted.
    static constexpr const char* kStartBundleKey = "StartBundle";

    // Stores the pack and reads its labels: booster counts without their "x", the coin or gem price. A
    // label the pack lacks gives 0, so nothing of an earlier pack carries over.
    void UpdateIAPPopup(IAPPack& pack, int index);
    // Grants the current pack; true when something was granted. paid: the pack was paid for in real
    // money, so the network is not asked again (it answered the payment already).
    bool BuyItem(bool paid = false);
    // Scrolls the shop to the coin (8) or gem (16) packs, then drops the short popup's button actions.
    void returnToShopGemOrCoin(int type);

    // A label's whole text as a 32-bit integer (surrounding spaces allowed); nullopt otherwise.
    static std::optional<int32_t> ParseCount(const std::string& text);

    Ref<IAPPack> currentPack;
    int32_t currentIndex = -1;
    int32_t boom = 0, ziczac = 0, rainbow = 0, firework = 0;
    int32_t coin = 0, gem = 0;
    Ref<GameObject> starterPack;
    Ref<GameObject> popUpTab;
    Ref<Button> goToGemOrCoinPos;
    Ref<RectTransform> contentViewPos;
    // Scroll positions of the coin and gem packs, without and with the starter bundle on the page.
    float coinPacksY = 776, coinPacksYNoStarter = 516, gemPacksY = 213, gemPacksYNoStarter = 1;

private:
    void FlyIn(const std::string& item, int quantity, int amount);
    void FlyBoosters(bool onlyLabelled);
    void ClosePopupAfter(float seconds);
    bool PayFromWallet(bool gems);
};

}  // namespace hexfall
