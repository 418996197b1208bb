#pragma once
// StarController: the in-level star bar. The total against the level's maximum score fills the bar, and
// its three stars show at 22 %, 62 % and 99 %. At the win it stores the bar's fraction for the level.

#include "engine/ui/Slider.h"
#include "game/Common.h"
#include "game/board/SaveStarController.h"
#include "game/board/StarVFX.h"

namespace hexfall {

class StarController final : public Component {
public:
    // Fills the bar with score over the level's maximum score (at most 1; 0 for a maximum of 0 or
    // less) and shows the stars it reaches (listener of OnTotalScoreChanged).
    void MoveSlider(int score);
    // Stores the bar's fraction for the level being played and reports the full-star level count to
    // the achievements (listener of OnGameWin). Nothing without a record keeper.
    void SaveData();
    // Shows each star whose cut the bar has reached, each test on its own.
    void TryGetStar();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Scene values.
    StarVFXArray stars;
    Ref<Slider> starSlider;
    Ref<SaveStarController> saveStarController;

private:
    // The bar's value (0 without a bar).
    float SliderValue() const;
    float _fraction = 0.f;  // stands in for the bar's value when none is assigned
};

}  // namespace hexfall
