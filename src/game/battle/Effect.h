#pragma once
// Effect: one timed battle effect of a fighter (its type and the turns it has left).
// Plain effects also serve as the entries of the boss's rage list.

#include "game/frame/GameTypes.h"

namespace hexfall {

class Effect {
public:
    // A new effect has 0 turns (not in effect).
    explicit Effect(hexfall::EffectType effectType) : effectType(effectType) {}
    virtual ~Effect() = default;

    hexfall::EffectType EffectType() const { return effectType; }
    int TurnDuration() const { return turnDuration; }
    void setTurnDuration(int turns) { turnDuration = turns; }
    // True while turns are left.
    bool IsInEffect() const { return turnDuration > 0; }

    // One of the owner's turns on the board has started: one turn less, never below 0.
    virtual void PassATurn();

protected:
    hexfall::EffectType effectType;
    int turnDuration = 0;
};

}  // namespace hexfall
