/*
 * Draws equipment by switching UI image layers on and off, and grants a bundle of pieces. The hero
 * picture rebuilds itself from what EquipmentDataController reports as equipped, at start and at
 * each update event. The popup shows its own authored list and uses the same controller's
 * inventory to add the pieces and to tell whether they are owned. An empty layer reference is
 * skipped, so a layer may be left unassigned.
 */
#include "game/gear/PlayerMirroring.h"

#include "engine/core/GameObject.h"
#include "game/frame/UIEvent.h"
#include "game/gear/EquipmentDataController.h"
#include "game/gear/GearScreenText.h"

namespace hexfall {
namespace {

void Show(const Ref<Image>& layer, std::shared_ptr<const Sprite> sprite, float angle = 0) {
    if (!layer) return;
    layer->setSprite(std::move(sprite));
    // Set on each call, so a layer tilted earlier returns to 0 when the caller gives no angle.
    layer->transform().setLocalEulerZ(angle);
    layer->setEnabled(true);
}

}  // namespace

void PlayerMirroring::Start() {
    // For the picture's whole life: the channel drops the listener once the object is gone.
    UIEvent::OnUpdatePlayerMirroring().AddListener(this, &PlayerMirroring::UpdatePlayerEquipment);
    // The event reports later changes only, so the first picture is drawn here.
    UpdatePlayerEquipment();
}

void PlayerMirroring::UpdatePlayerEquipment() {
    // Clearing comes first because the weapon kind may have changed: after a switch from bow to
    // sword, the bow would otherwise stay visible.
    for (const Ref<Image>* layer : {&sword, &bow, &magicSeal, &headArmor, &bodyArmor, &lArmArmor, &rArmArmor})
        if (*layer) (*layer)->setEnabled(false);
    EquipmentDataController* owner = EquipmentDataController::Instance();
    if (auto weapon = owner->GetEquippedWeapon()) {
        // Indexed by the weapon type's value, so the order must follow the enumeration: value 1
        // shows the bow. A value of 3 or more shows no weapon.
        const Ref<Image>* layers[] = {&sword, &bow, &magicSeal};
        const auto kind = static_cast<size_t>(weapon->type);
        if (kind < 3) Show(*layers[kind], GearSprite(weapon->avatar));
    }
    if (auto armor = owner->GetEquippedArmor()) {
        Show(headArmor, GearSprite(armor->head));
        Show(bodyArmor, GearSprite(armor->body));
        Show(lArmArmor, GearSprite(armor->lArm));
        Show(rArmArmor, GearSprite(armor->rArm));
    }
}

void PopUpRewardEquipmentController::SetupUiReward() {
    if (nameBundle) nameBundle->setText(kBundleName);
    for (const auto& piece : equipmentSetLevel9) {
        if (!piece) continue;
        auto frame = GearSpriteAt(piece->listImage, 0);
        // Armour is recognised by type but weapons by id, so a bundle weapon with a new id needs
        // its own branch to be shown.
        if (piece->equipmentType == EquipmentType::Armor) {
            Show(RarityRarmor, frame);
            Show(armorAvatar, GearSprite(piece->avatar));
        } else if (piece->id == "BWoR1") {
            Show(weaponAvatar, GearSprite(piece->avatar));
            Show(Rarityweapon, frame);
        } else if (piece->id == "MWoR1") {
            Show(weaponAvatar1, GearSprite(piece->avatar), -45);
            Show(Rarityweapon1, frame);
        } else if (piece->id == "SWoR1") {
            Show(weaponAvatar2, GearSprite(piece->avatar), -45);
            Show(Rarityweapon2, frame);
        }
    }
}

void PopUpRewardEquipmentController::RewardAfterLevel9() {
    EquipmentDataController* owner = EquipmentDataController::Instance();
    for (const auto& piece : equipmentSetLevel9) {
        if (!piece) continue;
        owner->InventoryDataManager().AddEquipmentData(piece->id, piece->currentLevel, piece->equipmentType, false);
    }
    owner->Save();
}

bool PopUpRewardEquipmentController::Claimed() const {
    EquipmentDataController* owner = EquipmentDataController::Instance();
    // Stops at the first piece not owned. Null entries are passed over, so an empty bundle counts
    // as claimed.
    for (const auto& piece : equipmentSetLevel9)
        if (piece && !owner->InventoryDataManager().GetEquipmentDataDTO(piece->id)) return false;
    return true;
}

}  // namespace hexfall
