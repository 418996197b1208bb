/*
 * Forwards a component's requests to its GameObject or to the current World, passing the component
 * along as owner so that its routines and delayed calls can later be cancelled together.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// gameObject_ is null until the component is attached, so transform() and tag() must not be used
// in a component's constructor.
Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }

void Component::setEnabled(bool value) { World::Current()->SetComponentEnabled(*this, value); }

RoutineHandle Component::StartCoroutine(Routine routine) { return World::Current()->StartRoutine(*this, std::move(routine)); }
void Component::StopCoroutine(RoutineHandle handle) { World::Current()->StopRoutine(handle); }
void Component::StopAllCoroutines() { World::Current()->StopRoutinesOf(*this); }
void Component::Invoke(std::function<void()> fn, float delaySeconds) {
    World::Current()->AddInvoke(*this, std::move(fn), delaySeconds);
}
void Component::CancelInvoke() { World::Current()->CancelInvokesOf(*this); }

}  // namespace engine
