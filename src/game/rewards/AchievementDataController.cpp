/*
 * Tracks achievement progress at run time and keeps a save file in step with it. OnEnable
 * subscribes to AchievementEvent, then InitController builds the records from the definitions and
 * merges the loaded collection into them. Later events change a record found by GetAchievement,
 * and UpdateSaveData copies it into the collection and saves. Records and collection hold the same
 * state twice, so a change to a record reaches the file only through UpdateSaveData.
 */
#include "game/rewards/AchievementDataController.h"

#include "game/frame/AchievementEvent.h"
#include "game/frame/GameConst.h"
#include "game/frame/SaveSystem.h"

namespace hexfall {

// An empty list counts as set too, so Awake then loads nothing. The pointers must not be null and
// the ids must be unique: with two records of id 4 and the same type, the type overload of
// UpdateData would add to the first of them twice.
void AchievementDataController::SetAchievementSos(
    std::vector<std::shared_ptr<const AchievementSO>> definitions) {
    achievementSos = std::move(definitions);
    definitionsSet_ = true;
}

void AchievementDataController::Awake() {
    Singleton::Awake();
    if (!definitionsSet_) achievementSos = LoadAchievementSOs();
}

void AchievementDataController::OnEnable() {
    // A duplicate removes itself while waking; only the registered manager counts progress.
    if (Instance() != this) return;
    // Gates OnDestroy: a duplicate has loaded nothing, and saving its empty collection would
    // overwrite the real progress.
    live_ = true;
    AddListeners();
    InitController();
}

void AchievementDataController::OnDestroy() {
    if (!live_) return;
    SaveData();
    RemoveListeners();
}

void AchievementDataController::AddListeners() {
    // Drops earlier registrations first, so enabling again does not make one event count twice.
    RemoveListeners();
    // UpdateData is overloaded, so a lambda picks the type version. RemoveListeners must use the
    // same text key, or the listener stays registered.
    AchievementEvent::OnUpdateAchievement().AddListener(
        this, "UpdateData", [this](AchievementType type, int amount) { UpdateData(type, amount); });
    AchievementEvent::OnClaimAchievementReward().AddListener(this, &AchievementDataController::ClaimReward);
    AchievementEvent::OnChangeAchievementData().AddListener(
        this, "ChangeData", [this](AchievementType type, int value) { ChangeData(type, value); });
}

void AchievementDataController::RemoveListeners() {
    AchievementEvent::OnUpdateAchievement().RemoveListener(this, "UpdateData");
    AchievementEvent::OnClaimAchievementReward().RemoveListener(this,
                                                                &AchievementDataController::ClaimReward);
    AchievementEvent::OnChangeAchievementData().RemoveListener(this, "ChangeData");
}

void AchievementDataController::InitController() {
    achievementDatas.clear();
    for (const auto& so : achievementSos) achievementDatas.emplace_back(*so);
    LoadData();
    // Has to follow LoadData, which fills the collection, and precede the merge, so that newly
    // defined ids are handled as well.
    for (const Achievement& record : achievementDatas) achievementCollection.AddData(record.id);
    // Entries of removed definitions stay in the file untouched.
    for (const AchievementDTO& dto : achievementCollection.data)
        if (Achievement* record = GetAchievement(dto.id)) record->GetData(dto);
    SaveData();
}

void AchievementDataController::UpdateData(AchievementType type, int amount) {
    for (size_t i = 0; i < achievementDatas.size(); ++i)
        if (achievementDatas[i].type == type) UpdateData(achievementDatas[i].id, amount);
}

void AchievementDataController::UpdateData(std::int32_t id, int amount) {
    Achievement* record = GetAchievement(id);
    if (!record) return;
    record->AddProgress(amount);
    UpdateSaveData(id);
}

void AchievementDataController::ChangeData(AchievementType type, int value) {
    for (size_t i = 0; i < achievementDatas.size(); ++i)
        if (achievementDatas[i].type == type) ChangeData(achievementDatas[i].id, value);
}

void AchievementDataController::ChangeData(std::int32_t id, int value) {
    Achievement* record = GetAchievement(id);
    if (!record) return;
    record->ChangeData(value);
    UpdateSaveData(id);
}

void AchievementDataController::ClaimReward(int id) {
    Achievement* record = GetAchievement(id);
    if (!record) return;
    record->ClaimAchievementReward();
    UpdateSaveData(id);
}

void AchievementDataController::UpdateSaveData(std::int32_t id) {
    if (const Achievement* record = GetAchievement(id)) achievementCollection.UpdateData(*record);
    SaveData();
}

// The pointer leads into achievementDatas, so it must not be kept across InitController, which
// clears and refills that vector.
Achievement* AchievementDataController::GetAchievement(std::int32_t id) {
    for (Achievement& record : achievementDatas)
        if (record.id == id) return &record;
    return nullptr;
}

void AchievementDataController::LoadData() {
    SaveSystem::LoadData(GameConst::ACHIEVEMENT_FILE, achievementCollection);
}

void AchievementDataController::SaveData() {
    SaveSystem::SaveData(GameConst::ACHIEVEMENT_FILE, achievementCollection);
}

}  // namespace hexfall
