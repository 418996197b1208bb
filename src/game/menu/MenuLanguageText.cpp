/*
 * Listens for language changes only while enabled, and picks one of two strings by the stored
 * flag.
 */
#include "game/menu/MenuLanguageText.h"

#include "game/frame/Observer.h"
#include "game/frame/PlayerPrefsConst.h"

namespace hexfall {

void MenuLanguageText::OnEnable() {
    if (Observer* hub = Observer::Instance())
        hub->AddObserver(ObserverString::CHANGELANGUAGE_ACTION,
                         CallBackObserver::Of(this, &MenuLanguageText::OnLanguageChanged));
    // A change made while the label was disabled was not heard, so the flag is read afresh here.
    Refresh();
}

void MenuLanguageText::OnDisable() {
    if (Observer* hub = Observer::Instance())
        hub->RemoveObserver(ObserverString::CHANGELANGUAGE_ACTION,
                            CallBackObserver::Of(this, &MenuLanguageText::OnLanguageChanged));
}

void MenuLanguageText::OnLanguageChanged(const std::any&) { Refresh(); }

void MenuLanguageText::Refresh() {
    if (!text) text = gameObject().GetComponent<Text>();
    if (!text) return;
    // 0 selects English; any other value selects Vietnamese.
    text->setText(PlayerPrefs::GetInt(PlayerPrefsConst::CHANGELANGUAGE) == 0 ? english : vietnamese);
}

}  // namespace hexfall
