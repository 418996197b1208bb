/*
 * Matches the authored skin definitions with the saved records and derives from them the run-time
 * theme of each kind. Awake supplies the definitions, then Start loads the records, fills the
 * gaps, saves and begins to listen for equips. From then on an equip through the collection first
 * rebuilds the themes through the event and then saves through onChanged.
 */
#include "game/rewards/SkinDataController.h"

#include "game/frame/GameConst.h"
#include "game/frame/SaveSystem.h"
#include "game/frame/SkinEvent.h"
#include "game/rewards/SkinCatalogue.h"

namespace hexfall {
namespace {

bool Has(const std::string& id, const char* tag) {
    return id.find(tag) != std::string::npos;
}

const char* SkinTypeName(SkinType type) {
    switch (type) {
        case SkinType::BALL:
            return "BALL";
        case SkinType::BACKGROUND:
            return "BACKGROUND";
        case SkinType::MENUBACKGROUND:
            return "MENUBACKGROUND";
    }
    return "UNKNOWN";
}

}  // namespace

void SkinDataController::SetSkinDatas(std::vector<std::shared_ptr<const SkinSO>> definitions) {
    skinDatas = std::move(definitions);
}

void SkinDataController::Awake() {
    Singleton::Awake();
    // Definitions given earlier through SetSkinDatas are kept; the authored files are read only
    // when there are none.
    if (skinDatas.empty()) skinDatas = SkinCatalogue::Load().skinDatas;
}

// InitData needs the loaded records, or it would treat saved skins as new. The listener is added
// after it, so the equip events InitData raises do not rebuild the themes once per record.
void SkinDataController::Start() {
    Load();
    InitData();
    Save();
    SkinEvent::OnNewSkinEquip().AddListener(this, &SkinDataController::SetEquippedSkins);
    // Nothing has raised an equip yet (no backpack built in this run): the board still needs its balls.
    if (!equippedSkins.count(SkinType::BALL)) SetEquippedSkins();
}

void SkinDataController::OnApplicationQuit() {
    Save();
}

void SkinDataController::Load() {
    SaveSystem::LoadData(GameConst::SKIN_FILE, skinCollection);
    // Unlocks and equips are written at once, so a crash never loses a purchase.
    skinCollection.onChanged = [this] { Save(); };
}

bool SkinDataController::Save() {
    return SaveSystem::SaveData(GameConst::SKIN_FILE, skinCollection);
}

const SkinSO* SkinDataController::Definition(const std::string& id) const {
    for (const auto& def : skinDatas)
        if (def->Id() == id) return def.get();
    return nullptr;
}

// Takes the first definition in list order with that type and "DEFAULT" in its id, and stops there
// even if it has no record. It works on the record directly, so onChanged is not called and
// Start's single Save covers the change.
void SkinDataController::EquipFirstDefault(SkinType type) {
    for (const auto& def : skinDatas) {
        if (def->SkinType() != type || !Has(def->Id(), "DEFAULT")) continue;
        if (SkinData* record = skinCollection.Find(def->Id())) {
            record->UnlockSkin();
            record->EquipSkin();
        }
        return;
    }
}

// Both loops that add records come before the one that sets flags, because adding may move the
// records that the later loop walks over. Members of a theme are checked by id, so one shared by
// two themes gets a single record.
void SkinDataController::InitData() {
    for (const auto& def : skinDatas)
        if (!skinCollection.Find(def->Id()))
            skinCollection.AddSkinData(def->Name(), def->Id(), def->SkinType());
    // A theme's members get records too: the backpack shows them as rows that can be bought alone.
    for (const auto& def : skinDatas)
        if (const auto* theme = dynamic_cast<const ThemeSO*>(def.get()))
            for (const auto& member : theme->Skins())
                if (member && !skinCollection.Find(member->Id()))
                    skinCollection.AddSkinData(member->Name(), member->Id(), member->SkinType());
    for (const SkinData& record : skinCollection.SkinDatas()) {
        const SkinSO* def = Definition(record.Id());
        // Definition searches only the top-level list, so a theme member that is not listed there
        // itself is passed over. Background kinds are left to EquipFirstDefault, which picks one
        // each.
        if (!def || def->SkinType() != SkinType::BALL) continue;
        if (!Has(def->Id(), "DEFAULT") && !Has(def->Id(), "SPECIAL")) continue;
        SkinData* r = skinCollection.Find(record.Id());
        r->UnlockSkin();
        r->EquipSkin();
    }
    EquipFirstDefault(SkinType::BACKGROUND);
    EquipFirstDefault(SkinType::MENUBACKGROUND);
}

// Flattens the equipped records of each kind into one skin list. An equipped theme with 6 members
// plus one single ball gives a BALL theme of 7 skins, in record order. Kinds with no equipped
// record are not visited and keep the theme they had.
void SkinDataController::SetEquippedSkins() {
    for (const auto& [type, records] : skinCollection.GetEquippedSkin()) {
        std::vector<std::shared_ptr<const SkinSO>> skins;
        for (const SkinData* record : records) {
            for (const auto& def : skinDatas) {
                // Records are matched to definitions by id; one without a definition in skinDatas
                // adds nothing.
                if (def->Id() != record->Id()) continue;
                if (const auto* theme = dynamic_cast<const ThemeSO*>(def.get()))
                    skins.insert(skins.end(), theme->Skins().begin(), theme->Skins().end());
                else
                    skins.push_back(def);
                break;
            }
        }
        const std::string kind = SkinTypeName(type);
        // A new theme object replaces the old one instead of changing it. Pointers from
        // GetCurrentThemeSkinSO should therefore be fetched again after each equip, as the map may
        // have held the last reference to the old theme.
        equippedSkins[type] = std::make_shared<ThemeSO>("EQUIPPED_" + kind, "Equipped " + kind + " Skins",
                                                        type, std::move(skins));
    }
}

const ThemeSO* SkinDataController::GetCurrentThemeSkinSO(SkinType type) const {
    auto it = equippedSkins.find(type);
    return it == equippedSkins.end() ? nullptr : it->second.get();
}

}  // namespace hexfall
