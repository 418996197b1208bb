#pragma once
// UIWinScreen: a win panel that can hide itself when it wakes and pauses the catapult when shown.

#include "game/Common.h"

namespace hexfall {

class UIWinScreen final : public Component {
public:
    void Awake() override;
    // Shows the panel and raises OnClickPause (the catapult pauses). Bindable to a button.
    void ShowWinScreen();

    // Scene value: hide the panel's object when it wakes.
    bool hideOnAwake = true;
};

}  // namespace hexfall
