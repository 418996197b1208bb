/*
 * Turns names called by the hero's animation clips into static events. The constructor binds each
 * clip event name to a method, and each method raises one channel without a payload, so clips and
 * listeners need no reference to each other. The channels outlive the instances, so their
 * listeners are dropped by a registered reset.
 */
#include "game/battle/PlayerAnimationEvent.h"

#include "engine/core/Statics.h"

namespace hexfall {

Event<> PlayerAnimationEvent::_onAnimationEnd;
// The attack, skill, hurt and buff ends are not raised by this class: the hero's states raise them
// after OnAnimationEnd, so one clip event can end different steps.
Event<> PlayerAnimationEvent::_onAttackAnimationEnd;
Event<> PlayerAnimationEvent::_onSkillAnimationEnd;
Event<> PlayerAnimationEvent::_onHurtAnimationEnd;
Event<> PlayerAnimationEvent::_onBuffAnimationEnd;
Event<> PlayerAnimationEvent::_onAttackHitBoss;
Event<> PlayerAnimationEvent::_onHealSkillTrigger;
Event<> PlayerAnimationEvent::_onComboSkillTrigger;
Event<> PlayerAnimationEvent::_onFreezeSkillTrigger;
Event<> PlayerAnimationEvent::_onAttackHit;

void PlayerAnimationEvent::ClearListeners() {
    for (Event<>* e : {&_onAnimationEnd, &_onAttackAnimationEnd, &_onSkillAnimationEnd, &_onHurtAnimationEnd,
                       &_onBuffAnimationEnd, &_onAttackHitBoss, &_onHealSkillTrigger, &_onComboSkillTrigger,
                       &_onFreezeSkillTrigger, &_onAttackHit})
        e->RemoveAllListeners();
}
// The comma expression registers the reset while this constant is initialised, after the events
// defined above it. A new channel must also be added to the list in ClearListeners.
const bool PlayerAnimationEvent::resetRegistered_ =
    (RegisterStaticReset(&PlayerAnimationEvent::ClearListeners), true);

PlayerAnimationEvent::PlayerAnimationEvent() {
    RegisterAnimationEvent("EndAnimation", [this] { EndAnimation(); });
    RegisterAnimationEvent("OnAtkHit", [this] { OnAtkHit(); });
    RegisterAnimationEvent("AttackHitBoss", [this] { AttackHitBoss(); });
    RegisterAnimationEvent("SkillComboHitBoss", [this] { SkillComboHitBoss(); });
    RegisterAnimationEvent("HealPlayer", [this] { HealPlayer(); });
    RegisterAnimationEvent("FreezeBoss", [this] { FreezeBoss(); });
}

void PlayerAnimationEvent::EndAnimation() {
    _onAnimationEnd.Invoke();
}
void PlayerAnimationEvent::OnAtkHit() {
    _onAttackHit.Invoke();
}
void PlayerAnimationEvent::AttackHitBoss() {
    _onAttackHitBoss.Invoke();
}
void PlayerAnimationEvent::SkillComboHitBoss() {
    _onComboSkillTrigger.Invoke();
}
void PlayerAnimationEvent::HealPlayer() {
    _onHealSkillTrigger.Invoke();
}
void PlayerAnimationEvent::FreezeBoss() {
    _onFreezeSkillTrigger.Invoke();
}

}  // namespace hexfall
