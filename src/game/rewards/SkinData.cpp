/*
 * Keeps the unlocked and equipped flags of skins in one flat list and converts that list to and
 * from its saved form. Equipping a record raises the global equip event, while changes made
 * through the collection also call onChanged, which lets the owner save. Lookups are linear and
 * take the first match, so an id is meant to occur once; AddSkinData keeps to that.
 */
#include "game/rewards/SkinData.h"

#include <algorithm>
#include <iterator>

#include "game/Common.h"
#include "game/frame/SkinEvent.h"

namespace hexfall {

SkinData::SkinData(std::string name_, std::string id_, SkinType type_)
    : id(std::move(id_)), name(std::move(name_)), type(type_) {}

SkinData::SkinData(std::string name_, std::string id_, SkinType type_, bool unlocked, bool equipped)
    : id(std::move(id_)), name(std::move(name_)), type(type_), isUnlocked(unlocked), isEquipped(equipped) {}

// The flag is set before the event is raised, so listeners that read the collection already see
// this skin as equipped.
void SkinData::EquipSkin() {
    isEquipped = true;
    SkinEvent::OnNewSkinEquip().Invoke();
}

void SkinDataCollection::AddSkinData(const std::string& name, const std::string& id, SkinType type) {
    // An existing record is left as it is, flags included, so adding the same definitions at every
    // start keeps the player's progress. A real append may move the vector, which invalidates
    // pointers from Find and GetEquippedSkin.
    if (Find(id)) return;
    skinDatas.emplace_back(name, id, type);
}

SkinData* SkinDataCollection::Find(const std::string& id) {
    for (SkinData& d : skinDatas)
        if (d.Id() == id) return &d;
    return nullptr;
}

// Unlocking also clears the equipped flag, so an equipped skin that is unlocked again must be
// equipped anew. An unknown id is logged but changes nothing and does not call onChanged.
void SkinDataCollection::UnlockSkin(const std::string& id) {
    Debug::Log("Unlock Skin: " + id);
    if (SkinData* d = Find(id)) {
        d->UnlockSkin();
        d->UnequipSkin();
        if (onChanged) onChanged();
    }
}

void SkinDataCollection::EquipSkin(const std::string& id, SkinType type) {
    // The target is found before anything is unequipped, so a wrong id or type leaves the current
    // choice in place.
    SkinData* target = nullptr;
    for (SkinData& d : skinDatas)
        if (d.Id() == id && d.Type() == type) {
            target = &d;
            break;
        }
    if (!target) return;
    // Only the first equipped one goes: a "SPECIAL" ball skin stays beside whatever is chosen.
    for (SkinData& d : skinDatas)
        if (d.IsEquipped() && d.Type() == type && d.Id().find("SPECIAL") == std::string::npos) {
            d.UnequipSkin();
            break;
        }
    // Comes after the unequip, so choosing the skin that is already equipped clears its flag and
    // sets it again. The event runs first and onChanged second, so listeners have reacted before
    // the owner is told.
    target->EquipSkin();
    if (onChanged) onChanged();
}

bool SkinDataCollection::GetSkinUnlockStatus(const std::string& id) const {
    for (const SkinData& d : skinDatas)
        if (d.Id() == id) return d.IsUnlocked();
    return false;
}

bool SkinDataCollection::GetSkinEquipStatus(const std::string& id) const {
    for (const SkinData& d : skinDatas)
        if (d.Id() == id) return d.IsEquipped();
    return false;
}

// Groups by type in a small vector to keep first-seen order. Equipped records ball A, background
// B, ball C give (BALL: A, C), (BACKGROUND: B). The pointers refer into skinDatas and hold only
// until a record is added or the list is loaded again.
std::vector<std::pair<SkinType, std::vector<const SkinData*>>> SkinDataCollection::GetEquippedSkin() const {
    std::vector<std::pair<SkinType, std::vector<const SkinData*>>> out;
    for (const SkinData& d : skinDatas) {
        if (!d.IsEquipped()) continue;
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& kv) { return kv.first == d.Type(); });
        if (it == out.end()) {
            out.emplace_back(d.Type(), std::vector<const SkinData*>{});
            it = std::prev(out.end());
        }
        it->second.push_back(&d);
    }
    return out;
}

void to_json(ordered_json& j, const SkinData& d) {
    j = ordered_json{{"id", d.id},
                     {"name", d.name},
                     {"type", WriteEnum(d.type)},
                     {"isUnlocked", d.isUnlocked},
                     {"isEquipped", d.isEquipped}};
}

void from_json(const ordered_json& j, SkinData& d) {
    RequireObject(j, "SkinData");
    ReadField(j, "id", d.id);
    ReadField(j, "name", d.name);
    ReadField(j, "type", d.type);
    ReadField(j, "isUnlocked", d.isUnlocked);
    ReadField(j, "isEquipped", d.isEquipped);
}

// Only the list is saved; onChanged is a run-time hook and has to be set by the owner.
void to_json(ordered_json& j, const SkinDataCollection& c) {
    j = ordered_json{{"skinDatas", c.skinDatas}};
}

void from_json(const ordered_json& j, SkinDataCollection& c) {
    RequireObject(j, "SkinDataCollection");
    ReadField(j, "skinDatas", c.skinDatas);
}

}  // namespace hexfall
