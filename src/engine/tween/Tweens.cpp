/*
 * Makes tweens for transforms, plain values and colours. Most makers wrap a getter and a setter in
 * a ValueTween; a path gets its own PathTween. Either way the tween goes to TweenSystem, which
 * owns it, and the handle comes back for chaining. Start values are read when the tween starts,
 * not here. The transform makers capture the transform by reference and set it as the target,
 * while the colour makers set no target.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/tween/CatmullRomPath.h"

namespace engine {
namespace {

// The transform is the target, so the system stops the tween before the pointer could dangle.
template <class T>
TweenHandle OnTransform(Transform& t, std::function<T()> get, std::function<void(T)> set, T to, float duration,
                        typename ValueTween<T>::Adjust adjust = nullptr) {
    // Neither get nor set is called here. ValueTween calls get from Startup or ApplyFrom, so the
    // tween begins from the value the transform has then.
    return TweenSystem::Instance()
        .Add(std::make_unique<ValueTween<T>>(std::move(get), std::move(set), to, duration, kDefaultEase, adjust))
        .SetTarget(t);
}

// Moves end by whole turns so that it lies within half a turn of start, in (-180, 180]. From 350
// to 10, delta is -340, then 20, and end becomes 370; from 10 to 350 it is 340, then -20, and end
// becomes -10. A half turn either way comes out as +180.
void ShortestTurn(float start, float& end) {
    // fmod keeps the sign of its first operand, so delta lies between -360 and 360 and one
    // correction below is enough.
    float delta = std::fmod(end - start, 360.f);
    if (delta > 180.f) delta -= 360.f;
    if (delta <= -180.f) delta += 360.f;
    end = start + delta;
}

// Moves a transform along a curve that begins at its own position. The curve needs that position,
// so it is built in Startup, which must run before ApplyEased.
class PathTween final : public Tween {
public:
    PathTween(Transform& t, std::vector<Vector3> points, float duration, PathSpace space, int resolution)
        : Tween(duration, kDefaultEase), transform_(&t), points_(std::move(points)), space_(space),
          resolution_(resolution) {}

protected:
    void Startup() override {
        const Vector3 start = Read();
        std::vector<Vector3> all{start};
        // Relative points are each offset from the start, not from the point before: from x = 1,
        // offsets 2 and 4 give 3 and 5.
        for (const Vector3& p : points_) all.push_back(relative_ ? start + p : p);
        path_ = CatmullRomPath(std::move(all), resolution_);
    }
    void ApplyEased(float e) override {
        // Easing acts on the progress along the whole curve, not on each segment.
        const Vector3 p = path_.At(e);
        if (space_ == PathSpace::World)
            transform_->setPosition(p);
        else
            transform_->setLocalPosition(p);
    }

private:
    Vector3 Read() const {
        return space_ == PathSpace::World ? transform_->position() : transform_->localPosition();
    }
    // Not owned; TweenPath sets the same transform as the target, which ends the tween when it is
    // destroyed.
    Transform* transform_;
    std::vector<Vector3> points_;
    PathSpace space_;
    int resolution_;
    CatmullRomPath path_;
};

}  // namespace

TweenHandle TweenMove(Transform& t, Vector3 to, float duration) {
    return OnTransform<Vector3>(
        t, [&t] { return t.position(); }, [&t](Vector3 v) { t.setPosition(v); }, to, duration);
}

TweenHandle TweenLocalMove(Transform& t, Vector3 to, float duration) {
    return OnTransform<Vector3>(
        t, [&t] { return t.localPosition(); }, [&t](Vector3 v) { t.setLocalPosition(v); }, to, duration);
}

TweenHandle TweenMoveX(Transform& t, float x, float duration) {
    return OnTransform<float>(
        t, [&t] { return t.position().x; },
        [&t](float v) {
            // Read again on every write, so y and z set meanwhile by another tween are kept. A
            // position captured once would put them back.
            Vector3 p = t.position();
            p.x = v;
            t.setPosition(p);
        },
        x, duration);
}

TweenHandle TweenMoveY(Transform& t, float y, float duration) {
    return OnTransform<float>(
        t, [&t] { return t.position().y; },
        [&t](float v) {
            Vector3 p = t.position();
            p.y = v;
            t.setPosition(p);
        },
        y, duration);
}

TweenHandle TweenLocalMoveX(Transform& t, float x, float duration) {
    return OnTransform<float>(
        t, [&t] { return t.localPosition().x; },
        [&t](float v) {
            // Changes the parent-space position, again read fresh so that a TweenLocalMoveY can
            // run alongside.
            Vector3 p = t.localPosition();
            p.x = v;
            t.setLocalPosition(p);
        },
        x, duration);
}

TweenHandle TweenLocalMoveY(Transform& t, float y, float duration) {
    return OnTransform<float>(
        t, [&t] { return t.localPosition().y; },
        [&t](float v) {
            Vector3 p = t.localPosition();
            p.y = v;
            t.setLocalPosition(p);
        },
        y, duration);
}

TweenHandle TweenScale(Transform& t, float uniform, float duration) {
    // Sets z as well as x and y, unlike the single-axis makers below.
    return TweenScale(t, Vector3{uniform, uniform, uniform}, duration);
}

TweenHandle TweenScale(Transform& t, Vector3 to, float duration) {
    return OnTransform<Vector3>(
        t, [&t] { return t.localScale(); }, [&t](Vector3 v) { t.setLocalScale(v); }, to, duration);
}

TweenHandle TweenScaleX(Transform& t, float x, float duration) {
    return OnTransform<float>(
        t, [&t] { return t.localScale().x; },
        [&t](float v) {
            // Only x is replaced in the current scale, so this can run together with TweenScaleY.
            Vector3 s = t.localScale();
            s.x = v;
            t.setLocalScale(s);
        },
        x, duration);
}

TweenHandle TweenScaleY(Transform& t, float y, float duration) {
    return OnTransform<float>(
        t, [&t] { return t.localScale().y; },
        [&t](float v) {
            Vector3 s = t.localScale();
            s.y = v;
            t.setLocalScale(s);
        },
        y, duration);
}

// Fast passes ShortestTurn, so going from 0 to 720 does not turn at all, and to 270 turns by -90.
// FastBeyond360 passes no adjust and keeps the end as given. ValueTween skips the adjust for
// relative tweens.
TweenHandle TweenRotate(Transform& t, float degrees, float duration, RotateMode mode) {
    return OnTransform<float>(
        t, [&t] { return t.eulerZ(); }, [&t](float v) { t.setEulerZ(v); }, degrees, duration,
        mode == RotateMode::Fast ? &ShortestTurn : nullptr);
}

TweenHandle TweenLocalRotate(Transform& t, float degrees, float duration, RotateMode mode) {
    return OnTransform<float>(
        t, [&t] { return t.localEulerZ(); }, [&t](float v) { t.setLocalEulerZ(v); }, degrees, duration,
        mode == RotateMode::Fast ? &ShortestTurn : nullptr);
}

TweenHandle TweenPath(Transform& t, std::vector<Vector3> points, float duration, PathSpace space, int resolution) {
    // PathTween is not a ValueTween, so it bypasses OnTransform and must set the target itself.
    return TweenSystem::Instance()
        .Add(std::make_unique<PathTween>(t, std::move(points), duration, space, resolution))
        .SetTarget(t);
}

TweenHandle TweenColor(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    // Without a target, whatever get and set refer to must outlive the tween, unless the caller
    // sets a target or kills it first.
    return TweenValue<Color>(std::move(get), std::move(set), to, duration);
}

TweenHandle TweenFade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration) {
    // Copies get, because write needs it too; only set can be moved.
    auto read = [get] { return get().a; };
    auto write = [get, set = std::move(set)](float a) {
        Color c = get();
        c.a = a;
        set(c);
    };
    return TweenValue<float>(std::move(read), std::move(write), alpha, duration);
}

}  // namespace engine
