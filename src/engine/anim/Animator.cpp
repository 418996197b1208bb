/*
 * Runs a state machine of animation clips on an object. Each LateUpdate, AnimatorSystem calls
 * Advance on the active animators, which may take one transition, moves the state's time on, fires
 * the events passed on the way and then samples the clip onto the object. Parameters of all types
 * are kept as floats in values_, in the order of the controller's parameter list; the setters
 * write them and the transitions test them. State changes go through Enter, which raises entered_,
 * so code that has just run event handlers can tell that one of them switched the state.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// A frame longer than this many passes of a looping clip fires each event this many times at most.
constexpr int kMaxPassesPerFrame = 64;

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Trigger:
            return "Trigger";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Float:
            return "Float";
    }
    return "?";
}
}  // namespace

// An animator that is enabled again goes on from the state and time it had; the default state is
// entered only when there is none yet.
void Animator::OnEnable() {
    AnimatorSystem::Get().Add(*this);
    if (controller_ && state_ < 0) Enter(controller_->defaultState, 0);
}

void Animator::OnDisable() {
    // Uses GetSystem rather than AnimatorSystem::Get, so switching off an animator neither creates
    // the system nor needs an App to exist.
    if (auto* s = App::Current() ? App::Current()->GetSystem<AnimatorSystem>() : nullptr) s->Remove(*this);
}

// Resets everything tied to the old controller. The values must be filled before Enter, in list
// order, because one index addresses both a parameter and its value. A null controller leaves the
// animator idle.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    state_ = -1;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
    Enter(controller_->defaultState, 0);
}

bool Animator::LoadController(const std::string& path) {
    auto c = AnimatorController::Load(path);
    if (!c) return false;
    setController(std::move(c));
    return true;
}

// Returns a pointer into values_ for the setters to write through, or null after a warning when
// the name is unknown or has another type. The pointer holds only until the controller is changed.
float* Animator::Param(const std::string& name, std::initializer_list<AnimatorParameterType> types,
                       const char* what) {
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0) {
        Debug::LogWarning("Animator on '" + gameObject().name() + "': parameter '" + name +
                          "' does not exist");
        return nullptr;
    }
    AnimatorParameterType t = controller_->parameters[static_cast<size_t>(i)].type;
    for (AnimatorParameterType ok : types)
        if (t == ok) return &values_[static_cast<size_t>(i)];
    Debug::LogWarning("Animator on '" + gameObject().name() + "': parameter '" + name + "' is a " +
                      TypeName(t) + ", not a " + what);
    return nullptr;
}

// The getters' lookup: a wrong name or type gives null without a warning, and they then return
// false or 0.
const float* Animator::ParamConst(const std::string& name, AnimatorParameterType type) const {
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0 || controller_->parameters[static_cast<size_t>(i)].type != type) return nullptr;
    return &values_[static_cast<size_t>(i)];
}

void Animator::SetBool(const std::string& name, bool value) {
    if (float* v = Param(name, {AnimatorParameterType::Bool}, "Bool")) *v = value ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& name) const {
    const float* v = ParamConst(name, AnimatorParameterType::Bool);
    return v && *v != 0;
}
void Animator::SetTrigger(const std::string& name) {
    // The trigger stays set until a transition that tests it is taken or ResetTrigger clears it,
    // so it can wait over several frames.
    if (float* v = Param(name, {AnimatorParameterType::Trigger}, "Trigger")) *v = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (float* v = Param(name, {AnimatorParameterType::Trigger}, "Trigger")) *v = 0;
}
void Animator::SetInteger(const std::string& name, int value) {
    // Stored as a float, which is exact for whole numbers up to 16,777,216.
    if (float* v = Param(name, {AnimatorParameterType::Int}, "Int")) *v = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
    const float* v = ParamConst(name, AnimatorParameterType::Int);
    return v ? static_cast<int>(*v) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (float* v = Param(name, {AnimatorParameterType::Float}, "Float")) *v = value;
}
float Animator::GetFloat(const std::string& name) const {
    const float* v = ParamConst(name, AnimatorParameterType::Float);
    return v ? *v : 0.f;
}

const AnimatorState* Animator::state() const {
    return controller_ && state_ >= 0 ? &controller_->states[static_cast<size_t>(state_)] : nullptr;
}

float Animator::Length() const {
    const AnimatorState* s = state();
    return s && s->clip ? s->clip->length : 1.f;  // a state without a clip counts seconds
}

// time_ keeps growing past the end of the clip and is folded back only here. At 5 s into a 2 s
// clip, a looping state gives 1 s and any other stays at 2 s, the last pose.
float Animator::ClipTime() const {
    const AnimatorState* s = state();
    float len = Length();
    if (s && s->loop) return std::fmod(time_, len);
    return std::min(time_, len);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0) {
        Debug::LogWarning("Animator: only layer 0 exists");
        return info;
    }
    const AnimatorState* s = state();
    if (!s) return info;
    info.name = s->name;
    info.length = s->clip ? s->clip->length : 0;
    // Counts passes and does not wrap: 5 s into a 2 s clip is 2.5. Length() gives 1 for a state
    // without a clip, though info.length reports 0.
    info.normalizedTime = time_ / Length();
    info.speed = s->speed;
    info.loop = s->loop;
    return info;
}

void Animator::Play(const std::string& stateName, int /*layer*/, float normalizedTime) {
    int i = controller_ ? controller_->FindState(stateName) : -1;
    if (i < 0) {
        Debug::LogWarning("Animator on '" + gameObject().name() + "': no state named '" + stateName + "'");
        return;
    }
    // Set before Length() is called, so that the start time is measured on the new state's clip:
    // 0.5 on a 2 s clip starts at 1 s. Playing the current state restarts it.
    state_ = i;
    Enter(i, std::max(0.f, normalizedTime) * Length());
}

