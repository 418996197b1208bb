#pragma once
// AchievementDataController: the manager of the achievements. It keeps one run-time record per
// definition (in definition order), merges the saved state of "achievement.dat" into them at start-up,
// hears the board's progress events and the rows' claims, and writes the file after every change.
// Kept across scenes; made in the loading scene (or by the first lookup).

#include <cstdint>
#include <memory>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/rewards/Achievement.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/AchievementSO.h"

namespace hexfall {

class AchievementDataController final : public Singleton<AchievementDataController> {
public:
    static constexpr const char* kTypeName = "AchievementDataController";

    // Replaces the authored definitions; call before the manager is enabled (tests, editors).
    void SetAchievementSos(std::vector<std::shared_ptr<const AchievementSO>> definitions);
    const std::vector<std::shared_ptr<const AchievementSO>>& AchievementSos() const { return achievementSos; }
    // The run-time records, in definition order.
    const std::vector<Achievement>& AchievementData() const { return achievementDatas; }
    const AchievementCollection& Collection() const { return achievementCollection; }

    // Adds to every record of that kind (listener of OnUpdateAchievement), writing once per record.
    void UpdateData(AchievementType type, int amount);
    // Adds to the record with that id and writes the file; an unknown id is ignored.
    void UpdateData(std::int32_t id, int amount);
    // Sets every record of that kind (listener of OnChangeAchievementData), writing once per record.
    void ChangeData(AchievementType type, int value);
    void ChangeData(std::int32_t id, int value);
    // Claims the next reward of that record (listener of OnClaimAchievementReward) and writes the file.
    void ClaimReward(int id);
    // Copies the record into its saved entry and writes the file.
    void UpdateSaveData(std::int32_t id);
    // The first record with that id, or nullptr.
    Achievement* GetAchievement(std::int32_t id);

    // Reads "achievement.dat" (an empty collection, written at once, when missing or unreadable).
    void LoadData();
    // Writes "achievement.dat".
    void SaveData();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Records from the definitions, merged with the saved file, then written back.
    void InitController();
    void AddListeners();
    void RemoveListeners();

    AchievementCollection achievementCollection;
    std::vector<std::shared_ptr<const AchievementSO>> achievementSos;
    std::vector<Achievement> achievementDatas;
    bool definitionsSet_ = false;
    bool live_ = false;  // the registered manager (a duplicate never counts)
};

}  // namespace hexfall
