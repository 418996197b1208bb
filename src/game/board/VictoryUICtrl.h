#pragma once
// VictoryUICtrl: the victory panel. Each time it is shown it counts the score up from 0 in 0.4 s, flies
// in the stars the count reaches and then stores the star fraction; its return button advances the
// stored current level when the won level was the current one and goes back to the menu.

#include <array>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common.h"
#include "game/board/SaveStarController.h"
#include "game/board/UIStarVFX.h"

namespace hexfall {

// When the won level's name, read as a whole number, equals the stored "CurrentLevel" (default 1),
// stores that number + 1. Returns the won level's number, or 0 when the name is not a number (logged).
int AdvanceCurrentLevelAfterWin(const std::string& levelName);

class VictoryUICtrl final : public Component {
public:
    // Seconds of the count-up, scaled time.
    static constexpr float kCountUpTime = 0.4f;
    // Seconds of the cover's fade when the panel first starts.
    static constexpr float kCoverFadeTime = 0.4f;

    void OnEnable() override;
    void Start() override;

    // Button action: advance the current level when due, then the transition to the menu.
    void ReturnHome();
    // Flies in each star whose cut (0.22, 0.62, 0.99 of the level's maximum score) value reaches.
    void TryGetStar(int value);
    // Stores score over the level's maximum score (0 to 1) in the star file and reports the full-star
    // count to the achievements.
    void SaveData(int score);

    // The value the count-up shows now.
    int ShownScore() const { return static_cast<int>(shown); }
    bool IsCounting() const { return counting; }

    // Scene values.
    Ref<Text> score;
    Ref<Text> label;
    Ref<Image> img;
    Ref<GameObject> imgGO;
    std::array<Ref<UIStarVFX>, 3> starVFXs;
    Ref<SaveStarController> saveStarController;
    Ref<Text> LEVEL;
    std::string crLevel;

private:
    Routine CountTo(int current, int moveTo);

    bool counting = false;
    // Kept between whole points so that a rate below one point per frame still moves and ends.
    float shown = 0;
};

}  // namespace hexfall
