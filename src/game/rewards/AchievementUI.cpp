/*
 * Fills the achievement page with pooled rows and passes claims on. BuildList returns the shown
 * rows to the pool, then takes one per record, and SetupButton copies that record's state into the
 * widgets. A claim goes out as an event carrying the id, after which the row reads the record
 * again, so rows keep no progress of their own. The menu tab event can rebuild the list while the
 * page is enabled.
 */
#include "game/frame/Language.h"
#include "game/rewards/AchievementUI.h"

#include "game/frame/AchievementEvent.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/UIEvent.h"
#include "game/rewards/AchievementDataController.h"

namespace hexfall {

void AchievementButtonUI::SetupButton(std::int32_t id) {
    achievementId = id;
    const Achievement* record = AchievementDataController::Instance()->GetAchievement(id);
    if (!record) {
        Debug::LogWarning("Achievement row: no achievement " + std::to_string(id));
        return;
    }
    if (achievementImage) achievementImage->setSprite(record->achievementSprite);
    if (achievementDescription) {
        const bool vietnamese = !IsEnglish();
        achievementDescription->setText(vietnamese ? record->vietnameseDes : record->description);
    }
    const std::int32_t cap = record->AchievementCap();
    if (progressSlider) {
        progressSlider->setMaxValue(static_cast<float>(cap));
        progressSlider->setValue(static_cast<float>(record->progress));
    }
    if (progressText) progressText->setText(std::to_string(record->progress) + " / " + std::to_string(cap));
    if (rewardButton) {
        rewardButton->setInteractable(record->CanClaimReward());
        // Rows are reused, and are set up again after a claim; without the removal, one click
        // would ask for the claim several times.
        rewardButton->onClick.RemoveListener(this, &AchievementButtonUI::ClaimReward);
        rewardButton->onClick.AddListener(this, &AchievementButtonUI::ClaimReward);
    }
    if (rewardImage) rewardImage->setSprite(record->RewardSprite());
    if (rewardAmount) rewardAmount->setText(std::to_string(record->RewardAmount()));
}

void AchievementButtonUI::ClaimReward() {
    AchievementEvent::OnClaimAchievementReward().Invoke(achievementId);
    // Reads the record after the event, so the new state shows only if the listeners have finished
    // when Invoke returns.
    SetupButton(achievementId);
}

void AchievementUIController::Awake() {
    EnsurePool();
}

void AchievementUIController::EnsurePool() {
    // Without a template no pool is made, and the next BuildList tries again.
    if (pool || !buttonTemplate.build) return;
    pool = std::make_unique<RowPool>(buttonTemplate, spawnPoint);
}

void AchievementUIController::OnEnable() {
    UIEvent::OnChangeMenuTab().RemoveListener(this, &AchievementUIController::OnChangeMenuTab);
    UIEvent::OnChangeMenuTab().AddListener(this, &AchievementUIController::OnChangeMenuTab);
    BuildList();
}

void AchievementUIController::OnDisable() {
    ReturnShownRows();
    UIEvent::OnChangeMenuTab().RemoveListener(this, &AchievementUIController::OnChangeMenuTab);
}

void AchievementUIController::OnChangeMenuTab(int id) {
    if (id == kAchievementTab) BuildList();
}

void AchievementUIController::ReturnShownRows() {
    if (!pool || !spawnPoint) return;
    const std::vector<Transform*> children = spawnPoint->children();
    // Goes from the last row to the first: if the pool hands out the latest return first, rows A,
    // B, C go back as C, B, A and come out as A, B, C, matching their order under spawnPoint.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject& go = (*it)->gameObject();
        AchievementButtonUI* row = go.GetComponent<AchievementButtonUI>();
        // An inactive row is taken to be in the pool already and must not be released twice.
        if (row && row->enabled() && go.activeSelf()) pool->Release(Ref<GameObject>(&go));
    }
}

void AchievementUIController::BuildList() {
    EnsurePool();
    if (!pool) {
        Debug::LogWarning("Achievement page: no row template");
        return;
    }
    ReturnShownRows();
    AchievementDataController* owner = AchievementDataController::Instance();
    for (const Achievement& record : owner->AchievementData()) {
        Ref<GameObject> row = pool->Get();
        if (!row) continue;
        if (auto* ui = row->GetComponent<AchievementButtonUI>()) ui->SetupButton(record.id);
    }
}

}  // namespace hexfall
