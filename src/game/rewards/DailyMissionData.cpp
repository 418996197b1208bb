/*
 * Holds the saved counterpart of each daily mission, matched by id, and converts it to and from
 * JSON. The mission manager adds missing records at start-up, copies a mission into its record
 * after a change, and resets all records on a new day.
 */
#include "game/rewards/DailyMissionData.h"

#include "game/rewards/DailyMissionDataSO.h"

namespace hexfall {

// The pointer leads into the vector, so it must not be kept across AddDailyMissionData, which can
// move the records.
DailyMissionDTO* DailyMissionDataCollection::GetDailyMissionDTO(std::int32_t id) {
    for (DailyMissionDTO& dto : dailyMissionDTOs)
        if (dto.id == id) return &dto;
    return nullptr;
}

void DailyMissionDataCollection::AddDailyMissionData(std::int32_t id) {
    // An existing record is left alone, so progress loaded from the file survives start-up.
    if (!GetDailyMissionDTO(id)) dailyMissionDTOs.emplace_back(id);
}

// Copies from mission to record; the manager's CopyRecordInto goes the other way.
void DailyMissionDataCollection::UpdateMissionData(const DailyMissionDataSO& dmd) {
    DailyMissionDTO* dto = GetDailyMissionDTO(dmd.id);
    if (!dto) return;
    dto->progressAmount = dmd.progress;
    dto->isClaimed = dmd.isClaimed;
    dto->isCompleted = dmd.isCompleted;
}

void DailyMissionDataCollection::ResetMission() {
    isRewardClaimed = false;
    // Records are cleared in place and not removed, because OnNewDay walks them afterwards to copy
    // the zeros into the missions.
    for (DailyMissionDTO& dto : dailyMissionDTOs) {
        dto.progressAmount = 0;
        dto.isClaimed = false;
        dto.isCompleted = false;
    }
}

void to_json(ordered_json& j, const DailyMissionDTO& d) {
    j = ordered_json{{"id", d.id},
                     {"progressAmount", d.progressAmount},
                     {"isClaimed", d.isClaimed},
                     {"isCompleted", d.isCompleted}};
}

void from_json(const ordered_json& j, DailyMissionDTO& d) {
    RequireObject(j, "DailyMissionDTO");
    ReadField(j, "id", d.id);
    ReadField(j, "progressAmount", d.progressAmount);
    ReadField(j, "isClaimed", d.isClaimed);
    ReadField(j, "isCompleted", d.isCompleted);
}

void to_json(ordered_json& j, const DailyMissionDataCollection& c) {
    j = ordered_json{{"dailyMissionDTOs", c.dailyMissionDTOs}, {"isRewardClaimed", c.isRewardClaimed}};
}

void from_json(const ordered_json& j, DailyMissionDataCollection& c) {
    RequireObject(j, "DailyMissionDataCollection");
    ReadField(j, "dailyMissionDTOs", c.dailyMissionDTOs);
    ReadField(j, "isRewardClaimed", c.isRewardClaimed);
}

}  // namespace hexfall
