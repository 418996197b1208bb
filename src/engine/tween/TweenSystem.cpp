/*
 * Owns the running tweens and advances them in Update, by scaled or unscaled frame time. New
 * tweens join tweens_ at once, or wait in pending_ while an update is walking the list, and Sweep
 * merges them afterwards. Killing does not remove a tween from its list: it is marked, skipped
 * from then on and destroyed by the next Sweep. The kill and query methods go through ForEachLive,
 * which covers both lists.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace engine {

TweenSystem::~TweenSystem() {
    // Tweens end with the system; their handles read as ended and no callback runs.
    tweens_.clear();
    pending_.clear();
}

TweenSystem& TweenSystem::Instance() {
    App* app = App::Current();
    assert(app && "TweenSystem needs an App");
    // Still needed after the assert, which is compiled out when NDEBUG is defined.
    if (!app) {
        // Degrade: tweens made without an App never advance.
        static TweenSystem orphan;
        Debug::LogError("Tween made with no App running");
        return orphan;
    }
    if (auto* s = app->GetSystem<TweenSystem>()) return *s;
    return app->AddSystem<TweenSystem>();
}

TweenSystem* TweenSystem::Find() {
    App* app = App::Current();
    return app ? app->GetSystem<TweenSystem>() : nullptr;
}

TweenHandle TweenSystem::Add(std::unique_ptr<Tween> tween) {
    // The handle keeps the tween's address, which stays the same when the unique_ptr moves between
    // lists.
    TweenHandle handle(*tween);
    (updating_ ? pending_ : tweens_).push_back(std::move(tween));
    return handle;
}

std::unique_ptr<Tween> TweenSystem::Release(Tween& tween) {
    if (tween.killed_ || tween.nested() || tween.position_ > 0) return nullptr;
    for (auto* list : {&pending_, &tweens_}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (it->get() != &tween) continue;
            // The slot is left empty rather than erased: an update may be walking this list.
            return std::move(*it);
        }
    }
    return nullptr;
}

template <class Fn>
void TweenSystem::ForEachLive(Fn&& fn) const {
    // Indexes survive a list that grows and reallocates in a callback, and the live test is made
    // per tween because an earlier callback may have killed it.
    for (auto* list : {&tweens_, &pending_})
        for (size_t i = 0; i < list->size(); ++i)  // callbacks may append to pending_
            if (Tween* t = (*list)[i].get(); t && !t->killed_) fn(*t);
}

int TweenSystem::KillTweensOf(const Object& target, bool complete) {
    int count = 0;
    ForEachLive([&](Tween& t) {
        // A new object may get the address of a destroyed one, so an address match counts only
        // while the target lives. Tweens inside a sequence are not in the lists, so their own
        // targets are not matched here.
        if (t.target_ != &target || !t.TargetsAlive()) return;
        ++count;
        if (complete)
            t.Complete(true);
        else
            t.MarkKilled(false);
    });
    return count;
}

int TweenSystem::KillTweensById(std::string_view id, bool complete) {
    int count = 0;
    ForEachLive([&](Tween& t) {
        if (t.id_ != id) return;
        ++count;
        if (complete)
            t.Complete(true);
        else
            t.MarkKilled(false);
    });
    return count;
}

void TweenSystem::KillAll(bool complete) {
    ForEachLive([&](Tween& t) {
        if (complete)
            t.Complete(true);
        else
            t.MarkKilled(false);
    });
}

bool TweenSystem::IsTweening(const Object& target) const {
    bool found = false;
    ForEachLive([&](Tween& t) { found = found || (t.target_ == &target && t.TargetsAlive()); });
    return found;
}

int TweenSystem::activeCount() const {
    int count = 0;
    ForEachLive([&](Tween&) { ++count; });
    return count;
}

void TweenSystem::Update() {
    updating_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (!t || t->killed_ || t->paused_) continue;
        if (!t->TargetsAlive()) {
            t->MarkKilled(true);
            continue;
        }
        const float dt = t->unscaled_ ? Time::unscaledDeltaTime : Time::deltaTime;
        // Keeps a frame without time from starting a tween, which would read start values and run
        // OnStart.
        if (!(dt > 0)) continue;
        t->KeepClockSmall();
        t->Goto(t->position_ + dt, true);
        // Goto only reports the end; the kill comes here, and does nothing if a callback already
        // killed the tween.
        if (t->finished_) t->MarkKilled(false);
    }
    updating_ = false;
    Sweep();
}

void TweenSystem::Sweep() {
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->killed_; });
    std::erase_if(pending_, [](const std::unique_ptr<Tween>& t) { return !t || t->killed_; });
    for (auto& t : pending_) tweens_.push_back(std::move(t));
    pending_.clear();
}

void TweenSystem::Shutdown() {
    tweens_.clear();
    pending_.clear();
}

int KillTweensOf(const Object& target, bool complete) {
    // Uses Find rather than Instance, so that the call neither creates a system nor needs an App.
    TweenSystem* s = TweenSystem::Find();
    return s ? s->KillTweensOf(target, complete) : 0;
}

bool IsTweening(const Object& target) {
    const TweenSystem* s = TweenSystem::Find();
    return s && s->IsTweening(target);
}

}  // namespace engine
