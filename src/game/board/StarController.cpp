/*
 * Turns score changes into a bar fraction and awards the stars that fraction reaches. Each score
 * event updates the bar first and then tests the stars against it. At the win the same fraction is
 * saved for the level, and the full-star count goes to the achievements.
 */
#include "game/board/StarController.h"

#include "game/board/LevelData.h"
#include "game/board/ScoreController.h"
#include "game/frame/AchievementEvent.h"
#include "game/frame/GameplayEvent.h"

namespace hexfall {

void StarController::Awake() {
    GameplayEvent::OnTotalScoreChanged().AddListener(this, &StarController::MoveSlider);
    GameplayEvent::OnGameWin().AddListener(this, &StarController::SaveData);
}

void StarController::OnDisable() {
    GameplayEvent::OnTotalScoreChanged().RemoveListener(this, &StarController::MoveSlider);
}

void StarController::OnDestroy() {
    // Removed here and not in OnDisable, so a win still gets saved while the component is
    // disabled.
    GameplayEvent::OnGameWin().RemoveListener(this, &StarController::SaveData);
}

float StarController::SliderValue() const {
    return starSlider ? starSlider->value() : _fraction;
}

void StarController::MoveSlider(int score) {
    _fraction = ScoreController::Instance()->StarFraction(score);
    if (starSlider) starSlider->setValue(_fraction);
    TryGetStar();
}

void StarController::TryGetStar() {
    const float value = SliderValue();
    // Runs on every score change; GetStar ignores a star already shown. A value of 0.7 reaches the
    // first two.
    if (value >= SaveStarController::kFirstStar && stars[0]) stars[0]->GetStar();
    if (value >= SaveStarController::kSecondStar && stars[1]) stars[1]->GetStar();
    if (value >= SaveStarController::kThirdStar && stars[2]) stars[2]->GetStar();
}

void StarController::SaveData() {
    if (!saveStarController) return;
    const LevelData* level = LevelDataHolder::LevelData();
    if (!level) {
        Debug::LogWarning("StarController: no level being played, stars not saved");
        return;
    }
    saveStarController->SaveStarData(level->LevelId(), SliderValue());
    // The count is read after the save above.
    AchievementEvent::OnChangeAchievementData().Invoke(AchievementType::FullStarLevel,
                                                       saveStarController->FullStarLevelCount());
}

}  // namespace hexfall
