/*
 * Builds the settings popup as an inactive object tree under the menu's popup layer and returns
 * its root for the caller to show. Small helpers make the icon buttons, wide buttons and volume
 * rows; the builder then hands those widgets to a PopupSetting component through its fields and
 * binds their click and value events to its methods. A PopUpUIController on the same panel does
 * the closing and is pointed at the backdrop, so the whole tree goes off and not just the panel.
 * Captions are chosen by InLanguage while building.
 */
#include "engine/ui/Slider.h"
#include "game/frame/Language.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/menu/PopUpUIController.h"
#include "game/menu/PopupSetting.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {

namespace {

constexpr const char* kArt = "sprites/popups/";
const Color kGold{0.949f, 0.757f, 0.306f, 1};
const Color kBlue{0.29f, 0.47f, 0.85f, 1};
const Color kGreen{0.27f, 0.69f, 0.38f, 1};
const Color kTrack{0.10f, 0.07f, 0.20f, 1};

std::string Art(const char* file) { return std::string(kArt) + file; }

// Passes an empty label and a white tint, so the icon is drawn in its own colours. The Image is
// used without a null check: this relies on MakeButton putting one on the button's own object.
Button& IconButton(const char* name, Transform& parent, const Box& box, const char* icon) {
    Button& b = MakeButton(name, parent, box, "", Color::white());
    b.GetComponent<Image>()->setSprite(Sprite::Load(Art(icon)));
    return b;
}

Button& WideButton(const char* name, Transform& parent, const Box& box, const char* label, Color tint) {
    Button& b = MakeButton(name, parent, box, label, tint, 46);
    b.GetComponent<Image>()->setSprite(Sprite::Load(Art("Button.svg")));
    return b;
}

// A volume slider the pointer can drag: a track, a fill following the value and a knob at its end.
Slider& VolumeSlider(const char* name, Transform& parent, const Box& box) {
    Image& track = MakeImage(name, parent, box, Art("Button.svg"), kTrack);
    // Both horizontal anchors start at the left edge with zero width, so the fill has no extent
    // until the slider drives it.
    Image& fill = MakeImage("Fill", track.transform(), {{0, 0}, {0, 1}, {}, {0, 0}, {0, 0.5f}}, Art("Button.svg"),
                            kGold);
    fill.raycastTarget = false;
    // Parented to the fill and anchored to its right edge, the knob moves with the value without
    // code of its own. Neither it nor the fill takes raycasts, so a press on them reaches the
    // track, which holds the Slider.
    MakeImage("Knob", fill.transform(), {{1, 0.5f}, {1, 0.5f}, {}, {84, 84}}, Art("Knob.svg")).raycastTarget = false;
    Slider& slider = track.gameObject().AddComponent<Slider>();
    slider.setFillRect(&RectTransform::Of(fill.gameObject()));
    return slider;
}

struct VolumeRow {
    Ref<Button> button;
    Ref<Slider> slider;
};

// The caption hangs from the row's top left, the controls stand on its bottom left. Across the 760
// units the button takes 20 to 130 and the slider 170 to 730, so a wider control needs a wider
// row.
VolumeRow MakeVolumeRow(const char* name, Transform& panel, float y, const char* caption, const char* icon) {
    GameObject& row = MakeUiObject(name, panel, Box::Centered(0, y, 760, 170));
    MakeText("Caption", row.transform(), {{0, 1}, {0, 1}, {20, -10}, {720, 60}, {0, 1}}, caption, 42, kGold, true)
        .alignment = TextAnchor::MiddleLeft;
    VolumeRow r;
    r.button = &IconButton("Mute", row.transform(), {{0, 0}, {0, 0}, {20, 0}, {110, 110}, {0, 0}}, icon);
    r.slider = &VolumeSlider("Slider", row.transform(), {{0, 0}, {0, 0}, {170, 35}, {560, 44}, {0, 0}});
    return r;
}

}  // namespace

