/*
 * Keeps the pressed and interactable flags of a selectable and shows them as a tint. Each change
 * of state stores its flag first and then calls ApplyTint, which picks the colour from the flags.
 * Button turns pointer events into those changes and into onClick.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    EnsureUiSystems();
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && GroupStateOf(gameObject()).interactable;
}

void Selectable::OnDisable() {
    // Drops a press still held, so the object does not come back looking pressed.
    pressed_ = false;
    ApplyTint();
}

void Selectable::setInteractable(bool value) {
    interactable_ = value;
    if (!value) pressed_ = false;
    ApplyTint();
}

void Selectable::setTargetGraphic(Graphic* g) {
    // The old graphic would otherwise keep the last tint.
    if (target_) target_->setTint(Color::white());
    target_ = g;
    // Set for null too, so passing null turns tinting off instead of falling back to the object's
    // own graphic.
    targetChosen_ = true;
    ApplyTint();
}

void Selectable::SetPressed(bool value) {
    pressed_ = value;
    ApplyTint();
}

void Selectable::ApplyTint() {
    // The graphic may be added after the selectable; until one is chosen, the object's own is used.
    if (!target_ && !targetChosen_) target_ = GetComponent<Graphic>();
    if (!target_) return;
    // Disabled wins over pressed.
    Color c = !interactable_ ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
    target_->setTint(c);
}

void Button::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) SetPressed(true);
}

void Button::OnPointerUp(PointerEventData&) {
    // Unconditional, so a press ends even if the button stopped being interactable meanwhile.
    SetPressed(false);
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
