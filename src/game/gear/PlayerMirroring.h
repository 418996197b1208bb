#pragma once
// PlayerMirroring: the hero picture that wears the equipped weapon and armour (one layer per weapon kind,
// four armour layers). PopUpRewardEquipmentController: the "Bundle Plant" reward popup that shows the
// bundle's pieces and grants them.

#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/gear/EquipmentDataSO.h"

namespace hexfall {

class PlayerMirroring final : public Component {
public:
    // The hero is drawn on a menu page, so its layers are UI images.
    Ref<Image> sword, bow, magicSeal;  // one per WeaponTypeInGame
    Ref<Image> headArmor, bodyArmor, lArmArmor, rArmArmor;

    // Hides every layer, then shows the equipped weapon's layer and the equipped armour's four.
    void UpdatePlayerEquipment();

protected:
    void Start() override;
};

class PopUpRewardEquipmentController final : public Component {
public:
    static constexpr const char* kBundleName = "Bundle Plant";

    std::vector<std::shared_ptr<EquipmentDataSO>> equipmentSetLevel9;  // the bundle, authored
    Ref<Image> Rarityweapon, Rarityweapon1, Rarityweapon2, RarityRarmor;
    Ref<Image> weaponAvatar, weaponAvatar1, weaponAvatar2, armorAvatar;
    Ref<Text> nameBundle;

    // Shows the bundle's name and pieces (the bow, the seal and the sword by id, and the armour).
    void SetupUiReward();
    // The claim button: adds every piece not owned yet (unequipped, at its start level) and saves.
    void RewardAfterLevel9();
    // True when every piece of the bundle is owned.
    bool Claimed() const;

protected:
    void Start() override { SetupUiReward(); }
};

}  // namespace hexfall
