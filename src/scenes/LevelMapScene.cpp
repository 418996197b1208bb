/*
 * Builds the scrolling level map and loads the level definitions it shows. Tuning values from the
 * "levelmap" config size two templates, one for level buttons and one for path stones, which are
 * handed with their containers to a LevelList that does the placing. The list sits on an inactive
 * holder until its references are set, and switching the holder on starts it. The gacha button on
 * the same page builds its screen on the first press and reuses it afterwards.
 */
#include "scenes/LevelMapScene.h"

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/board/SaveStarController.h"
#include "game/board/StarVFX.h"
#include "game/board/UILevel.h"
#include "game/frame/GameScenes.h"
#include "scenes/GachaScreen.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

const std::string kArt = "sprites/ui/map/";
const Color kGold{1.f, 0.84f, 0.30f, 1};
constexpr float kPathBottom = 110;  // canvas units between the view's bottom and the path's start

// The member initialisers double as fallbacks: Load() passes each one as the default for its own
// key, so a config that names only some keys keeps the rest as written here.
struct MapValues {
    float waveAmplitude = 260, waveFrequency = 0.5f, verticalSpacing = 120;
    int rocksPerSpace = 2;
    float buttonSize = 160, rockSize = 52;

    static MapValues Load() {
        const nlohmann::json c = LoadConfig("levelmap");
        MapValues v;
        v.waveAmplitude = ConfigFloat(c, "waveAmplitude", v.waveAmplitude);
        v.waveFrequency = ConfigFloat(c, "waveFrequency", v.waveFrequency);
        v.verticalSpacing = ConfigFloat(c, "verticalSpacing", v.verticalSpacing);
        // Read as a float and then truncated, so 2.9 in the config gives 2 stones, not 3.
        v.rocksPerSpace = static_cast<int>(ConfigFloat(c, "rocksPerSpace", static_cast<float>(v.rocksPerSpace)));
        v.buttonSize = ConfigFloat(c, "buttonSize", v.buttonSize);
        v.rockSize = ConfigFloat(c, "rockSize", v.rockSize);
        return v;
    }
};

// The gacha entry: opens the gacha screen, built over the whole canvas at the first press so that it
// draws above everything the menu has built by then.
class GachaEntry final : public Component {
  public:
    // The first press builds the screen under the root of this button's hierarchy and keeps it in
    // the member; later presses skip the build. The move to last sibling is repeated each time
    // because objects added to the root since the previous press would otherwise draw over it.
    void Open() {
        if (!screen) screen = &BuildGachaScreen(transform().root());
        screen->transform().SetAsLastSibling();
        screen->SetActive(true);
    }
    // Empty until the first press, and this emptiness is what makes Open() build the screen.
    Ref<GameObject> screen;
};

