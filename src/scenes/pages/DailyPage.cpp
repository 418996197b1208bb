/*
 * Builds the daily page: two tab buttons over two content areas, the login calendar and the
 * missions. The calendar reads its day rewards from config, builds one card per day and gives the
 * cards to its controller in day order, while the missions area is built by BuildDailyMissionsTab.
 * PopupReward receives the buttons and both areas. The tab colours are worked out separately each
 * frame from which area is active, so they need no call when the tab changes.
 */
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/frame/Language.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/rewards/DailyLoginDataController.h"
#include "game/rewards/DailyLoginUI.h"
#include "game/rewards/RewardSO.h"
#include "scenes/MenuPages.h"
#include "scenes/SceneKit.h"

namespace hexfall::scenes {
namespace {

const Color kGold{1.f, 0.84f, 0.30f, 1};
const Color kTabOn{0.55f, 0.42f, 0.95f, 1};
const Color kTabOff{0.20f, 0.16f, 0.38f, 1};
constexpr float kTabBarHeight = 140;
constexpr float kCardWidth = 220;
constexpr float kCardHeight = 290;

// Lights the tab whose content is shown, however it was chosen (its button or the home page's
// calendar entry).
class DailyTabLook final : public Component {
  public:
    // Held as references and tested before use, so a missing tab image just goes uncoloured.
    Ref<Image> dailyTab, missionTab;
    Ref<GameObject> dailyContent;

    // Runs after the frame's ordinary updates, so a tab switched during them gets its colour in
    // the same frame.
    void LateUpdate() override {
        if (!dailyContent) return;
        // Asks for the content's own switch, not whether it is visible, so the answer stays right
        // while a parent is hidden. The missions tab is simply taken as the opposite.
        const bool daily = dailyContent->activeSelf();
        if (dailyTab) dailyTab->setColor(daily ? kTabOn : kTabOff);
        if (missionTab) missionTab->setColor(daily ? kTabOff : kTabOn);
    }
};

// The seven authored day rewards, by day; a missing one is logged and leaves its day empty.
std::vector<std::shared_ptr<const RewardSO>> DayRewards() {
    const nlohmann::json config = LoadConfig("dailyLogin");
    // Starts as one empty pointer per day, so a day that is skipped below stays null and the later
    // days keep their places.
    std::vector<std::shared_ptr<const RewardSO>> rewards(DailyLoginData::kDays);
    const auto days = config.find("days");
    for (size_t i = 0; i < rewards.size(); ++i) {
        // The order of the tests matters: the list must exist and be an array before its size is
        // asked, and the index must be in range before the entry is read. A list of five logs a
        // warning for days 6 and 7.
        if (days == config.end() || !days->is_array() || i >= days->size() || !(*days)[i].is_string()) {
            Debug::LogWarning("Daily login config: no reward for day " + std::to_string(i + 1));
            continue;
        }
        const std::string id = (*days)[i].get<std::string>();
        rewards[i] = RewardCatalogue::Shared().Find(id);
        if (!rewards[i]) Debug::LogWarning("Daily login config: unknown reward " + id);
    }
    return rewards;
}

// Cards 1..4 on the upper row and 5..7 on the lower one, centred.
Vector2 CardPosition(int index) {
    // Takes an index from 0. Index 3 is the last card above, and index 4 becomes column 0 of the
    // lower row.
    const int row = index < 4 ? 0 : 1;
    const int inRow = row == 0 ? 4 : 3;
    const int col = row == 0 ? index : index - 4;
    const float gap = 30;
    // Measures the column from the middle of its row, in steps of 220 + 30 = 250. Index 0 gives (0
    // - 1.5) * 250 = -375, and index 6, column 2 of three, gives (2 - 1) * 250 = 250.
    const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2.f) * (kCardWidth + gap);
    // The rows are 340 apart and a card is 290 high, which leaves 50 between them.
    const float y = row == 0 ? 220.f : -120.f;
    return {x, y};
}

// Builds one day's cell and returns the component on its card. The reward may be null when the
// config had none for that day; it is passed on as it is.
DailyButtonUI& BuildDayButton(Transform& parent, int index, std::shared_ptr<const RewardSO> reward) {
    const Vector2 at = CardPosition(index);
    GameObject& cell = MakeUiObject("Day" + std::to_string(index + 1), parent,
                                    Box::Centered(at.x, at.y, kCardWidth, kCardHeight));
    // The glow sits behind the card, shown while today's reward waits.
    Image& glow = MakeImage("HighlightToday", cell.transform(), Box::Centered(0, 0, 330, 330),
                            "sprites/daily/TodayGlow.svg");
    glow.raycastTarget = false;
    // The card, not the cell, carries the picture, the button and the day component. Its child
    // images have raycastTarget off, so a press on them still counts as a press on the card.
    Image& card = MakeImage("Card", cell.transform(), Box::Stretch(), "sprites/daily/DayCard.svg");
    Button& button = card.gameObject().AddComponent<Button>();
    Transform& c = card.transform();
    Text& label = MakeText("Label", c, {{0, 1}, {1, 1}, {0, -8}, {0, 62}, {0.5f, 1}}, "", 34, Color::white(), true);
    label.alignment = TextAnchor::MiddleCenter;
    Image& icon = MakeImage("RewardImage", c, Box::Centered(0, -5, 120, 120));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    Text& amount = MakeText("AmountText", c, {{0, 0}, {1, 0}, {0, 12}, {0, 60}, {0.5f, 0}}, "", 38, kGold, true);
    amount.alignment = TextAnchor::MiddleCenter;
    Image& frame = MakeImage("HighlightImage", c, Box::Stretch(), "sprites/daily/DayHighlight.svg");
    frame.raycastTarget = false;
    Image& tick = MakeImage("Tick", c, Box::Centered(60, -60, 90, 90), "sprites/daily/Tick.svg");
    tick.raycastTarget = false;

    auto& day = card.gameObject().AddComponent<DailyButtonUI>();
    // Days are numbered from 1 here, while the index and the list of rewards start at 0.
    day.id = index + 1;
    day.btn = &button;
    day.tick = &tick;
    day.highlightImage = &frame;
    day.rewardImage = &icon;
    day.amountText = &amount;
    day.label = &label;
    // The glow is a sibling made before the card, so it lies behind it and can be switched without
    // touching the card.
    day.highlightToday = &glow.gameObject();
    day.reward = std::move(reward);
    return day;
}

void BuildCalendar(Transform& content) {
    const bool english = IsEnglish();
    MakeText("CalendarTitle", content, {{0, 1}, {1, 1}, {0, -20}, {0, 100}, {0.5f, 1}},
             english ? "Daily login" : "Điểm danh hằng ngày", 60, kGold, true)
        .alignment = TextAnchor::MiddleCenter;
    MakeText("CalendarHint", content, {{0, 1}, {1, 1}, {0, -120}, {-80, 80}, {0.5f, 1}},
             english ? "Come back every day for a new reward" : "Quay lại mỗi ngày để nhận quà mới", 36)
        .alignment = TextAnchor::MiddleCenter;
    GameObject& grid = MakeUiObject("Days", content, Box::Stretch());
    auto& calendar = content.gameObject().AddComponent<DailyLoginController>();
    std::vector<std::shared_ptr<const RewardSO>> rewards = DayRewards();
    // Buttons are added in day order, so position i in the controller's list holds the card whose
    // id is i + 1.
    for (int i = 0; i < DailyLoginData::kDays; ++i)
        calendar.dailyButtons.emplace_back(&BuildDayButton(grid.transform(), i, rewards[static_cast<size_t>(i)]));
}

}  // namespace

