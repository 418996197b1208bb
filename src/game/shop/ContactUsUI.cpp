/*
 * Rebinds the Button found on its own object at Awake, so that a click sends the support e-mail
 * and then deactivates the button's parent; without a Button it logs an error and binds nothing.
 */
#include "game/shop/ContactUsUI.h"

#include "game/shop/ServiceEmail.h"

namespace hexfall {

void ContactUsUI::Awake() {
    contactUsBtn = gameObject().GetComponent<Button>();
    if (!contactUsBtn) {
        Debug::LogError("ContactUsUI: no button on " + gameObject().name());
        return;
    }
    contactUsBtn->onClick.RemoveAllListeners();
    contactUsBtn->onClick.AddListener(this, "OnContactUsBtn", [this] { OnContactUsBtn(); });
}

void ContactUsUI::OnContactUsBtn() {
    SendServiceEmail();
    if (contactUsBtn)
        if (Transform* parent = contactUsBtn->transform().parent()) parent->gameObject().SetActive(false);
}

void ContactUsUI::SendServiceEmail() {
    ServiceEmail::Send();
}

}  // namespace hexfall
