#pragma once
// The one-time survey prompt: shown at the first menu start above level 10, never again.

#include <string>

#include "game/Common.h"

namespace hexfall {

class SurveyController final : public Component {
public:
    Ref<GameObject> survey, bg;
    // The survey form's web address (a setting: assets/config/menu-popups.json "surveyUrl").
    std::string surveyUrl;

    // Above level 10 and never shown before: shows bg and survey and stores "ShowSurvey" = 1.
    void Start() override;
    // Switches off this component's own object.
    void CloseBtn();
    // Opens surveyUrl in the system browser (no shell involved). False when it could not be handed over.
    bool OpenLink();
};

}  // namespace hexfall
