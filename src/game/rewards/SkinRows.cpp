/*
 * Fills the backpack's rows from skin and theme definitions and keeps lock, tick and button in
 * step with the skin collection. Init stores the definition; the unlockable rows then read two
 * flags that decide whether a press equips or opens the purchase window. Equipping searches the
 * loaded rows of the same class and skin type, so that one tick remains per type. Theme rows
 * borrow cells from a pool and hand them back before a rebuild and whenever they are enabled or
 * disabled.
 */
#include "game/frame/Language.h"
#include "game/rewards/SkinRows.h"

#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/UIEvent.h"
#include "game/rewards/Backpack.h"
#include "game/rewards/SkinDataController.h"

namespace hexfall {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Null while there is no SkinDataController; callers then treat a row as locked and unequipped,
// and skip equipping and unlocking.
SkinDataCollection* Collection() {
    SkinDataController* skins = SkinDataController::Instance();
    return skins ? &skins->SkinCollection() : nullptr;
}

void ShowIf(const Ref<GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

bool TickShown(const ISkinUnlockable& row) { return row.Tick() && row.Tick()->activeSelf(); }

// Active rows of class Row whose skin or theme is of `type` (this scene's loaded rows).
template <class Row>
std::vector<Row*> RowsOfKind(SkinType type) {
    std::vector<Row*> rows;
    for (Row* row : FindObjectsOfType<Row>())
        if (row->Unlockable() && row->Unlockable()->SkinType() == type) rows.push_back(row);
    return rows;
}

// Replaces every action of the row's button with `action`.
template <class Row>
void SetButtonAction(Row& row, void (Row::*action)()) {
    if (!row.btn) return;
    // Init runs again on reused rows, so the old action has to go first; otherwise one press could
    // both open the purchase window and equip.
    row.btn->onClick.RemoveAllListeners();
    row.btn->onClick.AddListener(&row, action);
}

// The tick moves to `self` from the first ticked row of its kind; then it equips.
template <class Row>
void MoveTickAndEquip(Row& self) {
    if (!self.Unlockable()) return;
    for (Row* row : RowsOfKind<Row>(self.Unlockable()->SkinType())) {
        if (row != &self && TickShown(*row)) {
            row->Tick()->SetActive(false);
            // Stopping at the first hit relies on at most one other row of the kind being ticked;
            // SetSkinEquippedState clears them all.
            break;
        }
    }
    ShowIf(self.tick, true);
    self.SetEquippedSkin();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
void SkinUI::Init(std::shared_ptr<const SkinSO> value) {
    skin = std::move(value);
    if (bg && skin) bg->setSprite(skin->Sprite());
}

// ---------------------------------------------------------------------------------------------------
void SkinUnlockableUI::Init(std::shared_ptr<const SkinSO> value) {
    // Cells are reused, so a tick left by the previous skin is cleared before the flags are read;
    // the code below only switches it on.
    ShowIf(tick, false);
    SkinUI::Init(std::move(value));
    if (!skin) return;
    GetUnlockAndEquipStatus(skin->Id());
    Debug::Log(std::string("isUnlocked: ") + TrueFalse(isUnlocked));
    ShowIf(_lock, !isUnlocked);
    if (btn) btn->onClick.RemoveAllListeners();
    if (isUnlocked) {
        SetButtonAction(*this, &SkinUnlockableUI::Equip);
        Debug::Log("Add btn listener equip");
    } else {
        SetButtonAction(*this, &SkinUnlockableUI::OpenPurchase);
        Debug::Log("Add btn listener unlock");
    }
    Debug::Log(std::string("isEquiped: ") + TrueFalse(isEquiped));
    if (isEquiped) SetSkinEquippedState();
    // A hidden skin's row appears once the skin is unlocked: hidden and locked gives !(true &&
    // true), so the row goes off; hidden and unlocked gives !(true && false), so it stays on.
    gameObject().SetActive(!(skin->IsHidden() && !isUnlocked));
}

void UnlockableRowState::GetUnlockAndEquipStatus(const std::string& getId) {
    SkinDataCollection* collection = Collection();
    isUnlocked = collection && collection->GetSkinUnlockStatus(getId);
    isEquiped = collection && collection->GetSkinEquipStatus(getId);
}

// Unlike a press, this clears the tick of every other loaded row of the type instead of stopping
// at the first ticked one.
void SkinUnlockableUI::SetSkinEquippedState() {
    if (!skin) return;
    for (SkinUnlockableUI* row : RowsOfKind<SkinUnlockableUI>(skin->SkinType())) {
        if (row == this || !row->tick) continue;
        row->tick->SetActive(false);
        Debug::Log("tick set False");
    }
    ShowIf(tick, true);
    Debug::Log("tick set true: " + skin->Name());
    SetEquippedSkin();
}

void SkinUnlockableUI::SetEquippedSkin() {
    if (SkinDataCollection* collection = Collection(); collection && skin)
        collection->EquipSkin(skin->Id(), skin->SkinType());
}

void SkinUnlockableUI::Equip() { MoveTickAndEquip(*this); }

void SkinUnlockableUI::UnlockSkin() {
    Debug::Log("Unlock skin: " + gameObject().name());
    SkinDataCollection* collection = Collection();
    if (!collection || !skin) return;
    collection->UnlockSkin(skin->Id());
    // The flags are read back from the collection instead of being set here, so the lock
    // disappears only if the unlock was recorded. Nothing is equipped at this point.
    GetUnlockAndEquipStatus(skin->Id());
    ShowIf(_lock, !isUnlocked);
    SetButtonAction(*this, &SkinUnlockableUI::Equip);
}

void SkinUnlockableUI::OpenPurchase() {
    Debug::Log("OK");
    if (BackpackUIController* backpack = BackpackUIController::Instance()) backpack->OpenPurchase(*this);
}

// ---------------------------------------------------------------------------------------------------
void ThemeUI::OnEnable() {
    ReturnAllCells();
    SetUpPool();
    // Subscribed while enabled; the matching removal in OnDisable keeps a disabled row from
    // rebuilding on a tab change.
    UIEvent::OnChangeMenuTab().AddListener(this, &ThemeUI::OnChangeMenuTab);
}

void ThemeUI::OnDisable() {
    ReturnAllCells();
    UIEvent::OnChangeMenuTab().RemoveListener(this, &ThemeUI::OnChangeMenuTab);
}

void ThemeUI::OnChangeMenuTab(int id) {
    if (id == 1 && theme) Init(theme);  // through the virtual slot: a ball row builds as a ball row
}

void ThemeUI::SetUpPool() {
    if (pool) return;
    // The lambda can capture this because the row owns the pool. Without a container the cells go
    // under the row itself. A template without a SkinUI yields a null reference, which is why the
    // other callbacks test for null.
    auto create = [this]() -> Ref<SkinUI> {
        Transform* parent = skinContainer ? skinContainer.get() : &transform();
        GameObject& cell = Instantiate(cellTemplate, parent);
        SkinUI* ui = cell.GetComponent<SkinUI>();
        if (!ui) Debug::LogError("ThemeUI: the cell template has no SkinUI");
        return ui;
    };
    auto show = [](const Ref<SkinUI>& c) {
        if (c) c->gameObject().SetActive(true);
    };
    auto hide = [](const Ref<SkinUI>& c) {
        if (c) c->gameObject().SetActive(false);
    };
    auto drop = [](const Ref<SkinUI>& c) {
        if (c) Destroy(c->gameObject());
    };
    pool = std::make_unique<ObjectPool<Ref<SkinUI>>>(create, show, hide, drop, true, 6, 10000);
}

void ThemeUI::ReturnAllCells() {
    if (!pool) return;
    // Every cell handed out goes back, hidden ones included: a hidden skin's row would otherwise be
    // replaced by a new copy at every build.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        if (*it) pool->Release(*it);
    // Emptying the list keeps a second call, such as OnEnable after OnDisable, from releasing the
    // same cells twice.
    taken.clear();
}

Ref<SkinUI> ThemeUI::TakeCell() {
    // Init may run before the first OnEnable, so the pool is made here if needed.
    SetUpPool();
    Ref<SkinUI> cell = pool->Get();
    if (cell) taken.push_back(cell);
    return cell;
}

void ThemeUI::Init(std::shared_ptr<const ThemeSO> value) {
    ReturnAllCells();
    theme = std::move(value);
    if (!theme) return;
    // Outside English the title is picked by asset name, and a theme with neither name keeps the
    // text the title already had.
    if (IsEnglish()) {
        if (title) title->setText(theme->Name());
    } else if (title && theme->AssetName() == "Default") {
        title->setText("Mặc định");
    } else if (title && theme->AssetName() == "Test") {
        title->setText("Kiểm tra 1");
    }
    // Visibility is set before the cells are taken: switching the object on or off can run
    // OnEnable or OnDisable, and both return the cells in use.
    gameObject().SetActive(!theme->IsHidden());
    for (const auto& member : theme->Skins())
        if (Ref<SkinUI> cell = TakeCell()) cell->Init(member);
}

// ---------------------------------------------------------------------------------------------------
void ThemeBallUI::Init(std::shared_ptr<const ThemeSO> value) {
    ReturnAllCells();
    theme = std::move(value);
    if (!theme) return;
    if (IsEnglish()) {
        if (title) title->setText(theme->Name());
    } else {
        Debug::Log(theme->VieName());
        // An empty VieName falls back to Name rather than blanking the title.
        if (title) title->setText(theme->VieName().empty() ? theme->Name() : theme->VieName());
    }
    for (const auto& member : theme->Skins())
        if (Ref<SkinUI> cell = TakeCell()) cell->Init(member);
    ShowIf(tick, false);
    // The lock, tick and button follow the record under the theme's own id, not those of its
    // member skins.
    GetUnlockAndEquipStatus(theme->Id());
    ShowIf(_lock, !isUnlocked);
    if (isUnlocked)
        SetButtonAction(*this, &ThemeBallUI::EquipSkin);
    else
        SetButtonAction(*this, &ThemeBallUI::OpenPurchase);
    if (isEquiped) SetSkinEquippedState();
    // A hidden theme's row is switched off even when the theme is unlocked, unlike a single skin's
    // row.
    gameObject().SetActive(!theme->IsHidden());
}

void ThemeBallUI::SetSkinEquippedState() {
    if (!theme) return;
    for (ThemeBallUI* row : RowsOfKind<ThemeBallUI>(theme->SkinType()))
        if (row != this && row->tick) row->tick->SetActive(false);
    ShowIf(tick, true);
    SetEquippedSkin();
}

void ThemeBallUI::SetEquippedSkin() {
    if (SkinDataCollection* collection = Collection(); collection && theme)
        collection->EquipSkin(theme->Id(), theme->SkinType());
}

void ThemeBallUI::Equip() { MoveTickAndEquip(*this); }

void ThemeBallUI::EquipSkin() { Equip(); }

void ThemeBallUI::UnlockSkin() {
    Debug::Log("Unlock ball theme: " + (title ? title->text() : std::string()));
    SkinDataCollection* collection = Collection();
    if (!collection || !theme) return;
    collection->UnlockSkin(theme->Id());
    GetUnlockAndEquipStatus(theme->Id());
    ShowIf(_lock, !isUnlocked);
    // Init gave a locked theme's button the purchase action, so it has to be replaced here.
    SetButtonAction(*this, &ThemeBallUI::EquipSkin);
}

void ThemeBallUI::OpenPurchase() {
    Debug::Log("OK");
    if (BackpackUIController* backpack = BackpackUIController::Instance()) backpack->OpenPurchase(*this);
}

}  // namespace hexfall
