#pragma once
// Pointer input on colliders. A component that implements IPointerColliderHandler hears the primary
// pointer (mouse button 0, or the one touch) on the colliders of its own object:
//   OnMouseEnter / OnMouseExit    the pointer comes over / leaves the object's colliders
//   OnMouseDown                   the button goes down over them
//   OnMouseDrag                   every later frame while that press is held, wherever the pointer is
//   OnMouseUpAsButton, OnMouseUp  the press ends: "as button" first, and only when the pointer is still over
//                                 the pressed object; OnMouseUp always
// Each frame, before any Update, the pointer's screen position goes through Camera::main to a world point
// and Physics2D finds the enabled collider under it (the one nearest the camera, i.e. lowest z; ties keep
// the query's order). A press while the pointer is over UI (EventSystem::IsPointerOverUI) reaches no
// collider. A press and a release in one frame give OnMouseDown that frame and OnMouseUp the next.
// An interface rather than Component virtuals, so only the components that want pointer input carry it.

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;
class GameObject;

class IPointerColliderHandler {
public:
    // Makes sure the current App routes pointer input to colliders.
    IPointerColliderHandler();
    virtual ~IPointerColliderHandler() = default;
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
};

class PointerColliderSystem final : public EngineSystem {
public:
    // The current App's system, added when missing.
    static PointerColliderSystem& Get();

    void BeginFrame() override;

    // The object whose collider lies under the screen point through Camera::main, or nullptr.
    static GameObject* ObjectAt(Vector2 screen);
    // The pointer in world units through Camera::main (z 0); the screen point itself without a camera.
    static Vector2 PointerWorldPosition();

    // The object being pressed, the one under the pointer (last frame's routing), or nullptr.
    GameObject* pressedObject() const { return pressed_.get(); }
    GameObject* hoveredObject() const { return hovered_.get(); }

private:
    Ref<GameObject> pressed_, hovered_;
};

}  // namespace engine
