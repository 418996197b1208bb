#pragma once
// Tween: a timed change of one value, owned by the TweenSystem (or by the Sequence it was put in), and
// TweenHandle, the caller's small handle to it.
//
// Timeline: the delay (once), then `loops` passes of `duration` seconds. Restart loops start every pass
// over; Yoyo loops run every other pass backwards. loops -1 runs without end.
// Start values are read when the delay ends (on the first update past it); From() reads them at once.
// First tick: a tween created before the TweenSystem's update of a frame (between frames, in Awake, Start
// or Update) advances by that frame's whole dt in that update; one created later in the frame (routines,
// LateUpdate, tween callbacks) advances first on the next frame. A frame whose dt is 0 for the tween
// (timeScale 0 on a scaled tween) does not touch it.
// Callbacks: OnStart once, when the delay ends; OnUpdate after every write; OnStepComplete after each
// pass; OnComplete at the end, after which the tween is killed; OnKill whenever it is killed.
// A tween whose target (SetTarget; the transform for the transform tweens) is destroyed stops at the next
// update with no callback at all.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Sequence;
class TweenSystem;

class Tween {
public:
    using Callback = std::function<void()>;

    Tween(float duration, Ease ease);
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Seconds from the start (delay included) to the end; infinite when looping without end.
    float span() const;
    // Seconds advanced so far, delay included (an endless tween counts only its last passes).
    float elapsed() const { return position_; }
    float duration() const { return duration_; }
    // True until killed (or finished, which kills).
    bool alive() const { return !killed_; }
    bool nested() const { return parent_ != nullptr; }
    // True when its target and every target inside it are alive (or it has none).
    virtual bool TargetsAlive() const;

protected:
    // Reads the start values (the delay just ended).
    virtual void Startup() {}
    // Writes the value at eased progress e of the pass (0 start, 1 end).
    virtual void ApplyEased(float e) = 0;
    // A Restart loop begins its next pass.
    virtual void Rewind() {}
    // From(): reads the current value as the end, writes the given one now. False when not supported.
    virtual bool ApplyFrom() { return false; }
    // The tween was killed: ends whatever it holds (the steps of a sequence), silently.
    virtual void EndParts() {}
    // Relative(): the given end is an offset from the start value.
    bool relative_ = false;
    bool startedUp_ = false;

    // Moves to `to` seconds since the start (delay included), running the callbacks when `callbacks`.
    void Goto(float to, bool callbacks);
    bool firing() const { return firing_; }

private:
    friend class TweenHandle;
    friend class TweenSystem;
    friend class Sequence;

    void ApplyPass(int pass, float t);
    // An endless tween drops whole pairs of passes from its clock so float time stays precise.
    void KeepClockSmall();
    // Marks the tween dead; runs OnKill unless silent.
    void MarkKilled(bool silent);
    void Complete(bool callbacks);
    void Run(const Callback& cb) const {
        if (cb && firing_) cb();
    }

    float duration_;
    Ease ease_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool finished_ = false;
    bool startFired_ = false;
    bool completeFired_ = false;
    bool firing_ = true;
    int completedLoops_ = 0;
    float position_ = 0;
    uint64_t serial_;
    std::string id_;
    const Object* target_ = nullptr;
    std::shared_ptr<LifeBlock> targetLife_;
    std::shared_ptr<LifeBlock> life_;
    Sequence* parent_ = nullptr;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

// The caller's handle: a serial number and the tween's liveness. Every call is safe after the tween has
// ended (it does nothing, queries read as ended). Setters return the handle for chaining and are meant
// for right after creation; calls on a tween inside a sequence that would control its playback
// (pause, play, complete, kill) are refused with a warning, since the sequence drives it.
class TweenHandle {
public:
    TweenHandle() = default;

    // True while the tween exists and has not been killed or finished.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Seconds advanced so far (delay included); 0 once ended.
    float Elapsed() const;
    // Unique for the run; 0 for an empty handle.
    uint64_t serial() const { return serial_; }

    TweenHandle SetEase(Ease ease) const;
    // By name, as EaseFromName (unknown: Linear and a warning).
    TweenHandle SetEase(std::string_view name) const;
    // Seconds before the first pass; counted once, not per loop.
    TweenHandle SetDelay(float seconds) const;
    // Number of passes (-1 endless, 0 counts as 1) and how each one after the first begins.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // true: runs on unscaled (real) time, so timeScale 0 does not stop it.
    TweenHandle SetUpdate(bool unscaledTime) const;
    // The given end is an offset from the value read when the delay ends.
    TweenHandle SetRelative(bool relative = true) const;
    // Tweens from the given value to the current one: reads the current value now and writes the given one.
    TweenHandle From() const;
    TweenHandle OnStart(Tween::Callback cb) const;
    TweenHandle OnUpdate(Tween::Callback cb) const;
    TweenHandle OnStepComplete(Tween::Callback cb) const;
    TweenHandle OnComplete(Tween::Callback cb) const;
    TweenHandle OnKill(Tween::Callback cb) const;
    // Ties the tween to an object: KillTweensOf finds it, and its destruction stops the tween silently.
    TweenHandle SetTarget(const Object& target) const;
    TweenHandle SetId(std::string id) const;

    void Pause() const;
    void Play() const;
    // Jumps to the end (an endless tween ends its current pass) and kills the tween. withCallbacks false
    // skips OnStart/OnUpdate/OnStepComplete/OnComplete; OnKill always runs.
    void Complete(bool withCallbacks = true) const;
    // Stops the tween where it is (complete: jumps to the end first, with callbacks). Runs OnKill.
    void Kill(bool complete = false) const;

    bool operator==(const TweenHandle& o) const { return serial_ == o.serial_; }

protected:
    explicit TweenHandle(Tween& t) : tween_(&t), life_(t.life_), serial_(t.serial_) {}
    // The tween, or nullptr once it has ended.
    Tween* get() const { return life_ && life_->alive ? tween_ : nullptr; }
    // The tween if it may still be configured, else nullptr (with a warning when started).
    Tween* editable(const char* what) const;
    friend class TweenSystem;
    friend class SequenceHandle;

private:
    Tween* tween_ = nullptr;
    std::shared_ptr<LifeBlock> life_;
    uint64_t serial_ = 0;
};

}  // namespace engine
