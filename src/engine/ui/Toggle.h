#pragma once
// Toggle: an on/off switch flipped by a click while interactable. Its graphic (the check mark) is shown
// only while on. In a ToggleGroup, turning one toggle on turns the others off, and the one that is on
// cannot be clicked off unless the group allows it.

#include <vector>

#include "engine/core/Object.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes (and switches the group's others off).
    void setIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Graphic* graphic() const { return graphic_.get(); }
    // The graphic shown while on.
    void setGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* g);

    Event<bool> onValueChanged;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void UpdateGraphic();
    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

class ToggleGroup final : public Component {
public:
    // When false, the toggle that is on cannot be switched off by a click.
    bool allowSwitchOff = false;

    // Turns every member but `on` off (with notification).
    void NotifyToggleOn(Toggle& on);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
