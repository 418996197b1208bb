#pragma once
// TweenSystem: owns every running tween and advances them once per frame, right after the components'
// Update (scaled time, or unscaled per tween). Added to the App on first use.
//
// Within one update tweens advance in creation order. Tweens created during the update (by a callback)
// wait for the next frame. A killed tween reads as ended at once and is dropped at the end of the next
// update, so killing from inside a tween's own callback is safe. Kill and lookup by target match
// top-level tweens and sequences by their own target, not the tweens nested in a sequence.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/App.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenSystem final : public EngineSystem {
public:
    TweenSystem() = default;
    ~TweenSystem() override;

    // The current App's system, added on first use. Call on the main thread while an App exists.
    static TweenSystem& Instance();
    // The current App's system if one was added, else nullptr (queries need not create it).
    static TweenSystem* Find();

    // Takes ownership of a new tween and returns its handle; it advances from the next tween update.
    TweenHandle Add(std::unique_ptr<Tween> tween);
    // Hands a not yet started top-level tween over to a sequence; nullptr when it is not one.
    std::unique_ptr<Tween> Release(Tween& tween);

    // Kills every live tween whose target is `target` (complete: jumps to the end with callbacks first).
    // Returns how many were killed.
    int KillTweensOf(const Object& target, bool complete = false);
    // Same, for the tweens given `id` with SetId.
    int KillTweensById(std::string_view id, bool complete = false);
    // Kills every tween (OnKill runs).
    void KillAll(bool complete = false);
    // True when a live tween (paused or not) has `target`.
    bool IsTweening(const Object& target) const;
    // Live top-level tweens.
    int activeCount() const;

    void Update() override;
    void Shutdown() override;

private:
    template <class Fn>
    void ForEachLive(Fn&& fn) const;
    void Sweep();

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> pending_;  // made during an update; join after it
    bool updating_ = false;
};

// Shorthands over TweenSystem::Instance().
int KillTweensOf(const Object& target, bool complete = false);
bool IsTweening(const Object& target);

}  // namespace engine
