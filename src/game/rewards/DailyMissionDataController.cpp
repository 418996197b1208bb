/*
 * Keeps two copies of daily mission progress in step: the live missions, which count and pay, and
 * the records, which are saved. Enabling loads the file and copies records into missions; from
 * then on reports and claims change the mission first, then its record, then the file. A new day
 * runs the other way, clearing the records and copying them into the missions. Definitions must be
 * in place before enabling, either from SetDefinitions or from Awake, since the loop there runs
 * over the missions.
 */
#include "game/rewards/DailyMissionDataController.h"

#include <algorithm>

#include "game/frame/DailyMissionEvent.h"
#include "game/frame/GameConst.h"
#include "game/frame/SaveSystem.h"
#include "game/frame/UIEvent.h"

namespace hexfall {
namespace {

void CopyRecordInto(const DailyMissionDTO& dto, DailyMissionDataSO& so) {
    so.progress = dto.progressAmount;
    so.isClaimed = dto.isClaimed;
    so.isCompleted = dto.isCompleted;
}

}  // namespace

void DailyMissionDataController::SetDefinitions(DailyMissionDefinitions definitions) {
    dailyMissionDatas = std::move(definitions.dailyMissionDatas);
    dailyMissionReward = std::move(definitions.dailyMissionReward);
    // Keeps Awake from replacing these lists with the ones read from the definition files.
    definitionsSet_ = true;
}

void DailyMissionDataController::Awake() {
    Singleton::Awake();
    if (!definitionsSet_) {
        DailyMissionDefinitions defs = LoadDailyMissionDefinitions();
        dailyMissionDatas = std::move(defs.dailyMissionDatas);
        dailyMissionReward = std::move(defs.dailyMissionReward);
    }
}

void DailyMissionDataController::OnEnable() {
    // A duplicate manager stops here, before it loads, listens or sets live_.
    if (Instance() != this) return;
    live_ = true;
    LoadData();
    for (const auto& mission : dailyMissionDatas) {
        // Adding first guarantees that the lookup on the next line finds a record, so its result
        // can be dereferenced. A mission new to the file starts at 0 progress.
        dailyMissionDataCollection.AddDailyMissionData(mission->id);
        CopyRecordInto(*dailyMissionDataCollection.GetDailyMissionDTO(mission->id), *mission);
    }
    SaveData();
    AddListeners();
}

void DailyMissionDataController::OnDestroy() {
    // A manager that never went live has loaded nothing; without this return a duplicate would
    // write its empty record over the saved progress.
    if (!live_) return;
    RemoveListeners();
    SaveData();
}

void DailyMissionDataController::AddListeners() {
    // Listeners are removed only on destruction, not on disabling, so a second OnEnable would
    // otherwise register on top of the first.
    RemoveListeners();
    // The handler is a lambda that picks one of two overloads, so the name string serves as the
    // key by which RemoveListeners finds it again.
    DailyMissionEvent::OnUpdateMissionData().AddListener(
        this, "UpdateMissionData",
        [this](DailyMissionType type, int amount) { UpdateMissionData(type, amount); });
    DailyMissionEvent::OnClaimMissionReward().AddListener(this,
                                                          &DailyMissionDataController::ClaimMissionReward);
    DailyMissionEvent::OnClaimDailyMissionReward().AddListener(
        this, &DailyMissionDataController::ClaimDailyMissionReward);
    UIEvent::OnNewDay().AddListener(this, &DailyMissionDataController::OnNewDay);
}

void DailyMissionDataController::RemoveListeners() {
    DailyMissionEvent::OnUpdateMissionData().RemoveListener(this, "UpdateMissionData");
    DailyMissionEvent::OnClaimMissionReward().RemoveListener(this,
                                                             &DailyMissionDataController::ClaimMissionReward);
    DailyMissionEvent::OnClaimDailyMissionReward().RemoveListener(
        this, &DailyMissionDataController::ClaimDailyMissionReward);
    UIEvent::OnNewDay().RemoveListener(this, &DailyMissionDataController::OnNewDay);
}

bool DailyMissionDataController::AllMissionsCompleted() const {
    // all_of is true for an empty range, so without the first test the bonus could be claimed when
    // there are no missions.
    return !dailyMissionDatas.empty() && std::all_of(dailyMissionDatas.begin(), dailyMissionDatas.end(),
                                                     [](const auto& m) { return m->isCompleted; });
}

DailyMissionDataSO* DailyMissionDataController::GetDailyMissionDataSO(std::int32_t id) const {
    for (const auto& mission : dailyMissionDatas)
        if (mission->id == id) return mission.get();
    return nullptr;
}

void DailyMissionDataController::UpdateMissionData(DailyMissionType type, int amount) {
    // Ids first: the per-mission step looks each one up again, as a claim does.
    std::vector<std::int32_t> ids;
    for (const auto& mission : dailyMissionDatas)
        if (mission->type == type) ids.push_back(mission->id);
    // Each id is saved by itself: two missions of this kind mean two writes of the file.
    for (std::int32_t id : ids) UpdateMissionData(id, amount);
}

void DailyMissionDataController::UpdateMissionData(std::int32_t id, int amount) {
    DailyMissionDataSO* mission = GetDailyMissionDataSO(id);
    if (!mission) return;
    if (!mission->isCompleted) {
        // Progress is not capped at the goal: 8 of 10 plus 5 gives 13 and completes the mission.
        // Later reports then leave it at 13, though the record is still copied and saved.
        mission->progress += amount;
        if (mission->progress >= mission->goal) mission->isCompleted = true;
    }
    dailyMissionDataCollection.UpdateMissionData(*mission);
    SaveData();
}

void DailyMissionDataController::ClaimMissionReward(int id) {
    Debug::Log("Claim Mission Id " + std::to_string(id));
    DailyMissionDataSO* mission = GetDailyMissionDataSO(id);
    if (!mission) return;
    // The result can be ignored, because a refused claim leaves the mission as it was and the copy
    // below then changes nothing.
    mission->ClaimMissionReward();
    dailyMissionDataCollection.UpdateMissionData(*mission);
    Debug::Log(mission->isClaimed ? "True" : "False");
    SaveData();
}

void DailyMissionDataController::ClaimDailyMissionReward() {
    // The bonus pays once a day, and only for a day on which every mission was completed.
    if (dailyMissionDataCollection.isRewardClaimed) {
        Debug::LogError("Daily mission bonus is already claimed");
        return;
    }
    if (!AllMissionsCompleted()) {
        Debug::LogError("Daily mission bonus: not every mission is completed");
        return;
    }
    // Marked before paying, so a claim raised during the payout would already be refused by the
    // check above.
    dailyMissionDataCollection.ClaimDailyMissionReward();
    for (const auto& reward : dailyMissionReward)
        if (reward) reward->ClaimReward();
    SaveData();
}

void DailyMissionDataController::OnNewDay() {
    dailyMissionDataCollection.ResetMission();
    // A record whose id no longer belongs to a mission is reset and stays in the file, but has
    // nothing to copy into.
    for (const DailyMissionDTO& dto : dailyMissionDataCollection.dailyMissionDTOs)
        if (DailyMissionDataSO* mission = GetDailyMissionDataSO(dto.id)) CopyRecordInto(dto, *mission);
    SaveData();
}

void DailyMissionDataController::LoadData() {
    SaveSystem::LoadData(GameConst::DAILY_MISSION_FILE, dailyMissionDataCollection);
}

void DailyMissionDataController::SaveData() {
    SaveSystem::SaveData(GameConst::DAILY_MISSION_FILE, dailyMissionDataCollection);
}

}  // namespace hexfall
