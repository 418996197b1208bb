#pragma once
// BossAnimation: the bridge between the boss's authored clips and its state machine. The clips call
// these methods by name at their hit frame and at the end of each animation; the methods only raise
// the shared static channels below (one set for every boss, cleared by engine::ResetStatics()).

#include "engine/anim/AnimationEventReceiver.h"
#include "game/Common.h"

namespace hexfall {

class BossAnimation final : public Component, public AnimationEventReceiver {
public:
    // Registers the clip-callable names: OnSkillAnimationEnd, OnBuffAnimationEnd,
    // OnAttackAnimationEnd, OnHurtAnimationEnd, OnAtkHit and OnDeadAnimationEnd.
    BossAnimation();

    // No payload: the skill (board move) animation ended.
    static Event<>& OnSkillAnimEnd() { return _onSkillAnimationEnd; }
    // No payload: the buff (receive-effect) animation ended.
    static Event<>& OnBuffAnimEnd() { return _onBuffAnimationEnd; }
    // No payload: the attack animation ended.
    static Event<>& OnAttackAnimEnd() { return _onAttackAnimationEnd; }
    // No payload: the hurt animation ended.
    static Event<>& OnHurtAnimEnd() { return _onHurtAnimationEnd; }
    // No payload: the boss's hit frame.
    static Event<>& OnAttackHit() { return _onAttackHit; }

    void OnSkillAnimationEnd();
    void OnBuffAnimationEnd();
    void OnAttackAnimationEnd();
    void OnHurtAnimationEnd();
    void OnAtkHit();
    // The death animation ended: the level is won (OnGameWin of BossEvent, then of GameplayEvent).
    void OnDeadAnimationEnd();

private:
    static Event<> _onSkillAnimationEnd;
    static Event<> _onBuffAnimationEnd;
    static Event<> _onAttackAnimationEnd;
    static Event<> _onHurtAnimationEnd;
    static Event<> _onAttackHit;
    static void ClearListeners();
    static const bool resetRegistered_;
};

}  // namespace hexfall
