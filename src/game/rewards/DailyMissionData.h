#pragma once
// The saved state of the daily missions, root record of "dailyMisison.dat":
//   {"dailyMissionDTOs":[{"id","progressAmount","isClaimed","isCompleted"}, ...],"isRewardClaimed":false}

#include <cstdint>
#include <vector>

#include "game/frame/SaveRecord.h"

namespace hexfall {

class DailyMissionDataSO;

class DailyMissionDTO final {
public:
    DailyMissionDTO() = default;
    // A new record: no progress, neither claimed nor completed.
    explicit DailyMissionDTO(std::int32_t newId) : id(newId) {}

    std::int32_t Id() const { return id; }
    std::int32_t ProgressAmount() const { return progressAmount; }
    bool IsClaimed() const { return isClaimed; }
    bool IsCompleted() const { return isCompleted; }

    std::int32_t id = 0;
    std::int32_t progressAmount = 0;
    bool isClaimed = false;
    bool isCompleted = false;
};

class DailyMissionDataCollection final {
public:
    const std::vector<DailyMissionDTO>& DailyMissionDTOs() const { return dailyMissionDTOs; }
    bool IsRewardClaimed() const { return isRewardClaimed; }

    // The first record with that id, or nullptr.
    DailyMissionDTO* GetDailyMissionDTO(std::int32_t id);
    // Appends a new record for the id unless one exists.
    void AddDailyMissionData(std::int32_t id);
    // The record with the mission's id copies its progress and flags; nothing when there is none.
    void UpdateMissionData(const DailyMissionDataSO& dmd);
    // A new day: every record back to 0 progress, unclaimed, uncompleted; the bonus unclaimed.
    void ResetMission();
    // Marks the all-missions bonus claimed.
    void ClaimDailyMissionReward() { isRewardClaimed = true; }

    std::vector<DailyMissionDTO> dailyMissionDTOs;
    bool isRewardClaimed = false;
};

void to_json(ordered_json& j, const DailyMissionDTO& d);
void from_json(const ordered_json& j, DailyMissionDTO& d);
void to_json(ordered_json& j, const DailyMissionDataCollection& c);
void from_json(const ordered_json& j, DailyMissionDataCollection& c);

}  // namespace hexfall
