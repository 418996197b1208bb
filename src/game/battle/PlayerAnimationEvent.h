#pragma once
// PlayerAnimationEvent: the bridge between the hero's animation clips and the battle. The clips call its
// methods by name at their hit frames and at their end; each raises one of the static events below,
// shared by every instance (the hero's state machine, its fighter and its effects listen).

#include "engine/anim/AnimationEventReceiver.h"
#include "game/Common.h"

namespace hexfall {

class PlayerAnimationEvent final : public Component, public AnimationEventReceiver {
public:
    PlayerAnimationEvent();

    // No payload. Static channels; listeners are cleared by engine::ResetStatics().
    static Event<>& OnAnimationEnd() { return _onAnimationEnd; }
    static Event<>& OnAttackAnimationEnd() { return _onAttackAnimationEnd; }
    static Event<>& OnSkillAnimationEnd() { return _onSkillAnimationEnd; }
    static Event<>& OnHurtAnimationEnd() { return _onHurtAnimationEnd; }
    static Event<>& OnBuffAnimationEnd() { return _onBuffAnimationEnd; }
    static Event<>& OnAttackHitBoss() { return _onAttackHitBoss; }
    static Event<>& OnHealSkillTrigger() { return _onHealSkillTrigger; }
    static Event<>& OnComboSkillTrigger() { return _onComboSkillTrigger; }
    static Event<>& OnFreezeSkillTrigger() { return _onFreezeSkillTrigger; }
    static Event<>& OnAttackHit() { return _onAttackHit; }

    // Clip events (also callable directly). The end of any clip the hero's state waits for.
    void EndAnimation();
    // The attack's hit frame: the boss flinches, the slash effect plays.
    void OnAtkHit();
    // The attack's damage frame: the hero deals one hit of its damage.
    void AttackHitBoss();
    // One hit of a combo skill.
    void SkillComboHitBoss();
    // The heal skill's frame.
    void HealPlayer();
    // The freeze skill's frame.
    void FreezeBoss();

private:
    static Event<> _onAnimationEnd;
    static Event<> _onAttackAnimationEnd;
    static Event<> _onSkillAnimationEnd;
    static Event<> _onHurtAnimationEnd;
    static Event<> _onBuffAnimationEnd;
    static Event<> _onAttackHitBoss;
    static Event<> _onHealSkillTrigger;
    static Event<> _onComboSkillTrigger;
    static Event<> _onFreezeSkillTrigger;
    static Event<> _onAttackHit;
    static void ClearListeners();
    static const bool resetRegistered_;
};

}  // namespace hexfall
