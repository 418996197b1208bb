#pragma once
// LevelData: the definition of one level (assets/data/LevelData/<n>.json); LevelDataHolder: the level
// being played, kept across scenes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/TextAsset.h"
#include "game/frame/GameTypes.h"
#include "game/frame/SaveRecord.h"
#include "game/rewards/RewardSO.h"

namespace hexfall {

class LevelData final {
public:
    const std::string& PathToLevelFile() const { return _pathToLevelFile; }
    const TextAsset& LevelFile() const { return _levelFile; }
    const std::string& LevelId() const { return _levelId; }
    const std::string& LevelName() const { return _levelName; }
    void setLevelName(std::string name) { _levelName = std::move(name); }
    std::int64_t LevelMaxScore() const { return _levelMaxScore; }
    bool UnlockLevelOnStart() const { return _unlockLevelOnStart; }
    int CountAvailableBalls() const { return _countAvailableBalls; }
    const std::vector<BallColor>& BallColorsInLevel() const { return _ballColorsInLevel; }
    // The rewards claimed on the first win, in authored order.
    const std::vector<std::shared_ptr<const RewardSO>>& LevelReward() const { return levelRewards; }
    int BallDestroyScore() const { return _ballDestroyScore; }
    int BallDestroyScaleGroup() const { return _ballDestroyScaleGroup; }
    int BallDropScore() const { return _ballDropScore; }
    int BallDropScaleGroup() const { return _ballDropScaleGroup; }
    bool IsBossLevel() const { return isBossLevel; }
    int BossDifficulty() const { return bossDifficulty; }

    // Reads a definition (JSON text); the level text named by it is loaded too (left empty, with a
    // log line, when missing), and its reward ids are looked up in the reward data (an unknown id is
    // logged and skipped). Throws on malformed JSON or a field of the wrong type.
    static LevelData FromJson(const std::string& jsonText);
    // The definition of level n from assets/data/LevelData/<n>.json, or nullptr (logged).
    static std::shared_ptr<LevelData> LoadLevel(int number);

    std::string _pathToLevelFile;
    TextAsset _levelFile;
    std::string _levelId;
    std::string _levelName;
    std::int64_t _levelMaxScore = 0;
    bool _unlockLevelOnStart = false;
    int _countAvailableBalls = 0;
    std::vector<BallColor> _ballColorsInLevel;
    std::vector<std::shared_ptr<const RewardSO>> levelRewards;
    int _ballDestroyScore = 0;
    int _ballDestroyScaleGroup = 0;
    int _ballDropScore = 0;
    int _ballDropScaleGroup = 0;
    bool isBossLevel = false;
    int bossDifficulty = 0;
};

class LevelDataHolder final {
public:
    LevelDataHolder() = delete;
    // The level being played, or nullptr before the level map (or --level) sets one.
    static hexfall::LevelData* LevelData() { return levelData_.get(); }
    // The same definition, shared (for holders that keep it across frames).
    static const std::shared_ptr<hexfall::LevelData>& Shared() { return levelData_; }
    static void SetLevelData(std::shared_ptr<hexfall::LevelData> data);

private:
    static std::shared_ptr<hexfall::LevelData> levelData_;
};

}  // namespace hexfall
