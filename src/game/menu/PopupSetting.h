#pragma once
// The settings popup: music and sound volume sliders with their mute buttons, the language switch and
// the support e-mail button. It acts on SoundManager and the stored preferences only.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

class PopupSetting final : public Component {
public:
    Ref<Slider> BGMSlider;
    Ref<Button> BGMButton;
    std::shared_ptr<const Sprite> BGMPlaySprite, BGMMuteSprite;
    Ref<Slider> SFXSlider;
    Ref<Button> SFXButton;
    std::shared_ptr<const Sprite> SFXPlaySprite, SFXMuteSprite;
    Ref<Button> m_btLanguage;
    Ref<Text> btnLanguages;

    static constexpr const char* kEnglishLabel = "English";
    static constexpr const char* kVietnameseLabel = "Tiếng Việt";

    // Puts both sliders on 0..1 at the sources' volumes and refreshes both mute buttons.
    void OnEnable() override;
    // Shows the stored language's name on the language button (flag 0 or 1; other values leave it).
    void Start() override;

    // The mute buttons: flip the source's mute, then refresh the button.
    void ToggleBGM();
    void ToggleSFX();
    // The sliders, on every change: store the volume, then refresh the button.
    void OnBGMChangeValue(float value);
    void OnSFXChangeValue(float value);
    // Switches English <-> Vietnamese: stores the flag, relabels the button, selects the locale.
    void OnButtonLanguageClick();
    // Opens the prefilled support e-mail.
    void SendEmail();

private:
    // A button shows the mute sprite while its mute flag is 1 or its stored volume is exactly 0.
    void RefreshBGMButton();
    void RefreshSFXButton();
};

}  // namespace hexfall
