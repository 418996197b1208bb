/*
 * Shows skins and ball themes by kind and sells the locked ones. The controller's Start groups the
 * definitions, then SetCurrentTab shows one tab, whose InitData fills pooled rows with the themes
 * of its kind. OpenPurchase hands a row to the purchase window, which shows its pictures, binds
 * its prices to the buttons and, on a purchase, charges the wallet and unlocks through the row.
 * Hiding the window clears it for the next row. Tabs read the controller's groups, so these must
 * be filled before a tab is built.
 */
#include "game/rewards/Backpack.h"

#include "game/frame/CurrencyDataController.h"
#include "game/frame/UIEvent.h"
#include "game/rewards/SkinDataController.h"

namespace hexfall {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// ---------------------------------------------------------------------------------------------------
void BackpackUIController::Start() {
    if (purchaseTab) purchaseTab->SetActive(false);
    skinsByGroup.clear();
    groupOrder.clear();
    if (SkinDataController* skins = SkinDataController::Instance()) {
        for (const auto& def : skins->SkinDatas()) {
            // try_emplace reports whether the kind is new, which preserves the order of first
            // appearance that the sorted map loses. Definitions of kinds B, A, B give groupOrder
            // B, A and two entries under B.
            auto [it, added] = skinsByGroup.try_emplace(def->SkinType());
            if (added) groupOrder.push_back(def->SkinType());
            it->second.push_back(def);
        }
    }
    // Comes last because InitData reads skinsByGroup; built earlier, the tab would find no group
    // and show no rows.
    SetCurrentTab(0);
}

void BackpackUIController::SetCurrentTab(int index) {
    // Runs over all tabs before the range check, so with three tabs an index of 5 or -1 hides all
    // three and builds none.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->gameObject().SetActive(static_cast<int>(i) == index);
    if (index < 0 || index >= static_cast<int>(tabs.size()) || !tabs[static_cast<size_t>(index)]) return;
    tabs[static_cast<size_t>(index)]->InitData();
}

PurchaseWindow* BackpackUIController::Window() const {
    return purchaseTab ? purchaseTab->GetComponent<PurchaseWindow>() : nullptr;
}

void BackpackUIController::OpenPurchase(SkinUnlockableUI& skin) {
    Debug::Log("Open Purchase");
    if (!purchaseTab) return;
    purchaseTab->SetActive(true);  // shown first: a window hidden later clears its pictures
    if (PurchaseWindow* window = Window()) window->InitData(skin);
}

void BackpackUIController::OpenPurchase(ThemeBallUI& theme) {
    Debug::Log("Open Purchase");
    if (!purchaseTab) return;
    purchaseTab->SetActive(true);
    if (PurchaseWindow* window = Window()) window->InitData(theme);
}

void BackpackUIController::ClosePurchase() {
    if (purchaseTab) purchaseTab->SetActive(false);
}

void BackpackUIController::InitAllTabs() {
    // Activating a tab lets its OnEnable make the row pool in advance; SetCurrentTab then hides
    // all but the first.
    for (const auto& tab : tabs)
        if (tab) tab->gameObject().SetActive(true);
    SetCurrentTab(0);
}

// ---------------------------------------------------------------------------------------------------
void BackpackTabUI::OnEnable() {
    ReturnAllRows();
    SetUpPool();
    // Paired with the removal in OnDisable, so a hidden tab neither rebuilds nor closes the window
    // on a menu change.
    UIEvent::OnChangeMenuTab().AddListener(this, &BackpackTabUI::OnChangeMenuTab);
}

void BackpackTabUI::OnDisable() {
    ReturnAllRows();
    UIEvent::OnChangeMenuTab().RemoveListener(this, &BackpackTabUI::OnChangeMenuTab);
}

void BackpackTabUI::OnChangeMenuTab(int id) {
    if (id == 1) {
        InitData();
    } else if (BackpackUIController* backpack = BackpackUIController::Instance()) {
        backpack->ClosePurchase();
    }
}

void BackpackTabUI::SetUpPool() {
    if (pool) return;
    // A template without a ThemeUI gives a null row, which is why the callbacks below and InitData
    // test for null.
    auto create = [this]() -> Ref<ThemeUI> {
        GameObject& row = Instantiate(rowTemplate, content ? content.get() : &transform());
        ThemeUI* ui = row.GetComponent<ThemeUI>();
        if (!ui) Debug::LogError("BackpackTabUI: the row template has no ThemeUI");
        return ui;
    };
    auto show = [](const Ref<ThemeUI>& r) {
        if (r) r->gameObject().SetActive(true);
    };
    auto hide = [](const Ref<ThemeUI>& r) {
        if (r) r->gameObject().SetActive(false);
    };
    auto drop = [](const Ref<ThemeUI>& r) {
        if (r) Destroy(r->gameObject());
    };
    pool = std::make_unique<ObjectPool<Ref<ThemeUI>>>(create, show, hide, drop, true, 6, 10000);
}

void BackpackTabUI::ReturnAllRows() {
    if (!pool) return;
    // Hidden rows (hidden themes) go back too, so no build leaves a copy behind.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        if (*it) pool->Release(*it);
    taken.clear();
}

void BackpackTabUI::InitData() {
    // Returned first, so that a rebuild can reuse the rows already on show instead of having the
    // pool make more.
    ReturnAllRows();
    SetUpPool();
    BackpackUIController* backpack = BackpackUIController::Instance();
    if (!backpack) return;
    auto group = backpack->SkinsByGroup().find(skinType);
    if (group == backpack->SkinsByGroup().end()) return;  // a kind without definitions shows no rows
    for (const auto& def : group->second) {
        auto theme = std::dynamic_pointer_cast<const ThemeSO>(def);
        if (!theme) continue;
        Ref<ThemeUI> row = pool->Get();
        if (!row) continue;
        taken.push_back(row);
        row->Init(theme);
    }
}

void BackpackTabUI::ClearSkins() {
    if (!content) return;
    for (int i = 0; i < content->childCount(); ++i)
        if (ThemeUI* row = content->GetChild(i)->gameObject().GetComponent<ThemeUI>()) Destroy(*row);
    // Emptied so that a later ReturnAllRows cannot release these rows into a new pool that did not
    // make them.
    taken.clear();
    pool.reset();  // its rows lost their row component
}

// ---------------------------------------------------------------------------------------------------
void PurchaseWindow::AddPicture(Transform& display, const Prefab& image, const SkinSO& skin) {
    GameObject& go = Instantiate(image, &display);
    if (Image* picture = go.GetComponent<Image>()) {
        picture->setSprite(skin.Sprite());
        picture->preserveAspect = true;
    }
}

void PurchaseWindow::InitData(SkinUnlockableUI& skin) {
    Debug::Log("Init Purchase Data");
    if (ballDisplay) ballDisplay->gameObject().SetActive(false);
    if (!skin.Skin()) return;
    if (skinDisplay) {
        // Adds to whatever the display holds; OnDisable destroys the previous row's pictures when
        // the window is hidden.
        AddPicture(*skinDisplay, skinImage, *skin.Skin());
        skinDisplay->gameObject().SetActive(true);
    }
    SetUpPrices(skin, *skin.Skin());
}

void PurchaseWindow::InitData(ThemeBallUI& theme) {
    Debug::Log("Init Purchase Data");
    if (skinDisplay) skinDisplay->gameObject().SetActive(false);
    if (!theme.Theme()) return;
    if (ballDisplay) {
        for (const auto& member : theme.Theme()->Skins())
            if (member) AddPicture(*ballDisplay, ballImage, *member);
        ballDisplay->gameObject().SetActive(true);
    }
    SetUpPrices(theme, *theme.Theme());
}

// Prices are read once and captured by value, so a click charges the amounts shown here. For 300
// coins and 0 gems, the coin part shows x300 and the gem part is switched off.
void PurchaseWindow::SetUpPrices(ISkinUnlockable& row, const SkinSO& unlockable) {
    const int coin = unlockable.GoldPrice();
    const int gems = unlockable.GemPrice();
    const bool byAd = unlockable.CanUnlockByAds();
    // The row may be destroyed while the window is open; its actions then do nothing.
    const Ref<Component> alive(dynamic_cast<Component*>(&row));
    if (gold) gold->SetActive(coin > 0);
    if (gem) gem->SetActive(gems > 0);
    if (goldText) goldText->setText("x" + std::to_string(coin));
    if (gemText) gemText->setText("x" + std::to_string(gems));
    if (purchaseBtn) {
        // Drops the previous row's action; otherwise one click would also try to buy the skin
        // shown before.
        purchaseBtn->onClick.RemoveAllListeners();
        purchaseBtn->onClick.AddListener(this, "Purchase", [this, &row, alive, coin, gems, byAd] {
            if (alive) Purchase(row, coin, gems, byAd);
        });
    }
    // The advert unlock is offered only for a skin that allows it and only with an advert service.
    const bool offerAd = byAd && adsAvailable;
    if (PopUpAdsItem) PopUpAdsItem->SetActive(offerAd);
    if (watchAdsBtn) {
        watchAdsBtn->gameObject().SetActive(offerAd);
        watchAdsBtn->onClick.RemoveAllListeners();
        // Bound even when the offer is hidden, so CompleteWatchAd tests the flag itself.
        watchAdsBtn->onClick.AddListener(this, "CompleteWatchAd", [this, &row, alive, byAd] {
            if (alive) CompleteWatchAd(row, byAd);
        });
    }
}

void PurchaseWindow::Notice(const std::string& text) {
    if (!notiText) return;
    notiText->setText(text);
    notiText->gameObject().SetActive(true);
}

void PurchaseWindow::Purchase(ISkinUnlockable& unlockableSkin, int coin, int gem, bool canUnlockByAd) {
    const SkinSO* skin = unlockableSkin.Unlockable();
    SkinDataController* skins = SkinDataController::Instance();
    // Money is taken only for a skin that has a record to unlock.
    if (!skin || !skins || !skins->SkinCollection().Find(skin->Id())) {
        Debug::LogError("Purchase refused: no saved record for skin " + (skin ? skin->Id() : std::string("(none)")));
        return;
    }
    CurrencyDataController* wallet = CurrencyDataController::Instance();
    if (!wallet) return;
    // Held by reference, so the subtractions below change the wallet's data before SaveData writes
    // it.
    CurrencyData& money = wallet->CurrencyData();
    // Both balances must cover the price, and an exact match is enough. With 500 coins and 2 gems,
    // a price of 300 and 3 is refused and nothing is taken, while 300 and 2 leaves 200 and 0.
    const bool enough = money.Coin >= coin && money.Gem >= gem;
    Debug::Log(TrueFalse(enough));
    if (!enough) {
        if (canUnlockByAd && adsAvailable) {
            Debug::Log("not enough currency AND ad is AVAILABLE");
            Notice("Not enough currency. Please go to shop or watch an Ad!");
        } else {
            Debug::Log("not enough currency AND ad is UNAVAILABLE");
            Notice("Not enough currency. Please go to shop!");
        }
        return;
    }
    Debug::Log("has enough currency");
    money.Gem -= gem;
    money.Coin -= coin;
    // Sent after both subtractions, so listeners see the final balances.
    UIEvent::OnCurrencyChanged().Invoke();
    wallet->SaveData();
    unlockableSkin.UnlockSkin();
    ClosePurchase();
}

void PurchaseWindow::CompleteWatchAd(ISkinUnlockable& unlockableSkin, bool canUnlockByAd) {
    if (!canUnlockByAd) {
        Debug::LogWarning("This skin cannot be unlocked by an advert");
        return;
    }
    // Unlocks without touching the wallet.
    unlockableSkin.UnlockSkin();
    ClosePurchase();
}

void PurchaseWindow::GoToShop() {
    if (PopUpAdsItem) PopUpAdsItem->SetActive(false);
    ClosePurchase();
}

void PurchaseWindow::ClosePurchase() {
    // Hiding the object brings on OnDisable, which clears the pictures and the notice.
    gameObject().SetActive(false);
    Debug::Log("Close Purchase");
}

void PurchaseWindow::OnDisable() {
    for (Transform* display : {skinDisplay.get(), ballDisplay.get()}) {
        if (!display) continue;
        // Counts down so that the remaining indexes stay valid whether Destroy removes a child at
        // once or later.
        for (int i = display->childCount() - 1; i >= 0; --i) Destroy(display->GetChild(i)->gameObject());
    }
    // Hidden here so that an old refusal is not still on show when the window opens for another
    // row.
    if (notiText) notiText->gameObject().SetActive(false);
}

}  // namespace hexfall
