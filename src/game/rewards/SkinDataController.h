#pragma once
// SkinDataController: owns the skin definitions and the saved collection ("skin.dat"), reconciles
// them at start-up and merges the equipped skins of each kind into one run-time theme after every
// equip. The board takes every ball body and cover sprite from the run-time BALL theme.

#include <map>
#include <memory>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/rewards/SkinData.h"
#include "game/rewards/SkinSO.h"

namespace hexfall {

class SkinDataController final : public Singleton<SkinDataController> {
public:
    static constexpr const char* kTypeName = "SkinDataController";

    const std::vector<std::shared_ptr<const SkinSO>>& SkinDatas() const { return skinDatas; }
    // Replaces the definitions (the authored list); call before the manager starts.
    void SetSkinDatas(std::vector<std::shared_ptr<const SkinSO>> definitions);
    const std::map<SkinType, std::shared_ptr<const ThemeSO>>& EquippedSkins() const { return equippedSkins; }
    SkinDataCollection& SkinCollection() { return skinCollection; }

    // Reads "skin.dat" (an empty collection, written at once, when missing or unreadable).
    void Load();
    // Writes "skin.dat"; false when it could not be written (logged).
    bool Save();
    // Start-up reconciliation: a record per new definition, the default and special skins equipped.
    void InitData();
    // Rebuilds the run-time theme of every kind that has an equipped record.
    void SetEquippedSkins();
    // The run-time theme of that kind, or nullptr while none has been built.
    const ThemeSO* GetCurrentThemeSkinSO(SkinType type) const;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

private:
    const SkinSO* Definition(const std::string& id) const;
    void EquipFirstDefault(SkinType type);

    std::vector<std::shared_ptr<const SkinSO>> skinDatas;
    std::map<SkinType, std::shared_ptr<const ThemeSO>> equippedSkins;
    SkinDataCollection skinCollection;
};

}  // namespace hexfall
