/*
 * Holds the saved achievement entries by id and converts them to and from JSON. State flows from a
 * record through UpdateData into its entry, and back when the record reads the entry that Find
 * returns. UpdateData never creates entries, so AddData must have run for an id before its state
 * can be kept.
 */
#include "game/rewards/AchievementData.h"

#include <algorithm>

#include "game/rewards/Achievement.h"

namespace hexfall {

void AchievementCollection::AddData(std::int32_t id) {
    // Calling this again for a known id leaves its saved progress untouched.
    if (!Find(id)) data.emplace_back(id);
}

const AchievementDTO* AchievementCollection::Find(std::int32_t id) const {
    for (const AchievementDTO& dto : data)
        if (dto.id == id) return &dto;
    return nullptr;
}

void AchievementCollection::UpdateData(const Achievement& record) {
    auto it =
        std::find_if(data.begin(), data.end(), [&](const AchievementDTO& d) { return d.id == record.id; });
    if (it == data.end()) return;
    it->isCompleted = record.isCompleted;
    it->progress = record.progress;
    it->currentMilestone = record.currentMilestone;
    it->currentRewardIndex = record.currentRewardIndex;
    // Only milestones present on both sides are copied; neither list changes its length.
    const size_t n = std::min(record.milestones.size(), it->milestoneDTOs.size());
    for (size_t i = 0; i < n; ++i) {
        it->milestoneDTOs[i].isClaimed = record.milestones[i].IsClaimed();
        it->milestoneDTOs[i].isUnlocked = record.milestones[i].IsUnlocked();
    }
}

void to_json(ordered_json& j, const AchievementMilestoneDTO& d) {
    j = ordered_json{{"isClaimed", d.isClaimed}, {"isUnlocked", d.isUnlocked}};
}

void from_json(const ordered_json& j, AchievementMilestoneDTO& d) {
    RequireObject(j, "AchievementMilestoneDTO");
    ReadField(j, "isClaimed", d.isClaimed);
    ReadField(j, "isUnlocked", d.isUnlocked);
}

void to_json(ordered_json& j, const AchievementDTO& d) {
    // An ordered_json object keeps insertion order, so the order here is the key order in the
    // file.
    j = ordered_json{{"id", d.id},
                     {"milestoneDTOs", d.milestoneDTOs},
                     {"progress", d.progress},
                     {"currentMilestone", d.currentMilestone},
                     {"currentRewardIndex", d.currentRewardIndex},
                     {"isCompleted", d.isCompleted}};
}

void from_json(const ordered_json& j, AchievementDTO& d) {
    RequireObject(j, "AchievementDTO");
    ReadField(j, "id", d.id);
    // A list longer than three is kept whole; the step below only pads shorter ones.
    ReadField(j, "milestoneDTOs", d.milestoneDTOs);
    // Every entry holds three milestone slots, whatever an older or damaged file says.
    if (d.milestoneDTOs.size() < 3) d.milestoneDTOs.resize(3);
    ReadField(j, "progress", d.progress);
    ReadField(j, "currentMilestone", d.currentMilestone);
    ReadField(j, "currentRewardIndex", d.currentRewardIndex);
    ReadField(j, "isCompleted", d.isCompleted);
}

void to_json(ordered_json& j, const AchievementCollection& c) {
    j = ordered_json{{"data", c.data}};
}

void from_json(const ordered_json& j, AchievementCollection& c) {
    RequireObject(j, "AchievementCollection");
    ReadField(j, "data", c.data);
}

}  // namespace hexfall
