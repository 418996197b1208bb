/*
 * Maps each booster kind to a preference key and reads or changes the number stored there. Every
 * call goes back to PlayerPrefs, so there is no cached count to keep in step.
 */
#include "game/board/HelperController.h"

#include "engine/store/PlayerPrefs.h"
#include "game/frame/PlayerPrefsConst.h"

namespace hexfall {

const char* HelperController::StockKey(BallType type) {
    switch (type) {
        case BallType::Bomb:
            return PlayerPrefsConst::BOMB_HELPER;
        case BallType::Firework:
            return PlayerPrefsConst::FIREWORK_HELPER;
        case BallType::Rainbow:
            return PlayerPrefsConst::RAINBOW_HELPER;
        case BallType::Ziczac:
            return PlayerPrefsConst::ZICZAC_HELPER;
        // The null key is how the other methods recognise a kind without stock, such as Normal,
        // and leave the store untouched.
        default:
            return nullptr;
    }
}

int HelperController::GetHelperCount(BallType type) const {
    const char* key = StockKey(type);
    return key ? PlayerPrefs::GetInt(key, 0) : 0;
}

bool HelperController::AddHelper(BallType type, int amount) {
    const char* key = StockKey(type);
    if (!key) return false;
    PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + amount);
    return true;
}

bool HelperController::UseHelper(BallType type) {
    const char* key = StockKey(type);
    if (!key) return false;
    const int stock = PlayerPrefs::GetInt(key, 0);
    // The check comes before the write, so a stock of 1 becomes 0 and returns true, while a stock
    // of 0 stays and returns false.
    if (stock <= 0) return false;
    PlayerPrefs::SetInt(key, stock - 1);
    return true;
}

}  // namespace hexfall
