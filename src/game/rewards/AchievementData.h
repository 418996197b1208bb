#pragma once
// The saved state of the achievements, root record of "achievement.dat":
//   {"data":[{"id","milestoneDTOs":[{"isClaimed","isUnlocked"} x3],"progress","currentMilestone",
//             "currentRewardIndex","isCompleted"}, ...]}, keys in that order.
// Milestone entry i belongs to milestone i of the definition with that id.

#include <cstdint>
#include <vector>

#include "game/frame/SaveRecord.h"

namespace hexfall {

class Achievement;

struct AchievementMilestoneDTO {
    bool isClaimed = false;
    bool isUnlocked = false;
};

struct AchievementDTO {
    AchievementDTO() : milestoneDTOs(3) {}
    // A new entry for an id: three clear milestones, all numbers 0.
    explicit AchievementDTO(std::int32_t newId) : id(newId), milestoneDTOs(3) {}

    std::int32_t id = 0;
    std::vector<AchievementMilestoneDTO> milestoneDTOs;  // three entries (a shorter saved list is padded)
    std::int32_t progress = 0;
    std::int32_t currentMilestone = 0;
    std::int32_t currentRewardIndex = 0;
    bool isCompleted = false;
};

class AchievementCollection final {
public:
    // Appends a new entry for the id unless one exists.
    void AddData(std::int32_t id);
    // The entry with the record's id copies its state; nothing when there is none.
    void UpdateData(const Achievement& record);
    // The first entry with that id, or nullptr.
    const AchievementDTO* Find(std::int32_t id) const;

    std::vector<AchievementDTO> data;
};

void to_json(ordered_json& j, const AchievementMilestoneDTO& d);
void from_json(const ordered_json& j, AchievementMilestoneDTO& d);
void to_json(ordered_json& j, const AchievementDTO& d);
void from_json(const ordered_json& j, AchievementDTO& d);
void to_json(ordered_json& j, const AchievementCollection& c);
void from_json(const ordered_json& j, AchievementCollection& c);

}  // namespace hexfall
