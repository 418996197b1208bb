#pragma once
// Button: raises onClick when clicked (pressed and released over it) while interactable and enabled.
// Tints its target graphic (the Graphic on its object unless set) for the pressed and disabled states.
// Listeners are added and removed at run time through onClick.

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
};

// Shared by the selectables: the interactable flag, the tint states and the target graphic.
class Selectable : public Component {
public:
    void Awake() override;
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;

    bool interactable() const { return interactable_; }
    // A non-interactable selectable ignores the pointer and shows disabledColor.
    void setInteractable(bool value);
    Graphic* targetGraphic() const { return target_.get(); }
    void setTargetGraphic(Graphic* g);
    // True while pressed by the pointer.
    bool isPressed() const { return pressed_; }
    // Interactable, enabled, active and not in a non-interactable canvas group.
    bool IsInteractable() const;

    ColorBlock colors;

protected:
    void SetPressed(bool value);
    void ApplyTint();

private:
    Ref<Graphic> target_;
    bool targetChosen_ = false;
    bool interactable_ = true;
    bool pressed_ = false;
};

class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

    Event<> onClick;
};

}  // namespace engine
