#pragma once
// The login calendar's screens: a day's button (DailyButtonUI), the calendar page that sets up the seven
// of them (DailyLoginController), the pulsing badge on the menu's calendar button
// (DailyLoginMenuButtonUI) and the two-tab popup shared with the daily missions (PopupReward).
// All read the record of DailyLoginDataController; claims go through OnClaimDailyReward.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/rewards/RewardSO.h"

namespace hexfall {

class DailyButtonUI final : public Component {
public:
    // Shows day id's reward (name or "Ngày <id>" by language, sprite, "x<amount>"), not pressable,
    // with the tick exactly when claimed and both highlights hidden.
    void SetupButton(int id, bool isRewardClaimed);
    // Marks the current day: highlightImage shown; pressable and highlightToday shown while unclaimed.
    void SetHighlight(bool isRewardClaimed);
    // The button's click: when the owner accepts the claim, ticks the day, raises OnClaimDailyReward and
    // pays the reward (checkClaim). A refused claim is logged and changes nothing.
    void ClaimReward();
    // Pays the reward: coins, gems and boosters fly in, themes and backgrounds are unlocked.
    void checkClaim();
    // The decimal digits of input, in order.
    static std::string GetOnlyNumbers(const std::string& input);

    void OnEnable() override;
    void OnDisable() override;

    // Scene values, in this order.
    int id = 0;
    Ref<Button> btn;
    Ref<Image> tick;
    Ref<Image> highlightImage;
    Ref<Image> rewardImage;
    Ref<Text> amountText;
    Ref<Text> label;
    Ref<GameObject> highlightToday;
    std::shared_ptr<const RewardSO> reward;
};

class DailyLoginController final : public Component {
public:
    // Sets up the seven buttons from the record and highlights the current day (none outside 1..7).
    void InitDailyLoginData();

    // Refreshes at once and again on every new day, which the menu may find while the page is shown.
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<DailyButtonUI>> dailyButtons;  // days 1..7 in order
};

class DailyLoginMenuButtonUI final : public Component {
public:
    // Pulses the badge when today's reward can be taken, else hides it.
    void InitButton();
    // Shows the badge and (re)starts its pulse: half size and back, every second.
    void StartNotification();
    // Hides the badge and stops the pulse.
    void StopNotification(int day);

    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> notification;

private:
    Routine Pulse();
    RoutineHandle pulse_;
};

class PopupReward final : public Component {
public:
    // Wires the tab buttons (each when present) and shows the daily page.
    void Start() override;
    void OnButtonDailyClick();
    void OnButtonMissionClick();

    Ref<Button> m_btDaily;
    Ref<Button> m_btMission;
    Ref<GameObject> m_obDailyContent;
    Ref<GameObject> m_obMissionContent;

private:
    void Show(bool daily);
};

}  // namespace hexfall