// Map pictures are decoration: they keep their aspect ratio and ignore the pointer, so a press on
// one is left to the control it decorates.
Image& Art(const std::string& name, Transform& parent, const Box& box, const std::string& sprite) {
    Image& image = MakeImage(name, parent, box, kArt + sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// One star slot: the empty star, with the earned star as its first child (shown by the star keeper).
StarVFX& MakeStarSlot(const std::string& name, Transform& parent, const Box& box) {
    Image& slot = Art(name, parent, box, "StarEmpty.svg");
    Image& earned = Art("Star", slot.transform(), Box::Stretch(), "StarFull.svg");
    earned.gameObject().SetActive(false);
    StarVFX& star = slot.gameObject().AddComponent<StarVFX>();
    // StarVFX is given the earned star, not the slot, so the empty star behind it stays visible
    // whatever is done to the earned one.
    star.star = &earned.transform();
    return star;
}

// Every measure derives from size, so one config value rescales the whole button. At 160 the glow
// is 256 across, the boss picture 208, and the label font 57 after truncating 57.6.
Prefab MakeLevelButtonTemplate(float size) {
    return Prefab{"UILevel", [size](GameObject& go) {
                      RectTransform::Of(go).sizeDelta = {size, size};
                      // The pictures made by Art() ignore the pointer, so this fully transparent
                      // image provides the button's press area.
                      Image& hit = go.AddComponent<Image>();
                      hit.setColor({1, 1, 1, 0});
                      Button& button = go.AddComponent<Button>();
                      SaveStarController& keeper = go.AddComponent<SaveStarController>();

                      Image& glow = Art("Vfx", go.transform(), Box::Centered(0, 0, size * 1.6f, size * 1.6f),
                                        "CurrentGlow.svg");
                      // Endless yoyo: 0.7 seconds up to 1.12 and 0.7 back, a pulse of 1.4 seconds.
                      TweenScale(glow.transform(), 1.12f, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

                      // The open picture and the star row are children of the locked picture. They
                      // draw over it, and they vanish with it when it is deactivated.
                      Image& locked = Art("Normal", go.transform(), Box::Stretch(), "NodeLocked.svg");
                      Image& open = Art("Unlock", locked.transform(), Box::Stretch(), "NodeOpen.svg");
                      GameObject& starRow = MakeUiObject(
                          "Stars", locked.transform(), {{0.5f, 0}, {0.5f, 0}, {0, -size * 0.2f}, {size * 1.1f, size * 0.36f}});
                      // At size 160 a star is 54.4 across. The outer two sit 54.4 either side of
                      // the centre, edge to edge with the middle one, which is raised by 13.6;
                      // together they take 163.2 of the 176 wide row.
                      const float s = size * 0.34f;
                      StarVFXArray stars{&MakeStarSlot("Star1", starRow.transform(), Box::Centered(-s, 0, s, s)),
                                         &MakeStarSlot("Star2", starRow.transform(), Box::Centered(0, s * 0.25f, s, s)),
                                         &MakeStarSlot("Star3", starRow.transform(), Box::Centered(s, 0, s, s))};

                      // The boss look is a separate branch beside the normal one, and the beaten
                      // mark is its child, so the mark can show only while the boss picture is
                      // active. Both start hidden.
                      Image& boss = Art("Boss", go.transform(), Box::Centered(0, size * 0.06f, size * 1.3f, size * 1.3f),
                                        "NodeBoss.svg");
                      Image& beaten = Art("Beaten", boss.transform(),
                                          {{0.5f, 1}, {0.5f, 1}, {0, 0}, {size * 0.5f, size * 0.5f}}, "BossBeaten.svg");
                      beaten.gameObject().SetActive(false);
                      boss.gameObject().SetActive(false);

                      Text& label = MakeText("Label", go.transform(), Box::Centered(0, size * 0.03f, size, size * 0.5f),
                                             "", static_cast<int>(size * 0.36f), Color::white(), true);
                      button.setTargetGraphic(&label);  // a locked level's number shows faded
                      GameObject& anchor = MakeUiObject("PointerAnchor", go.transform(), Box::Centered(0, 0, 10, 10));

                      // Woken last: its button and looks are in place when it subscribes.
                      UILevel& level = go.AddComponent<UILevel>();
                      level._changingScene = GameScenes::GameplayScene;
                      level._levelLabel = &label;
                      level._saveStarController = &keeper;
                      level.normalLevel = &locked.gameObject();
                      level.bossLevel = &boss.gameObject();
                      level.button = &button;
                      level.unlockIcon = &open.gameObject();
                      level.unlockIconBoss = &beaten.gameObject();
                      // This is the same object as normalLevel. Deactivating it through either
                      // field also hides unlockIcon and the star row.
                      level.lockIcon = &locked.gameObject();
                      level.stars = stars;
                      level.starHolder = &starRow;
                      level.mousePos = &RectTransform::Of(anchor);
                      level.vfx = &glow.gameObject();
                      glow.gameObject().SetActive(false);
                  }};
}

Prefab MakeRockTemplate(float box, float rock) {
    // The stone sits in a box as tall as a level button, so stones and buttons share one centre line.
    return Prefab{"Rock", [box, rock](GameObject& go) {
                      // With the default values the box is 52 wide and 160 tall, and the 52 by 52
                      // stone is centred in it.
                      RectTransform::Of(go).sizeDelta = {rock, box};
                      Art("Stone", go.transform(), Box::Centered(0, 0, rock, rock), "PathStone.svg");
                  }};
}

GameObject& MakeGachaEntry(Transform& page) {
    // Anchor and pivot are both the page's bottom right corner, so the button ends 30 units from
    // the right edge and starts 110 above the bottom. It is transparent itself; the Icon child is
    // what shows.
    Button& gacha = MakeButton("Gacha", page, {{1, 0}, {1, 0}, {-30, 110}, {200, 200}, {1, 0}}, "", Color{1, 1, 1, 0});
    Art("Icon", gacha.transform(), Box::Stretch(), "GachaEntry.svg");
    // Anchored along the button's bottom edge with its pivot at the top, so the caption hangs 6
    // units below the button and is 260 wide, 60 more than the button.
    MakeText("Label", gacha.transform(), {{0, 0}, {1, 0}, {0, -6}, {60, 56}, {0.5f, 1}}, "Gacha", 40, kGold, true);
    auto& entry = gacha.gameObject().AddComponent<GachaEntry>();
    gacha.onClick.AddListener(&entry, &GachaEntry::Open);
    gacha.gameObject().SetActive(false);
    return gacha.gameObject();
}

}  // namespace

std::vector<std::shared_ptr<LevelData>> LoadLevelCatalogue() {
    std::vector<std::shared_ptr<LevelData>> levels;
    for (int n = 1;; ++n) {
        const std::string rel = "data/LevelData/" + std::to_string(n) + ".json";
        if (!std::filesystem::exists(engine::Resources::PathOf(rel))) break;
        // A file that exists but yields no level is skipped without ending the loop. Positions in
        // the result can then differ from level numbers: if 2.json fails among three files, level
        // 3 lands at index 1.
        if (auto level = LevelData::LoadLevel(n)) levels.push_back(std::move(level));
    }
    if (levels.empty()) Debug::LogWarning("Level map: no level definitions found");
    return levels;
}

LevelList& BuildLevelMap(Transform& parent, Image* fade, std::vector<std::shared_ptr<LevelData>> levels,
                         float topMargin) {
    const MapValues values = MapValues::Load();
    // The pivot lies on the bottom edge, so a negative height trims the page from the top alone.
    // With a parent 1920 high and a topMargin of 200, the page covers 0 to 1720.
    GameObject& page = MakeUiObject("LevelMap", parent, {{0, 0}, {1, 1}, {0, 0}, {0, -topMargin}, {0.5f, 0}});

    Image& view = MakeImage("LevelScroll", page.transform(), Box::Stretch(), "", Color{1, 1, 1, 0});
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // The content starts with no height and is anchored and pivoted at the bottom centre, so any
    // height it is given later extends upward from the view's bottom.
    GameObject& content = MakeUiObject("LevelArea", view.transform(), {{0.5f, 0}, {0.5f, 0}, {0, 0}, {1000, 0}, {0.5f, 0}});
    scroll.setContent(&RectTransform::Of(content));
    // The path starts a little above the view's bottom so level 1's glow and stars show whole.
    const Box path{{0, 0}, {1, 1}, {0, kPathBottom}, {0, 0}};
    // Both containers use the same box, so equal coordinates in either one meet at the same point.
    // Rocks come first, which makes the buttons draw over them.
    GameObject& rocks = MakeUiObject("Rocks", content.transform(), path);
    GameObject& buttons = MakeUiObject("Levels", content.transform(), path);

    GameObject& gacha = MakeGachaEntry(page.transform());
    // After the gacha entry: the introduction dialogue must draw over it.
    GameObject& dialogue = CreateGameObject("DialogueBox", &page.transform());
    dialogue.SetActive(false);  // the introduction dialogue hangs here once it exists
    Text& starting = MakeText("Transition", page.transform(), Box::Centered(0, 0, 900, 140), "Loading level...",
                              64, kGold, true);
    starting.gameObject().SetActive(false);

    // The page's last child: whenever the page is switched on, the containers are already active when
    // the list builds into them, so the buttons wake before the list marks the current one.
    GameObject& holder = CreateGameObject("LevelList", &page.transform());
    holder.SetActive(false);  // woken once every reference below is set
    LevelList& list = holder.AddComponent<LevelList>();
    list.levelArea = &RectTransform::Of(content);
    // The catalogue is moved into the list, so the parameter must not be read after this line.
    list._levels = std::move(levels);
    list.levelButtonTemplate = MakeLevelButtonTemplate(values.buttonSize);
    list.levelContainer = &buttons.transform();
    list.waveAmplitude = values.waveAmplitude;
    list.waveFrequency = values.waveFrequency;
    list.verticalSpacing = values.verticalSpacing;
    list.rockTemplate = MakeRockTemplate(values.buttonSize, values.rockSize);
    list.rocksPerSpace = values.rocksPerSpace;
    list.rockContainer = &rocks.transform();
    list.DialogueBox = &dialogue;
    list.Gacha = &gacha;
    list.transition = &starting.gameObject();
    list.imgGo = fade;
    holder.SetActive(true);
    return list;
}

}  // namespace hexfall::scenes
