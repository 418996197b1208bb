#pragma once
// SaveStarController: keeper of the star file "star.dat". Every query or change reads the file again
// first, so several keepers (the star bar, the victory screen, each level button) stay in step. It may
// sit on a scene object or be made as a plain object.

#include <array>
#include <optional>
#include <string>

#include "game/Common.h"
#include "game/board/StarData.h"
#include "game/board/StarVFX.h"

namespace hexfall {

class SaveStarController final : public Component {
public:
    // Star cuts of a stored fraction (32-bit floats, compared as such).
    static constexpr float kFirstStar = 0.22f;
    static constexpr float kSecondStar = 0.62f;
    static constexpr float kThirdStar = 0.99f;

    // Reads "star.dat" into starDataCollection (a fresh empty file, written at once, when it is missing
    // or unreadable).
    void LoadData();
    // Writes starDataCollection to "star.dat"; false when it could not be written (logged).
    bool SaveData();
    // Stores the level's fraction: a new record on the first win, else the larger of the stored and the
    // new value. A value that is not a number is logged and stored as 0.
    void SaveStarData(const std::string& levelId, float starSliderValue);
    // The level's record (first exact id match), or none.
    std::optional<StarData> LoadStarDataForLevel(const std::string& levelId);
    // Shows, without animation, the stars the level's stored fraction has earned (nothing without a
    // record; empty slots are skipped).
    void LoadStarDataForLevel(const std::string& levelId, const StarVFXArray& stars);
    // Marks the level's rewards collected and writes the file (a level without a record is logged).
    void ClaimReward(const std::string& levelId);
    // Records of the last loaded collection with a full bar (no reload).
    int FullStarLevelCount() const;

    // The last loaded collection.
    StarDataCollection starDataCollection;

private:
    StarData* Find(const std::string& levelId);
};

}  // namespace hexfall
