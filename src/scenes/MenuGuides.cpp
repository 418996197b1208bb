/*
 * Builds three aids for the main menu from the parts the menu scene has gathered, each tied to the
 * others only through those parts. Texts for the dialogue and the skill rows come from the
 * "dialogues" config, while the short fixed labels pick their language here. Pictures that point
 * at something are made as prefabs, so the same recipe serves the tutorial's hand and the
 * dialogue's arrow. The code only creates objects and fills in component fields; the tutorial,
 * dialogue and tooltip components run the guides later. A missing map, popup layer or side bar
 * drops or reduces the aid that needs it.
 */
#include "scenes/MenuGuides.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/Language.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/menu/ArrowUiVFX.h"
#include "game/menu/Dialogue.h"
#include "game/menu/Tooltip.h"
#include "game/menu/Tutorial.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

constexpr const char* kArt = "sprites/guides/";
const Color kGold{1.f, 0.84f, 0.30f, 1};

// A missing name, a value that is not an array and an array without strings all give an empty list
// and a warning, and building goes on.
std::vector<std::string> Keys(const nlohmann::json& config, const char* name) {
    std::vector<std::string> keys;
    // The contains test must come first: the config is const, and indexing a const JSON object by
    // an absent key is undefined.
    if (config.contains(name) && config[name].is_array())
        for (const auto& key : config[name])
            if (key.is_string()) keys.push_back(key.get<std::string>());
    if (keys.empty()) Debug::LogWarning(std::string("Dialogues: no lines for ") + name);
    return keys;
}

// A bobbing picture (hand or arrow) that points down at what lies under it.
Prefab Pointer(const std::string& sprite, Vector2 size) {
    // Sprite and size are captured by value because the recipe runs at instantiation, after this
    // function's parameters are gone.
    return Prefab{"Pointer", [sprite, size](GameObject& go) {
                      RectTransform::Of(go).sizeDelta = size;
                      Image& image = go.AddComponent<Image>();
                      image.setSprite(Sprite::Load(std::string(kArt) + sprite));
                      // The pointer lies over the control it shows, so it must let taps through.
                      image.raycastTarget = false;
                      go.AddComponent<ArrowUiVFX>();
                  }};
}

void AddTutorial(MenuGuideParts& parts) {
    GameObject& go = CreateGameObject("Tutorial");
    Tutorial& tutorial = go.AddComponent<Tutorial>();
    // The list must be complete before this call; the menu scene gathers it from both side bars
    // first.
    tutorial.disableBtn = parts.lockedByTutorial;
    tutorial.handPointer = Pointer("Hand.svg", {110, 140});
    tutorial._levelList = parts.map;
    // The map's scroll view sits on the parent of the level area, the same one the home page's
    // controller uses.
    if (parts.map && parts.map->levelArea && parts.map->levelArea->transform().parent())
        tutorial.rect = parts.map->levelArea->transform().parent()->gameObject().GetComponent<ScrollRect>();
}

// The level-10 introduction in the map's dialogue holder; it ends by pointing at the backpack tab.
void AddDialogue(MenuGuideParts& parts, MenuContext& menu) {
    if (!parts.map || !parts.map->DialogueBox) return;
    const nlohmann::json config = LoadConfig("dialogues");
    GameObject& holder = *parts.map->DialogueBox;
    auto& rt = RectTransform::Of(holder);
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    // The box is 1000 units wide. Its text is 340 narrower and shifted right by 130, so it runs
    // from 300 to 960 and leaves the left part free.
    Image& box = MakeImage("Box", holder.transform(), {{0.5f, 0}, {0.5f, 0}, {0, 120}, {1000, 360}, {0.5f, 0}},
                           std::string(kArt) + "DialoguePanel.svg");
    Text& line = MakeText("Line", box.transform(), {{0, 0}, {1, 1}, {130, 0}, {-340, -60}}, "", 40);
    line.alignment = TextAnchor::MiddleLeft;
    MakeText("Hint", box.transform(), {{1, 0}, {1, 0}, {-30, 16}, {300, 50}, {1, 0}},
             IsEnglish() ? "Tap to go on" : "Chạm để tiếp tục", 28, kGold);

    GameObject* overlay = nullptr;
    if (menu.popups) {
        // The fourth of five equal slots has its centre at 3.5 / 5 = 0.7 of the width, hence the
        // arrow's anchor below.
        GameObject& o = MakeUiObject("BackpackPointer", *menu.popups, Box::Stretch());
        o.SetActive(false);
        // Over the backpack slot of the tab bar (fourth of five), just above the bar; the arrow bobs
        // about its holder's place.
        GameObject& spot = MakeUiObject("Spot", o.transform(), {{0.7f, 0}, {0.7f, 0}, {0, 320}, {110, 140}});
        Instantiate(Pointer("Arrow.svg", {110, 140}), &spot.transform());
        Text& hint = MakeText("Hint", o.transform(), {{0.5f, 0}, {0.5f, 0}, {0, 420}, {900, 80}, {0.5f, 0}},
                              IsEnglish() ? "Open your backpack!" : "Mở túi đồ của bạn!", 48, kGold, true);
        // The overlay's holder has no image, and neither arrow nor hint takes the pointer, so a
        // tap still reaches the backpack tab beneath.
        hint.raycastTarget = false;
        overlay = &o;
    }

    holder.AddComponent<TypewriteEffect>().TWSpeed = ConfigFloat(config, "typewriteSpeed", 30);
    DialogueUI& ui = holder.AddComponent<DialogueUI>();
    ui.textLabel = &line;
    ui.DialogueBox = &box.gameObject();
    // Stays null when there is no popup layer.
    ui.overlayPanel = overlay;
    ui.btnPackback = parts.backpackButton;
    ui.rewardpop = parts.rewardPopup;
    ui.dia.dialogueKeys = Keys(config, "dia");
    ui.diaPackpack.dialogueKeys = Keys(config, "diaPackpack");
}