// menu.popups must be set, as it is dereferenced without a check.
GameObject& BuildSettingsPopup(MenuContext& menu) {
    // The backdrop is the object the settings button shows; hidden first so nothing on it wakes until then.
    Image& backdrop = MakeImage("PopupSetting", *menu.popups, Box::Stretch(), "", Color{0, 0, 0, 0.6f});
    GameObject& root = backdrop.gameObject();
    root.SetActive(false);

    Image& frame = MakeImage("Panel", root.transform(), Box::Centered(0, 40, 860, 1180), Art("Panel.svg"));
    Transform& panel = frame.transform();
    auto& popup = frame.gameObject().AddComponent<PopUpUIController>();
    // A config without a "popup" entry gives an empty object here.
    popup.Configure(LoadConfig("menu-popups").value("popup", nlohmann::json::object()));
    popup.objectToTurnOff = &root;

    MakeText("Title", panel, Box::Centered(0, 500, 700, 110), InLanguage("Settings", "Cài đặt"), 68, kGold, true);
    Button& close = IconButton("Close", panel, Box::Centered(380, 540, 120, 120), "Close.svg");
    close.onClick.AddListener(&popup, &PopUpUIController::OnTurnOff);

    auto& settings = frame.gameObject().AddComponent<PopupSetting>();
    const VolumeRow music = MakeVolumeRow("Music", panel, 300, InLanguage("Music", "Nhạc nền"), "MusicOn.svg");
    const VolumeRow sound = MakeVolumeRow("Sound", panel, 100, InLanguage("Sound effects", "Hiệu ứng âm thanh"),
                                          "SoundOn.svg");
    settings.BGMSlider = music.slider;
    settings.BGMButton = music.button;
    settings.BGMPlaySprite = Sprite::Load(Art("MusicOn.svg"));
    settings.BGMMuteSprite = Sprite::Load(Art("MusicOff.svg"));
    settings.SFXSlider = sound.slider;
    settings.SFXButton = sound.button;
    settings.SFXPlaySprite = Sprite::Load(Art("SoundOn.svg"));
    settings.SFXMuteSprite = Sprite::Load(Art("SoundOff.svg"));
    // Listeners are added once the fields are filled, so a handler finds its sliders, buttons and
    // sprites in place.
    music.slider->onValueChanged.AddListener(&settings, &PopupSetting::OnBGMChangeValue);
    sound.slider->onValueChanged.AddListener(&settings, &PopupSetting::OnSFXChangeValue);
    music.button->onClick.AddListener(&settings, &PopupSetting::ToggleBGM);
    sound.button->onClick.AddListener(&settings, &PopupSetting::ToggleSFX);

    MakeText("LanguageCaption", panel, Box::Centered(0, -60, 700, 60), InLanguage("Language", "Ngôn ngữ"), 42, kGold, true);
    Button& language = WideButton("Language", panel, Box::Centered(40, -160, 520, 120), "", kBlue);
    MakeImage("Globe", language.transform(), {{0, 0.5f}, {0, 0.5f}, {70, 0}, {90, 90}}, Art("Globe.svg"))
        .raycastTarget = false;
    settings.m_btLanguage = &language;
    // The label is made apart from WideButton, which gets an empty one, because the component
    // needs the Text itself. It starts as the English label whatever the current language.
    settings.btnLanguages = &MakeText("Label", language.transform(), Box::Stretch(),
                                      PopupSetting::kEnglishLabel, 46, Color::white(), true);
    language.onClick.AddListener(&settings, &PopupSetting::OnButtonLanguageClick);

    Button& mail = WideButton("Contact", panel, Box::Centered(40, -360, 520, 120), InLanguage("Contact us", "Liên hệ"),
                              kGreen);
    MakeImage("Mail", mail.transform(), {{0, 0.5f}, {0, 0.5f}, {70, 0}, {90, 90}}, Art("Mail.svg"))
        .raycastTarget = false;
    mail.onClick.AddListener(&settings, &PopupSetting::SendEmail);
    return root;
}

}  // namespace hexfall::scenes