// Samples at once, so the new pose shows without waiting for the next Advance. fresh_ lets that
// Advance fire events lying exactly on the start time, which would otherwise count as already
// passed.
void Animator::Enter(int state, float time) {
    state_ = state;
    time_ = time;
    fresh_ = true;
    ++entered_;
    if (const AnimatorState* s = this->state(); s && s->clip) s->clip->Sample(gameObject(), ClipTime());
}

// All conditions must hold, and the exit time too if there is one. A transition with neither is
// taken at the first chance.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        float v = values_[static_cast<size_t>(controller_->FindParameter(c.parameter))];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0;
                break;
            case ConditionMode::IfNot:
                ok = v == 0;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                // Both sides are rounded to whole numbers, so a Float parameter of 1.6 equals a
                // threshold of 2.
                ok = std::lround(v) == std::lround(c.threshold);
                break;
            case ConditionMode::NotEqual:
                ok = std::lround(v) != std::lround(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    // The exit time is measured in passes: 0.75 on a 2 s clip is reached at 1.5 s. As time_ does
    // not wrap, it stays reached on the later passes of a loop.
    return !t.hasExitTime || time_ / Length() >= t.exitTime;
}

// Takes at most one transition per call. The first pass looks at those from any state (from below
// 0), the second at those from the current state, so the former win; within a pass, list order
// decides.
bool Animator::TryTransition() {
    const AnimatorTransition* chosen = nullptr;
    for (int pass = 0; pass < 2 && !chosen; ++pass)
        for (const AnimatorTransition& t : controller_->transitions) {
            bool any = t.from < 0;
            if (pass == 0 ? !any : t.from != state_) continue;
            // Without this, a transition from any state whose condition stays true would restart
            // its target on every frame.
            if (any && t.to == state_ && !t.canTransitionToSelf) continue;
            if (ConditionsHold(t)) {
                chosen = &t;
                break;
            }
        }
    if (!chosen) return false;
    // Only the triggers tested by the chosen transition are used up. Other triggers stay set, and
    // Bool, Int and Float values are untouched.
    for (const AnimatorCondition& c : chosen->conditions) {
        size_t i = static_cast<size_t>(controller_->FindParameter(c.parameter));
        if (controller_->parameters[i].type == AnimatorParameterType::Trigger) values_[i] = 0;
    }
    Enter(chosen->to, 0);
    return true;
}

