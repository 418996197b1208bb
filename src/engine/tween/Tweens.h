#pragma once
// The tween makers. Each one starts a tween owned by the TweenSystem and returns its handle, configured
// further by chaining (SetEase, SetDelay, SetLoops, OnComplete...). Durations are in seconds, positions in
// world units (Local: the parent's space), angles in degrees about z. The default ease is OutQuad.
// Transform tweens take the transform as their target: destroying it stops them silently, and
// KillTweensOf(transform) finds them. Value tweens have no target until SetTarget.

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace engine {

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How a rotation reaches its end angle.
enum class RotateMode {
    Fast,           // the shortest way round (at most 180 degrees), end taken modulo 360
    FastBeyond360,  // straight to the given angle, so 720 turns twice
};

enum class PathSpace { World, Local };

// World position to `to`.
TweenHandle TweenMove(Transform& t, Vector3 to, float duration);
// Local position to `to`.
TweenHandle TweenLocalMove(Transform& t, Vector3 to, float duration);
// One axis of the world or local position; the other axes are left to whoever else moves them.
TweenHandle TweenMoveX(Transform& t, float x, float duration);
TweenHandle TweenMoveY(Transform& t, float y, float duration);
TweenHandle TweenLocalMoveX(Transform& t, float x, float duration);
TweenHandle TweenLocalMoveY(Transform& t, float y, float duration);
// Local scale to (s, s, s), to a vector, or one axis of it.
TweenHandle TweenScale(Transform& t, float uniform, float duration);
TweenHandle TweenScale(Transform& t, Vector3 to, float duration);
TweenHandle TweenScaleX(Transform& t, float x, float duration);
TweenHandle TweenScaleY(Transform& t, float y, float duration);
// World or local rotation about z to `degrees` (relative: by exactly `degrees`, whatever the mode).
TweenHandle TweenRotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle TweenLocalRotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Fast);
// Along a Catmull-Rom curve from the current position through `points`, at even speed along the curve.
// `resolution` is the number of samples per segment used to measure it (at least 1).
TweenHandle TweenPath(Transform& t, std::vector<Vector3> points, float duration, PathSpace space = PathSpace::World,
                      int resolution = 10);

// Any value through a getter and a setter: float, int, Vector2, Vector3 or Color.
template <class T>
TweenHandle TweenValue(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set,
                       T to, float duration) {
    return TweenSystem::Instance().Add(
        std::make_unique<ValueTween<T>>(std::move(get), std::move(set), to, duration, kDefaultEase));
}

// Every channel of a colour to `to`.
TweenHandle TweenColor(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
// The alpha of a colour to `alpha`; the other channels are read again on every write, so a colour change
// made meanwhile is kept.
TweenHandle TweenFade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration);

}  // namespace engine
