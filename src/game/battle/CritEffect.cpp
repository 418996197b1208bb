/*
 * Keeps the crit stage within its range and maps it to a chance. A new application raises the
 * stage and renews the turns; counting the turns out drops it to 1. From stage 1, ApplyNew gives
 * stage 2 with 3 turns, and the third pass returns it to 1.
 */
#include "game/battle/CritEffect.h"

#include "game/battle/DefaultStats.h"

namespace hexfall {

CritEffect::CritEffect(hexfall::EffectType type, int stage) : Effect(type) {
    CurrentStage(stage);
}

void CritEffect::CurrentStage(int stage) {
    if (stage <= 0) stage = 1;
    if (stage > DefaultStats::MaxCritStage) stage = DefaultStats::MaxCritStage;
    currentStage = stage;
}

void CritEffect::ApplyNew() {
    turnDuration = DefaultStats::CritBuffDuration;
    IncreaseStage();
}

void CritEffect::IncreaseStage() {
    CurrentStage(currentStage + 1);
}

float CritEffect::GetCurrentCritRate() const {
    switch (currentStage) {
        case 2:
            return DefaultStats::CritRateStage2;
        case 3:
            return DefaultStats::CritRateStage3;
        case 4:
            return DefaultStats::CritRateStage4;
        default:
            return DefaultStats::CritRateStage1;
    }
}

void CritEffect::PassATurn() {
    // True at 0 turns as well as at 1, so a stage raised without turns also falls back at the next
    // pass.
    const bool lastTurn = turnDuration <= 1;
    Effect::PassATurn();
    if (lastTurn) currentStage = 1;
}

}  // namespace hexfall