void BuildDailyPage(Transform& page, MenuContext& menu) {
    // The calendar reads its owner's record from its first refresh on.
    DailyLoginDataController::Instance();
    const bool english = IsEnglish();
    GameObject& popupGo = MakeUiObject("PopupReward", page, Box::Stretch());
    Transform& root = popupGo.transform();
    // Each tab takes half the width less 45. The left one runs from 30 to 15 short of the middle,
    // and the right one from 15 past the middle to 30 short of the edge, so 30 units separate
    // them.
    Button& dailyTab = MakeButton("DailyTab", root, {{0, 1}, {0.5f, 1}, {30, -10}, {-45, kTabBarHeight - 30}, {0, 1}},
                                  english ? "Login" : "Điểm danh", kTabOn, 44);
    // Both tabs are made in the lit colour; DailyTabLook dims the one whose content is not shown
    // on its first late update.
    Button& missionTab =
        MakeButton("MissionTab", root, {{0.5f, 1}, {1, 1}, {15, -10}, {-45, kTabBarHeight - 30}, {0, 1}},
                   english ? "Missions" : "Nhiệm vụ", kTabOn, 44);
    // Leaves the top 140 units to the tab bar and reaches down to the page's bottom. Both areas
    // use this one box, since they take turns in the same place.
    const Box content{{0, 0}, {1, 1}, {0, -kTabBarHeight / 2}, {0, -kTabBarHeight}};
    GameObject& daily = MakeUiObject("DailyContent", root, content);
    GameObject& missions = MakeUiObject("MissionContent", root, content);
    BuildCalendar(daily.transform());
    BuildDailyMissionsTab(missions.transform(), menu);

    // Added after both areas are built, so it can be given finished content.
    auto& popup = popupGo.AddComponent<PopupReward>();
    popup.m_btDaily = &dailyTab;
    popup.m_btMission = &missionTab;
    popup.m_obDailyContent = &daily;
    popup.m_obMissionContent = &missions;
    auto& look = popupGo.AddComponent<DailyTabLook>();
    look.dailyTab = dailyTab.GetComponent<Image>();
    look.missionTab = missionTab.GetComponent<Image>();
    look.dailyContent = &daily;
}

}  // namespace hexfall::scenes
