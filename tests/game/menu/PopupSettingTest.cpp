// The settings popup as the menu builds it: volume sliders and mute buttons over SoundManager, the
// language switch, the support mail, and the settings kept across a restart.
#include "game/menu/PopupSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/locale/LocalizationSettings.h"
#include "engine/ui/Image.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/SoundManager.h"
#include "game/payments/PaymentSettings.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"
#include "support/Harness.h"

namespace hexfall {
namespace {

class PopupSettingTest : public testing_support::EngineTest {
protected:
    // The menu's sound service and the settings popup, opened.
    PopupSetting& Open() {
        // The sound service gets a frame of its own before the popup that works on it is built.
        sound = &CreateGameObject("SoundManager").AddComponent<SoundManager>();
        Step();
        Canvas& canvas = scenes::MakeCanvas("Canvas");
        GameObject& popups = scenes::MakeUiObject("Popups", canvas.transform(), scenes::Box::Stretch());
        scenes::MenuContext menu;
        menu.popups = &popups.transform();
        root = &scenes::BuildSettingsPopup(menu);
        EXPECT_FALSE(root->activeSelf());
        // The popup is built switched off, so its components get going only once it is activated
        // and a frame has passed.
        root->SetActive(true);
        Step();
        auto* settings = root->GetComponentInChildren<PopupSetting>();
        EXPECT_NE(settings, nullptr);
        return *settings;
    }
    // Compares the sprite pointers, not the pictures: the button must carry the very sprite object
    // that the popup holds as its mute icon.
    static bool ShowsMute(const Ref<Button>& button, const std::shared_ptr<const Sprite>& mute) {
        return button->GetComponent<Image>()->sprite() == mute;
    }
    // Both pointers are set anew by Open(). After a Restart() the old ones must not be used until
    // Open() has run again.
    SoundManager* sound = nullptr;
    GameObject* root = nullptr;
};

TEST_F(PopupSettingTest, VolumeAtZeroShowsMuteWithoutMutingTheSource) {
    PopupSetting& s = Open();
    EXPECT_FLOAT_EQ(s.BGMSlider->value(), 1.f);
    EXPECT_FALSE(ShowsMute(s.BGMButton, s.BGMMuteSprite));

    s.BGMSlider->setValue(0);
    // The fallback of -1 lies outside the slider's range, so a key that was never written cannot
    // pass for a stored volume of 0.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(PlayerPrefsConst::VOLUMEBGM, -1), 0.f);
    EXPECT_TRUE(ShowsMute(s.BGMButton, s.BGMMuteSprite));
    // Volume zero changes only the icon. The source's own mute flag stays off, so raising the
    // slider to 0.5 is enough to bring the normal icon back.
    EXPECT_FALSE(sound->BGMSource()->mute());
    s.BGMSlider->setValue(0.5f);
    EXPECT_FALSE(ShowsMute(s.BGMButton, s.BGMMuteSprite));

    // Here the flag on the source does change, and the music button keeps its normal icon, which
    // shows that the two channels are independent.
    s.SFXButton->onClick.Invoke();  // the mute button itself
    EXPECT_TRUE(sound->SFXSource()->mute());
    EXPECT_TRUE(ShowsMute(s.SFXButton, s.SFXMuteSprite));
    EXPECT_FALSE(ShowsMute(s.BGMButton, s.BGMMuteSprite));
}

TEST_F(PopupSettingTest, LanguageButtonSwitchesBackAndForth) {
    PopupSetting& s = Open();
    EXPECT_EQ(s.btnLanguages->text(), "English");
    const struct {
        int flag;
        const char* label;
    } presses[] = {{1, "Tiếng Việt"}, {0, "English"}};
    // Starting from English, the first press must give 1 and the second 0. Each press is checked
    // in the saved flag, the button label and the selected locale, since updating only one of them
    // would leave the popup and the rest of the game in different languages.
    for (const auto& p : presses) {
        s.m_btLanguage->onClick.Invoke();
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefsConst::CHANGELANGUAGE, -1), p.flag);
        EXPECT_EQ(s.btnLanguages->text(), p.label);
        EXPECT_EQ(LocalizationSettings::SelectedLocaleIndex(), p.flag);
    }
}

TEST_F(PopupSettingTest, VolumesMutesAndLanguageSurviveARestart) {
    PopupSetting& s = Open();
    // Effects volume, music mute and language are each moved away from their starting state, so a
    // setting that was not saved would show up as its default after the restart.
    s.SFXSlider->setValue(0.25f);
    s.BGMButton->onClick.Invoke();
    s.m_btLanguage->onClick.Invoke();
    Restart();
    PopupSetting& again = Open();
    // Open() has pointed sound at the new service, so this reads the volume restored from the
    // saved settings and not what the old object remembered.
    EXPECT_FLOAT_EQ(sound->SFXSource()->volume(), 0.25f);
    EXPECT_FLOAT_EQ(again.SFXSlider->value(), 0.25f);
    EXPECT_TRUE(sound->BGMSource()->mute());
    EXPECT_TRUE(ShowsMute(again.BGMButton, again.BGMMuteSprite));
    EXPECT_EQ(again.btnLanguages->text(), "Tiếng Việt");
    // The popup's own texts are built in the stored language.
    EXPECT_EQ(root->transform().Find("Panel")->Find("Title")->GetComponent<Text>()->text(), "Cài đặt");
}

TEST_F(PopupSettingTest, MailButtonOpensAPercentEncodedSupportMail) {
    PopupSetting& s = Open();
    std::vector<std::string> opened;
    // The opener records the address and reports success, so no mail program is started.
    Device::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    root->transform().Find("Panel")->Find("Contact")->GetComponent<Button>()->onClick.Invoke();
    ASSERT_EQ(opened.size(), 1u);
    const std::string& url = opened[0];
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for the prefix. Line breaks in the body must arrive as %0D%0A.
    EXPECT_EQ(url.rfind("mailto:" + PaymentSettings::Load().serverEmail + "?subject=Contact%20us&body=ID%3A0%0D%0AVersion%3A", 0),
              0u)
        << url;
    EXPECT_NE(url.find("%0D%0A------------------------------%0D%0APlease%20tell%20us%20how%20can%20we%20help%20you%3A"),
              std::string::npos);
    // Nothing a mail program or a shell could split on is left raw.
    EXPECT_EQ(url.find_first_of(" \n\r\"'`;|<>$"), std::string::npos);
    (void)s;
    // The opener refers to the local vector, so it has to be removed before that vector goes out
    // of scope.
    Device::SetUrlOpener(nullptr);
}

}  // namespace
}  // namespace hexfall
