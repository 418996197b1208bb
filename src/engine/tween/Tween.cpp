/*
 * Keeps a tween's clock and turns each move of it into value writes and callbacks. Goto is the
 * centre: it sets the position, reads start values once the delay is over, closes the passes
 * crossed since the last call and then writes the current value through ApplyPass, which eases the
 * progress and calls the subclass. Killing only marks the tween and its shared life block, from
 * which handles learn that it has ended; its owner frees the memory later.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

uint64_t g_nextSerial = 1;

// Sets whether callbacks run for the length of one Goto, and puts the previous setting back.
class FiringScope {
public:
    FiringScope(bool& flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
    ~FiringScope() { flag_ = saved_; }
    FiringScope(const FiringScope&) = delete;
    FiringScope& operator=(const FiringScope&) = delete;

private:
    bool& flag_;
    bool saved_;
};

}  // namespace

Tween::Tween(float duration, Ease ease)
    : duration_(std::max(duration, 0.f)), ease_(ease), serial_(g_nextSerial++), life_(std::make_shared<LifeBlock>()) {}

Tween::~Tween() { life_->alive = false; }

float Tween::span() const {
    // An endless tween with no duration falls through and counts as one pass, so it ends. With
    // delay 0.5 and three loops of 2 seconds the span is 6.5.
    if (loops_ < 0 && duration_ > 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(std::max(loops_, 1));
}

bool Tween::TargetsAlive() const { return !targetLife_ || targetLife_->alive; }

void Tween::ApplyPass(int pass, float t) {
    float linear = duration_ > 0 ? t / duration_ : 1.f;
    // Flipped before easing, so a backward pass retraces the same curve: 0.5 seconds into pass 1
    // of duration 2 gives 0.75 instead of 0.25.
    if (loopType_ == LoopType::Yoyo && pass % 2 == 1) linear = 1.f - linear;
    ApplyEased(EaseValue(ease_, linear));
}

void Tween::KeepClockSmall() {
    constexpr int kKeep = 1024;
    if (loops_ >= 0 || duration_ <= 0 || completedLoops_ < kKeep) return;
    // An even count keeps the direction of a yo-yo pass.
    const int drop = (completedLoops_ - 2) / 2 * 2;
    // At 1024 passes of 0.5 seconds, 1022 are dropped and the clock falls by 511. Position and
    // count must shrink together, or Goto would take the difference for a move.
    position_ -= static_cast<float>(drop) * duration_;
    completedLoops_ -= drop;
}

void Tween::Goto(float to, bool callbacks) {
    FiringScope scope(firing_, callbacks);
    to = std::clamp(to, 0.f, span());
    const float from = position_;
    position_ = to;
    if (to < delay_) {
        // Only a sequence moves a tween backwards; before its delay it shows its start.
        if (startedUp_ && to < from) {
            completedLoops_ = 0;
            completeFired_ = finished_ = false;
            ApplyPass(0, 0);
        }
        return;
    }
    if (!startedUp_) {
        startedUp_ = true;
        Startup();
    }
    // Kept apart from startedUp_, which From() sets early; OnStart still has to wait for the end
    // of the delay.
    if (!startFired_) {
        startFired_ = true;
        Run(onStart_);
        // A callback may kill the tween, and no value may be written after that; the same check
        // recurs below.
        if (killed_) return;
    }
    const int passes = std::max(loops_, 1);
    const float inner = to - delay_;
    int pass = 0;
    float t = 0;
    bool finished = false;
    if (duration_ <= 0) {
        pass = passes - 1;
        finished = true;
    } else {
        // With delay 1, duration 2 and three loops, at 6 seconds `inner` is 5, giving pass 2 with
        // t 1. At 7 the pass would be 3, so it becomes the end of pass 2.
        const float whole = std::floor(inner / duration_);
        // Converting a float beyond int's range is undefined, hence the cap.
        pass = whole >= static_cast<float>(std::numeric_limits<int>::max() / 2)
                   ? std::numeric_limits<int>::max() / 2
                   : static_cast<int>(whole);
        t = inner - static_cast<float>(pass) * duration_;
        if (loops_ >= 0 && pass >= passes) {
            pass = passes - 1;
            t = duration_;
            finished = true;
        }
    }
    const int done = finished ? passes : pass;
    if (done < completedLoops_) {
        completedLoops_ = done;
        completeFired_ = false;
    }
    // One large step can cross several passes, and each is written at its end and reported. A step
    // from 0 to 0.35 with duration 0.1 and enough loops closes three passes, then writes the
    // fourth at about 0.05.
    while (completedLoops_ < done) {
        ApplyPass(completedLoops_, duration_);
        if (killed_) return;
        ++completedLoops_;
        Run(onStepComplete_);
        if (killed_) return;
        // A yoyo pass begins where the last one ended and needs no rewind; after the final pass
        // the end state must stay.
        if (loopType_ == LoopType::Restart && (loops_ < 0 || completedLoops_ < passes)) Rewind();
    }
    finished_ = finished;
    ApplyPass(pass, t);
    if (killed_) return;
    Run(onUpdate_);
    if (killed_) return;
    if (finished && !completeFired_) {
        completeFired_ = true;
        Run(onComplete_);
    }
}

void Tween::MarkKilled(bool silent) {
    if (killed_) return;
    // Marked dead before the parts and OnKill run, so a kill requested from within them finds
    // nothing left to do. OnKill is called directly, since Run would drop it while callbacks are
    // off.
    killed_ = true;
    life_->alive = false;
    EndParts();
    if (!silent && onKill_) onKill_();
}

void Tween::Complete(bool callbacks) {
    if (killed_) return;
    if (!TargetsAlive()) {
        MarkKilled(true);
        return;
    }
    // Gives an endless tween a finite span: with 4 passes done it gets 5 loops and ends with the
    // current one.
    if (loops_ < 0) loops_ = completedLoops_ + 1;
    Goto(span(), callbacks);
    MarkKilled(false);
}

// ---- TweenHandle ------------------------------------------------------------------------------------

bool TweenHandle::IsActive() const { return get() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const Tween* t = get();
    return t && !t->paused_;
}

float TweenHandle::Elapsed() const {
    const Tween* t = get();
    return t ? t->position_ : 0.f;
}

Tween* TweenHandle::editable(const char* what) const {
    Tween* t = get();
    if (t && t->position_ > 0) {
        Debug::LogWarning(std::string("Tween already running; ") + what + " ignored");
        return nullptr;
    }
    return t;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (Tween* t = get()) t->ease_ = ease;
    return *this;
}

TweenHandle TweenHandle::SetEase(std::string_view name) const { return SetEase(EaseFromName(name)); }

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (Tween* t = editable("SetDelay")) t->delay_ = std::max(seconds, 0.f);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    if (Tween* t = editable("SetLoops")) {
        t->loops_ = loops < 0 ? -1 : std::max(loops, 1);
        t->loopType_ = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaledTime) const {
    if (Tween* t = get()) t->unscaled_ = unscaledTime;
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    if (Tween* t = editable("SetRelative")) t->relative_ = relative;
    return *this;
}

TweenHandle TweenHandle::From() const {
    Tween* t = editable("From");
    if (!t) return *this;
    if (t->startedUp_) {
        Debug::LogWarning("Tween start values already read; From ignored");
    } else if (t->ApplyFrom()) {
        // Stops Goto from calling Startup, which would read start values over those just taken.
        t->startedUp_ = true;
    } else {
        Debug::LogWarning("This tween cannot run From");
    }
    return *this;
}

TweenHandle TweenHandle::OnStart(Tween::Callback cb) const {
    if (Tween* t = get()) t->onStart_ = std::move(cb);
    return *this;
}
TweenHandle TweenHandle::OnUpdate(Tween::Callback cb) const {
    if (Tween* t = get()) t->onUpdate_ = std::move(cb);
    return *this;
}
TweenHandle TweenHandle::OnStepComplete(Tween::Callback cb) const {
    if (Tween* t = get()) t->onStepComplete_ = std::move(cb);
    return *this;
}
TweenHandle TweenHandle::OnComplete(Tween::Callback cb) const {
    if (Tween* t = get()) t->onComplete_ = std::move(cb);
    return *this;
}
TweenHandle TweenHandle::OnKill(Tween::Callback cb) const {
    if (Tween* t = get()) t->onKill_ = std::move(cb);
    return *this;
}

TweenHandle TweenHandle::SetTarget(const Object& target) const {
    if (Tween* t = get()) {
        t->target_ = &target;
        // The pointer is only compared as an address; whether the object still lives is read from
        // this shared block.
        t->targetLife_ = target.life();
    }
    return *this;
}

TweenHandle TweenHandle::SetId(std::string id) const {
    if (Tween* t = get()) t->id_ = std::move(id);
    return *this;
}

namespace {
bool RefuseNested(const Tween* t, const char* what) {
    if (!t || !t->nested()) return false;
    Debug::LogWarning(std::string("Tween is inside a sequence; ") + what + " ignored");
    return true;
}
}  // namespace

void TweenHandle::Pause() const {
    Tween* t = get();
    if (t && !RefuseNested(t, "Pause")) t->paused_ = true;
}

void TweenHandle::Play() const {
    Tween* t = get();
    if (t && !RefuseNested(t, "Play")) t->paused_ = false;
}

void TweenHandle::Complete(bool withCallbacks) const {
    Tween* t = get();
    if (t && !RefuseNested(t, "Complete")) t->Complete(withCallbacks);
}

void TweenHandle::Kill(bool complete) const {
    Tween* t = get();
    if (!t || RefuseNested(t, "Kill")) return;
    if (complete)
        t->Complete(true);
    else
        t->MarkKilled(false);
}

}  // namespace engine
