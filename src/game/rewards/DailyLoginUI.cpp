/*
 * Draws the login calendar and its menu badge from the record held by DailyLoginDataController,
 * and turns a press on a day into a claim. The page resets each button and then highlights the
 * current one; a press asks CanClaim, raises OnClaimDailyReward so that the data controller marks
 * and saves the day, and then pays the reward. The badge listens to the same claim event to stop
 * pulsing, and to OnNewDay to start again. The two-tab popup only switches between pages and holds
 * no calendar state.
 */
#include "game/frame/Language.h"
#include "game/rewards/DailyLoginUI.h"

#include <algorithm>
#include <cctype>

#include "engine/tween/Tweens.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/UIEvent.h"
#include "game/rewards/DailyLoginDataController.h"
#include "game/rewards/FlyInGrant.h"

namespace hexfall {
namespace {

void Show(const Ref<Image>& image, bool on) {
    if (image) image->gameObject().SetActive(on);
}

// Returns the controller's own record, not a copy, so each call reads the present state.
DailyLoginDataCollection& Calendar() {
    return DailyLoginDataController::Instance()->DailyLoginDataCollection();
}

// Seconds after a claim at which the reward popup is hidden, by what flew in.
constexpr float kCoinPopUpSeconds = 4.5f;
constexpr float kGemPopUpSeconds = 4.f;
constexpr float kBoosterPopUpSeconds = 2.5f;

}  // namespace

// ---- DailyButtonUI ----

void DailyButtonUI::OnEnable() {
    if (btn) btn->onClick.AddListener(this, &DailyButtonUI::ClaimReward);
}

void DailyButtonUI::OnDisable() {
    if (btn) btn->onClick.RemoveListener(this, &DailyButtonUI::ClaimReward);
}

std::string DailyButtonUI::GetOnlyNumbers(const std::string& input) {
    std::string digits;
    // The cast matters because isdigit is undefined for negative values, which the bytes of a
    // letter such as "à" can be where char is signed. "Ngày 12" gives "12".
    for (char c : input)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits;
}

// Leaves the button as a day that is not current. InitDailyLoginData therefore calls SetHighlight
// afterwards; in the reverse order the highlight and the pressable state would be lost.
void DailyButtonUI::SetupButton(int dayId, bool isRewardClaimed) {
    id = dayId;
    const bool english = IsEnglish();
    // English shows the reward's name and falls back to, say, "Day 3" when there is no reward;
    // otherwise the label needs only the id.
    if (label) {
        if (!english)
            label->setText("Ngày " + std::to_string(id));
        else
            label->setText(reward ? reward->RewardName() : "Day " + std::to_string(id));
    }
    if (!reward) Debug::LogWarning("Daily login: day " + std::to_string(id) + " has no reward");
    if (rewardImage && reward) rewardImage->setSprite(reward->RewardSprite());
    if (amountText) amountText->setText(reward ? "x" + std::to_string(reward->RewardAmount()) : "");
    if (btn) btn->setInteractable(false);
    Show(tick, isRewardClaimed);
    if (highlightToday) highlightToday->SetActive(false);
    Show(highlightImage, false);
}

// A claimed current day keeps highlightImage, so the player still sees which day it is, but cannot
// be pressed.
void DailyButtonUI::SetHighlight(bool isRewardClaimed) {
    if (btn) btn->setInteractable(!isRewardClaimed);
    if (highlightToday) highlightToday->SetActive(!isRewardClaimed);
    Show(highlightImage, true);
}

void DailyButtonUI::ClaimReward() {
    // The claim event reports nothing back to the button, so the same test as the listener's is
    // made here first; otherwise a refused claim would still be ticked and paid.
    if (!DailyLoginDataController::Instance()->CanClaim(id)) {
        Debug::LogWarning("Daily login: day " + std::to_string(id) + " is not today's open reward");
        return;
    }
    if (btn) btn->setInteractable(false);
    if (highlightToday) highlightToday->SetActive(false);
    Show(tick, true);
    // The data controller's listener marks the day claimed and saves it, after which CanClaim
    // refuses this day. The payment is separate and follows in checkClaim.
    UIEvent::OnClaimDailyReward().Invoke(id);
    checkClaim();
}

void DailyButtonUI::checkClaim() {
    if (!reward) return;
    const int amount = reward->RewardAmount();
    // Coins pass a fixed 10 and gems a fixed 5 beside the reward amount, while boosters pass the
    // amount twice.
    switch (reward->RewardType()) {
        case RewardType::Coin:
            GrantThroughFlyIn(*this, RewardItem::Coin, 10, amount, kCoinPopUpSeconds);
            return;
        case RewardType::Gem:
            GrantThroughFlyIn(*this, RewardItem::Gem, 5, amount, kGemPopUpSeconds);
            return;
        case RewardType::Helper:
            // A helper with no matching RewardItem grants nothing.
            if (const auto item = RewardItemOfHelper(reward->HelperReward()))
                GrantThroughFlyIn(*this, *item, amount, amount, kBoosterPopUpSeconds);
            return;
        case RewardType::Theme:
        case RewardType::Background:
            // A skin day must unlock its skin, not only be marked as taken.
            reward->ClaimReward();
            return;
    }
}

// ---- DailyLoginController ----

void DailyLoginController::OnEnable() {
    UIEvent::OnNewDay().AddListener(this, &DailyLoginController::InitDailyLoginData);
    InitDailyLoginData();
}

void DailyLoginController::OnDisable() {
    UIEvent::OnNewDay().RemoveListener(this, &DailyLoginController::InitDailyLoginData);
}

void DailyLoginController::InitDailyLoginData() {
    const DailyLoginDataCollection& calendar = Calendar();
    // Covers only the pairs that exist: five buttons and seven records set up five days.
    const size_t days = std::min(dailyButtons.size(), calendar.DailyLoginDataList.size());
    for (size_t i = 0; i < days; ++i) {
        const DailyLoginData& record = calendar.DailyLoginDataList[i];
        if (dailyButtons[i]) dailyButtons[i]->SetupButton(record.Id(), record.IsClaimed());
    }
    // Before the first new day there is no current day to mark.
    const int current = calendar.CurrentDay();
    const DailyLoginData* today = calendar.Day(current);
    // Also stops when the current day has no button: day 6 with five buttons would read index 5,
    // past the end of the list.
    if (!today || static_cast<size_t>(current) > dailyButtons.size()) return;
    if (const Ref<DailyButtonUI>& button = dailyButtons[static_cast<size_t>(current - 1)])
        button->SetHighlight(today->IsClaimed());
}

// ---- DailyLoginMenuButtonUI ----

void DailyLoginMenuButtonUI::OnEnable() {
    UIEvent::OnNewDay().AddListener(this, &DailyLoginMenuButtonUI::StartNotification);
    UIEvent::OnClaimDailyReward().AddListener(this, &DailyLoginMenuButtonUI::StopNotification);
    // Events raised while the component was disabled were not heard, so the badge is worked out
    // afresh from the record.
    InitButton();
}

void DailyLoginMenuButtonUI::OnDisable() {
    UIEvent::OnNewDay().RemoveListener(this, &DailyLoginMenuButtonUI::StartNotification);
    UIEvent::OnClaimDailyReward().RemoveListener(this, &DailyLoginMenuButtonUI::StopNotification);
}

void DailyLoginMenuButtonUI::InitButton() {
    // Only today's reward can be taken, so a missed earlier day must not keep the badge going.
    const DailyLoginDataCollection& calendar = Calendar();
    const DailyLoginData* today = calendar.Day(calendar.CurrentDay());
    if (today && today->IsUnlocked() && !today->IsClaimed())
        StartNotification();
    else
        StopNotification(calendar.CurrentDay());
}

void DailyLoginMenuButtonUI::StartNotification() {
    if (!notification) return;
    Show(notification, true);
    // One pulse at a time: overlapping ones would fight over the badge's scale.
    StopCoroutine(pulse_);
    // On an inactive component the badge is only marked as shown; InitButton starts the pulse at
    // the next enable if the reward is still open.
    if (isActiveAndEnabled()) pulse_ = StartCoroutine(Pulse());
}

// Takes a day only to fit the signature of OnClaimDailyReward. The coroutine is stopped before the
// tweens are killed, so it cannot begin another one afterwards.
void DailyLoginMenuButtonUI::StopNotification(int day) {
    (void)day;
    StopCoroutine(pulse_);
    pulse_ = {};
    if (!notification) return;
    KillTweensOf(notification->transform());
    // A killed tween can leave the badge part way, for example at scale 0.75; the next pulse
    // should start from full size.
    notification->transform().setLocalScale({1, 1, 1});
    Show(notification, false);
}

Routine DailyLoginMenuButtonUI::Pulse() {
    while (true) {
        if (notification) {
            Transform& badge = notification->transform();
            // Half a second down and half a second back up fill the one-second wait below, so one
            // pulse ends about when the next begins. The second tween is chained on completion
            // because both change the same scale.
            TweenScale(badge, Vector3{0.5f, 0.5f, 1}, 0.5f).OnComplete([&badge] { TweenScale(badge, 1.f, 0.5f); });
        }
        co_await WaitForSeconds{1.f};
    }
}

// ---- PopupReward ----

void PopupReward::Start() {
    if (m_btDaily) m_btDaily->onClick.AddListener(this, &PopupReward::OnButtonDailyClick);
    if (m_btMission) m_btMission->onClick.AddListener(this, &PopupReward::OnButtonMissionClick);
    Show(true);
}

void PopupReward::OnButtonDailyClick() {
    Show(true);
}

void PopupReward::OnButtonMissionClick() {
    Show(false);
}

// Shows one page and hides the other. Inside this class the member hides the file's helper of the
// same name, so Show(true) here means the daily page.
void PopupReward::Show(bool daily) {
    if (m_obDailyContent) m_obDailyContent->SetActive(daily);
    if (m_obMissionContent) m_obMissionContent->SetActive(!daily);
}

}  // namespace hexfall
