/*
 * Gathers the save-file names as compile-time constants, so code that writes a file and code that
 * reads it can share one spelling.
 */
#pragma once
// Save-file names (in the persistent data folder).

namespace hexfall {

struct GameConst final {
    static constexpr const char* CURRENCY_FILE = "currencydata.dat";
    static constexpr const char* STAR_FILE = "star.dat";
    static constexpr const char* INVENTORY_FILE = "inventory.dat";
    static constexpr const char* PLAYERSTATUS_FILE = "playerStatus.dat";
    static constexpr const char* ACHIEVEMENT_FILE = "achievement.dat";
    // Keep this exact spelling: a save already written under it would not be found under another.
    static constexpr const char* DAILY_MISSION_FILE = "dailyMisison.dat";
    static constexpr const char* DAILY_LOGIN_FILE = "dailyLogin.dat";
    static constexpr const char* SKIN_FILE = "skin.dat";
};

}  // namespace hexfall
