/*
 * Connects the settings controls to the sound manager and the stored preferences. On enable the
 * sliders take their values from the audio sources, while the button icons come from PlayerPrefs.
 * A toggle or slider change goes to the sound manager first and the icon is then worked out again
 * from the preferences, so that order matters. The language button works on its own flag and
 * updates the label and the locale with it.
 */
#include "game/menu/PopupSetting.h"

#include <string>

#include "engine/locale/LocalizationSettings.h"
#include "engine/ui/Image.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/SoundManager.h"
#include "game/shop/DepositInfoUI.h"

namespace hexfall {

namespace {

void ShowVolume(const Ref<Slider>& slider, const AudioSource* source) {
    if (!slider) return;
    // The limits go in before the value, so the volume is placed on a 0 to 1 scale. Without a
    // source the slider gets its range but no new value.
    slider->setMinValue(0);
    slider->setMaxValue(1);
    if (source) slider->setValue(source->volume());
}

void RefreshButton(const Ref<Button>& button, const char* muteKey, const char* volumeKey,
                   const std::shared_ptr<const Sprite>& play, const std::shared_ptr<const Sprite>& mute) {
    if (!button) return;
    auto* image = button->GetComponent<Image>();
    if (!image) return;
    // A volume of exactly 0 reads as muted although the source is not.
    const bool muted = PlayerPrefs::GetInt(muteKey) == 1 || PlayerPrefs::GetFloat(volumeKey, 0) == 0.0f;
    image->setSprite(muted ? mute : play);
}

// The label is logged so that a replay or a bug report shows which language the player saw.
void ShowLanguage(const Ref<Text>& label, const char* name) {
    label->setText(name);
    Debug::Log(std::string("Settings language: ") + name);
}

}  // namespace

void PopupSetting::OnEnable() {
    SoundManager* sound = SoundManager::Instance();
    ShowVolume(BGMSlider, sound ? sound->BGMSource() : nullptr);
    ShowVolume(SFXSlider, sound ? sound->SFXSource() : nullptr);
    RefreshBGMButton();
    RefreshSFXButton();
}

void PopupSetting::Start() {
    if (!btnLanguages) return;
    const int flag = PlayerPrefs::GetInt(PlayerPrefsConst::CHANGELANGUAGE);
    // A flag other than 0 or 1 leaves the label as it was.
    if (flag == 0) ShowLanguage(btnLanguages, kEnglishLabel);
    if (flag == 1) ShowLanguage(btnLanguages, kVietnameseLabel);
}

void PopupSetting::ToggleBGM() {
    if (SoundManager* sound = SoundManager::Instance()) sound->ToggleBGMMute();
    RefreshBGMButton();
}

void PopupSetting::ToggleSFX() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TogggleSFXMute();
    RefreshSFXButton();
}

void PopupSetting::OnBGMChangeValue(float value) {
    if (SoundManager* sound = SoundManager::Instance()) sound->SetBGMVolume(value);
    // The icon depends on the stored volume as well as on the mute flag, so a slider move has to
    // refresh it too.
    RefreshBGMButton();
}

void PopupSetting::OnSFXChangeValue(float value) {
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSFXVolume(value);
    RefreshSFXButton();
}

void PopupSetting::OnButtonLanguageClick() {
    // Any non-zero flag counts as Vietnamese here, so a click on 1 stores 0 and a click on 0
    // stores 1.
    const bool toEnglish = PlayerPrefs::GetInt(PlayerPrefsConst::CHANGELANGUAGE) != 0;
    const int locale = toEnglish ? 0 : 1;
    PlayerPrefs::SetInt(PlayerPrefsConst::CHANGELANGUAGE, locale);
    if (btnLanguages) ShowLanguage(btnLanguages, toEnglish ? kEnglishLabel : kVietnameseLabel);
    // Comes after the flag is stored, so code that reacts to the locale change and reads the flag
    // finds the new language.
    LocalizationSettings::SetSelectedLocale(locale);
}

void PopupSetting::SendEmail() { DepositInfoUI::SendServiceEmail(); }

void PopupSetting::RefreshBGMButton() {
    RefreshButton(BGMButton, PlayerPrefsConst::MUTEBGM, PlayerPrefsConst::VOLUMEBGM, BGMPlaySprite, BGMMuteSprite);
}

void PopupSetting::RefreshSFXButton() {
    RefreshButton(SFXButton, PlayerPrefsConst::MUTESFX, PlayerPrefsConst::VOLUMESFX, SFXPlaySprite, SFXMuteSprite);
}

}  // namespace hexfall