// The skill descriptions: a panel of rows (icon and text) and its entry on a side bar.
void AddSkillInfo(MenuGuideParts& parts, MenuContext& menu) {
    if (!menu.popups || !parts.skillEntryBar) return;
    const nlohmann::json config = LoadConfig("dialogues");
    Image& dim = MakeImage("SkillInfo", *menu.popups, Box::Stretch(), "", Color{0, 0, 0, 0.6f});
    dim.gameObject().SetActive(false);
    Image& panel = MakeImage("Panel", dim.transform(), Box::Centered(0, 60, 920, 1000), "",
                             Color{0.13f, 0.10f, 0.26f, 0.97f});
    MakeText("Title", panel.transform(), {{0, 1}, {1, 1}, {0, -30}, {0, 100}, {0.5f, 1}},
             IsEnglish() ? "Hero skills" : "Kỹ năng anh hùng", 60, kGold, true);
    // The rows get 860 by 760 units of the panel. Three rows of 180 with gaps of 24 take 588; a
    // fourth would need 792 and run out of the area.
    GameObject& content = MakeUiObject("Rows", panel.transform(), {{0, 0}, {1, 1}, {0, -40}, {-60, -240}});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.spacing = 24;
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    column.childAlignment = TextAnchor::UpperCenter;
    Button& close = MakeButton("Close", panel.transform(), {{1, 1}, {1, 1}, {-20, -20}, {110, 110}, {1, 1}}, "X",
                               Color{0.75f, 0.22f, 0.25f, 1}, 56);
    // Both listeners hold this reference and test it before use, since the panel may be gone when
    // a button fires.
    Ref<GameObject> shown = &dim.gameObject();
    close.onClick.AddListener(&close, "CloseSkills", [shown] {
        if (shown) shown->SetActive(false);
    });

    TolltipController& tips = content.AddComponent<TolltipController>();
    tips.content = &content.transform();
    tips.rowTemplate = Prefab{"SkillRow", [](GameObject& row) {
                                  RectTransform::Of(row).sizeDelta = {840, 180};
                                  Image& icon = MakeImage("Icon", row.transform(),
                                                          {{0, 0.5f}, {0, 0.5f}, {10, 0}, {150, 150}, {0, 0.5f}});
                                  icon.preserveAspect = true;
                                  Text& text = MakeText("Text", row.transform(), {{0, 0}, {1, 1}, {90, 0}, {-200, 0}},
                                                        "", 36);
                                  text.alignment = TextAnchor::MiddleLeft;
                              }};
    // Without a skills array the panel and its entry are still built, with no rows.
    if (config.contains("skills") && config["skills"].is_array())
        for (const auto& entry : config["skills"]) {
            // Each entry must be a JSON object: value() gives the empty string for an absent field
            // but throws on a field of another type.
            auto info = std::make_shared<InformationSkillSo>();
            const std::string icon = entry.value("icon", "");
            if (!icon.empty()) info->icon = Sprite::Load(icon);
            info->skillKey = entry.value("skillKey", "");
            tips.skillList.push_back(info);
        }

    Button& entry = MakeButton("Skills", *parts.skillEntryBar, Box::Centered(0, 0, 170, 170), "",
                               Color{0.18f, 0.14f, 0.36f, 0.95f});
    // The icon covers much of the button, so it must not take the pointer itself.
    MakeImage("Icon", entry.transform(), Box::Centered(0, 14, 110, 110), "sprites/skills/ComboSlash.svg").raycastTarget =
        false;
    MakeText("Label", entry.transform(), {{0, 0}, {1, 0}, {0, 6}, {0, 44}, {0.5f, 0}},
             IsEnglish() ? "Skills" : "Kỹ năng", 30, kGold, true);
    entry.onClick.AddListener(&entry, "OpenSkills", [shown] {
        if (shown) shown->SetActive(true);
    });
}

}  // namespace

// Call this after the pages are built, once the map, side bar and backpack button in parts are
// set.
void BuildMenuGuides(MenuGuideParts& parts, MenuContext& menu) {
    AddSkillInfo(parts, menu);
    AddDialogue(parts, menu);
    AddTutorial(parts);
}

}  // namespace hexfall::scenes
