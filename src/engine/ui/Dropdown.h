#pragma once
// Dropdown: a choice among text options. A click opens the list (one row per option under the root
// canvas, drawn on top, with a screen-wide blocker behind it); a click on a row selects it and closes the
// list, a click on the blocker only closes it. value is the selected index; onValueChanged is raised
// when it changes. The caption text shows the selected option's text.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;
class Text;

struct OptionData {
    std::string text;
};

class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;

    std::vector<OptionData> options;
    // Appends options.
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changes.
    void setValue(int v);
    void SetValueWithoutNotify(int v);
    // Writes the selected option's text to the caption.
    void RefreshShownValue();

    Text* captionText() const { return caption_.get(); }
    void setCaptionText(Text* t);

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();

    float itemHeight = 80;  // canvas units per row
    int fontSize = 40;

    Event<int> onValueChanged;

private:
    void Set(int v, bool notify);
    int value_ = 0;
    Ref<Text> caption_;
    Ref<GameObject> list_, blocker_;
};

}  // namespace engine
