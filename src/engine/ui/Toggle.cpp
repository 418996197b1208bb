/*
 * Holds an on/off state, shows it by enabling the graphic, and keeps grouped toggles exclusive.
 * Clicks and setters lead to Set, which asks the group to turn the others off before raising its
 * own event. Toggles join the group's list while enabled, so disabled ones are neither switched
 * off nor counted by it.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) group_->Register(*this);
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group_) group_->Unregister(*this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    setIsOn(!isOn_);
}

void Toggle::setIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    // The state changes before the group is told. The others are turned off through setIsOn, so
    // their events are raised even when this toggle was set without notification.
    isOn_ = value;
    if (isOn_ && group_) group_->NotifyToggleOn(*this);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::setGraphic(Graphic* g) {
    graphic_ = g;
    UpdateGraphic();
}

void Toggle::setGroup(ToggleGroup* g) {
    if (group_) group_->Unregister(*this);
    group_ = g;
    // An inactive toggle is left out here; OnEnable registers it later.
    if (group_ && isActiveAndEnabled()) group_->Register(*this);
    if (group_ && isOn_) group_->NotifyToggleOn(*this);
}

void Toggle::UpdateGraphic() {
    if (graphic_) graphic_->setEnabled(isOn_);
}

void ToggleGroup::Register(Toggle& t) {
    for (auto& r : toggles_)
        if (r.get() == &t) return;
    toggles_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    // Also drops entries whose toggle no longer exists.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on) {
    // Iterates over a copy, because listeners run by setIsOn may enable, disable or regroup
    // toggles and so change toggles_.
    auto snapshot = toggles_;
    for (auto& r : snapshot)
        if (r && r.get() != &on && r->isOn()) r->setIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    auto snapshot = toggles_;
    // Works even when allowSwitchOff is false, since only the click handler checks that flag.
    for (auto& r : snapshot)
        if (r) r->setIsOn(false);
}

}  // namespace engine
