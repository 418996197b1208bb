/*
 * Builds the daily missions tab: a bonus panel along the top, a scrolling list under it, and the
 * controller that drives both. Mission rows come from a template passed to the controller, while
 * the bonus widgets exist once and are passed as plain pointers. The controller is added to an
 * inactive object, given its references, wired to the bonus button and only then switched on, so
 * it never wakes half set up. The data owner is looked up before any of this.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/Language.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/rewards/DailyMissionDataController.h"
#include "game/rewards/DailyMissionUI.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

const Color kPanel{0.10f, 0.08f, 0.20f, 0.88f};
const Color kGold{1.f, 0.84f, 0.30f, 1};
const Color kBarBack{0.05f, 0.04f, 0.10f, 1};
const Color kBarFill{0.36f, 0.82f, 0.45f, 1};
const Color kBonusFill{1.f, 0.74f, 0.22f, 1};
const Color kClaim{0.93f, 0.55f, 0.16f, 1};
constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 200;
constexpr float kBonusHeight = 250;

// Shared by the mission rows and the bonus panel, so both buttons read the same; the language is
// checked at the moment of the call.
std::string ClaimLabel() {
    return !IsEnglish() ? "Nhận" : "Claim";
}

// One mission: description, progress bar and count, first reward, claim button and the claimed tick.
Prefab MakeMissionRowTemplate() {
    // Taken before the template is stamped, and captured by value, so rows made later keep this
    // wording.
    const std::string claimLabel = ClaimLabel();
    return Prefab{
        "DailyMissionButton", [claimLabel](GameObject& go) {
            RectTransform::Of(go).sizeDelta = {kRowWidth, kRowHeight};
            Transform& row = go.transform();
            MakeImage("Frame", row, Box::Stretch(), "sprites/achievements/RowFrame.svg").raycastTarget =
                false;
            // The text and the bar below it both run from 40 to 640 in a row 1000 wide, which
            // leaves 40 units before the claim button's left edge at 1000 - 180 - 140 = 680.
            Text& about = MakeText("Description", row, {{0, 1}, {1, 1}, {40, -25}, {-400, 80}, {0, 1}}, "",
                                   38, Color::white(), true);
            about.alignment = TextAnchor::MiddleLeft;
            Slider& bar = MakeBar("Progress", row, {{0, 0}, {1, 0}, {40, 55}, {-400, 36}, {0, 0.5f}},
                                  kBarBack, kBarFill);
            // Missions count whole steps, so the bar takes no fractions.
            bar.setWholeNumbers(true);
            Text& count = MakeText("ProgressText", bar.transform(), Box::Stretch(), "", 28);
            count.alignment = TextAnchor::MiddleCenter;
            Image& reward = MakeImage("RewardImage", row, {{1, 1}, {1, 1}, {-250, -60}, {80, 80}});
            reward.preserveAspect = true;
            reward.raycastTarget = false;
            Text& amount =
                MakeText("RewardAmount", row, {{1, 1}, {1, 1}, {-115, -60}, {170, 70}}, "", 40, kGold, true);
            amount.alignment = TextAnchor::MiddleLeft;
            Button& claim = MakeButton("ClaimButton", row, {{1, 0}, {1, 0}, {-180, 55}, {280, 80}},
                                       claimLabel, kClaim, 38);
            // Has the same centre as the claim button, so the tick can stand in its place once the
            // reward is taken. It starts hidden, and the row's component gets the object, not the
            // image, to switch it on.
            Image& tick = MakeImage("Tick", row, {{1, 0}, {1, 0}, {-180, 55}, {90, 90}},
                                    "sprites/achievements/Tick.svg");
            tick.preserveAspect = true;
            tick.raycastTarget = false;
            tick.gameObject().SetActive(false);

            DailyMissionUIButton& ui = go.AddComponent<DailyMissionUIButton>();
            ui.claimButton = &claim;
            ui.description = &about;
            ui.progressDescription = &count;
            ui.tick = &tick.gameObject();
            ui.slider = &bar;
            ui.rewardImg = &reward;
            ui.rewardAmount = &amount;
        }};
}

// Carries the bonus panel's widgets from the function that makes them to the controller that uses
// them. The pointers own nothing: the widgets belong to the object tree, and the struct can be
// dropped once they are copied over.
struct BonusWidgets {
    Slider* bar = nullptr;
    Text* text = nullptr;
    Image* picture = nullptr;
    Button* claim = nullptr;
};

// The all-missions bonus along the top: its picture, the completed-missions bar and the claim button.
BonusWidgets MakeBonusPanel(Transform& parent) {
    Image& panel = MakeImage("Bonus", parent, {{0, 1}, {1, 1}, {0, -10}, {-40, kBonusHeight}, {0.5f, 1}},
                             "sprites/achievements/RowFrame.svg");
    panel.raycastTarget = false;
    Transform& t = panel.transform();
    BonusWidgets w;
    // No file is given, so the picture is left for the controller to set through rewardImage.
    w.picture = &MakeImage("BonusImage", t, {{0, 0.5f}, {0, 0.5f}, {110, 0}, {150, 150}});
    w.picture->preserveAspect = true;
    w.picture->raycastTarget = false;
    Text& caption =
        MakeText("BonusCaption", t, {{0, 1}, {1, 1}, {215, -30}, {-555, 70}, {0, 1}},
                 !IsEnglish() ? "Hoàn thành mọi nhiệm vụ" : "Complete every mission", 34, kGold, true);
    caption.alignment = TextAnchor::MiddleLeft;
    // Starts at 215, clear of the picture's right edge at 185, and ends 340 before the panel's
    // right edge, 20 units short of the claim button. The caption above it uses the same left edge
    // and width.
    w.bar = &MakeBar("BonusProgress", t, {{0, 0}, {1, 0}, {215, 70}, {-555, 40}, {0, 0.5f}}, kBarBack,
                     kBonusFill);
    w.bar->setWholeNumbers(true);
    // A child of the bar and stretched over it, so the count moves and scales with the bar.
    w.text = &MakeText("BonusText", w.bar->transform(), Box::Stretch(), "", 30);
    w.text->alignment = TextAnchor::MiddleCenter;
    // Gets no listener here, because the controller that answers it doesn't exist yet;
    // BuildDailyMissionsTab adds it.
    w.claim = &MakeButton("BonusClaimButton", t, {{1, 0.5f}, {1, 0.5f}, {-180, 0}, {280, 100}}, ClaimLabel(),
                          kClaim, 40);
    return w;
}

// A vertical scroll view filling the box; returns the content, which grows with its rows.
RectTransform& MakeRowList(Transform& parent, const Box& box) {
    return MakeScrollColumn("MissionScroll", parent, box, 20);
}

}  // namespace

void BuildDailyMissionsTab(Transform& tab, MenuContext& menu) {
    (void)menu;
    // The owner outlives the menu; looking it up here makes it when the menu is the first scene.
    DailyMissionDataController::Instance();
    GameObject& root = MakeUiObject("DailyMissions", tab, Box::Stretch());
    MakeImage("Panel", root.transform(), {{0, 0}, {1, 1}, {0, 0}, {-20, -10}}, "", kPanel).raycastTarget =
        false;
    BonusWidgets bonus = MakeBonusPanel(root.transform());
    // With a bonus height of 250 the offset is -135 and the height is reduced by 280. The list
    // then starts 140 + 135 = 275 below the top, 15 under the bonus panel's end at 260, and stops
    // 5 above the bottom, level with the backing panel.
    RectTransform& content = MakeRowList(
        root.transform(), {{0, 0}, {1, 1}, {0, -(kBonusHeight + 20) / 2}, {-20, -(kBonusHeight + 30)}});

    // Woken once its references are set, so the pool is made with them.
    GameObject& holder = CreateGameObject("DailyMissionUIController", &root.transform());
    holder.SetActive(false);
    DailyMissionUIController& ui = holder.AddComponent<DailyMissionUIController>();
    // The template and the content go together: one says what a row looks like, the other where
    // the rows are put.
    ui.buttonTemplate = MakeMissionRowTemplate();
    ui.buttonsTransform = &content.transform();
    ui.rewardSlider = bonus.bar;
    ui.rewardText = bonus.text;
    ui.rewardImage = bonus.picture;
    ui.claimRewardButton = bonus.claim;
    // The bonus button is wired here to the controller's claim method, while the row buttons are
    // just handed to their own component through claimButton.
    bonus.claim->onClick.AddListener(&ui, &DailyMissionUIController::ClaimDailyMissionReward);
    holder.SetActive(true);
}

}  // namespace hexfall::scenes
