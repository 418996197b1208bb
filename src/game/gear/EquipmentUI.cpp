/*
 * Draws the owned list as a grid of pooled cells and the equipped weapon and armour as two slots.
 * While enabled, the controller answers UI events by changing the owned list through
 * EquipmentDataController and then redrawing: an equip redraws the slots, an upgrade rebuilds the
 * grid, an open request fills the detail popup. Nothing is saved here; that is left to the code
 * that raises the event, as the popup's buttons do. FillEquippedSlots keeps no state and reads the
 * owned list afresh, so the controller and EquippedSlotsView both draw from the same data.
 */
#include "game/gear/EquipmentUI.h"

#include "engine/core/GameObject.h"
#include "game/frame/UIEvent.h"
#include "game/gear/EquipmentDataController.h"
#include "game/gear/EquipmentDataPopUpUI.h"
#include "game/gear/GearScreenText.h"

namespace hexfall {

// ---- EquipmentUI ----

void EquipmentUI::SetupEquipmentUI(const std::string& equipmentId) {
    // Level and equipped flag come from the owned entry, frame and price from the run-time record,
    // so both must exist before anything in the cell is changed.
    EquipmentDataController* owner = EquipmentDataController::Instance();
    Equipment* record = owner->GetEquipment(equipmentId);
    EquipmentDataBaseDTO* owned = owner->InventoryDataManager().GetEquipmentDataDTO(equipmentId);
    if (!record || !owned) {
        Debug::LogWarning("Inventory cell: " + equipmentId + (record ? " is not owned" : " has no equipment record") +
                          "; the cell is left as it was");
        return;
    }
    id = equipmentId;
    isEquiped = owned->isEquiped;
    priceUpgrade = record->PriceUpgrade();
    if (backGround)
        if (auto* frame = backGround->GetComponent<Image>()) frame->setSprite(GearSpriteAt(record->ListImage(), 0));
    if (currentLevel) currentLevel->setText(std::to_string(owned->currentLevel));
    if (!avatar) return;
    // A weapon needs its definition because the weapon type decides the angle. Without one,
    // control falls through to the record's own picture, drawn upright.
    if (record->EquipmentType() == EquipmentType::Weapon) {
        if (auto weapon = owner->GetWeaponDataSO(equipmentId)) {
            avatar->setSprite(GearSprite(weapon->avatar));
            avatar->transform().setLocalEulerZ(WeaponPictureAngle(weapon->type));
            return;
        }
    }
    avatar->setSprite(GearSprite(record->Avatar()));
    // Cells are reused, so the angle is reset here; otherwise armour could appear with the tilt of
    // the weapon the cell showed before.
    avatar->transform().setLocalEulerZ(0);
}

// Opens nothing itself; OpenEquipmentPopupUI of an enabled EquipmentUIController hears the event
// and fills the popup.
void EquipmentUI::ActivePopupequipment() {
    const std::string shown = id;  // a listener may refill this cell
    UIEvent::OnOpenEquipmentPopup().Invoke(shown);
}

// ---- slots ----

void FillEquippedSlots(const EquippedSlotWidgets& s) {
    // Null widgets are allowed and skipped. The default angle of 0 means that a call without an
    // angle also clears an earlier tilt.
    auto show = [](Image* image, std::shared_ptr<const Sprite> sprite, float angle = 0) {
        if (!image) return;
        image->setSprite(std::move(sprite));
        image->transform().setLocalEulerZ(angle);
    };
    // Clears what the last refresh drew. The armour slot starts without a picture and gets
    // defaulKhung at the end if no armour is found.
    show(s.weaponImage, s.defaulImgWea);
    show(s.armorImage, nullptr);
    show(s.weRarity, s.defaulKhung);
    show(s.arRarity, s.defaulKhung);

    EquipmentDataController* owner = EquipmentDataController::Instance();
    bool weapon = false, armor = false;
    // Each match overwrites its slot, so if two weapons were flagged as equipped, the later one in
    // the list would be shown.
    for (const EquipmentDataBaseDTO& record : owner->InventoryDataManager().equipmentDatasDTO()) {
        if (!record.isEquiped) continue;
        auto so = owner->GetEquipmentDataSO(record.id);
        if (!so) {
            Debug::Log("Null list equip");
            // Skipped before either flag is set, so an equipped id without a definition counts as
            // nothing equipped and its slot ends with the default look.
            continue;
        }
        if (so->equipmentType == EquipmentType::Weapon) {
            auto w = owner->GetWeaponDataSO(record.id);
            const bool bow = w && w->type == WeaponTypeInGame::Bow;
            // A weapon without a WeaponDataSO counts as not a bow. With the angles -45 and 0, a
            // Sword is drawn at -45 and a Bow at 0.
            show(s.weaponImage, GearSprite(so->avatar), bow ? s.angelDefault : s.angelWeapon);
            show(s.weRarity, GearSpriteAt(so->listImage, 0));
            weapon = true;
        } else {
            show(s.armorImage, GearSprite(so->avatar));
            show(s.arRarity, GearSpriteAt(so->listImage, 0));
            armor = true;
        }
    }
    // The flags pick the defaults for a slot the loop did not fill: with a weapon and no armour,
    // the weapon stays as drawn and both armour widgets take defaulKhung.
    if (weapon && armor) {
        Debug::Log("Equipped both weapon and armor.");
    } else if (weapon) {
        Debug::Log("Equipped only weapon.");
        show(s.armorImage, s.defaulKhung);
        show(s.arRarity, s.defaulKhung);
    } else if (armor) {
        Debug::Log("Equipped only armor.");
        show(s.weaponImage, s.defaulImgWea);
        show(s.weRarity, s.defaulKhung);
    } else {
        Debug::Log("No equipment equipped.");
        show(s.weaponImage, s.defaulImgWea);
        show(s.armorImage, s.defaulKhung);
        show(s.arRarity, s.defaulKhung);
        show(s.weRarity, s.defaulKhung);
    }
}

// ---- EquipmentUIController ----

void EquipmentUIController::SetupPool() {
    // Builds the pool once. Without contentTransform it returns with no pool, and the call in
    // SetupUI tries again later.
    if (pool_ || !contentTransform) return;
    // The create action captures these copies and not the component, so a cellTemplate changed
    // after the pool is built has no effect on new cells.
    Ref<Transform> content = contentTransform;
    Prefab cell = cellTemplate;
    pool_ = std::make_unique<engine::ObjectPool<Ref<EquipmentUI>>>(
        [content, cell]() -> Ref<EquipmentUI> {
            GameObject& go = Instantiate(cell, content.get());
            EquipmentUI* ui = go.GetComponent<EquipmentUI>();
            if (!ui) ui = &go.AddComponent<EquipmentUI>();
            return ui;
        },
        [](const Ref<EquipmentUI>& ui) {
            if (ui) ui->gameObject().SetActive(true);
        },
        [](const Ref<EquipmentUI>& ui) {
            // The active flag marks whether a cell is in use: taking one switches it on, releasing
            // switches it off, and ClearPool relies on that.
            if (ui) ui->gameObject().SetActive(false);
        },
        [](const Ref<EquipmentUI>& ui) {
            if (ui && !ui->gameObject().destroyPending()) Destroy(ui->gameObject());
        },
        true, 6, 10000);
}

void EquipmentUIController::OnEnable() {
    // OnEnable and OnDisable mirror each other: one listener per event is added and removed, and
    // the cells are taken and given back. Rebuilding on enable also picks up pieces gained while
    // the page was closed.
    SetupUI();
    InitEvents();
}

void EquipmentUIController::OnDisable() {
    ClearPool();
    RemoveEvents();
}

void EquipmentUIController::OnDestroy() {
    // The cells go with the page; the pool must not destroy them a second time.
    if (pool_) pool_->Clear();
    pool_.reset();
}

void EquipmentUIController::InitEvents() {
    UIEvent::OnEquipedEquipment().AddListener(this, &EquipmentUIController::OnEquipedEquipment);
    UIEvent::OnOpenEquipmentPopup().AddListener(this, &EquipmentUIController::OpenEquipmentPopupUI);
    UIEvent::OnUpgradeEquipment().AddListener(this, &EquipmentUIController::OnUpgradeEquipment);
}

void EquipmentUIController::RemoveEvents() {
    UIEvent::OnEquipedEquipment().RemoveListener(this, &EquipmentUIController::OnEquipedEquipment);
    UIEvent::OnOpenEquipmentPopup().RemoveListener(this, &EquipmentUIController::OpenEquipmentPopupUI);
    UIEvent::OnUpgradeEquipment().RemoveListener(this, &EquipmentUIController::OnUpgradeEquipment);
}

void EquipmentUIController::SetupUI() {
    SetupPool();
    if (!pool_) {
        Debug::LogWarning("Inventory page: no content object for the cells");
        return;
    }
    // Gives the shown cells back first; otherwise a rebuild would add to them, and three owned
    // pieces would show as six cells after one upgrade.
    ClearPool();
    // A copy: filling a cell must not depend on the list staying put.
    const auto owned = EquipmentDataController::Instance()->InventoryDataManager().equipmentDatasDTO();
    for (const EquipmentDataBaseDTO& record : owned) {
        Ref<EquipmentUI> cell = pool_->Get();
        if (!cell) continue;
        cell->transform().SetAsLastSibling();  // the grid follows the owned list
        cell->SetupEquipmentUI(record.id);
    }
}

void EquipmentUIController::ClearPool() {
    if (!pool_ || !contentTransform) return;
    const auto children = contentTransform->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject& go = (*it)->gameObject();
        EquipmentUI* cell = go.GetComponent<EquipmentUI>();
        // Checks activeSelf because idle cells stay under the same parent; without it a cell
        // already in the pool would be released a second time. Children without an EquipmentUI are
        // left alone.
        if (cell && go.activeSelf() && !go.destroyPending()) pool_->Release(cell);
    }
}

