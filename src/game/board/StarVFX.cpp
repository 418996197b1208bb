/*
 * Shows an earned star once, either with a shrink-and-spin animation or plainly. Both ways share
 * isRewarded, so whichever runs first makes later calls do nothing.
 */
#include "game/board/StarVFX.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweening.h"

namespace hexfall {

Transform* StarVFX::StarTransform() {
    // An assigned star wins; otherwise the first child is taken and kept.
    if (!star && transform().childCount() > 0) star = transform().GetChild(0);
    if (!star) Debug::LogWarning("StarVFX: no star image on " + gameObject().name());
    return star.get();
}

void StarVFX::GetStar() {
    if (isRewarded) return;
    Transform* image = StarTransform();
    // Set even without an image, so repeated score changes do not retry.
    isRewarded = true;
    if (!image) return;
    // Hidden and shown again so that whatever plays on showing plays for this star.
    image->gameObject().SetActive(false);
    image->setLocalEulerZ(kStartAngle);
    // Starts at double size, and the tween below shrinks it to normal.
    image->setLocalScale(Vector3{2.f, 2.f, 1.f});
    image->gameObject().SetActive(true);
    TweenScale(*image, Vector3{1.f, 1.f, 1.f}, kScaleTime).SetEase(Ease::InOutExpo);
    TweenLocalRotate(*image, 0.f, kRotateTime, RotateMode::FastBeyond360).SetEase(Ease::Linear);
}

void StarVFX::GetStarNoVFX() {
    if (isRewarded) return;
    Transform* image = StarTransform();
    isRewarded = true;
    if (!image) return;
    image->gameObject().SetActive(false);
    image->gameObject().SetActive(true);
}

}  // namespace hexfall
