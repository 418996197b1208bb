#pragma once
// The inventory page: one EquipmentUI cell per owned piece (pooled, in owned-list order), the equipped
// weapon and armour slots, and the equip / upgrade / open-popup events it hears while enabled.
// EquippedSlotsView shows the same two slots elsewhere (the hero page) without hearing those events.

#include <memory>
#include <string>

#include "engine/pool/ObjectPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/frame/GameTypes.h"

namespace hexfall {

class EquipmentDataPopUpUI;

// One grid cell.
class EquipmentUI final : public Component {
public:
    std::string id;
    bool isEquiped = false;
    Ref<Image> avatar;
    Ref<Text> currentLevel;
    Ref<GameObject> backGround;      // its Image shows the rarity frame
    Ref<GameObject> popupEquipment;  // no rule uses it
    int priceUpgrade = 0;            // copied from the run-time record

    // Fills the cell for an owned piece; an id without a run-time or an owned record is logged and left.
    void SetupEquipmentUI(const std::string& id);
    // The cell's button action: raises OnOpenEquipmentPopup with the cell's id.
    void ActivePopupequipment();
};

// The widgets of the two equipped slots and their default looks.
struct EquippedSlotWidgets {
    std::shared_ptr<const Sprite> defaulImgWea;  // empty weapon slot
    std::shared_ptr<const Sprite> defaulKhung;   // empty frame
    float angelWeapon = -45;                     // Sword and MagicSeal pictures
    float angelDefault = 0;                      // Bow pictures
    Image* weaponImage = nullptr;
    Image* weRarity = nullptr;
    Image* armorImage = nullptr;
    Image* arRarity = nullptr;
};
// Shows the equipped weapon and armour of the owned list in the slots (defaults where none); logs
// which were found.
void FillEquippedSlots(const EquippedSlotWidgets& slots);

class EquipmentUIController final : public Component {
public:
    std::shared_ptr<const Sprite> defaulImgWea;
    std::shared_ptr<const Sprite> defaulKhung;
    float angelWeapon = -45;
    float angelDefault = 0;
    Prefab cellTemplate;  // carries an EquipmentUI
    Ref<Image> player;
    Ref<Button> armorButton;
    Ref<Image> armorImage, arRarity;
    Ref<Button> weaponButton;
    Ref<Image> weaponImage, weRarity;
    Ref<Transform> contentTransform;
    Ref<EquipmentDataPopUpUI> equipmentPopup;

    // Builds the cell pool (made on first use if the page's values arrive after it woke).
    void SetupPool();
    // Releases the active cells and takes one per owned record, in owned-list order.
    void SetupUI();
    // Gives every active cell under contentTransform back to the pool, last first.
    void ClearPool();
    // Event handlers.
    void OnEquipedEquipment(const std::string& id, EquipmentType eType);
    void OnUpgradeEquipment(const std::string& id, int lv);
    void OpenEquipmentPopupUI(const std::string& id);
    // Fills the two equipped slots.
    void SetupUIPlayerEquipeds();
    // Cells handed out and not given back.
    int ActiveCells() const { return pool_ ? pool_->CountActive() : 0; }

protected:
    void Awake() override { SetupPool(); }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { SetupUIPlayerEquipeds(); }
    void OnDestroy() override;

private:
    void InitEvents();
    void RemoveEvents();
    std::unique_ptr<engine::ObjectPool<Ref<EquipmentUI>>> pool_;
};

// The equipped slots on a page that does not own the equip events: refreshed whenever it is enabled
// and whenever the hero picture is told to refresh.
class EquippedSlotsView final : public Component {
public:
    std::shared_ptr<const Sprite> defaulImgWea;
    std::shared_ptr<const Sprite> defaulKhung;
    Ref<Image> weaponImage, weRarity, armorImage, arRarity;

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
};

}  // namespace hexfall
