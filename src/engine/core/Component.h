#pragma once
// Component: behaviour attached to a GameObject. Lifecycle, in order:
//   Awake      when added to an active object (or, for an object built with its scene or prefab, once the
//              whole scene/prefab is built; for an inactive object, when it first becomes active)
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update (after every Awake/OnEnable of a scene being loaded)
//   FixedUpdate / Update / LateUpdate every physics step / frame while active and enabled
//   OnDisable  each time it stops being active and enabled (also right before OnDestroy)
//   OnDestroy  when it or its object is destroyed (end of frame), if it ever woke
// Disabling a component or its object stops the routines it owns.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}

    // Starts a routine owned by this component; runs it now up to its first suspension.
    // Refused (returns none, logs) when the component is not active and enabled (Awake counts as enabled).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    // Calls fn after delaySeconds of game time (at the routine step of that frame). Survives disabling,
    // not destruction.
    void Invoke(std::function<void()> fn, float delaySeconds);
    // Cancels every pending Invoke of this component.
    void CancelInvoke();

    bool enabled() const { return enabled_; }
    // Enabling or disabling runs OnEnable / OnDisable when the object is active.
    void setEnabled(bool value);
    // True while active in the hierarchy and enabled (between OnEnable and OnDisable).
    bool isActiveAndEnabled() const { return notifiedEnabled_; }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool notifiedEnabled_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool destroyRequested_ = false;  // Destroy() called without delay: no more OnEnable, Start or Update
    size_t registryIndex_ = 0;
};

}  // namespace engine
