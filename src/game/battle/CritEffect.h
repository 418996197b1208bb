#pragma once
// CritEffect: the crit stage raise (stage 1 to MaxCritStage); each stage adds its rate to the chance.

#include "game/battle/Effect.h"

namespace hexfall {

class CritEffect final : public Effect {
public:
    // 0 turns at the given stage (kept within 1..MaxCritStage).
    CritEffect(hexfall::EffectType effectType, int currentStage);

    int CurrentStage() const { return currentStage; }
    // 0 or less is stored as 1, above MaxCritStage as MaxCritStage.
    void CurrentStage(int stage);

    // A blue tally: 3 turns and one stage up (at most MaxCritStage).
    void ApplyNew();
    // One stage up, at most MaxCritStage.
    void IncreaseStage();
    // The crit chance the current stage adds (CritRateStage1..4).
    float GetCurrentCritRate() const;
    // One turn less; the stage falls back to 1 when the last turn passes.
    void PassATurn() override;

private:
    int currentStage = 1;
};

}  // namespace hexfall