// Changes the owned list first, since the slots are drawn from it. The grid is not rebuilt: a cell
// draws picture, frame and level, not the equipped flag.
void EquipmentUIController::OnEquipedEquipment(const std::string& id, EquipmentType eType) {
    Debug::Log("id:" + id);
    EquipmentDataController::Instance()->InventoryDataManager().EquipedEquipment(id, eType);
    SetupUIPlayerEquipeds();
}

// Rebuilds the grid so the cells show the new level. UpGrade does not save, so whoever raises this
// event has to call Save afterwards.
void EquipmentUIController::OnUpgradeEquipment(const std::string& id, int lv) {
    Debug::Log("id:" + id);
    EquipmentDataController::Instance()->UpGrade(id, lv);
    SetupUI();
}

void EquipmentUIController::OpenEquipmentPopupUI(const std::string& id) {
    if (!equipmentPopup) {
        Debug::LogWarning("Inventory page: no detail popup to open for " + id);
        return;
    }
    equipmentPopup->gameObject().SetActive(true);
    equipmentPopup->SetupPopupEquipmentDetail(id);
}

void EquipmentUIController::SetupUIPlayerEquipeds() {
    // The braces fill EquippedSlotWidgets by position, so the order must follow the struct's
    // fields; swapping two of the Image pointers would still compile and draw into the wrong
    // widget.
    FillEquippedSlots({defaulImgWea, defaulKhung, angelWeapon, angelDefault, weaponImage.get(), weRarity.get(),
                       armorImage.get(), arRarity.get()});
}

// ---- EquippedSlotsView ----

void EquippedSlotsView::Awake() {
    // Registered on waking and not on enable, so the event can arrive while the view is hidden;
    // Refresh therefore checks for that itself.
    UIEvent::OnUpdatePlayerMirroring().AddListener(this, &EquippedSlotsView::Refresh);
}

void EquippedSlotsView::Refresh() {
    if (!isActiveAndEnabled()) return;  // shown again on enable
    // The angles are fixed here to the controller's defaults, -45 and 0. If the controller's page
    // is given other angles, this view does not follow.
    FillEquippedSlots({defaulImgWea, defaulKhung, -45, 0, weaponImage.get(), weRarity.get(), armorImage.get(),
                       arRarity.get()});
}

}  // namespace hexfall
