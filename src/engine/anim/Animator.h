#pragma once
// Animator: runs an AnimatorController on its object. Every frame, after the components' LateUpdate (the
// AnimatorSystem, added on first use), an enabled animator:
//   1. takes the first transition whose conditions hold (any-state transitions first, then the current
//      state's, in file order; a transition with an exit time also needs normalizedTime >= exitTime);
//      triggers its conditions read are reset; the new state starts at time 0
//   2. advances the state by deltaTime x speed x state speed (unscaled time when unscaledTime)
//   3. fires the clip events crossed, in time order, each once per crossing: an event at time e fires
//      when the clip time passes e (time 0 counts on the state's first advance); a looping clip that
//      wraps fires the rest of this pass and then the next pass's; a clip that has ended fires nothing
//   4. samples the clip's tracks at the new time
// An event handler that changes the state (Play, a transition is never taken mid-advance) stops the
// rest of the old clip's events. Events go to the AnimationEventReceiver components of the same object.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/App.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // state time / clip length; passes 1 (a looping clip counts its loops)
    float length = 0;          // seconds of the clip (0 with no clip)
    float speed = 1;
    bool loop = false;
    // True when this is the named state.
    bool IsName(const std::string& stateName) const { return name == stateName; }
};

class Animator final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Uses a controller (entering its default state, parameters at their defaults); nullptr stops.
    void setController(std::shared_ptr<const AnimatorController> controller);
    // Loads the controller from assets/<path>; false (logged) when it cannot be read.
    bool LoadController(const std::string& path);
    const AnimatorController* controller() const { return controller_.get(); }

    // Parameters by name. An unknown name or a parameter of another type logs a warning and does nothing
    // (reads give false / 0).
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // The playing state of layer 0 (other layers log a warning and read empty).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Switches to the named state now, at normalizedTime (0..), without a transition. Unknown: warning.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);

    float speed = 1;
    bool unscaledTime = false;

    // One frame of the rules above (called by the AnimatorSystem).
    void Advance(float dt);

private:
    float* Param(const std::string& name, std::initializer_list<AnimatorParameterType> types,
                 const char* what);
    const float* ParamConst(const std::string& name, AnimatorParameterType type) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool TryTransition();
    void Enter(int state, float time);
    void FireEvents(float from, float to, bool includeFrom);
    void Dispatch(const AnimationEvent& e);
    float ClipTime() const;
    float Length() const;
    const AnimatorState* state() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int state_ = -1;
    float time_ = 0;        // clip seconds since the state began
    bool fresh_ = true;     // the state has not advanced yet: an event at 0 is still ahead
    unsigned entered_ = 0;  // counts state changes, so event dispatch sees a switch made by a handler
};

// Advances every enabled animator after the components' LateUpdate.
class AnimatorSystem final : public EngineSystem {
public:
    static AnimatorSystem& Get();
    void Add(Animator& a);
    void Remove(Animator& a);
    void LateUpdate() override;

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
