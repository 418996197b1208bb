#pragma once
// The payment kit's own singleton bases: a scene component that registers itself when it wakes and
// survives scene loads, and a plain object made on first use.

#include <memory>

#include "engine/core/Statics.h"
#include "game/Common.h"

namespace hexfall {

// Scene-component base: the first copy to wake becomes Instance; any later copy destroys its own object at
// once. A copy on a root object is kept across scene loads; one inside a scene's canvas (the payment
// screens under the menu's popup layer) lives and dies with that scene, and the next visit builds its own.
template <class T>
class InstanceMonoBase : public Component {
public:
    // The registered component, or nullptr when none woke (or it was destroyed). Main thread only.
    static T* Instance() { return instance_.get(); }

    void Awake() override {
        static const bool resetRegistered = (RegisterStaticReset([] { instance_ = nullptr; }), true);
        (void)resetRegistered;
        if (instance_) {
            Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        if (!transform().parent()) DontDestroyOnLoad(gameObject());
        OnInstanceAwake();
    }

protected:
    // Start-up hook of the derived class, run once when it becomes Instance.
    virtual void OnInstanceAwake() {}

private:
    static inline Ref<T> instance_;
};

// Plain-object singleton: Instance() makes it with the parameterless constructor on first use. Main
// thread only, so no lock.
template <class T>
class CSingleton {
public:
    static T& Instance() {
        if (!_instance) {
            static const bool resetRegistered = (RegisterStaticReset([] { _instance.reset(); }), true);
            (void)resetRegistered;
            _instance = std::make_unique<T>();
        }
        return *_instance;
    }

protected:
    CSingleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace hexfall
