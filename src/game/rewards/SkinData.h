#pragma once
// SkinData: the saved state of one skin; SkinDataCollection: the root record of "skin.dat".
// Saved as {"skinDatas":[{"id","name","type","isUnlocked","isEquipped"}, ...]}, in that key order.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/frame/GameTypes.h"
#include "game/frame/SaveRecord.h"

namespace hexfall {

class SkinData final {
public:
    SkinData() = default;
    // A new record: locked and unequipped.
    SkinData(std::string name, std::string id, SkinType type);
    SkinData(std::string name, std::string id, SkinType type, bool isUnlocked, bool isEquipped);

    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    SkinType Type() const { return type; }
    bool IsUnlocked() const { return isUnlocked; }
    bool IsEquipped() const { return isEquipped; }

    void UnlockSkin() { isUnlocked = true; }
    // Sets the equipped flag, then raises SkinEvent::OnNewSkinEquip.
    void EquipSkin();
    void UnequipSkin() { isEquipped = false; }

private:
    friend void to_json(ordered_json& j, const SkinData& d);
    friend void from_json(const ordered_json& j, SkinData& d);
    std::string id;
    std::string name;
    SkinType type = SkinType::BALL;
    bool isUnlocked = false;
    bool isEquipped = false;
};

class SkinDataCollection final {
public:
    const std::vector<SkinData>& SkinDatas() const { return skinDatas; }

    // Appends a locked, unequipped record unless one with this id exists.
    void AddSkinData(const std::string& name, const std::string& id, SkinType type);
    // The first record of this id becomes unlocked and unequipped (no event). Logs the id.
    void UnlockSkin(const std::string& id);
    // Equips the first record of this id and type, after unequipping the first equipped record of that
    // type whose id lacks "SPECIAL"; raises OnNewSkinEquip. Nothing when no record matches.
    void EquipSkin(const std::string& id, SkinType type);
    // Flags of the first record of this id; false when there is none.
    bool GetSkinUnlockStatus(const std::string& id) const;
    bool GetSkinEquipStatus(const std::string& id) const;
    // Equipped records by kind: kinds in order of their first equipped record, records in list order.
    std::vector<std::pair<SkinType, std::vector<const SkinData*>>> GetEquippedSkin() const;

    // Start-up's direct access to a record (nullptr when none has the id).
    SkinData* Find(const std::string& id);

    // Called after an unlock or an equip through this collection changed a record (not saved; the
    // owner sets it after every load).
    std::function<void()> onChanged;

private:
    friend void to_json(ordered_json& j, const SkinDataCollection& c);
    friend void from_json(const ordered_json& j, SkinDataCollection& c);
    std::vector<SkinData> skinDatas;
};

void to_json(ordered_json& j, const SkinData& d);
void from_json(const ordered_json& j, SkinData& d);
void to_json(ordered_json& j, const SkinDataCollection& c);
void from_json(const ordered_json& j, SkinDataCollection& c);

}  // namespace hexfall
