#pragma once
// Event<Args...>: an ordered listener list of (owner, key, callable).
// Adding twice calls twice; removing drops every match of (owner, key); a raise walks a snapshot
// taken when it starts and skips (and prunes) listeners whose owner has been destroyed.
// A listener with no owner always runs.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Identifies "which method of the owner" a listener is. Built from a name or a member pointer.
class ListenerKey {
public:
    ListenerKey() = default;
    ListenerKey(const char* name) : bytes_(name) {}  // NOLINT
    ListenerKey(std::string name) : bytes_(std::move(name)) {}  // NOLINT
    template <class M>
        requires std::is_member_function_pointer_v<M>
    static ListenerKey Of(M method) {
        ListenerKey key;
        key.bytes_.assign(sizeof(M) + 1, '\0');
        key.bytes_[0] = '\x01';  // never equal to a plain name
        std::memcpy(key.bytes_.data() + 1, &method, sizeof(M));
        return key;
    }
    bool operator==(const ListenerKey&) const = default;

private:
    std::string bytes_;
};

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // Appends a listener owned by owner (nullptr: no owner, always runs).
    void AddListener(const Object* owner, ListenerKey key, Fn fn) {
        listeners_.push_back(std::make_shared<Entry>(
            Entry{owner ? owner->life() : nullptr, owner, std::move(key), std::move(fn), owner != nullptr}));
    }
    // Appends owner->method as a listener.
    template <class T, class R, class... P>
    void AddListener(T* owner, R (T::*method)(P...)) {
        AddListener(owner, ListenerKey::Of(method), [owner, method](Args... a) { (owner->*method)(a...); });
    }
    // Removes every registration of (owner, key).
    void RemoveListener(const Object* owner, const ListenerKey& key) {
        std::erase_if(listeners_,
                      [&](const std::shared_ptr<Entry>& e) { return e->owner == owner && e->key == key; });
    }
    template <class T, class R, class... P>
    void RemoveListener(T* owner, R (T::*method)(P...)) {
        RemoveListener(owner, ListenerKey::Of(method));
    }
    // Removes every listener of owner.
    void RemoveAllListenersOf(const Object* owner) {
        std::erase_if(listeners_, [&](const std::shared_ptr<Entry>& e) { return e->owner == owner; });
    }
    void RemoveAllListeners() { listeners_.clear(); }

    // Calls the listeners present when the raise starts, in the order they were added; adds and
    // removals made by a listener take effect from the next raise.
    void Invoke(Args... args) {
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        bool sawDead = false;
        for (auto& e : snapshot) {
            if (e->hasOwner && !e->life->alive) {
                sawDead = true;
                continue;
            }
            e->fn(args...);
        }
        if (sawDead) {
            std::erase_if(listeners_, [](const std::shared_ptr<Entry>& e) { return e->hasOwner && !e->life->alive; });
        }
    }
    void operator()(Args... args) { Invoke(args...); }

    size_t listenerCount() const { return listeners_.size(); }

private:
    struct Entry {
        std::shared_ptr<LifeBlock> life;
        const Object* owner;
        ListenerKey key;
        Fn fn;
        bool hasOwner;
    };
    std::vector<std::shared_ptr<Entry>> listeners_;
};

}  // namespace engine
