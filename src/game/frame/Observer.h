#pragma once
// Observer: a hub of text topics whose callbacks take one argument of any type.
// ObserverString: the topic names.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/Singleton.h"

namespace hexfall {

// One callback of a topic: a target and one of its methods. Two are the same when both match.
struct CallBackObserver {
    const Object* target = nullptr;  // nullptr: no owner, always called
    ListenerKey method;
    std::function<void(const std::any&)> fn;
    std::shared_ptr<LifeBlock> life;  // the target's liveness

    // target->method as a callback; Notify skips it once the target is destroyed.
    template <class T>
    static CallBackObserver Of(T* target, void (T::*method)(const std::any&)) {
        return Make(target, ListenerKey::Of(method),
                    [target, method](const std::any& data) { (target->*method)(data); });
    }
    // A callback identified by (target, key); target may be nullptr.
    static CallBackObserver Make(const Object* target, ListenerKey key,
                                 std::function<void(const std::any&)> fn) {
        return {target, std::move(key), std::move(fn), target ? target->life() : nullptr};
    }
    bool IsTargetAlive() const { return !target || (life && life->alive); }
    bool operator==(const CallBackObserver& other) const {
        return target == other.target && method == other.method;
    }
};

class Observer final : public GenericSingleton<Observer> {
  public:
    static constexpr const char* kTypeName = "Observer";

    // Adds the callback to the topic unless the same one is there already.
    void AddObserver(const std::string& topic, CallBackObserver callback);
    // Removes the callback from the topic when it is there.
    void RemoveObserver(const std::string& topic, const CallBackObserver& callback);
    // Calls every callback of the topic with data, in the order they were added. A callback whose
    // target has been destroyed is skipped. Adds and removals made meanwhile apply from the next call.
    void Notify(const std::string& topic, const std::any& data);
    // Notify with no data (an empty std::any).
    void Notify(const std::string& topic);

    // Topic -> callbacks, in the order they were added.
    std::map<std::string, std::vector<CallBackObserver>> dictObserver;
};

struct ObserverString final {
    static constexpr const char* CHANGELANGUAGE_ACTION = "CHANGELANGUAGE_ACTION";
};

}  // namespace hexfall
