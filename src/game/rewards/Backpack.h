#pragma once
// The backpack's skin browser: BackpackUIController groups the skin definitions by kind and shows
// one BackpackTabUI per kind, each listing the themes of its kind as rows; PurchaseWindow shows a
// locked skin or ball theme with its prices, takes coins and gems and unlocks it.
// The controller belongs to the menu scene (its tabs and window are that scene's objects).

#include <map>
#include <memory>
#include <vector>

#include "engine/pool/ObjectPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/frame/Singleton.h"
#include "game/rewards/SkinRows.h"

namespace hexfall {

class BackpackTabUI;
class PurchaseWindow;

class BackpackUIController final : public Singleton<BackpackUIController> {
public:
    static constexpr const char* kTypeName = "BackpackUIController";
    // Scene-local, and never made on demand: a row without a backpack has nowhere to open a purchase.
    BackpackUIController() : Singleton(false, false) {}

    std::vector<Ref<BackpackTabUI>> tabs;
    Ref<GameObject> purchaseTab;

    const std::map<SkinType, std::vector<std::shared_ptr<const SkinSO>>>& SkinsByGroup() const {
        return skinsByGroup;
    }
    // Kinds in order of first appearance (the order of the tabs).
    const std::vector<SkinType>& GroupOrder() const { return groupOrder; }

    // Shows the tab at `index`, hides the others and builds the shown one. Out of range: all hidden.
    void SetCurrentTab(int index);
    // Fills the window for a locked row and shows it.
    void OpenPurchase(SkinUnlockableUI& skin);
    void OpenPurchase(ThemeBallUI& theme);
    void ClosePurchase();
    // Shows every tab, then the first one alone.
    void InitAllTabs();

    void Start() override;

private:
    PurchaseWindow* Window() const;

    std::map<SkinType, std::vector<std::shared_ptr<const SkinSO>>> skinsByGroup;
    std::vector<SkinType> groupOrder;
};

class BackpackTabUI final : public Component {
public:
    SkinType skinType = SkinType::BALL;
    // A ThemeBallUI row for the ball tab, a ThemeUI group row for the others.
    Prefab rowTemplate;
    Ref<Transform> content;

    void OnEnable() override;
    void OnDisable() override;
    // The menu's tab change: the backpack (1) builds the tab again; any other closes the window.
    void OnChangeMenuTab(int id);
    // One row per theme of the tab's kind, in list order; other definitions get no row.
    void InitData();
    // Removes the row component of every child of content (the row objects stay).
    void ClearSkins();

private:
    void SetUpPool();
    void ReturnAllRows();

    std::unique_ptr<ObjectPool<Ref<ThemeUI>>> pool;
    std::vector<Ref<ThemeUI>> taken;
};

class PurchaseWindow final : public Component {
public:
    Ref<Transform> skinDisplay;
    Prefab skinImage;  // an Image: one skin's picture
    Ref<Transform> ballDisplay;
    Prefab ballImage;  // an Image: one ball of a theme
    Ref<GameObject> gold;
    Ref<Text> goldText;
    Ref<GameObject> gem;
    Ref<Text> gemText;
    Ref<Button> purchaseBtn;
    Ref<GameObject> PopUpAdsItem;
    Ref<Button> watchAdsBtn;
    Ref<Text> notiText;
    // Whether an advert service can play the unlock advert. None here: the advert offer stays hidden.
    bool adsAvailable = false;

    void InitData(SkinUnlockableUI& skin);
    void InitData(ThemeBallUI& theme);
    // Buys the row's skin with `coin` coins and `gem` gems when the wallet holds both.
    void Purchase(ISkinUnlockable& unlockableSkin, int coin, int gem, bool canUnlockByAd);
    // The advert's reward: unlocks the row at once (only for a skin that allows it).
    void CompleteWatchAd(ISkinUnlockable& unlockableSkin, bool canUnlockByAd);
    void GoToShop();
    void ClosePurchase();

    void OnDisable() override;

private:
    void AddPicture(Transform& display, const Prefab& image, const SkinSO& skin);
    void SetUpPrices(ISkinUnlockable& row, const SkinSO& unlockable);
    void Notice(const std::string& text);
};

}  // namespace hexfall
