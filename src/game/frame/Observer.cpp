/*
 * Keeps a list of callbacks for each text topic and calls them in order. Adding, removing and
 * notifying all look the topic up with operator[], so an unknown topic gains an empty list instead
 * of failing.
 */
#include "game/frame/Observer.h"

#include <algorithm>

namespace hexfall {

void Observer::AddObserver(const std::string& topic, CallBackObserver callback) {
    auto& callbacks = dictObserver[topic];
    if (std::find(callbacks.begin(), callbacks.end(), callback) == callbacks.end())
        callbacks.push_back(std::move(callback));
}

void Observer::RemoveObserver(const std::string& topic, const CallBackObserver& callback) {
    auto& callbacks = dictObserver[topic];
    std::erase(callbacks, callback);
}

void Observer::Notify(const std::string& topic, const std::any& data) {
    // A snapshot: a callback may add or remove callbacks of this topic.
    const std::vector<CallBackObserver> snapshot = dictObserver[topic];
    // Liveness is tested just before each call, since an earlier callback may destroy a later
    // one's target.
    for (const CallBackObserver& callback : snapshot)
        if (callback.IsTargetAlive() && callback.fn) callback.fn(data);
}

void Observer::Notify(const std::string& topic) {
    Notify(topic, std::any{});
}

}  // namespace hexfall
