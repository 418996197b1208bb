/*
 * Puts the star into an exaggerated start pose and lets tweens running side by side bring it back.
 * The rest place and angle are read before the pose is changed, because they are the targets of
 * the tweens. isPlayed is set on the first call, even when no star is assigned, so the warning
 * appears only once.
 */
#include "game/board/UIStarVFX.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace hexfall {

namespace {
// An angle in [0, 360).
float PositiveAngle(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 on the next line.
    float a = std::fmod(degrees, 360.f);
    return a < 0.f ? a + 360.f : a;
}
}  // namespace

void UIStarVFX::PlayVFX() {
    if (isPlayed) return;
    if (!star) {
        Debug::LogWarning("UIStarVFX: no star on " + gameObject().name());
        isPlayed = true;
        return;
    }
    Transform& image = *star;
    const float restAngle = PositiveAngle(image.localEulerZ());
    float turned = restAngle + 180.f;
    if (turned < 0.f) turned += 360.f;

    image.setLocalScale(Vector3{3.f, 3.f, 1.f});
    image.setLocalEulerZ(turned);
    // A UI star is placed by its RectTransform; a plain one by its local position.
    if (auto* rect = image.gameObject().GetComponent<RectTransform>()) {
        const Vector2 rest = rect->anchoredPosition;
        rect->anchoredPosition = Vector2{rest.x, rest.y + kRise};
        // Switched on only after the start pose is set, so the star does not flash at its resting
        // place.
        image.gameObject().SetActive(true);
        TweenAnchorPos(*rect, rest, kMoveTime).SetEase(Ease::InQuad);
    } else {
        const Vector3 rest = image.localPosition();
        image.setLocalPosition(Vector3{rest.x, rest.y + kRise, rest.z});
        image.gameObject().SetActive(true);
        TweenLocalMove(image, rest, kMoveTime).SetEase(Ease::InQuad);
    }
    // The scale ends at exactly 1, whatever it was before the call.
    TweenScale(image, Vector3{1.f, 1.f, 1.f}, kScaleTime).SetEase(Ease::InOutExpo);
    if (starImg) TweenFade(*starImg, 1.f, kFadeTime);
    TweenLocalRotate(image, restAngle, kRotateTime, RotateMode::Fast).SetEase(Ease::Linear);
    isPlayed = true;
}

}  // namespace hexfall
