/*
 * Passes one wallet record to and from its file through SaveSystem.
 */
#include "game/frame/CurrencyDataController.h"

#include "game/frame/GameConst.h"
#include "game/frame/SaveSystem.h"

namespace hexfall {

void CurrencyDataController::LoadData() {
    SaveSystem::LoadData(GameConst::CURRENCY_FILE, currencyData);
}

bool CurrencyDataController::SaveData() {
    return SaveSystem::SaveData(GameConst::CURRENCY_FILE, currencyData);
}

// A later enable reads over the record, so a change not saved by then is lost.
void CurrencyDataController::OnEnable() {
    LoadData();
}

void CurrencyDataController::OnApplicationQuit() {
    SaveData();
}

}  // namespace hexfall
