#pragma once
// EventSystem: routes the primary pointer (Input's mouse button 0) to the UI at the start of each frame,
// before the components' Update. The target is the topmost graphic that catches the pointer (canvas
// sorting order, then hierarchy order, later siblings on top); the event goes to the nearest handler on
// it or above it. Down and up go to the pressed handler; a click needs the press and the release over
// the same handler; a drag starts once the pointer moves dragThreshold pixels from the press.

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

class EventSystem final : public EngineSystem {
public:
    // The current App's event system, added when missing.
    static EventSystem& Get();
    // The current App's event system, or nullptr when no UI exists.
    static EventSystem* current();

    void BeginFrame() override;

    // Topmost graphic catching the pointer at that screen point, or nullptr.
    Graphic* RaycastTop(Vector2 screen) const;
    // True when the pointer is over a graphic that catches it.
    bool IsPointerOverUI() const;
    // The object the primary pointer is pressing, or nullptr.
    GameObject* pressedObject() const;

    // The selected object's handler (an input field being edited), or nullptr.
    Component* currentSelected() const { return selected_.get(); }
    // Selects c (nullptr clears), sending OnDeselect to the previous one and OnSelect to c.
    void SetSelected(Component* c);

    float dragThreshold = 10;  // pixels

private:
    void PointerDown(Vector2 at);
    void PointerMove(Vector2 at);
    void PointerUp(Vector2 at);

    PointerEventData data_;
    Ref<Component> downHandler_, upHandler_, clickHandler_, dragHandler_;
    Ref<GameObject> pressed_;
    Ref<Component> selected_;
    bool pressing_ = false;
    bool eligibleForClick_ = false;
    Vector2 last_{};
};

// Nearest active, enabled component implementing H on go or above it, or nullptr.
template <class H>
Component* FindHandler(GameObject* go);

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class H>
Component* FindHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return c.get();
    return nullptr;
}
}  // namespace engine
