#pragma once
// ValueTween<T>: tweens one value through a getter and a setter. The getter is read once, when the
// start values are read; the setter is called on every update. T is float, int, Vector2, Vector3 or Color.

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace tween_math {

inline float Add(float a, float b) { return a + b; }
inline int Add(int a, int b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// Unclamped, so back and elastic curves overshoot.
inline float Mix(float a, float b, float e) { return a + (b - a) * e; }
inline int Mix(int a, int b, float e) {
    return static_cast<int>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * e));
}
inline Vector2 Mix(Vector2 a, Vector2 b, float e) { return a + (b - a) * e; }
inline Vector3 Mix(Vector3 a, Vector3 b, float e) { return a + (b - a) * e; }
inline Color Mix(Color a, Color b, float e) { return Color::Lerp(a, b, e); }

}  // namespace tween_math

template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Rewrites the end once the start is known (the shortest turn of a rotation).
    using Adjust = void (*)(T start, T& end);

    ValueTween(Getter get, Setter set, T end, float duration, Ease ease, Adjust adjust = nullptr)
        : Tween(duration, ease), get_(std::move(get)), set_(std::move(set)), end_(end), adjust_(adjust) {}

protected:
    void Startup() override {
        start_ = get_();
        if (relative_)
            end_ = tween_math::Add(start_, end_);  // a relative turn goes by exactly the amount given
        else if (adjust_)
            adjust_(start_, end_);
    }
    void ApplyEased(float e) override { set_(tween_math::Mix(start_, end_, e)); }
    bool ApplyFrom() override {
        const T current = get_();
        start_ = relative_ ? tween_math::Add(current, end_) : end_;
        end_ = current;
        if (adjust_ && !relative_) adjust_(start_, end_);
        set_(start_);
        return true;
    }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    Adjust adjust_;
};

}  // namespace engine
