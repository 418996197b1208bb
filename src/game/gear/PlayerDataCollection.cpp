/*
 * Converts the hero's stat record to and from a JSON object; both directions must use the same key
 * strings, or a saved field would not be found on load.
 */
#include "game/gear/PlayerDataCollection.h"

#include "game/gear/FloatText.h"

namespace hexfall {

void to_json(ordered_json& j, const PlayerDataCollection& d) {
    // Written through their shortest text so that 0.209f is saved as 0.209, not 0.20900000631809235.
    j = ordered_json{
        {"currentLv", FloatForJson(d.currentLv)},         {"currenHp", FloatForJson(d.currenHp)},
        {"currentDef", FloatForJson(d.currentDef)},       {"currentRes", FloatForJson(d.currentRes)},
        {"currentAtk", FloatForJson(d.currentAtk)},       {"currentCrit", FloatForJson(d.currentCrit)},
        {"currentElDame", FloatForJson(d.currentElDame)}, {"currentMana", FloatForJson(d.currentMana)}};
}

void from_json(const ordered_json& j, PlayerDataCollection& d) {
    RequireObject(j, "PlayerDataCollection");
    ReadField(j, "currentLv", d.currentLv);
    // This key has to match the spelling to_json writes, "currenHp"; changing it on one side would
    // lose the stored hp, and changing both would no longer match existing saves.
    ReadField(j, "currenHp", d.currenHp);
    ReadField(j, "currentDef", d.currentDef);
    ReadField(j, "currentRes", d.currentRes);
    ReadField(j, "currentAtk", d.currentAtk);
    ReadField(j, "currentCrit", d.currentCrit);
    ReadField(j, "currentElDame", d.currentElDame);
    ReadField(j, "currentMana", d.currentMana);
}

}  // namespace hexfall
