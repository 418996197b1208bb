/*
 * Decides how a UI element is tinted and whether it catches the pointer, combining its own fields
 * with the canvas groups and masks that apply to its object.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Of(gameObject());
    EnsureUiSystems();
}

Color Graphic::drawTint() const {
    return {tint_.r, tint_.g, tint_.b, tint_.a * GroupStateOf(gameObject()).alpha};
}

// Alphas multiply: colour 0.8, tint 0.5 and group 0.5 draw at 0.2.
Color Graphic::drawColor() const {
    Color t = drawTint();
    return {color_.r * t.r, color_.g * t.g, color_.b * t.b, color_.a * t.a};
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vector2 screen) const {
    if (!raycastTarget || !isActiveAndEnabled() || !rectTransform().ContainsScreenPoint(screen)) return false;
    // Masked-out parts are not there for the pointer either.
    std::optional<Rect> clip = ClipRectOf(gameObject());
    // A clip without area rejects the point before Contains is asked, so its edge cannot count as
    // a hit.
    if (clip && (clip->width <= 0 || clip->height <= 0 || !clip->Contains(screen))) return false;
    return GroupStateOf(gameObject()).blocksRaycasts;
}

}  // namespace engine
