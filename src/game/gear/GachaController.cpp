/*
 * Runs a paid draw from gem withdrawal to result cell. The price is taken first, then the stored
 * counter of that kind numbers the draw, ChoosePiece picks from the table, MakeCell builds a cell
 * and Grant either unlocks the piece or marks the cell as a refund. A draw that yields no piece
 * still uses up its number, and its gems go back through PayBack. A ten draw chooses its pieces
 * and stores the counter before it shows or grants the first one. Weapon and armour draws share
 * the table and differ only in the counter key.
 */
#include "game/gear/GachaController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/BankSystem.h"
#include "game/gear/EquipmentDataController.h"
#include "game/gear/GearScreenText.h"

namespace hexfall {
namespace {

std::shared_ptr<EquipmentDataSO> PickFrom(const GachaRate& row) {
    if (row.reward.empty()) return nullptr;
    // The upper bound of Random::Range is exclusive here, so size() itself is never picked; an
    // empty row would leave no valid index, hence the check above.
    return row.reward[static_cast<size_t>(Random::Range(0, static_cast<int>(row.reward.size())))];
}

const GachaRate* FirstRow(const std::vector<GachaRate>& rows, const std::string& label) {
    // Labels are compared exactly and the first match in authored order wins, also for a row the
    // weighted roll has stopped at.
    for (const GachaRate& row : rows)
        if (row.rarity == label) return &row;
    return nullptr;
}

}  // namespace

// ---- ItemInfor ----

void ItemInfor::UpdateSprite() {
    if (!equipment) return;
    if (img) img->setSprite(GearSprite(equipment->avatar));
    id = equipment->id;
}

void ItemInfor::Duplicate(Rarity rarity) {
    if (Coin) {
        Coin->SetActive(true);
    } else {
        Debug::LogWarning("ItemInfor: the refund icon is destroyed or missing");
    }
    if (img) {
        img->gameObject().SetActive(false);
    } else {
        Debug::LogWarning("ItemInfor: the avatar image is destroyed or missing");
    }
    const int gems = DuplicateRefundGems(rarity);
    // A rarity without a refund leaves the text as it was.
    if (gems > 0 && amount) amount->setText(std::to_string(gems));
}

// ---- counters ----

int GachaController::GetGachaWeaponCount() { return PlayerPrefs::GetInt(GACHA_COUNTWEA_KEY, 0); }
int GachaController::GetGachaArmorCount() { return PlayerPrefs::GetInt(GACHA_COUNTARM_KEY, 0); }

void GachaController::SaveGachaWeaponCount(int count) {
    PlayerPrefs::SetInt(GACHA_COUNTWEA_KEY, count);
    PlayerPrefs::Save();
}

void GachaController::SaveGachaArmorCount(int count) {
    PlayerPrefs::SetInt(GACHA_COUNTARM_KEY, count);
    PlayerPrefs::Save();
}

// ---- choosing ----

std::shared_ptr<EquipmentDataSO> GachaController::Reward(const std::string& rarity) {
    const GachaRate* row = FirstRow(gacha, rarity);
    return row ? PickFrom(*row) : nullptr;
}

std::shared_ptr<EquipmentDataSO> GachaController::GetGuaranteedRarity4Reward() {
    return Reward(kGuaranteedLabel);
}

std::shared_ptr<EquipmentDataSO> GachaController::WeightedPiece() {
    // Without this, gacha.back() below would be called on an empty table.
    if (gacha.empty()) return nullptr;
    const int roll = Random::Range(1, 101);
    int total = 0;
    for (const GachaRate& row : gacha) {
        // The running total turns the rates into bands: with rates 40, 35 and 25 the totals are
        // 40, 75 and 100, so a roll of 41 to 75 stops at the second row.
        total += row.rate;
        if (total >= roll) return Reward(row.rarity);
    }
    // Rates that total less than the roll: the last row stands in for the missing share.
    return Reward(gacha.back().rarity);
}

std::shared_ptr<EquipmentDataSO> GachaController::ChoosePiece(int n) {
    std::shared_ptr<EquipmentDataSO> piece;
    if (n % 10 == 0) {
        piece = GetGuaranteedRarity4Reward();
        if (!piece) Debug::LogWarning("Gacha: the row labelled \"4\" gives no piece; draw " + std::to_string(n) +
                                      " takes the weighted roll");
    }
    if (!piece) piece = WeightedPiece();
    if (!piece) Debug::LogError("Gacha: draw " + std::to_string(n) + " found no piece in the table");
    // A failed draw stores null here as well, so the previous piece does not linger.
    selectedEquipment = piece;
    return piece;
}

// ---- draws ----

void GachaController::ShowShortOfGems() {
    if (popUpGacha) popUpGacha->SetActive(false);
    if (popUpTab) popUpTab->SetActive(true);
}

void GachaController::PayBack(int draws) {
    // TenDraws calls this with its count of failures even when that is 0; 3 failures return 60
    // gems.
    if (draws <= 0) return;
    const int gems = draws * kSinglePrice;
    Debug::LogWarning("Gacha: " + std::to_string(draws) + " draw(s) found no piece; " + std::to_string(gems) +
                      " gems paid back");
    if (BankSystem* bank = BankSystem::Instance()) bank->DepositGem(gems);
}

void GachaController::ClearCells() {
    if (rewardContainer)
        for (Transform* child : rewardContainer->children()) Destroy(child->gameObject());
    if (Item2) Destroy(*Item2);
    Item2 = nullptr;
    itemInfor = nullptr;
}

ItemInfor* GachaController::MakeCell(Transform* under) {
    GameObject& cell = Instantiate(onceTime, under);
    cell.transform().setLocalEulerZ(0);
    cell.transform().setLocalScale({1, 1, 1});
    // Cells under rewardContainer skip this step, so pos places a cell only under another parent.
    if (pos && under != rewardContainer.get()) {
        if (auto* from = pos->gameObject().GetComponent<RectTransform>()) {
            RectTransform::Of(cell).setPosition(from->position());
        }
    }
    ItemInfor* infor = cell.GetComponent<ItemInfor>();
    if (!infor) Debug::LogWarning("Gacha: the result cell template has no ItemInfor");
    return infor;
}

bool GachaController::Grant(const EquipmentDataSO& piece, ItemInfor* cell, bool logCheck) {
    EquipmentDataController* owner = EquipmentDataController::Instance();
    // Asked before UnLockEquipment, since afterwards the new piece would count as owned. For the
    // same reason a new piece that comes up twice in one ten draw is unlocked by its first cell
    // and refunded at its second.
    const bool duplicate = owner->DuplicateEquipment(piece.id);
    const char* word = duplicate ? "True" : "False";
    Debug::Log(logCheck ? std::string("Checking for duplicate: ") + word : std::string(word));
    if (duplicate) {
        if (cell) cell->Duplicate(piece.rarity);
    } else {
        owner->UnLockEquipment(piece.id);
    }
    return duplicate;
}

void GachaController::SingleDraw(const char* counterKey) {
    BankSystem* bank = BankSystem::Instance();
    if (!bank || !bank->WithdrawGem(kSinglePrice)) {
        ShowShortOfGems();
        return;
    }
    if (popUpGacha) popUpGacha->SetActive(true);
    ClearCells();
    const int n = PlayerPrefs::GetInt(counterKey, 0) + 1;
    std::shared_ptr<EquipmentDataSO> piece = ChoosePiece(n);
    if (piece) {
        ItemInfor* cell = MakeCell(parent.get());
        if (cell) {
            Item2 = &cell->gameObject();
            itemInfor = cell;
            // Start reads this to set the avatar and id, so it has to be in place before the cell
            // starts.
            cell->equipment = piece;
        }
        Grant(*piece, cell, false);
    } else {
        PayBack(1);
    }
    // Stored for a failed draw too, so the next draw gets a new number.
    PlayerPrefs::SetInt(counterKey, n);
    PlayerPrefs::Save();
}

void GachaController::TenDraws(const char* counterKey) {
    BankSystem* bank = BankSystem::Instance();
    if (!bank || !bank->WithdrawGem(kTenPrice)) {
        ShowShortOfGems();
        return;
    }
    if (popUpGacha) popUpGacha->SetActive(true);
    int counter = PlayerPrefs::GetInt(counterKey, 0);
    std::vector<std::shared_ptr<EquipmentDataSO>> pieces;
    int missing = 0;
    for (int i = 0; i < 10; ++i) {
        // Ten consecutive numbers hold exactly one multiple of 10: from a stored 7 the draws are 8
        // to 17, and draw 10 takes the guaranteed row.
        if (auto piece = ChoosePiece(++counter)) {
            pieces.push_back(std::move(piece));
        } else {
            ++missing;
        }
    }
    PlayerPrefs::SetInt(counterKey, counter);
    PlayerPrefs::Save();
    DisplayGachaTenTimesResult(pieces);
    PayBack(missing);
}

void GachaController::DisplayGachaTenTimesResult(const std::vector<std::shared_ptr<EquipmentDataSO>>& rewards) {
    // Done ahead of the container check so that an old single result disappears even when no cells
    // can be shown.
    if (Item2) Destroy(*Item2);
    Item2 = nullptr;
    itemInfor = nullptr;
    if (!rewardContainer) {
        // Without a place for the cells the pieces are still granted: the gems are already paid.
        Debug::LogWarning("Gacha: no container for the ten-draw cells; the pieces are granted unseen");
        // The null cell is allowed: Grant still unlocks or refunds, it just marks nothing.
        for (const auto& piece : rewards) Grant(*piece, nullptr, true);
        return;
    }
    for (Transform* child : rewardContainer->children()) Destroy(child->gameObject());
    for (const auto& piece : rewards) {
        ItemInfor* cell = MakeCell(rewardContainer.get());
        if (cell) cell->equipment = piece;
        Grant(*piece, cell, true);
        Debug::Log("Reward: " + piece->id);
    }
}

void GachaController::GachaWeapon() { SingleDraw(GACHA_COUNTWEA_KEY); }
void GachaController::GachaArmor() { SingleDraw(GACHA_COUNTARM_KEY); }
void GachaController::GachaTenTimes() { TenDraws(GACHA_COUNTWEA_KEY); }
void GachaController::GachaTenTimesArmor() { TenDraws(GACHA_COUNTARM_KEY); }

}  // namespace hexfall
