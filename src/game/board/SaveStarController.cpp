/*
 * Keeps each level's best star fraction and reward claim in one file. A change loads the
 * collection, finds or adds the record, alters it and writes the whole collection back. The reload
 * replaces what starDataCollection held, so edits made in memory and not saved are lost at the
 * next load.
 */
#include "game/board/SaveStarController.h"

#include <algorithm>
#include <cmath>

#include "game/frame/GameConst.h"
#include "game/frame/SaveSystem.h"

namespace hexfall {

void SaveStarController::LoadData() {
    SaveSystem::LoadData(GameConst::STAR_FILE, starDataCollection);
}

bool SaveStarController::SaveData() {
    return SaveSystem::SaveData(GameConst::STAR_FILE, starDataCollection);
}

// The pointer leads into starDataList, so it must be used before the list is loaded again or
// grows.
StarData* SaveStarController::Find(const std::string& levelId) {
    auto& list = starDataCollection.starDataList;
    auto it = std::find_if(list.begin(), list.end(), [&](const StarData& d) { return d.levelId == levelId; });
    return it == list.end() ? nullptr : &*it;
}

void SaveStarController::SaveStarData(const std::string& levelId, float starSliderValue) {
    // A NaN would be written as null and make the whole file unreadable on the next load.
    if (!std::isfinite(starSliderValue)) {
        Debug::LogWarning("SaveStarController: star value of " + levelId + " is not a number, stored as 0");
        starSliderValue = 0.f;
    }
    LoadData();
    if (StarData* data = Find(levelId)) {
        // A weaker replay cannot lower the record: stored 0.8 and new 0.5 stay 0.8.
        data->starSlider = std::max(data->starSlider, starSliderValue);
    } else {
        starDataCollection.starDataList.emplace_back(levelId, starSliderValue);
    }
    SaveData();
}

std::optional<StarData> SaveStarController::LoadStarDataForLevel(const std::string& levelId) {
    LoadData();
    if (const StarData* data = Find(levelId)) return *data;
    return std::nullopt;
}

void SaveStarController::LoadStarDataForLevel(const std::string& levelId, const StarVFXArray& stars) {
    LoadData();
    const StarData* data = Find(levelId);
    if (!data) return;
    const float cuts[] = {kFirstStar, kSecondStar, kThirdStar};
    for (size_t i = 0; i < stars.size(); ++i) {
        // A stored 0.7 passes 0.22 and 0.62 but not 0.99, so two stars show. cuts has three
        // entries, so stars must not have more slots.
        if (data->starSlider >= cuts[i] && stars[i]) stars[i]->GetStarNoVFX();
    }
}

void SaveStarController::ClaimReward(const std::string& levelId) {
    LoadData();
    StarData* data = Find(levelId);
    if (!data) {
        // Claimed before the level's first star save: keep the claim so the rewards go out only once.
        Debug::LogWarning("SaveStarController: no star record for " + levelId + ", adding one");
        // Fraction 0 earns no star, and a later SaveStarData finds this record and raises it.
        data = &starDataCollection.starDataList.emplace_back(levelId, 0.f);
    }
    data->ClaimReward();
    SaveData();
}

int SaveStarController::FullStarLevelCount() const {
    const auto& list = starDataCollection.starDataList;
    return static_cast<int>(std::count_if(list.begin(), list.end(),
                                          [](const StarData& d) { return d.starSlider >= kThirdStar; }));
}

}  // namespace hexfall
