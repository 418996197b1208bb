/*
 * Sets up the booster side of a board: the ball templates the shooter picks from, and a canvas
 * with four buttons, each with a cover, a cancel overlay and a count. BuildBoosters reads the
 * config first, adds the sorting layer, registers a template for each kind, then wires the buttons
 * to HelperBtn, HelpUI and HelperUI. A BallType links these parts, while the button's position on
 * screen comes from the config alone.
 */
#include "scenes/BoardBoosters.h"

#include <algorithm>
#include <array>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Common.h"
#include "game/board/FireworkBall.h"
#include "game/board/HelpUI.h"
#include "game/board/HelperBtn.h"
#include "game/board/HelperController.h"
#include "game/board/HelperManager.h"
#include "game/board/HelperUI.h"
#include "game/board/Shooter.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

using nlohmann::json;

// The initial values are the fallback for each key the config leaves out.
struct BoostersConfig {
    float buttonSize = 150;
    float buttonY = -860;
    // Button centres, two on each side of the middle. At the default size of 150 the left pair
    // meets at -365 and -355, a gap of 10, so a size above 160 makes neighbours overlap.
    std::array<float, 4> buttonX{-440, -280, 280, 440};
    // Button order on screen; the counters keep their own order (Bomb, Ziczac, Rainbow, Firework).
    std::array<BallType, 4> kinds{BallType::Bomb, BallType::Ziczac, BallType::Rainbow, BallType::Firework};
    std::string frame = "sprites/ui/boosters/BoosterFrame.svg";
    std::string cancel = "sprites/ui/boosters/BoosterCancel.svg";
    std::string countBadge = "sprites/ui/boosters/BoosterCount.svg";
    std::string coverFolder = "sprites/covers";
    int countFontSize = 36;

    static BoostersConfig Load() {
        BoostersConfig c;
        const json j = LoadConfig("boosters");
        try {
            c.buttonSize = ConfigFloat(j, "buttonSize", c.buttonSize);
            c.buttonY = ConfigFloat(j, "buttonY", c.buttonY);
            // An array of any other length is ignored as a whole, keeping the four defaults. An
            // element that is not a number throws and ends in the catch below.
            if (j.contains("buttonX") && j["buttonX"].is_array() && j["buttonX"].size() == 4)
                for (size_t i = 0; i < 4; ++i) c.buttonX[i] = j["buttonX"][i].get<float>();
            if (j.contains("kinds") && j["kinds"].is_array() && j["kinds"].size() == 4)
                for (size_t i = 0; i < 4; ++i) {
                    const BallType k = KindOf(j["kinds"][i].get<std::string>());
                    // An unknown name arrives as Normal. A kind for which StockKey gives nothing
                    // leaves the default at this position.
                    if (HelperController::StockKey(k)) c.kinds[i] = k;
                }
            c.frame = j.value("frame", c.frame);
            c.cancel = j.value("cancel", c.cancel);
            c.countBadge = j.value("countBadge", c.countBadge);
            c.coverFolder = j.value("coverFolder", c.coverFolder);
            c.countFontSize = j.value("countFontSize", c.countFontSize);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("config/boosters.json is unreadable: ") + e.what());
            // Returns fresh defaults instead of c, which may be half read: a bad third buttonX
            // would otherwise leave the first two changed and the rest not.
            return BoostersConfig{};
        }
        return c;
    }

    static BallType KindOf(const std::string& name) {
        if (name == "Bomb") return BallType::Bomb;
        if (name == "Firework") return BallType::Firework;
        if (name == "Rainbow") return BallType::Rainbow;
        if (name == "Ziczac") return BallType::Ziczac;
        return BallType::Normal;
    }
};

// The name goes into object names and the cover's file name, so Bomb needs Bomb.svg in the cover
// folder. Kinds without a case of their own come out as Ziczac.
const char* KindName(BallType kind) {
    switch (kind) {
        case BallType::Bomb:
            return "Bomb";
        case BallType::Firework:
            return "Firework";
        case BallType::Rainbow:
            return "Rainbow";
        default:
            return "Ziczac";
    }
}

// The counter slot of a kind in HelpUI's order.
size_t CounterIndex(BallType kind) {
    switch (kind) {
        case BallType::Bomb:
            return 0;
        case BallType::Ziczac:
            return 1;
        case BallType::Rainbow:
            return 2;
        default:
            return 3;
    }
}

void AddHelperBallLayer() {
    std::vector<std::string> names = SortingLayers::Names();
    // The layer list outlives one scene build, so a second build must not add the name again.
    if (std::find(names.begin(), names.end(), "HelperBall") != names.end()) return;
    const auto effects = std::find(names.begin(), names.end(), "Effects");
    // Placed directly before "Effects" in the list, or at the end when that name is absent, since
    // find then returns end().
    names.insert(effects, "HelperBall");
    SortingLayers::Set(std::move(names));
}

}  // namespace

