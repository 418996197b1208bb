#pragma once
// AnimationEventReceiver: a mixin for components whose methods animation clips call by name. The
// component registers each callable name (usually in its constructor or Awake); the Animator on the
// same object calls every receiver registered for an event's name. A name no receiver knows is a warning.

#include <functional>
#include <map>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationEventReceiver {
public:
    using Handler = std::function<void(const AnimationEvent&)>;
    virtual ~AnimationEventReceiver() = default;

    // True when a handler for that name is registered (it has then been called).
    bool ReceiveAnimationEvent(const AnimationEvent& e) {
        auto it = handlers_.find(e.functionName);
        if (it == handlers_.end()) return false;
        it->second(e);
        return true;
    }

protected:
    // Makes `name` callable from clips; a second registration of a name replaces the first.
    void RegisterAnimationEvent(const std::string& name, Handler handler) {
        handlers_[name] = std::move(handler);
    }
    void RegisterAnimationEvent(const std::string& name, std::function<void()> fn) {
        handlers_[name] = [fn = std::move(fn)](const AnimationEvent&) { fn(); };
    }

private:
    std::map<std::string, Handler> handlers_;
};

}  // namespace engine
