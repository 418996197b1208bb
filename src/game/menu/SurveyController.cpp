/*
 * Shows a survey prompt once by keeping a marker in the stored preferences, and opens the survey's
 * address on request.
 */
#include "game/menu/SurveyController.h"

#include "engine/device/Device.h"
#include "game/frame/PlayerPrefsConst.h"

namespace hexfall {

void SurveyController::Start() {
    // A stored level of 10 still returns and 11 goes on; a missing level counts as 0.
    if (PlayerPrefs::GetInt(PlayerPrefsConst::CURRENT_LEVEL, 0) <= 10) return;
    // The key's presence decides, not its value.
    if (PlayerPrefs::HasKey(PlayerPrefsConst::ISSHOWSURVEY)) return;
    if (bg) bg->SetActive(true);
    if (survey) survey->SetActive(true);
    PlayerPrefs::SetInt(PlayerPrefsConst::ISSHOWSURVEY, 1);
}

void SurveyController::CloseBtn() { gameObject().SetActive(false); }

bool SurveyController::OpenLink() {
    if (surveyUrl.empty()) {
        Debug::LogWarning("No survey address is set");
        return false;
    }
    return Device::OpenURL(surveyUrl);
}

}  // namespace hexfall
