/*
 * Plays a list of tweens and callbacks as one tween by moving them to the sequence's own time.
 * Placing a step takes ownership of its tween and stretches the duration to cover it. During
 * playback Tween::Goto works out the pass and eased progress, ApplyEased turns that into a time,
 * and Seek brings the steps there, forward or backward. The handle methods check that the sequence
 * may still be edited before they change it.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

Sequence::Sequence() : Tween(0, Ease::Linear) {}

bool Sequence::TargetsAlive() const {
    if (!Tween::TargetsAlive()) return false;
    return std::all_of(steps_.begin(), steps_.end(),
                       [](const Step& s) { return !s.tween || s.tween->TargetsAlive(); });
}

void Sequence::SetLength(float seconds) { duration_ = std::max(seconds, 0.f); }

void Sequence::Place(std::unique_ptr<Tween> tween, float at) {
    at = std::max(at, 0.f);
    // An endless span would be infinite and so would the sequence's length, so the count is cut
    // before span() is read below.
    if (tween->loops_ < 0) {
        Debug::LogWarning("An endless tween in a sequence runs one pass");
        tween->loops_ = 1;
    }
    tween->parent_ = this;
    // Read before the move empties `tween`. Placed at 3 with a delay of 0.5 and two loops of 1
    // second, it ends at 5.5.
    const float end = at + tween->span();
    steps_.push_back({std::move(tween), {}, at, false});
    lastStart_ = at;
    SetLength(std::max(duration(), end));
}

void Sequence::PlaceCallback(Callback cb, float at) {
    at = std::max(at, 0.f);
    steps_.push_back({nullptr, std::move(cb), at, false});
    lastStart_ = at;
    SetLength(std::max(duration(), at));
}

void Sequence::Prepend(float seconds) {
    seconds = std::max(seconds, 0.f);
    for (Step& s : steps_) s.start += seconds;
    lastStart_ += seconds;
    SetLength(duration() + seconds);
}

void Sequence::Rewind() {
    // Back to the start of the pass without callbacks; later steps first so the earliest writes last.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        it->fired = false;
        // A step not yet started is left alone, since Goto(0) could read its start values too
        // early.
        if (it->tween && it->tween->startedUp_) it->tween->Goto(0, false);
    }
    time_ = 0;
}

void Sequence::EndParts() {
    // Placed tweens end with their sequence; their own OnKill does not run.
    for (Step& s : steps_)
        if (s.tween) s.tween->MarkKilled(true);
}

void Sequence::Seek(float to) {
    if (to >= time_)
        SeekForward(to);
    else
        SeekBackward(to);
}

void Sequence::SeekForward(float to) {
    time_ = to;
    for (size_t i = 0; i < steps_.size() && !killed_; ++i) {
        Step& s = steps_[i];
        if (to < s.start) continue;
        if (!s.tween) {
            if (s.fired) continue;
            s.fired = true;
            Run(s.callback);
            continue;
        }
        Tween& t = *s.tween;
        const float local = std::min(to - s.start, t.span());
        // A step that already rests here, such as one past its end, is not written again, so it
        // neither overwrites later steps nor repeats OnUpdate. A step not yet started goes on even
        // at 0, to read its start values.
        if (t.startedUp_ && local == t.position_) continue;
        t.Goto(local, firing());
    }
}

// Walks the steps last to first, undoing them in reverse. With `to` at 0.9, a callback placed at 1
// that has fired runs once more and is armed again for a forward pass.
void Sequence::SeekBackward(float to) {
    time_ = to;
    for (size_t i = steps_.size(); i-- > 0 && !killed_;) {
        Step& s = steps_[i];
        if (!s.tween) {
            if (!s.fired || to >= s.start) continue;
            s.fired = false;
            Run(s.callback);
            continue;
        }
        Tween& t = *s.tween;
        const float local = std::clamp(to - s.start, 0.f, t.span());
        if (t.startedUp_ && local < t.position_) t.Goto(local, firing());
    }
}

// ---- SequenceHandle ---------------------------------------------------------------------------------

Sequence* SequenceHandle::sequence(const char* what) const {
    auto* s = static_cast<Sequence*>(editable(what));
    if (s && s->nested()) {
        Debug::LogWarning(std::string("Sequence is inside another sequence; ") + what + " ignored");
        return nullptr;
    }
    return s;
}

SequenceHandle SequenceHandle::Put(const TweenHandle& tween, float at, const char* what) const {
    Sequence* s = sequence(what);
    Tween* t = tween.get();
    if (!s) return *this;
    if (!t || t == s) {
        Debug::LogWarning(std::string(what) + ": no tween to place");
        return *this;
    }
    // Both tweens are checked before this, because a released tween has left the system's lists
    // and would be destroyed if it were not placed.
    auto owned = TweenSystem::Instance().Release(*t);
    if (!owned) {
        Debug::LogWarning(std::string(what) + ": tween already running, ended or in a sequence");
        return *this;
    }
    s->Place(std::move(owned), at);
    return *this;
}

// With A of 1 second appended, B of 2 seconds joined and C appended, A and B start at 0 and C at
// 2.
SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
    const Sequence* s = sequence("Append");
    return s ? Put(tween, s->length(), "Append") : *this;
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
    const Sequence* s = sequence("Join");
    return s ? Put(tween, s->lastStart(), "Join") : *this;
}

SequenceHandle SequenceHandle::Insert(float atSeconds, const TweenHandle& tween) const {
    return Put(tween, atSeconds, "Insert");
}

// Only the length grows; lastStart_ stays, so a following Join still lines up with the last step.
SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (Sequence* s = sequence("AppendInterval")) s->Extend(std::max(seconds, 0.f));
    return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    if (Sequence* s = sequence("PrependInterval")) s->Prepend(seconds);
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(Tween::Callback cb) const {
    if (Sequence* s = sequence("AppendCallback")) s->PlaceCallback(std::move(cb), s->length());
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float atSeconds, Tween::Callback cb) const {
    if (Sequence* s = sequence("InsertCallback")) s->PlaceCallback(std::move(cb), atSeconds);
    return *this;
}

float SequenceHandle::Duration() const {
    const Tween* t = get();
    return t ? t->duration() : 0.f;
}

SequenceHandle CreateSequence() {
    return SequenceHandle(TweenSystem::Instance().Add(std::make_unique<Sequence>()));
}

}  // namespace engine
