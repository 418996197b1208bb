/*
 * Turns achievement JSON into shared definitions. LoadAchievementSOs walks a folder,
 * ReadAchievementSO builds one definition and ReadMilestone one of its steps, with rewards looked
 * up by id in the shared catalogue. An entry with an unsupported number of milestones comes back
 * as null, and the list leaves out both these and repeated ids.
 */
#include "game/rewards/AchievementSO.h"

#include <set>

#include "game/Common.h"
#include "game/rewards/DefinitionFiles.h"

namespace hexfall {
namespace {

using json = nlohmann::json;

const char* const kAchievementTypes[] = {"PassLevel",      "DestroyBall",          "DropBall",     "Combo",
                                         "ConsecutiveHit", "CompleteDailyMission", "FullStarLevel"};

AchievementMilestone ReadMilestone(const json& j, const std::string& where) {
    AchievementMilestone m;
    m.goal = j.value("goal", 0);
    m.isUnlocked = j.value("isUnlocked", false);
    m.isClaimed = j.value("isClaimed", false);
    const std::string rewardId = j.value("reward", std::string());
    // Naming no reward is valid and stays silent; a name the catalogue lacks is warned about. In
    // both cases reward stays null, and the accessors below answer null and 0.
    if (!rewardId.empty()) {
        m.reward = RewardCatalogue::Shared().Find(rewardId);
        if (!m.reward) Debug::LogWarning(where + ": unknown reward " + rewardId);
    }
    return m;
}

}  // namespace

std::shared_ptr<const engine::Sprite> AchievementMilestone::RewardSprite() const {
    return reward ? reward->RewardSprite() : nullptr;
}

std::int32_t AchievementMilestone::RewardAmount() const {
    return reward ? reward->RewardAmount() : 0;
}

// Tests neither isUnlocked nor isClaimed, so a second call claims the reward again; the caller has
// to check first.
void AchievementMilestone::ClaimReward() {
    isClaimed = true;
    if (reward) reward->ClaimReward();
}

std::shared_ptr<const AchievementSO> ReadAchievementSO(const json& j, const std::string& where) {
    auto so = std::make_shared<AchievementSO>();
    // The id has no default: at() throws when the key is missing, while the value() reads below
    // fall back.
    so->id = j.at("id").get<std::int32_t>();
    const std::string at = where + " achievement " + std::to_string(so->id);
    so->description = j.value("description", std::string());
    so->VIDescription = j.value("VIDescription", std::string());
    ReadEnumField(j, "type", kAchievementTypes, so->type);
    // A missing key becomes an empty array and is refused just like an empty list.
    const json milestones = j.value("milestones", json::array());
    // The saved entry keeps exactly three milestone slots; a longer list could not be saved.
    if (milestones.empty() || milestones.size() > static_cast<size_t>(AchievementSO::kMaxMilestones)) {
        Debug::LogError(at + " has " + std::to_string(milestones.size()) +
                        " milestones (one to three are supported); it is left out");
        return nullptr;
    }
    for (const json& m : milestones) so->milestones.push_back(ReadMilestone(m, at));
    so->progress = j.value("progress", 0);
    so->currentMilestone = j.value("currentMilestone", 0);
    so->currentRewardIndex = j.value("currentRewardIndex", 0);
    so->isCompleted = j.value("isCompleted", false);
    const std::string sprite = j.value("achivementSprite", std::string());
    if (!sprite.empty()) so->achivementSprite = Sprite::Load(sprite);
    return so;
}

std::vector<std::shared_ptr<const AchievementSO>> LoadAchievementSOs(const std::string& folder) {
    std::vector<std::shared_ptr<const AchievementSO>> list;
    std::set<std::int32_t> ids;
    ForEachDefinition(folder, "achievementSos", [&](const json& entry, const std::string& where) {
        auto so = ReadAchievementSO(entry, where);
        if (!so) return;
        // An id is taken only by an entry that could be used. If id 7 is refused for having four
        // milestones, a later valid entry with id 7 is still accepted, and further ones are left
        // out.
        if (!ids.insert(so->id).second) {
            Debug::LogWarning(where + ": achievement id " + std::to_string(so->id) + " repeated; left out");
            return;
        }
        list.push_back(std::move(so));
    });
    return list;
}

}  // namespace hexfall
