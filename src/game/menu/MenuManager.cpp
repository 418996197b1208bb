/*
 * A tab press enters at MovePage, which sends the strip to its target, moves the highlight and
 * then raises the tab event. The balance texts are rewritten together at start and on each
 * currency event, which is listened to from Awake until OnDestroy. The new-day check runs from
 * Start and compares today with a date kept in PlayerPrefs.
 */
#include "game/menu/MenuManager.h"

#include "engine/tween/Tweening.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/BankSystem.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/UIEvent.h"

namespace hexfall {
namespace {

struct TabLabels {
    const char* english;
    const char* vietnamese;
};
// Bar order: slot 0 is tab -2.
constexpr std::array<TabLabels, MenuManager::kTabCount> kLabels{{
    {"Shop", "Cửa hàng"},
    {"Achievement", "Thành tựu"},
    {"Home", "Trang chủ"},
    {"Backpack", "Túi đồ"},
    {"Daily", "Nhiệm vụ"},
}};

}  // namespace

std::optional<int> MenuManager::TabSlot(int index) {
    if (index < -2 || index > 2) return std::nullopt;
    // Shifts the centred index to an array position: -2 becomes 0, 0 becomes 2 and 2 becomes 4.
    return index + 2;
}

std::optional<std::string> MenuManager::TabLabel(int index) {
    auto slot = TabSlot(index);
    if (!slot) return std::nullopt;
    const TabLabels& l = kLabels[static_cast<size_t>(*slot)];
    return PlayerPrefs::GetInt(PlayerPrefsConst::CHANGELANGUAGE) == 0 ? l.english : l.vietnamese;
}

void MenuManager::Awake() { UIEvent::OnCurrencyChanged().AddListener(this, &MenuManager::UpdateCurrency); }

void MenuManager::OnDestroy() { UIEvent::OnCurrencyChanged().RemoveListener(this, &MenuManager::UpdateCurrency); }

void MenuManager::Start() {
    UpdateCurrency();
    // Raises OnNewDay during Start, so only listeners added before this point hear it.
    CheckNewDay();
    Application::targetFrameRate = kMenuFrameRate;
    if (FadeIn) FadeIn->SetActive(true);
}

void MenuManager::MovePage(int index) {
    // The target is absolute, not relative to the present position, so an interrupted move still
    // ends on a page. With a pageStep.x of -1000, index 2 gives -2000 and index 0 gives 0.
    targetPos = {pageStep.x * static_cast<float>(index), pageStep.y * static_cast<float>(index), targetPos.z};
    if (levelPagesRect) {
        // A new move replaces the strip's running one (a swipe's or an earlier tab's).
        KillTweensOf(*levelPagesRect);
        TweenAnchorPos(*levelPagesRect, {targetPos.x, targetPos.y}, fadeTime).SetEase(Ease::InOutQuad);
    } else {
        Debug::LogWarning("MenuManager: no page strip to move");
    }
    Highlight(index);
    UIEvent::OnChangeMenuTab().Invoke(index);
}

void MenuManager::Highlight(int index) {
    if (defaultItemPos[0]) {
        // Slot positions come from the bar's layout group: rebuild it now so they are current.
        Transform* group = defaultItemPos[0]->transform().parent();
        if (group) LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(group->gameObject()));
    }
    auto slot = TabSlot(index);
    auto label = TabLabel(index);
    // An index outside the bar stops here, so the highlight, text and icon keep showing the last
    // tab.
    if (!slot || !label) return;
    const auto s = static_cast<size_t>(*slot);
    if (NavItem && defaultItemPos[s]) {
        const float x = SlotXForHighlight(*defaultItemPos[s]);
        // Without this, a quick second press would leave two tweens pulling the highlight towards
        // different slots.
        KillTweensOf(*NavItem);
        TweenAnchorPosX(*NavItem, x, kHighlightSeconds).SetEase(Ease::Linear);
    }
    if (NavText) NavText->setText(*label);
    if (NavIcon && ItemImages[s]) NavIcon->setSprite(ItemImages[s]->sprite());
}

float MenuManager::SlotXForHighlight(RectTransform& slot) const {
    // Placing the highlight's pivot on the slot's pivot gives the anchored x it must reach; its
    // current position is put back, since the move is a tween.
    const Vector2 kept = NavItem->anchoredPosition;
    NavItem->setPosition(slot.position());
    const float x = NavItem->anchoredPosition.x;
    NavItem->anchoredPosition = kept;
    return x;
}

void MenuManager::UpdateCurrency() {
    BankSystem* bank = BankSystem::Instance();
    // Without a bank the texts keep what they last showed.
    if (!bank) return;
    const std::string gems = std::to_string(bank->Gem());
    const std::string coins = std::to_string(bank->Coin());
    for (Ref<Text>* t : {&homeGemTxt, &shopGemTxt, &backpackGemTxt, &achiveGemTxt, &dailyGemTxt})
        if (*t) (*t)->setText(gems);
    for (Ref<Text>* t : {&homeCoinTxt, &shopCoinTxt, &backpackCoinTxt, &achiveCoinTxt, &dailyCoinTxt})
        if (*t) (*t)->setText(coins);
}

std::optional<DateTime> MenuManager::LastClaimedTime() {
    const std::string text =
        PlayerPrefs::GetString(PlayerPrefsConst::LAST_LOGIN_REWARD_CLAIMED_TIME, DateTime::MinValue().ToString());
    auto parsed = DateTime::Parse(text);
    if (!parsed) Debug::LogWarning("LastLoginRewardClaimedTime cannot be read: counted as missing");
    return parsed;
}

void MenuManager::SetLastClaimedTime(std::optional<DateTime> value) {
    if (!value) {
        PlayerPrefs::DeleteKey(PlayerPrefsConst::LAST_LOGIN_REWARD_CLAIMED_TIME);
        return;
    }
    const std::string text = value->ToString();
    Debug::Log("PlayerPref sets Value = " + text);
    PlayerPrefs::SetString(PlayerPrefsConst::LAST_LOGIN_REWARD_CLAIMED_TIME, text);
}

void MenuManager::CheckNewDay() {
    // Unreadable text becomes the earliest date, so it counts as a new day and is then overwritten
    // with a readable one.
    const DateTime last = LastClaimedTime().value_or(DateTime::MinValue());
    const DateTime now = DateTime::Now();
    // Compares calendar dates, not elapsed hours: 23:50 followed by 00:10 is a new day, while
    // 00:10 and 23:50 on one date are not.
    if (now.Date() > last.Date()) {
        Debug::Log("On New Day");
        // Stored before the event is raised, so a listener that reads the claim date already finds
        // today's.
        SetLastClaimedTime(now);
        UIEvent::OnNewDay().Invoke();
    }
}

}  // namespace hexfall
