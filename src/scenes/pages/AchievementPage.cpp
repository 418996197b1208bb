/*
 * Builds the achievements page: a dark panel, a title, a scrolling list and the controller that
 * fills it. No row is made here; a template goes to the controller together with the list's
 * content, and a row stamped from it arrives with its widgets already linked to its own component.
 * The data owner is looked up first, and the controller is switched on last, once both references
 * are in place. Wording follows the language in force while the page is being built.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/Language.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/rewards/AchievementDataController.h"
#include "game/rewards/AchievementUI.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

const Color kPanel{0.10f, 0.08f, 0.20f, 0.88f};
const Color kGold{1.f, 0.84f, 0.30f, 1};
const Color kBarBack{0.05f, 0.04f, 0.10f, 1};
const Color kBarFill{0.36f, 0.82f, 0.45f, 1};
const Color kClaim{0.93f, 0.55f, 0.16f, 1};
constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 230;

// One achievement: icon, description, progress bar and count, next reward and the claim button.
Prefab MakeAchievementRowTemplate() {
    // Read once when the template is made and captured by value, so rows stamped later still carry
    // the language of that moment.
    const std::string claimLabel = !IsEnglish() ? "Nhận" : "Claim";
    return Prefab{
        "AchievementButton", [claimLabel](GameObject& go) {
            RectTransform::Of(go).sizeDelta = {kRowWidth, kRowHeight};
            Transform& row = go.transform();
            MakeImage("Frame", row, Box::Stretch(), "sprites/achievements/RowFrame.svg").raycastTarget =
                false;
            Image& icon = MakeImage("Icon", row, {{0, 0.5f}, {0, 0.5f}, {110, 0}, {170, 170}});
            icon.preserveAspect = true;
            icon.raycastTarget = false;
            // In a row 1000 wide this box starts at 215 and is 1000 - 515 = 485 wide, so it ends
            // at 700, just short of the reward picture, whose left edge is at 1000 - 250 - 45 =
            // 705.
            Text& about = MakeText("Description", row, {{0, 1}, {1, 1}, {215, -30}, {-515, 80}, {0, 1}}, "",
                                   34, Color::white(), true);
            about.alignment = TextAnchor::MiddleLeft;
            Slider& bar = MakeBar("Progress", row, {{0, 0}, {1, 0}, {215, 60}, {-555, 36}, {0, 0.5f}},
                                  kBarBack, kBarFill);
            // Progress is a count, so the bar moves in whole units.
            bar.setWholeNumbers(true);
            Text& count = MakeText("ProgressText", bar.transform(), Box::Stretch(), "", 28);
            count.alignment = TextAnchor::MiddleCenter;
            Image& reward = MakeImage("RewardImage", row, {{1, 1}, {1, 1}, {-250, -70}, {90, 90}});
            reward.preserveAspect = true;
            reward.raycastTarget = false;
            Text& amount =
                MakeText("RewardAmount", row, {{1, 1}, {1, 1}, {-110, -70}, {170, 70}}, "", 40, kGold, true);
            amount.alignment = TextAnchor::MiddleLeft;
            Button& claim = MakeButton("ClaimButton", row, {{1, 0}, {1, 0}, {-180, 62}, {280, 90}},
                                       claimLabel, kClaim, 40);

            // The component gets plain pointers to widgets that are children of the same row, so
            // they live and die with it.
            AchievementButtonUI& ui = go.AddComponent<AchievementButtonUI>();
            ui.achievementImage = &icon;
            ui.progressSlider = &bar;
            ui.progressText = &count;
            ui.achievementDescription = &about;
            ui.rewardButton = &claim;
            ui.rewardImage = &reward;
            ui.rewardAmount = &amount;
        }};
}

// A vertical scroll view filling the box; returns the content, which grows with its rows.
RectTransform& MakeRowList(Transform& parent, const Box& box) {
    return MakeScrollColumn("AchievementScroll", parent, box, 24);
}

}  // namespace

void BuildAchievementPage(Transform& page, MenuContext& menu) {
    (void)menu;
    // The owner outlives the menu; looking it up here makes it when the menu is the first scene.
    AchievementDataController::Instance();
    GameObject& root = MakeUiObject("AchievementPage", page, Box::Stretch());
    MakeImage("Panel", root.transform(), {{0, 0}, {1, 1}, {0, 0}, {-40, -20}}, "", kPanel).raycastTarget =
        false;
    MakeText("Title", root.transform(), {{0, 1}, {1, 1}, {0, -20}, {0, 110}, {0.5f, 1}},
             !IsEnglish() ? "Thành tựu" : "Achievements", 72, kGold, true)
        .alignment = TextAnchor::MiddleCenter;
    // The height is the page's less 150, shifted down 65. That puts the top edge 75 + 65 = 140
    // below the page's top, 10 under the title's end at 130, and the bottom edge 75 - 65 = 10
    // above the page's bottom.
    RectTransform& content = MakeRowList(root.transform(), {{0, 0}, {1, 1}, {0, -65}, {-40, -150}});

    // Woken once its references are set, so the pool is made with them.
    GameObject& holder = CreateGameObject("AchievementUIController", &root.transform());
    holder.SetActive(false);
    AchievementUIController& ui = holder.AddComponent<AchievementUIController>();
    ui.buttonTemplate = MakeAchievementRowTemplate();
    ui.spawnPoint = &content.transform();
    holder.SetActive(true);
}

}  // namespace hexfall::scenes
