/*
 * Carries the hero's stats as one plain value between the code that computes them, the object that
 * holds the save and the JSON functions declared at the end. A record is either default-built or
 * filled whole by the constructor, and the fields are public so that from_json can write them in
 * place.
 */
#pragma once
// PlayerDataCollection: the hero's saved stats, root of "playerStatus.dat":
// {"currentLv":..,"currenHp":..,"currentDef":..,"currentRes":..,"currentAtk":..,"currentCrit":..,
//  "currentElDame":..,"currentMana":..}, all numbers (the level too is a float). Fresh: all zero.

#include "game/frame/SaveRecord.h"

namespace hexfall {

struct PlayerDataCollection {
    PlayerDataCollection() = default;
    // Eight floats in a row mean the compiler cannot catch swapped arguments; after the level, the
    // order is that of the stats in HeroStats.
    PlayerDataCollection(float currentLv, float currenHp, float currentDef, float currentRes,
                         float currentAtk, float currentCrit, float currentElDame, float currentMana)
        : currentLv(currentLv),
          currenHp(currenHp),
          currentDef(currentDef),
          currentRes(currentRes),
          currentAtk(currentAtk),
          currentCrit(currentCrit),
          currentElDame(currentElDame),
          currentMana(currentMana) {}

    float currentLv = 0;
    float currenHp = 0;
    float currentDef = 0;
    float currentRes = 0;
    float currentAtk = 0;
    float currentCrit = 0;  // a fraction of 1
    float currentElDame = 0;
    float currentMana = 0;

    float CurrentLv() const { return currentLv; }
    float CurrenHp() const { return currenHp; }
    float CurrentDef() const { return currentDef; }
    float CurrentRes() const { return currentRes; }
    float CurrentAtk() const { return currentAtk; }
    float CurrentCrit() const { return currentCrit; }
    float CurrentElDame() const { return currentElDame; }
    float CurrentMana() const { return currentMana; }
};

// Free functions in the record's own namespace, where the JSON library finds them by
// argument-dependent lookup.
void to_json(ordered_json& j, const PlayerDataCollection& d);
void from_json(const ordered_json& j, PlayerDataCollection& d);

}  // namespace hexfall
