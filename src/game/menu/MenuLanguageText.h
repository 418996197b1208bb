#pragma once
// MenuLanguageText: a menu label with an English and a Vietnamese text, shown by the stored language
// flag when it is enabled and again whenever the language changes.

#include <any>
#include <string>

#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class MenuLanguageText final : public Component {
  public:
    std::string english, vietnamese;
    Ref<Text> text;  // this object's Text when unset

    void OnEnable() override;
    void OnDisable() override;
    // The language hub's callback; the data is not used.
    void OnLanguageChanged(const std::any& data);
    // Shows the text of the current flag.
    void Refresh();
};

}  // namespace hexfall