Prefab MakeHelperBallTemplate(const BoardConfig& config, BallType kind) {
    const Prefab base = MakeBallTemplate(config);
    // The lambda captures base and kind by value, because it runs after this function has
    // returned. The base build must come first: it supplies the Ball that the next steps change.
    return Prefab{std::string(KindName(kind)) + "Ball", [base, kind](GameObject& go) {
                      base.build(go);
                      Ball* ball = go.GetComponent<Ball>();
                      ball->SetBall(BallColor::None, kind);
                      // Like the catapult's plain balls: no mass, no gravity, a trigger until it lands.
                      if (Rigidbody2D* rb = ball->rb2d()) {
                          rb->setMass(0);
                          rb->setGravityScale(0);
                      }
                      if (CircleCollider2D* circle = ball->CircleCollider()) circle->setIsTrigger(true);
                      // The other three kinds are complete here; a firework also gets a child with
                      // a 2 by 2 trigger box, which FireworkBall reaches through Hitbox.
                      if (kind != BallType::Firework) return;
                      GameObject& hit = CreateGameObject("Hitbox", &go.transform());
                      auto& box = hit.AddComponent<BoxCollider2D>();
                      box.setSize({2, 2});
                      box.setIsTrigger(true);
                      auto& firework = go.AddComponent<FireworkBall>();
                      firework.Hitbox = &hit;
                      firework.ball = ball;
                  }};
}

void BuildBoosters(const BoardConfig& config, Shooter& shooter) {
    const BoostersConfig c = BoostersConfig::Load();
    AddHelperBallLayer();
    HelperController::Instance();
    CreateGameObject("HelperManager").AddComponent<HelperManager>();
    // Each template carries its kind, so this order need not match the buttons, and all four are
    // registered whatever the config shows.
    for (BallType kind : {BallType::Bomb, BallType::Firework, BallType::Rainbow, BallType::Ziczac})
        shooter.listHelper.push_back({kind, MakeHelperBallTemplate(config, kind)});

    Canvas& canvas = MakeCanvas("BoosterCanvas", 6);
    auto& ui = canvas.gameObject().AddComponent<HelperUI>();
    auto& counters = canvas.gameObject().AddComponent<HelpUI>();
    // Sized before the loop because the texts are stored by index, not appended.
    counters.actionTxt.resize(4);
    for (size_t i = 0; i < 4; ++i) {
        const BallType kind = c.kinds[i];
        const std::string name = KindName(kind);
        const float s = c.buttonSize;
        Image& frame = MakeImage(name + "Btn", canvas.transform(),
                                 Box::Centered(c.buttonX[i], c.buttonY, s, s), c.frame);
        Button& button = frame.gameObject().AddComponent<Button>();
        auto& btn = frame.gameObject().AddComponent<HelperBtn>();
        btn.type = kind;
        Image& cover = MakeImage("Helper", frame.transform(), Box::Centered(0, 0, s * 0.7f, s * 0.7f),
                                 c.coverFolder + "/" + name + ".svg");
        // The cover lies over the frame and would otherwise take the press meant for the frame's
        // button. The cancel image stays a target, as it has its own button.
        cover.raycastTarget = false;
        Image& cancelImage =
            MakeImage("Cancel", frame.transform(), Box::Centered(0, 0, s * 0.8f, s * 0.8f), c.cancel);
        Button& cancel = cancelImage.gameObject().AddComponent<Button>();
        cancelImage.gameObject().SetActive(false);
        btn.helper = &cover.gameObject();
        btn.cancelBtn = &cancelImage.gameObject();
        // One press of the frame calls both handlers, while HelperEnd hangs on the separate cancel
        // button.
        button.onClick.AddListener(&btn, &HelperBtn::OnClickBtn);
        button.onClick.AddListener(&btn, &HelperBtn::popHellper);
        cancel.onClick.AddListener(&btn, &HelperBtn::HelperEnd);

        // With s at 150 the badge is 54 wide and centred 54 right of and 54 below the frame's
        // centre. It reaches 81, so it sticks out 6 past the frame's edge at 75.
        const float b = s * 0.36f;
        Image& badge = MakeImage("CountBadge", frame.transform(), Box::Centered(s * 0.36f, -s * 0.36f, b, b),
                                 c.countBadge);
        badge.raycastTarget = false;
        Text& count = MakeText("Count", badge.transform(), Box::Stretch(), "0", c.countFontSize);
        count.raycastTarget = false;
        // Stored by kind, not by i: if the config puts Rainbow first, button 0 fills slot 2. The
        // list of frames below follows the screen order instead.
        counters.actionTxt[CounterIndex(kind)] = &count;
        ui.helpers.emplace_back(&frame.gameObject());
        // Shown when the camera's opening move ends; a scene whose catapult unlocks itself has no such
        // move, so its buttons show from the start.
        if (shooter.selfUnlockDelay < 0) frame.gameObject().SetActive(false);
    }
}

}  // namespace hexfall::scenes
