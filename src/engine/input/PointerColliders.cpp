/*
 * Turns the mouse state read from Input into callbacks on the components of the object under the
 * pointer. BeginFrame looks that object up once through ObjectAt, settles press, drag or release
 * first and hover changes after, and hands each event to Send, which calls the handlers. The
 * pressed and hovered objects are carried from frame to frame, so each frame's events follow from
 * comparing them with the new hit.
 */
#include "engine/input/PointerColliders.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
using Callback = void (IPointerColliderHandler::*)();

// Every handler on the object, taken before any is called: a callback may add or disable components.
void Send(GameObject* go, Callback fn) {
    if (!go) return;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (dynamic_cast<IPointerColliderHandler*>(c.get())) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        // Tested right before each call, because an earlier handler in this loop may have disabled
        // or removed this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        (dynamic_cast<IPointerColliderHandler*>(c)->*fn)();
    }
}

bool PointerOverUI() {
    EventSystem* es = EventSystem::current();
    return es && es->IsPointerOverUI();
}
}  // namespace

IPointerColliderHandler::IPointerColliderHandler() {
    if (App::Current()) PointerColliderSystem::Get();
}

PointerColliderSystem& PointerColliderSystem::Get() {
    App* app = App::Current();
    if (auto* s = app->GetSystem<PointerColliderSystem>()) return *s;
    return app->AddSystem<PointerColliderSystem>();
}

Vector2 PointerColliderSystem::PointerWorldPosition() {
    const Vector2 screen = Input::mousePosition();
    Camera* cam = Camera::main();
    if (!cam) return screen;
    const Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

GameObject* PointerColliderSystem::ObjectAt(Vector2 screen) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    Collider2D* best = nullptr;
    // Of hits at z 0 and -1 the one at -1 wins; the strict comparison leaves the earlier hit in
    // place on a tie.
    for (Collider2D* c : Physics2D::OverlapPointAll({w.x, w.y}))
        if (!best || c->transform().position().z < best->transform().position().z) best = c;
    return best ? &best->gameObject() : nullptr;
}

void PointerColliderSystem::BeginFrame() {
    GameObject* hit = ObjectAt(Input::mousePosition());
    if (Input::GetMouseButtonDown(0)) {
        pressed_ = nullptr;
        // Only the start of a press is tested against the UI. With pressed_ left null, a blocked
        // press gets no drag or release later; hover below ignores the UI.
        if (hit && !PointerOverUI()) {
            pressed_ = hit;
            Send(hit, &IPointerColliderHandler::OnMouseDown);
        }
    } else if (!Input::GetMouseButton(0)) {
        if (GameObject* was = pressed_.get()) {
            pressed_ = nullptr;
            if (was == hit) Send(was, &IPointerColliderHandler::OnMouseUpAsButton);
            Send(was, &IPointerColliderHandler::OnMouseUp);
        }
    } else if (GameObject* held = pressed_.get()) {
        Send(held, &IPointerColliderHandler::OnMouseDrag);
    }
    // hovered_ changes before either call, so both handlers read the new object from
    // hoveredObject(). Coming from empty space, left is null and Send returns at once.
    if (hit != hovered_.get()) {
        GameObject* left = hovered_.get();
        hovered_ = hit;
        Send(left, &IPointerColliderHandler::OnMouseExit);
        Send(hit, &IPointerColliderHandler::OnMouseEnter);
    }
}

}  // namespace engine
