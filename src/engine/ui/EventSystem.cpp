/*
 * Turns the polled state of mouse button 0 into down, move and up steps and sends each to UI
 * component handlers. A press looks up its handlers once and stores them with the event data;
 * later steps use that stored set rather than searching again, until the release clears it.
 * Selection is kept apart from the press and outlives it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {
// Gives null both for an empty reference and for a component that does not implement H, so callers
// need one check.
template <class H>
H* As(const Ref<Component>& c) {
    return c ? dynamic_cast<H*>(c.get()) : nullptr;
}
}  // namespace

// Needs a current App; current() is the variant for when there may be none.
EventSystem& EventSystem::Get() {
    App* app = App::Current();
    if (auto* es = app->GetSystem<EventSystem>()) return *es;
    return app->AddSystem<EventSystem>();
}

EventSystem* EventSystem::current() {
    App* app = App::Current();
    return app ? app->GetSystem<EventSystem>() : nullptr;
}

Graphic* EventSystem::RaycastTop(Vector2 screen) const {
    auto graphics = GraphicsInDrawOrder();
    // The last graphic drawn lies on top, so the search runs backwards; one that refuses the point
    // lets it through to those below.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if ((*it)->Raycast(screen)) return *it;
    return nullptr;
}

bool EventSystem::IsPointerOverUI() const {
    return RaycastTop(Input::mousePosition()) != nullptr;
}

GameObject* EventSystem::pressedObject() const {
    return pressing_ ? pressed_.get() : nullptr;
}

void EventSystem::BeginFrame() {
    TextInput::BeginFrame();
    Vector2 at = Input::mousePosition();
    // A press and a release inside one frame are both delivered, in that order.
    if (Input::GetMouseButtonDown(0)) PointerDown(at);
    // In the press frame PointerDown has already stored this position, so a move sent here carries
    // a zero delta.
    if (pressing_ && at != last_) PointerMove(at);
    if (Input::GetMouseButtonUp(0) && pressing_) PointerUp(at);
    last_ = at;
}

void EventSystem::SetSelected(Component* c) {
    if (selected_.get() == c) return;
    Ref<Component> old = selected_;
    selected_ = c;
    if (auto* h = As<IDeselectHandler>(old)) h->OnDeselect();
    // OnDeselect may itself change the selection, so OnSelect is sent only if c is still the
    // selected one.
    if (selected_.get() == c)
        if (auto* h = As<ISelectHandler>(selected_)) h->OnSelect();
}

void EventSystem::PointerDown(Vector2 at) {
    Graphic* hit = RaycastTop(at);
    GameObject* go = hit ? &hit->gameObject() : nullptr;
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = at;
    pressing_ = true;
    eligibleForClick_ = true;
    pressed_ = go;
    downHandler_ = FindHandler<IPointerDownHandler>(go);
    upHandler_ = FindHandler<IPointerUpHandler>(go);
    clickHandler_ = FindHandler<IPointerClickHandler>(go);
    dragHandler_ = FindHandler<IDragHandler>(go);
    // A press on empty space finds no handler and so clears the selection. The old selection gets
    // OnDeselect before the new press gets OnPointerDown.
    SetSelected(FindHandler<ISelectHandler>(go));
    if (auto* h = As<IPointerDownHandler>(downHandler_)) h->OnPointerDown(data_);
}

void EventSystem::PointerMove(Vector2 at) {
    data_.delta = at - data_.position;
    data_.position = at;
    if (!dragHandler_) return;
    // With a threshold of 10, a press at (100, 100) moved to (106, 108) is exactly 10 away and
    // starts the drag. The first OnDrag follows OnBeginDrag in the same call.
    if (!data_.dragging && Vector2::Distance(at, data_.pressPosition) >= dragThreshold) {
        data_.dragging = true;
        // Dragging something other than what would be clicked cancels the click.
        if (clickHandler_ && clickHandler_.get() != dragHandler_.get()) eligibleForClick_ = false;
        if (auto* h = As<IBeginDragHandler>(dragHandler_)) h->OnBeginDrag(data_);
    }
    if (data_.dragging)
        if (auto* h = As<IDragHandler>(dragHandler_)) h->OnDrag(data_);
}

void EventSystem::PointerUp(Vector2 at) {
    data_.delta = at - data_.position;
    data_.position = at;
    pressing_ = false;
    if (auto* h = As<IPointerUpHandler>(upHandler_)) h->OnPointerUp(data_);
    Graphic* hit = RaycastTop(at);
    Component* releasedOver = FindHandler<IPointerClickHandler>(hit ? &hit->gameObject() : nullptr);
    // The clickHandler_ test keeps a press and release that both found no handler from matching as
    // null equals null.
    if (eligibleForClick_ && clickHandler_ && releasedOver == clickHandler_.get())
        if (auto* h = As<IPointerClickHandler>(clickHandler_)) h->OnPointerClick(data_);
    if (data_.dragging)
        if (auto* h = As<IEndDragHandler>(dragHandler_)) h->OnEndDrag(data_);
    downHandler_ = upHandler_ = clickHandler_ = dragHandler_ = nullptr;
    pressed_ = nullptr;
    data_.dragging = false;
}

}  // namespace engine
