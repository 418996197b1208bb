/*
 * Plays short tweened effects on an image and returns it to its rest state afterwards. PlayVFX
 * stores the rest position, scale and colour, shows the image and calls DoTextVFX, where a
 * subclass sets the start pose and chains its steps onto the sequence from BeginPlay. The
 * sequence's completion leads to ResetValue, which hides the image and restores what was stored.
 * Positions pass through the main camera, if there is one, both when read and when written, so the
 * effects can work in world units.
 */
#include "game/menu/TextUiVFX.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace hexfall {

void TextUiVFX::LoadComponent() {
    if (!textImg) textImg = gameObject().GetComponentInChildren<Image>(true);
}

void TextUiVFX::PlayVFX() {
    if (!textImg) {
        Debug::LogWarning("Text effect on " + gameObject().name() + " has no image");
        return;
    }
    // Must come before SetUpValue, which would otherwise store a half-moved, half-faded image as
    // the rest state.
    if (play_.IsActive()) ResetValue();
    SetUpValue();
    textImg->gameObject().SetActive(true);
    DoTextVFX();
}

void TextUiVFX::SetUpValue() {
    if (!textImg) return;
    initialPos = ImageWorldPosition();
    initialScale = textImg->transform().localScale();
    initialColor = textImg->color();
}

// Relies on an earlier SetUpValue: until then the rest fields hold their defaults, and the image
// would go to the world origin at scale 1 in white.
void TextUiVFX::ResetValue() {
    // Killed before it is restored, so no step of the play writes over the rest values afterwards.
    play_.Kill();
    play_ = {};
    if (!textImg) return;
    textImg->gameObject().SetActive(false);
    SetImageWorldPosition(initialPos);
    textImg->transform().setLocalScale(initialScale);
    textImg->setColor(initialColor);
}

Vector3 TextUiVFX::ImageWorldPosition() const {
    const Image* img = textImg.get();
    if (!img) return {};
    const Vector2 screen = img->rectTransform().position();
    if (const Camera* cam = Camera::main()) {
        const Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        return {world.x, world.y, 0};
    }
    return {screen.x, screen.y, 0};
}

void TextUiVFX::SetImageWorldPosition(Vector3 world) {
    Image* img = textImg.get();
    if (!img) return;
    Vector2 screen{world.x, world.y};
    if (const Camera* cam = Camera::main()) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        screen = {s.x, s.y};
    }
    img->rectTransform().setPosition(screen);
}

SequenceHandle TextUiVFX::BeginPlay() {
    play_ = CreateSequence();
    // Its completion calls back into this effect; every step targets the image, so either going stops it.
    play_.SetTarget(*this);
    play_.OnComplete([this] {
        // Emptied first, so the Kill in ResetValue meets an empty handle and not the sequence that
        // is just completing.
        play_ = {};
        ResetValue();
    });
    return play_;
}

// Each step converts from world to screen anew, so the image keeps to its world path even if the
// camera moves meanwhile.
TweenHandle TextUiVFX::MoveTo(Vector3 world, float duration) {
    return TweenValue<Vector3>([this] { return ImageWorldPosition(); },
                               [this](Vector3 p) { SetImageWorldPosition(p); }, world, duration)
        .SetTarget(*textImg);
}

TweenHandle TextUiVFX::ScaleTo(Vector3 scale, float duration) {
    return TweenScale(textImg->transform(), scale, duration);
}

TweenHandle TextUiVFX::FadeTo(float alpha, float duration) { return TweenFade(*textImg, alpha, duration); }

void TextUiVFX::SetAlpha(float alpha) {
    Color c = textImg->color();
    c.a = alpha;
    textImg->setColor(c);
}

void BouncyText::DoTextVFX() {
    // With a rest y of 2, Down starts at 10 and falls, while Up starts at -6 and rises.
    const float rise = directionIn == BoundDirection::Down ? 8.f : -8.f;
    SetImageWorldPosition(initialPos + Vector3{0, rise, 0});
    textImg->transform().setLocalScale({0.5f, 0.5f, 1});
    // Join runs beside the step appended before it and Append waits, so the fade begins only after
    // the 1.3 s bounce.
    BeginPlay()
        .Append(MoveTo(initialPos, 1.3f).SetEase(Ease::OutBounce))
        .Join(ScaleTo(initialScale, 0.5f))
        .Append(FadeTo(0, 0.5f).SetEase(Ease::InQuart));
}

void PopUpText::DoTextVFX() {
    textImg->transform().setLocalScale({0.1f, 0.1f, 1});
    SetAlpha(0);
    // SetRelative makes {0, 1.5, 0} an offset from where the image is; without it the tween would
    // head for that world point.
    BeginPlay()
        .Append(ScaleTo(initialScale, 1.2f).SetEase(Ease::OutBack))
        .Join(FadeTo(1, 1.f).SetEase(Ease::OutQuart))
        .Append(FadeTo(0, 0.3f))
        .Join(MoveTo({0, 1.5f, 0}, 0.3f).SetRelative());
}

namespace {

// One unit in the direction of travel of a slide coming in from `from`.
Vector3 TravelDirection(SlideDirection from) {
    switch (from) {
        case SlideDirection::Left: return {1, 0, 0};
        case SlideDirection::Right: return {-1, 0, 0};
        case SlideDirection::Up: return {0, -1, 0};
        case SlideDirection::Down: return {0, 1, 0};
    }
    return {};
}

}  // namespace

void SlideInText::DoTextVFX() {
    const Vector3 travel = TravelDirection(directionIn);
    // Coming from the left with a rest x of 0, the image starts at -5, runs on to 1 and settles
    // back at 0.
    SetImageWorldPosition(initialPos - travel * 5.f);
    destination = initialPos + travel;
    BeginPlay()
        .Append(MoveTo(destination, 0.5f).SetEase(Ease::OutQuad))
        .Join(ScaleTo({0.9f, 1, 1}, 0.4f).SetDelay(0.2f))
        .Append(MoveTo(initialPos, 0.4f).SetEase(Ease::InQuart))
        .Join(ScaleTo({1, 1, 1}, 0.3f).SetDelay(0.2f))
        .Append(FadeTo(0, 0.5f));
}

}  // namespace hexfall
