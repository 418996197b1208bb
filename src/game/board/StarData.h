#pragma once
// The star file "star.dat": one StarData per won level, in order of first win, saved as
// {"starDataList":[{"levelId":..,"starSlider":..,"isRewardCollected":..},...]}.

#include <string>
#include <utility>
#include <vector>

#include "game/frame/SaveRecord.h"

namespace hexfall {

class StarData final {
public:
    StarData() = default;
    // A level's first record: not collected yet.
    StarData(std::string levelId, float starSliderValue)
        : levelId(std::move(levelId)), starSlider(starSliderValue) {}

    const std::string& LevelId() const { return levelId; }
    // The best star-bar fraction stored for the level, 0 to 1.
    float StarSlider() const { return starSlider; }
    bool IsRewardCollected() const { return isRewardCollected; }
    // Marks the level's one-time rewards as claimed.
    void ClaimReward() { isRewardCollected = true; }

    std::string levelId;
    float starSlider = 0.f;
    bool isRewardCollected = false;
};

class StarDataCollection final {
public:
    std::vector<StarData>& StarDataList() { return starDataList; }
    const std::vector<StarData>& StarDataList() const { return starDataList; }

    std::vector<StarData> starDataList;
};

inline void to_json(ordered_json& j, const StarData& d) {
    j = ordered_json{
        {"levelId", d.levelId}, {"starSlider", d.starSlider}, {"isRewardCollected", d.isRewardCollected}};
}

inline void from_json(const ordered_json& j, StarData& d) {
    RequireObject(j, "StarData");
    ReadField(j, "levelId", d.levelId);
    ReadField(j, "starSlider", d.starSlider);
    ReadField(j, "isRewardCollected", d.isRewardCollected);
}

inline void to_json(ordered_json& j, const StarDataCollection& d) {
    j = ordered_json{{"starDataList", d.starDataList}};
}

inline void from_json(const ordered_json& j, StarDataCollection& d) {
    RequireObject(j, "StarDataCollection");
    ReadField(j, "starDataList", d.starDataList);
}

}  // namespace hexfall
