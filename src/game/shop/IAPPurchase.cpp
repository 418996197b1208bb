/*
 * Turns a pack's labels into numbers and grants the pack according to its reward type.
 * UpdateIAPPopup has to come first, because BuyItem and its helpers read the pack, counts and
 * prices it leaves in the members. Rewards go out through FlyIn, which uses the reward effect or
 * credits directly. Packs priced in coins or gems are paid from the wallet before their boosters
 * go out; a refused withdrawal prepares the popup button that leads to returnToShopGemOrCoin.
 */
#include "game/shop/IAPPurchase.h"

#include <charconv>

#include "engine/tween/Tweening.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/BankSystem.h"
#include "game/frame/SoundManager.h"
#include "game/menu/CheckInternet.h"
#include "game/rewards/RewardItems.h"
#include "game/rewards/VFXRewardController.h"

namespace hexfall {
namespace {

using RT = IAPPack::RewardType;

int32_t ReadCount(const Ref<Text>& label, bool stripX) {
    if (!label) return 0;  // a missing label gives nothing rather than the last pack's value
    std::string text = label->text();
    // "x12" becomes "12" and reads as 12. Prices are read without this step, so a price label of
    // "x5" gives 0, which PayFromWallet refuses.
    if (stripX) std::erase(text, 'x');
    return IAPPurchase::ParseCount(text).value_or(0);
}

}  // namespace

// The whole label must be one number: " +25 " gives 25, while "1,000" stops at the comma and
// "3000000000" exceeds 32 bits, so both give nullopt.
std::optional<int32_t> IAPPurchase::ParseCount(const std::string& text) {
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    // Must precede the length calculation below, since blank text leaves both positions at npos.
    if (b == std::string::npos) return std::nullopt;
    std::string_view s(text.data() + b, e - b + 1);
    // std::from_chars does not accept a leading plus sign.
    if (s.starts_with('+')) s.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The error code catches missing digits and overflow; the end pointer catches characters left
    // after the number.
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

void IAPPurchase::UpdateIAPPopup(IAPPack& pack, int index) {
    currentPack = &pack;
    currentIndex = index;
    boom = ReadCount(pack.boomtxt, true);
    ziczac = ReadCount(pack.ziczactxt, true);
    rainbow = ReadCount(pack.rainbowtxt, true);
    firework = ReadCount(pack.fireworktxt, true);
    coin = ReadCount(pack.Coin, false);
    gem = ReadCount(pack.Gem, false);
}

void IAPPurchase::FlyIn(const std::string& item, int quantity, int amount) {
    if (VFXRewardController* vfx = VFXRewardController::Instance()) {
        StartCoroutine(vfx->CreateVFXSpawnItem(item, quantity, amount, quantity));
        return;
    }
    // No fly-in in this scene: a bought pack is still credited, at once.
    Debug::LogWarning("IAPPurchase: no reward fly-in; " + item + " credited at once");
    // Credits amount and leaves quantity out: ("Coin", 10, 500) credits 500, not 10. An unknown
    // item name credits nothing.
    if (auto kind = RewardItemFromName(item)) CreditRewardItem(*kind, amount);
}

// With onlyLabelled, boosters whose label is missing are skipped; without it they still go to
// FlyIn, with a count of 0.
void IAPPurchase::FlyBoosters(bool onlyLabelled) {
    IAPPack* pack = currentPack.get();
    const struct {
        const char* item;
        int count;
        bool labelled;
    } boosters[] = {{"Bomb", boom, pack && pack->boomtxt},
                    {"ZicZac", ziczac, pack && pack->ziczactxt},
                    {"Rainbow", rainbow, pack && pack->rainbowtxt},
                    {"Firework", firework, pack && pack->fireworktxt}};
    for (const auto& b : boosters)
        if (!onlyLabelled || b.labelled) FlyIn(b.item, b.count, b.count);
}

void IAPPurchase::ClosePopupAfter(float seconds) {
    // Started on the reward controller, so the delayed close belongs to that object and not to
    // this component.
    if (VFXRewardController* vfx = VFXRewardController::Instance())
        vfx->StartCoroutine(vfx->DisablePopUpTab(seconds));
}

bool IAPPurchase::PayFromWallet(bool gems) {
    IAPPack* pack = currentPack.get();
    // The pack must carry the label of the currency asked for; without it nothing is withdrawn.
    if (!pack || !(gems ? pack->Gem : pack->Coin)) return false;
    const int32_t price = gems ? gem : coin;
    if (price <= 0) {
        // An unreadable or free price on a priced pack is an authoring fault: nothing is given away.
        Debug::LogError("IAPPurchase: pack " + pack->gameObject().name() + " has no usable price; refused");
        return false;
    }
    BankSystem* bank = BankSystem::Instance();
    // The withdrawal happens inside the condition, so boosters leave only after it succeeded. A
    // missing bank is treated like a short wallet.
    if (bank && (gems ? bank->WithdrawGem(price) : bank->WithdrawCoin(price))) {
        FlyBoosters(true);
        ClosePopupAfter(3);
        return true;
    }
    Debug::Log("khong du tien");
    if (popUpTab) popUpTab->SetActive(true);
    if (goToGemOrCoinPos) {
        const int type = gems ? static_cast<int>(RT::IAPGEM) : static_cast<int>(RT::IAPCOIN);
        // Replaces the action of an earlier refusal: after a coin refusal and then a gem refusal,
        // the button leads to the gem packs.
        goToGemOrCoinPos->onClick.RemoveListener(this, "returnToShopGemOrCoin");
        goToGemOrCoinPos->onClick.AddListener(this, "returnToShopGemOrCoin",
                                              [this, type] { returnToShopGemOrCoin(type); });
    }
    return false;
}

bool IAPPurchase::BuyItem(bool paid) {
    if (!paid) {
        CheckInternet* net = CheckInternet::Instance();
        // A scene without CheckInternet does not block the purchase.
        if (net && !net->CheckInternetInformation()) return false;
    }
    IAPPack* pack = currentPack.get();
    if (!pack) return false;
    Debug::LogWarning("Purchase API activated");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShotSFX(SoundKey::BuyItem);
    switch (pack->rewardType) {
        case RT::COIN:
            FlyIn("Coin", 10, pack->rewardCoin);
            ClosePopupAfter(4.5f);
            return true;
        case RT::GEM:
            FlyIn("Gem", 5, pack->rewardGem);
            ClosePopupAfter(3.5f);
            return true;
        case RT::RemoveADS:
            Debug::Log("Remove ADS");
            return false;
        case RT::IAPCOIN:
            return PayFromWallet(false);
        case RT::IAPGEM:
            return PayFromWallet(true);
        case RT::HELPER:
            FlyBoosters(false);
            ClosePopupAfter(3);
            return true;
        default:
            break;
    }
    // Combined rewards are sums of the enum's bits and have no enumerator for the switch: 33 is
    // HELPER 32 + COIN 1, and 35 adds GEM 2.
    const auto type = static_cast<int32_t>(pack->rewardType);
    if (type == 33 || type == 35) {
        if (type == 35) FlyIn("Gem", 5, pack->rewardGem);
        FlyBoosters(false);
        FlyIn("Coin", 10, pack->rewardCoin);
        ClosePopupAfter(4.5f);
        return true;
    }
    if (pack->rewardType == RT::START) {
        FlyIn("Coin", 10, pack->rewardCoin);
        FlyBoosters(false);
        // returnToShopGemOrCoin tests this key to choose its scroll position.
        PlayerPrefs::SetInt(kStartBundleKey, 1);
        if (starterPack) starterPack->SetActive(false);
        ClosePopupAfter(4.5f);
        return true;
    }
    return false;
}

void IAPPurchase::returnToShopGemOrCoin(int type) {
    const bool starter = PlayerPrefs::HasKey(kStartBundleKey);
    std::optional<float> y;
    // For type 8 the target is 776 while the starter key is unset and 516 once it is set. A type
    // other than 8 or 16 leaves y empty, so nothing scrolls and the popup stays.
    if (type == static_cast<int>(RT::IAPCOIN)) y = starter ? coinPacksYNoStarter : coinPacksY;
    if (type == static_cast<int>(RT::IAPGEM)) y = starter ? gemPacksYNoStarter : gemPacksY;
    if (y && contentViewPos) TweenAnchorPosY(*contentViewPos, *y, 0.5f).SetEase(Ease::OutSine);
    // The short popup has done its job once the player chose to go to the packs.
    if (y && popUpTab) popUpTab->SetActive(false);
    // PayFromWallet attaches a fresh action at its next refusal.
    if (goToGemOrCoinPos) goToGemOrCoinPos->onClick.RemoveAllListeners();
}

}  // namespace hexfall
