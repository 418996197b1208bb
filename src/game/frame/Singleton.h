#pragma once
// Singleton<T>: base of the scene managers (one per type T, reached through T::Instance()).
// GenericSingleton<T>: base of the small services that are found or made on demand ("Singleton" object).
// All static state of both is cleared by engine::ResetStatics().

#include <mutex>

#include "engine/core/Statics.h"
#include "game/Common.h"
#include "game/frame/TypeName.h"

namespace hexfall {

// Usage: class BankSystem final : public Singleton<BankSystem> { ... };
// A subclass that overrides Awake or OnDisable calls the base's to keep the manager rules.
template <class T>
class Singleton : public Component {
  public:
    // The registered manager. When none is live: an active T in the loaded scenes, else (when
    // create-when-missing) a new object named after T, kept across scenes when keep-across-scenes.
    // nullptr only when create-when-missing is off. Main thread, any time a World exists.
    static T* Instance() {
        EnsureResetRegistered();
        if (T* live = _instance.get()) return live;
        if (!_createNewOnMissing) {
            Debug::LogWarning("No singleton");
            return nullptr;
        }
        T* found = FindObjectOfType<T>();
        if (!found) {
            GameObject& go = CreateGameObject(TypeNameOf<T>());
            found = &go.AddComponent<T>();  // its Awake registers it first
            if (_dontDestroyOnLoad) DontDestroyOnLoad(go);
        }
        _instance = found;
        return _instance.get();
    }

  protected:
    // Both flags on: kept across scenes, created when missing.
    Singleton() { SetFlags(true, true); }
    // Sets keep-across-scenes only.
    explicit Singleton(bool dontDestroyOnLoad) {
        EnsureResetRegistered();
        _dontDestroyOnLoad = dontDestroyOnLoad;
    }
    Singleton(bool dontDestroyOnLoad, bool createNewOnMissing) {
        SetFlags(dontDestroyOnLoad, createNewOnMissing);
    }

    // Start-up: a later copy removes its whole object; the first registers and (maybe) survives loads.
    void Awake() override {
        T* live = _instance.get();
        if (live && live != static_cast<T*>(this)) {
            Destroy(gameObject());
            return;
        }
        _instance = static_cast<T*>(this);
        if (_dontDestroyOnLoad) DontDestroyOnLoad(gameObject());
    }

    // A disabled manager takes its whole object with it; the next lookup finds or makes another.
    void OnDisable() override { Destroy(gameObject()); }

  private:
    static void SetFlags(bool dontDestroyOnLoad, bool createNewOnMissing) {
        EnsureResetRegistered();
        _dontDestroyOnLoad = dontDestroyOnLoad;
        _createNewOnMissing = createNewOnMissing;
    }
    static void EnsureResetRegistered() {
        static const bool registered = (RegisterStaticReset([] {
                                            _instance = nullptr;
                                            _dontDestroyOnLoad = false;
                                            _createNewOnMissing = true;
                                        }),
                                        true);
        (void)registered;
    }

    // A registered manager whose object was destroyed reads as none.
    static inline Ref<T> _instance;
    static inline bool _dontDestroyOnLoad = false;
    static inline bool _createNewOnMissing = true;
};

// Usage: class Observer final : public GenericSingleton<Observer> { ... };
template <class T>
class GenericSingleton : public Component {
  public:
    // The registered component, found or made under the type's lock; a second active one found by the
    // lookup is destroyed. nullptr once the application is quitting. Main thread.
    static T* Instance() {
        EnsureResetRegistered();
        if (applicationIsQuitting) return nullptr;
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (!instance) {
            T* found = FindObjectOfType<T>();
            if (!found) {
                GameObject& go = CreateGameObject(TypeNameOf<T>());
                found = &go.AddComponent<T>();
                go.setName("Singleton");
                DontDestroyOnLoad(go);
            }
            instance = found;
        } else {
            T* other = FindObjectOfType<T>();
            if (other && other != instance.get()) Destroy(*other);
        }
        return instance.get();
    }

  protected:
    GenericSingleton() { EnsureResetRegistered(); }

    // Only the registered component's own destruction drops the registration; a duplicate's leaves it.
    void OnDestroy() override {
        Debug::Log("Gets destroyed");
        if (instance.raw() == static_cast<T*>(this)) instance = nullptr;
    }

    // From quit on, lookups give nothing (services torn down at exit are not made again).
    void OnApplicationQuit() override { applicationIsQuitting = true; }

  private:
    static void EnsureResetRegistered() {
        static const bool registered = (RegisterStaticReset([] {
                                            instance = nullptr;
                                            applicationIsQuitting = false;
                                        }),
                                        true);
        (void)registered;
    }

    // Guards find-or-create. Recursive: making the component runs its Awake, which may look itself up.
    static inline std::recursive_mutex _lock;
    static inline Ref<T> instance;
    static inline bool applicationIsQuitting = false;
};

}  // namespace hexfall
