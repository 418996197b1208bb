#pragma once
// The gacha screen: single draws (20 gems) and ten draws (200 gems) of weapon or armour kind over one
// authored table of rows. Each kind counts its draws in the stored preferences; every draw whose number
// is a multiple of 10 comes from the row labelled "4". A piece already owned is refunded in gems by
// rarity, a new one joins the owned list. Each result is shown as an ItemInfor cell.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/gear/GachaRate.h"

namespace hexfall {

// One result cell.
class ItemInfor final : public Component {
public:
    Ref<Image> img;     // the piece's avatar
    Ref<GameObject> Coin;  // the refund icon, shown by Duplicate
    Ref<Text> amount;   // the refund's gems
    std::string id;     // the piece's id, taken when the cell starts
    std::shared_ptr<EquipmentDataSO> equipment;

    // Shows the piece's avatar and takes its id (nothing without a piece).
    void UpdateSprite();
    // Marks the cell as a refund: refund icon shown, avatar hidden, the gems of that rarity as text
    // (a missing icon or image is logged and passed over).
    void Duplicate(Rarity rarity);

protected:
    void Start() override { UpdateSprite(); }
};

class GachaController final : public Component {
public:
    static constexpr const char* GACHA_COUNTWEA_KEY = "GachaCountWeapon";
    static constexpr const char* GACHA_COUNTARM_KEY = "GachaCountArmor";
    static constexpr int kSinglePrice = 20;  // gems of one draw
    static constexpr int kTenPrice = 200;    // gems of ten draws
    static constexpr const char* kGuaranteedLabel = "4";

    // Scene values.
    std::vector<GachaRate> gacha;   // the table, in authored order
    Ref<Transform> parent;          // parent of the single-draw cell
    Ref<Transform> pos;             // where result cells are made
    Prefab onceTime;                // template of a result cell (carries an ItemInfor)
    Prefab tenTime;                 // a second template; no rule uses it
    Ref<Transform> rewardContainer; // parent of the ten-draw cells
    Ref<GameObject> Item2;          // the current single-draw cell
    Ref<ItemInfor> itemInfor;       // its ItemInfor
    std::shared_ptr<EquipmentDataSO> selectedEquipment;  // piece of the latest draw
    int guaranteedRarity5Interval = 50;  // kept as authored; the tenth-draw rule always comes first
    Ref<GameObject> popUpTab;       // shown when the gems are short
    Ref<GameObject> popUpGacha;     // the result popup

    // Button actions: one draw for 20 gems / ten draws for 200 gems, weapon or armour counter.
    void GachaWeapon();
    void GachaArmor();
    void GachaTenTimes();
    void GachaTenTimesArmor();

    // The stored counters (0 when absent); Save* store one and commit the preference store.
    static int GetGachaWeaponCount();
    static int GetGachaArmorCount();
    static void SaveGachaWeaponCount(int count);
    static void SaveGachaArmorCount(int count);

    // A piece drawn uniformly from the first row with that exact label; nullptr when none or empty.
    std::shared_ptr<EquipmentDataSO> Reward(const std::string& rarity);
    // A piece drawn uniformly from the first row labelled "4"; nullptr when none or empty.
    std::shared_ptr<EquipmentDataSO> GetGuaranteedRarity4Reward();
    // The piece of the draw numbered n (1-based): the row labelled "4" when n is a multiple of 10, else
    // the weighted roll 1..100 (a roll past the rates' total takes the last row). A tenth draw that finds
    // no piece there falls back to the weighted roll. nullptr (logged) when still no piece.
    std::shared_ptr<EquipmentDataSO> ChoosePiece(int n);
    // Replaces the result cells with one per piece, in draw order, granting each as it is placed.
    void DisplayGachaTenTimesResult(const std::vector<std::shared_ptr<EquipmentDataSO>>& rewards);

private:
    void SingleDraw(const char* counterKey);
    void TenDraws(const char* counterKey);
    // The weighted roll over the table's rows.
    std::shared_ptr<EquipmentDataSO> WeightedPiece();
    // Refunds (gems) an owned piece, else unlocks it; marks the cell. Returns true for a refund.
    bool Grant(const EquipmentDataSO& piece, ItemInfor* cell, bool logCheck);
    // Shows the short-of-gems panel instead of the result popup.
    void ShowShortOfGems();
    // Pays back the gems of draws that found no piece.
    static void PayBack(int draws);
    ItemInfor* MakeCell(Transform* under);
    void ClearCells();
};

}  // namespace hexfall
