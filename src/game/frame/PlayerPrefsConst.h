#pragma once
// Stored-preference key names.

namespace hexfall {

// Stored-preference keys. The level-won flag has no constant: its key is the level's id text.
struct PlayerPrefsConst final {
    static constexpr const char* CHANGELANGUAGE = "CHANGELANGUAGE";  // int: 0 English, else Vietnamese
    static constexpr const char* VOLUMEBGM = "VOLUMEBGM";            // float 0..1
    static constexpr const char* VOLUMESFX = "VOLUMESFX";            // float 0..1
    static constexpr const char* MUTEBGM = "MUTEBGM";                // int: 1 muted
    static constexpr const char* MUTESFX = "MUTESFX";                // int: 1 muted
    static constexpr const char* CURRENT_LEVEL = "CurrentLevel";     // int: highest level opened
    static constexpr const char* BOMB_HELPER = "Bomb";               // int: booster stock
    static constexpr const char* FIREWORK_HELPER = "Firework";
    static constexpr const char* RAINBOW_HELPER = "Rainbow";
    static constexpr const char* ZICZAC_HELPER = "ZicZac";
    static constexpr const char* ISSHOWSURVEY = "ShowSurvey";  // int: survey prompt shown
    static constexpr const char* LAST_LOGIN_REWARD_CLAIMED_TIME = "LastLoginRewardClaimedTime";  // date text

    // Keys their users spell out; named here so every user shares one spelling.
    static constexpr const char* DIALOGUE_SHOWN = "DialogueShown";          // int: level-10 dialogue shown
    static constexpr const char* DONE_TUTORIAL = "DoneTutorial";            // int: menu tutorial done
    static constexpr const char* DONEDIA = "donedia";                       // int: dialogue step flag
    static constexpr const char* POPUP_TIME = "PopUpTime";                  // date: offer reminder confirmed
    static constexpr const char* DAILY_LAST_TIME_BUY = "DailyLastTimeBuy";  // date: daily offer bought
    static constexpr const char* WEEKLY_LAST_TIME_BUY = "WeeklyLastTimeBuy";  // date: weekly offer bought
    static constexpr const char* START_BUNDLE = "StartBundle";                // int: starter bundle bought
    static constexpr const char* GRAVELHORN_USER_ID = "Gravelhorn_UserId";    // int: payment kit user id
    static constexpr const char* LAST_SPIN_TIME = "LastSpinTime";             // date: last wheel spin
    static constexpr const char* SPIN_COUNT = "SpinCount";                    // int: wheel spins left
    static constexpr const char* CURRENT_LV_PLAYER = "currentLvPlayer";       // int: hero level
    static constexpr const char* GACHA_COUNT_WEAPON = "GachaCountWeapon";     // int: gacha draws
    static constexpr const char* GACHA_COUNT_ARMOR = "GachaCountArmor";
};

}  // namespace hexfall
