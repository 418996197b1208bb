#pragma once
// DefaultStats: the battle's tuning constants (effect amounts per stack, crit stages, durations, caps).
// Fixed in the game, not authored; all 32-bit.

namespace hexfall {

struct DefaultStats final {
    DefaultStats() = delete;

    static constexpr float PLAYER_AttackBuff = 0.04f;
    static constexpr float PLAYER_AttackDebuff = 0.1f;
    static constexpr float PLAYER_DefenseBuff = 0.04f;
    static constexpr float PLAYER_DefenseDebuff = 0.1f;
    static constexpr float PLAYER_ShieldAmount = 0.2f;  // of max health per stack
    static constexpr float PLAYER_HealAmount = 0.07f;   // of max health per green stack

    static constexpr float BOSS_AttackBuff = 0.04f;
    static constexpr float BOSS_AttackDebuff = 0.12f;
    static constexpr float BOSS_DefenseBuff = 0.04f;
    static constexpr float BOSS_DefenseDebuff = 0.12f;
    static constexpr float BOSS_ShieldAmount = 0.1f;
    static constexpr float BOSS_HealAmount = 0.05f;

    static constexpr float CritRateStage1 = 1.0f / 24.0f;
    static constexpr float CritRateStage2 = 0.125f;
    static constexpr float CritRateStage3 = 0.5f;
    static constexpr float CritRateStage4 = 1.0f;
    static constexpr int MaxCritStage = 4;
    static constexpr int CritBuffDuration = 3;
    static constexpr float CritDamage = 0.5f;

    static constexpr float ManaPerBall = 6;
    static constexpr int EFFECT_BallNumForAStack = 3;
    static constexpr int EFFECT_MaxStatStack = 5;
    static constexpr int EFFECT_StatEffectDuration = 3;
    static constexpr int EFFECT_ShieldDuration = 3;
    static constexpr float EFFECT_DotDamage = 0.05f;  // of max health per stack
    static constexpr int EFFECT_DotDuration = 3;
    static constexpr int EFFECT_MaxDotStack = 1;
};

}  // namespace hexfall
