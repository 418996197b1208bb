#pragma once
// Sequence: a tween made of tweens and callbacks placed on one timeline, and its handle.
//
// Placement: Append puts a step at the current end of the sequence; Join starts it together with the step
// placed last (by Append, Join or Insert; a callback counts, an interval does not); Insert puts it at a
// given time. A step's own delay and loops are part of its length in the sequence (endless loops count
// as one pass). Start values of a step are read when the sequence reaches it, not when it is added.
// A tween put in a sequence belongs to it: its own update setting and pause state are ignored, and the
// sequence's handle controls it. If the target of any step is destroyed, the whole sequence stops
// silently. Steps are added right after creation, before the sequence first advances.
// At the same instant steps run in the order they were added.

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();
    bool TargetsAlive() const override;
    // Length of one pass, in seconds.
    float length() const { return duration(); }

    void Place(std::unique_ptr<Tween> tween, float at);
    void PlaceCallback(Callback cb, float at);
    void Extend(float seconds) { SetLength(duration() + seconds); }
    void Prepend(float seconds);
    float lastStart() const { return lastStart_; }

protected:
    void ApplyEased(float e) override { Seek(e * duration()); }
    void Rewind() override;
    void EndParts() override;

private:
    struct Step {
        std::unique_ptr<Tween> tween;  // or, when empty, a callback
        Callback callback;
        float start = 0;
        bool fired = false;
    };
    void SetLength(float seconds);
    void Seek(float to);
    void SeekForward(float to);
    void SeekBackward(float to);

    std::vector<Step> steps_;
    float lastStart_ = 0;
    float time_ = 0;  // where the steps were last put, within the pass
};

class SequenceHandle final : public TweenHandle {
public:
    SequenceHandle() = default;

    // Takes a tween that has not started yet (made this frame, no time advanced) and places it. A
    // tween already running, ended or inside another sequence is refused with a warning.
    SequenceHandle Append(const TweenHandle& tween) const;
    SequenceHandle Join(const TweenHandle& tween) const;
    SequenceHandle Insert(float atSeconds, const TweenHandle& tween) const;
    // Empty time at the end, or before every step.
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    // A call when the sequence reaches the time (also when it passes it backwards in a yo-yo loop).
    SequenceHandle AppendCallback(Tween::Callback cb) const;
    SequenceHandle InsertCallback(float atSeconds, Tween::Callback cb) const;
    // Length of one pass in seconds (0 once ended).
    float Duration() const;

private:
    friend SequenceHandle CreateSequence();
    explicit SequenceHandle(const TweenHandle& h) : TweenHandle(h) {}
    Sequence* sequence(const char* what) const;
    SequenceHandle Put(const TweenHandle& tween, float at, const char* what) const;
};

// A new empty sequence owned by the TweenSystem (default ease Linear over its whole timeline).
SequenceHandle CreateSequence();

}  // namespace engine
