/*
 * Draws the daily mission rows and the all-missions bonus from the state held by
 * DailyMissionDataController, and turns claim clicks into DailyMissionEvent calls. SetupUI is the
 * central step: it returns the shown rows to the pool, takes one row per mission and has the row
 * fill itself in. A row keeps just the mission id, which it sends with its claim. Nothing here
 * grants a reward or changes mission data.
 */
#include "game/frame/Language.h"
#include "game/rewards/DailyMissionUI.h"

#include <algorithm>

#include "game/frame/DailyMissionEvent.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/UIEvent.h"
#include "game/rewards/DailyMissionDataController.h"

namespace hexfall {

void DailyMissionUIButton::OnEnable() {
    if (!claimButton) return;
    // Removing before adding keeps a repeated enable from registering the handler twice, which
    // would send the claim twice per click.
    claimButton->onClick.RemoveListener(this, &DailyMissionUIButton::ClaimMissionReward);
    claimButton->onClick.AddListener(this, &DailyMissionUIButton::ClaimMissionReward);
}

void DailyMissionUIButton::OnDisable() {
    if (claimButton) claimButton->onClick.RemoveListener(this, &DailyMissionUIButton::ClaimMissionReward);
}

void DailyMissionUIButton::SetupButton(const DailyMissionDataSO& dmd) {
    id = dmd.id;
    if (description) {
        const bool vietnamese = !IsEnglish();
        description->setText(vietnamese ? dmd.vietnameseDescription : dmd.description);
    }
    int shown = dmd.progress;
    if (slider) {
        slider->setMaxValue(static_cast<float>(dmd.goal));
        slider->setValue(static_cast<float>(dmd.progress));
        // The text takes the slider's own value back, so the number and the bar agree.
        shown = static_cast<int>(slider->value());
    } else {
        // Without a slider the limit is applied here: progress 7 of goal 5 shows "5 / 5". The
        // inner max keeps a negative goal from putting the upper bound below the lower one, which
        // std::clamp does not allow.
        shown = std::clamp(dmd.progress, 0, std::max(0, dmd.goal));
    }
    if (progressDescription)
        progressDescription->setText(std::to_string(shown) + " / " + std::to_string(dmd.goal));
    const RewardSO* first = dmd.rewards.empty() ? nullptr : dmd.rewards.front().get();
    if (rewardImg) rewardImg->setSprite(first ? first->RewardSprite() : nullptr);
    if (rewardAmount) rewardAmount->setText(first ? std::to_string(first->RewardAmount()) : std::string());
    if (claimButton) claimButton->setInteractable(dmd.isCompleted && !dmd.isClaimed);
    if (tick) tick->SetActive(dmd.isClaimed);
}

void DailyMissionUIButton::ClaimMissionReward() {
    // The row changes before the event goes out, so a listener that redraws it from the mission
    // data is not overwritten afterwards.
    if (claimButton) claimButton->setInteractable(false);
    if (tick) tick->SetActive(true);
    DailyMissionEvent::OnClaimMissionReward().Invoke(id);
}

void DailyMissionUIController::Awake() {
    EnsureSetUp();
}

void DailyMissionUIController::EnsureSetUp() {
    // The pool doubles as the "already done" mark. Without a buildable template nothing is set, so
    // a later call tries again.
    if (pool || !buttonTemplate.build) return;
    pool = std::make_unique<RowPool>(buttonTemplate, buttonsTransform);
    DailyMissionDataController* owner = DailyMissionDataController::Instance();
    if (rewardSlider) rewardSlider->setMaxValue(static_cast<float>(owner->Data().size()));
    dailyMissionRewards = owner->DailyMissionReward();
}

void DailyMissionUIController::OnEnable() {
    UIEvent::OnChangeMenuTab().RemoveListener(this, &DailyMissionUIController::OnChangeMenuTab);
    UIEvent::OnChangeMenuTab().AddListener(this, &DailyMissionUIController::OnChangeMenuTab);
    // Shown again (the daily page switches between its tabs): the rows went back when it was hidden.
    SetupUI();
}

void DailyMissionUIController::OnDisable() {
    ReturnShownRows();
    UIEvent::OnChangeMenuTab().RemoveListener(this, &DailyMissionUIController::OnChangeMenuTab);
}

void DailyMissionUIController::OnChangeMenuTab(int id) {
    if (id == kDailyTab) SetupUI();
}

void DailyMissionUIController::ReturnShownRows() {
    if (!pool || !buttonsTransform) return;
    // The loop walks a copy of the child list, which stays valid if releasing a row changes the
    // children.
    const std::vector<Transform*> children = buttonsTransform->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject& go = (*it)->gameObject();
        DailyMissionUIButton* row = go.GetComponent<DailyMissionUIButton>();
        // activeSelf is the row's own flag and ignores its parents, so rows still count as shown
        // while the page above them is being hidden.
        if (row && row->enabled() && go.activeSelf()) pool->Release(Ref<GameObject>(&go));
    }
}

void DailyMissionUIController::SetupUI() {
    EnsureSetUp();
    if (!pool) {
        Debug::LogWarning("Daily mission page: no row template");
        return;
    }
    // Giving rows back first lets this run repeatedly, as on enable and then on the tab event,
    // without rows piling up.
    ReturnShownRows();
    DailyMissionDataController* owner = DailyMissionDataController::Instance();
    int completed = 0;
    for (const auto& mission : owner->Data()) {
        Ref<GameObject> row = pool->Get();
        if (row)
            if (auto* ui = row->GetComponent<DailyMissionUIButton>()) ui->SetupButton(*mission);
        // Counted apart from the row, so the bonus progress is right even when no row could be
        // had.
        if (mission->isCompleted) ++completed;
    }
    const RewardSO* first = dailyMissionRewards.empty() ? nullptr : dailyMissionRewards.front().get();
    if (rewardImage) rewardImage->setSprite(first ? first->RewardSprite() : nullptr);
    float shown = static_cast<float>(completed);
    float max = static_cast<float>(owner->Data().size());
    if (rewardSlider) {
        // With 3 of 5 missions completed the bar is set to 3 and the text reads "3 / 5"; both
        // numbers come from the slider when there is one.
        rewardSlider->setValue(shown);
        shown = rewardSlider->value();
        max = rewardSlider->maxValue();
    }
    if (rewardText)
        rewardText->setText(std::to_string(static_cast<int>(shown)) + " / " +
                            std::to_string(static_cast<int>(max)));
    if (claimRewardButton)
        claimRewardButton->setInteractable(owner->AllMissionsCompleted() &&
                                           !owner->IsDailyMissionRewardClaimed());
}

void DailyMissionUIController::ClaimDailyMissionReward() {
    if (claimRewardButton) claimRewardButton->setInteractable(false);
    DailyMissionEvent::OnClaimDailyMissionReward().Invoke();
}

}  // namespace hexfall
