// The one-time survey prompt and its link, in the menu's prompts as built for the menu scene.
#include "game/menu/SurveyController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "game/frame/PlayerPrefsConst.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

class SurveyControllerTest : public testing_support::EngineTest {
protected:
    // The menu's prompts under a fresh canvas, started.
    void BuildPrompts() {
        Canvas& canvas = scenes::MakeCanvas("Canvas");
        GameObject& popups = scenes::MakeUiObject("Popups", canvas.transform(), scenes::Box::Stretch());
        scenes::MenuContext menu;
        menu.popups = &popups.transform();
        scenes::BuildMenuPrompts(menu);
        Step();
        // The lookup runs after every restart, because the previous controller belonged to the old
        // scene. The assertion below leaves the function at once on failure, which is why this
        // helper returns nothing.
        survey = FindObjectOfType<SurveyController>();
        ASSERT_NE(survey, nullptr);
    }
    // Acts as one start of the app. Restart() keeps the saved settings, so the mark left by one
    // launch is there for the next, and the level is written before the prompts start and read it.
    void Launch(int level) {
        Restart();
        PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LEVEL, level);
        BuildPrompts();
    }
    SurveyController* survey = nullptr;
};

TEST_F(SurveyControllerTest, ShowsOnceAboveLevelTen) {
    Launch(10);
    EXPECT_FALSE(survey->bg->activeSelf());
    EXPECT_FALSE(survey->survey->activeSelf());
    // A launch at level 10 must not use up the single showing, or the one at level 11 would stay
    // hidden.
    EXPECT_FALSE(PlayerPrefs::HasKey(PlayerPrefsConst::ISSHOWSURVEY));

    Launch(11);
    EXPECT_TRUE(survey->bg->activeSelf());
    EXPECT_TRUE(survey->survey->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::ISSHOWSURVEY), 1);

    // Level 12 passes the level check, so only the saved mark can hold the prompt back here.
    Launch(12);  // never again in the app's life
    EXPECT_FALSE(survey->survey->activeSelf());
}

TEST_F(SurveyControllerTest, LinkOpensTheConfiguredAddressAndCloseHidesThePrompt) {
    Launch(11);
    std::vector<std::string> opened;
    Device::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_EQ(survey->surveyUrl, "https://forms.hexfall.invalid/player-survey");  // assets/config/menu-popups.json
    EXPECT_TRUE(survey->OpenLink());
    EXPECT_EQ(opened, std::vector<std::string>{survey->surveyUrl});

    survey->CloseBtn();
    // Closing switches off the controller's own object and not merely the panels it showed.
    EXPECT_FALSE(survey->gameObject().activeSelf());
    Device::SetUrlOpener(nullptr);
}

}  // namespace
}  // namespace hexfall
