#pragma once
// A stand-alone contact button: opens the prefilled support e-mail, then hides the panel it sits on.

#include "engine/ui/Button.h"
#include "game/Common.h"

namespace hexfall {

class ContactUsUI final : public Component {
public:
    // Takes the button on this object and makes it call OnContactUsBtn only.
    void Awake() override;
    // Opens the support e-mail, then hides the button's parent object.
    void OnContactUsBtn();
    // Opens the support e-mail (the same message as the deposit dialog's).
    static void SendServiceEmail();

    Ref<Button> contactUsBtn;
    static constexpr const char* SupportEmailBody = "Please tell us how can we help you:";
};

}  // namespace hexfall
