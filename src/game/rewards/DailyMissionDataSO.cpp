/*
 * Reads mission definitions from JSON into mission objects and pays out a mission's rewards. The
 * loader visits the documents of a folder, builds each mission with its rewards looked up in the
 * shared catalogue, and gathers the bonus rewards beside them. Bad mission entries are logged and
 * left out one at a time, so the rest still load. Progress and claim flags are not read here; the
 * mission manager fills them in from its saved records.
 */
#include "game/rewards/DailyMissionDataSO.h"

#include <set>

#include "game/Common.h"
#include "game/rewards/DefinitionFiles.h"

namespace hexfall {
namespace {

using json = nlohmann::json;

const char* const kMissionTypes[] = {"PassLevel",   "ShootBall", "DropBall",
                                     "DestroyBall", "Combo",     "ConsecutiveHit"};

std::vector<std::shared_ptr<const RewardSO>> ReadRewards(const json& ids, const std::string& where) {
    std::vector<std::shared_ptr<const RewardSO>> rewards;
    // Anything but an array counts as no rewards.
    if (!ids.is_array()) return rewards;
    for (const json& id : ids) {
        // Throws when the entry is not a string; for a mission's rewards, the loader's catch then
        // drops that whole mission. An unknown name costs only that one reward.
        const std::string text = id.get<std::string>();
        if (auto reward = RewardCatalogue::Shared().Find(text)) {
            rewards.push_back(std::move(reward));
        } else {
            Debug::LogWarning(where + ": unknown reward " + text);
        }
    }
    return rewards;
}

}  // namespace

bool DailyMissionDataSO::ClaimMissionReward() {
    if (!isCompleted) {
        Debug::LogError("<color = red>Reward is not Completed</color>");
        return false;
    }
    // Each mission pays once a day; a repeated claim event must not pay again.
    if (isClaimed) {
        Debug::LogError("Mission " + std::to_string(id) + " reward is already claimed");
        return false;
    }
    // Set before the rewards are paid, so a claim of this mission raised during the payout is
    // refused by the check above.
    isClaimed = true;
    for (const auto& reward : rewards)
        if (reward) reward->ClaimReward();
    return true;
}

std::shared_ptr<DailyMissionDataSO> ReadDailyMissionDataSO(const json& j, const std::string& where) {
    auto so = std::make_shared<DailyMissionDataSO>();
    // A missing id throws, while the descriptions and goal have defaults. With the default goal of
    // 0, the first report of zero or more completes the mission.
    so->id = j.at("id").get<std::int32_t>();
    const std::string at = where + " mission " + std::to_string(so->id);
    so->description = j.value("description", std::string());
    so->vietnameseDescription = j.value("vietnameseDescription", std::string());
    so->goal = j.value("goal", 0);
    ReadEnumField(j, "type", kMissionTypes, so->type);
    so->rewards = ReadRewards(j.value("rewards", json::array()), at);
    if (so->rewards.empty()) Debug::LogWarning(at + " has no reward");
    return so;
}

DailyMissionDefinitions LoadDailyMissionDefinitions(const std::string& folder) {
    DailyMissionDefinitions defs;
    // Shared by all documents of the folder, so an id repeated in another document is caught too.
    std::set<std::int32_t> ids;
    ForEachDefinition(folder, "", [&](const json& doc, const std::string& where) {
        if (auto it = doc.find("dailyMissionDatas"); it != doc.end() && it->is_array()) {
            for (const json& entry : *it) {
                // The try sits inside the loop so that one unreadable entry does not end the
                // reading of the others.
                try {
                    auto so = ReadDailyMissionDataSO(entry, where);
                    // The first mission with an id wins. Missions are looked up by id, so with two
                    // of the same kind and id a report would be added twice to the first and never
                    // to the second.
                    if (!ids.insert(so->id).second) {
                        Debug::LogWarning(where + ": mission id " + std::to_string(so->id) +
                                          " repeated; left out");
                        continue;
                    }
                    defs.dailyMissionDatas.push_back(std::move(so));
                } catch (const std::exception& e) {
                    Debug::LogError(where + ": a mission is unreadable and skipped: " + e.what());
                }
            }
        }
        if (auto it = doc.find("dailyMissionReward"); it != doc.end()) {
            auto bonus = ReadRewards(*it, where + " bonus");
            // Bonus rewards from several documents add up; a later list does not replace an
            // earlier one.
            defs.dailyMissionReward.insert(defs.dailyMissionReward.end(), bonus.begin(), bonus.end());
        }
    });
    return defs;
}

}  // namespace hexfall
