#pragma once
// EffectStackable: an effect whose strength is an amount per stack times its stack count.

#include "game/battle/Effect.h"

namespace hexfall {

class EffectStackable : public Effect {
public:
    // 0 turns, 0 stacks.
    EffectStackable(hexfall::EffectType effectType, float amountPerStack)
        : Effect(effectType), amountPerStack(amountPerStack) {}

    float AmountPerStack() const { return amountPerStack; }
    virtual int CurrentStack() const { return currentStack; }
    virtual void CurrentStack(int stack) { currentStack = stack; }
    // amountPerStack * stacks while in effect, else 0.
    float TotalAmount() const {
        return IsInEffect() ? amountPerStack * static_cast<float>(currentStack) : 0.0f;
    }

    // A new application: full turns again, and the stack count never drops (a run-out effect brings
    // its old count back).
    void ApplyNew(int turnDuration, int stack);

private:
    float amountPerStack;
    int currentStack = 0;
};

}  // namespace hexfall