void Animator::Advance(float dt) {
    if (!controller_ || state_ < 0) return;
    TryTransition();
    const AnimatorState* s = state();
    float from = time_;
    // The state is read after the transition, so a newly entered one already gets this frame's
    // time. A negative product counts as 0, so clips do not run backwards.
    time_ += std::max(0.f, dt * speed * s->speed);
    bool includeFrom = fresh_;
    fresh_ = false;
    if (!s->clip) return;
    // Taken before any handler runs. If one switches the state, Enter has already sampled the new
    // clip, and sampling the old one below would overwrite that pose.
    unsigned mark = entered_;
    Ref<Animator> self(this);
    FireEvents(from, time_, includeFrom);
    if (!self || entered_ != mark) return;  // a handler switched the state or destroyed us
    s->clip->Sample(gameObject(), ClipTime());
}

// Fires the events after from and up to and including to, so one lying exactly on a frame boundary
// fires in one frame and not in both. includeFrom adds the start itself for a state just entered.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimatorState* s = state();
    const AnimationClip& clip = *s->clip;
    if (clip.events.empty() || to < from) return;
    const float len = clip.length;
    const unsigned mark = entered_;
    Ref<Animator> self(this);
    auto crosses = [&](float at) { return (at > from || (includeFrom && at >= from)) && at <= to; };
    if (!s->loop) {
        // A clip that does not loop has nothing left to fire once its time is past the end.
        if (from > len) return;
        for (const AnimationEvent& e : clip.events) {
            if (!crosses(e.time) || e.time > len) continue;
            Dispatch(e);
            if (!self || entered_ != mark) return;
        }
        return;
    }
    // Each pass shifts the event times by one clip length. Going from 0.9 to 2.1 on a 1 s clip
    // covers passes 0 to 2: an event at 0.5 fires once, at 1.5, and an event at 0 fires twice, at
    // 1 and 2.
    int first = static_cast<int>(std::floor(from / len));
    int last = std::min(static_cast<int>(std::floor(to / len)), first + kMaxPassesPerFrame);
    for (int pass = first; pass <= last; ++pass)
        for (const AnimationEvent& e : clip.events) {
            float at = static_cast<float>(pass) * len + e.time;
            if (!crosses(at)) continue;
            Dispatch(e);
            if (!self || entered_ != mark) return;
        }
}

void Animator::Dispatch(const AnimationEvent& e) {
    // The receivers are gathered first because a handler may add or destroy components while the
    // calls are running. The Refs let the loop below skip those that are gone.
    std::vector<Ref<Component>> targets;
    for (auto& c : gameObject().components())
        if (dynamic_cast<AnimationEventReceiver*>(c.get())) targets.emplace_back(c.get());
    bool handled = false;
    for (auto& t : targets)
        if (auto* r = t ? dynamic_cast<AnimationEventReceiver*>(t.get()) : nullptr)
            handled = r->ReceiveAnimationEvent(e) || handled;
    if (!handled)
        Debug::LogWarning("AnimationEvent '" + e.functionName + "' on '" + gameObject().name() +
                          "' has no receiver");
}

// Creates the system on first use. An App must be current, since it is used without a check.
AnimatorSystem& AnimatorSystem::Get() {
    App* app = App::Current();
    if (auto* s = app->GetSystem<AnimatorSystem>()) return *s;
    return app->AddSystem<AnimatorSystem>();
}

// An animator already listed is not added again, as it would then advance twice per frame.
void AnimatorSystem::Add(Animator& a) {
    for (auto& r : animators_)
        if (r.get() == &a) return;
    animators_.emplace_back(&a);
}

void AnimatorSystem::Remove(Animator& a) {
    std::erase_if(animators_, [&](const Ref<Animator>& r) { return !r || r.get() == &a; });
}

void AnimatorSystem::LateUpdate() {
    // Handlers may enable or disable animators during the loop, which changes animators_, so it
    // runs over a copy. One added meanwhile waits for the next frame, and one disabled or
    // destroyed is skipped by the check below.
    auto snapshot = animators_;
    for (auto& r : snapshot) {
        Animator* a = r.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Advance(a->unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
    }
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

}  // namespace engine
