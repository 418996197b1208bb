/*
 * Turns named clip callbacks into events for other objects. The constructor ties each name to a
 * method, and most of those methods raise one static channel; BossStateManager listens to the four
 * end channels to choose its next state. The end of the death clip uses no such channel and raises
 * the two win events directly.
 */
#include "game/battle/BossAnimation.h"

#include "engine/core/Statics.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameplayEvent.h"

namespace hexfall {

Event<> BossAnimation::_onSkillAnimationEnd;
Event<> BossAnimation::_onBuffAnimationEnd;
Event<> BossAnimation::_onAttackAnimationEnd;
Event<> BossAnimation::_onHurtAnimationEnd;
Event<> BossAnimation::_onAttackHit;

void BossAnimation::ClearListeners() {
    _onSkillAnimationEnd.RemoveAllListeners();
    _onBuffAnimationEnd.RemoveAllListeners();
    _onAttackAnimationEnd.RemoveAllListeners();
    _onHurtAnimationEnd.RemoveAllListeners();
    _onAttackHit.RemoveAllListeners();
}
// The comma expression exists for its side effect: initialising this flag registers ClearListeners
// once, before any boss is built.
const bool BossAnimation::resetRegistered_ = (RegisterStaticReset(&BossAnimation::ClearListeners), true);

BossAnimation::BossAnimation() {
    // The strings must match the names written in the clips exactly; the hit callback is OnAtkHit,
    // although its channel is OnAttackHit.
    RegisterAnimationEvent("OnSkillAnimationEnd", [this] { OnSkillAnimationEnd(); });
    RegisterAnimationEvent("OnBuffAnimationEnd", [this] { OnBuffAnimationEnd(); });
    RegisterAnimationEvent("OnAttackAnimationEnd", [this] { OnAttackAnimationEnd(); });
    RegisterAnimationEvent("OnHurtAnimationEnd", [this] { OnHurtAnimationEnd(); });
    RegisterAnimationEvent("OnAtkHit", [this] { OnAtkHit(); });
    RegisterAnimationEvent("OnDeadAnimationEnd", [this] { OnDeadAnimationEnd(); });
}

void BossAnimation::OnSkillAnimationEnd() {
    _onSkillAnimationEnd.Invoke();
}
void BossAnimation::OnBuffAnimationEnd() {
    _onBuffAnimationEnd.Invoke();
}
void BossAnimation::OnAttackAnimationEnd() {
    _onAttackAnimationEnd.Invoke();
}
void BossAnimation::OnHurtAnimationEnd() {
    _onHurtAnimationEnd.Invoke();
}
void BossAnimation::OnAtkHit() {
    _onAttackHit.Invoke();
}
void BossAnimation::OnDeadAnimationEnd() {
    BossEvent::OnGameWin().Invoke();
    GameplayEvent::OnGameWin().Invoke();
}

}  // namespace hexfall
