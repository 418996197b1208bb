/*
 * Runs the victory panel: it counts the score up, plays each star as the count passes its cut, and
 * saves the result when the count is done. Enabling the panel starts CountTo, which calls
 * TryGetStar on each frame and SaveData at the end. ReturnHome is the way out; it moves the
 * player's progress on and opens the menu. Saving and leaving both need LevelDataHolder to still
 * hold the level just played.
 */
#include "game/board/VictoryUICtrl.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ui/UiTweens.h"
#include "game/board/LevelData.h"
#include "game/board/ScoreController.h"
#include "game/frame/AchievementEvent.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameScenes.h"
#include "game/frame/PlayerPrefsConst.h"
#include "game/frame/SceneController.h"

namespace hexfall {

// Returns the level's number, or 0 when the name is not wholly a number. Progress moves only if
// the level won is the current one: with 7 stored, winning "7" stores 8, while replaying "3"
// changes nothing.
int AdvanceCurrentLevelAfterWin(const std::string& levelName) {
    int number = 0;
    const char* end = levelName.data() + levelName.size();
    const auto [ptr, ec] = std::from_chars(levelName.data(), end, number);
    if (ec != std::errc() || ptr != end || levelName.empty()) {
        Debug::LogWarning("Level name '" + levelName + "' is not a level number: current level unchanged");
        return 0;
    }
    const int current = PlayerPrefs::GetInt(PlayerPrefsConst::CURRENT_LEVEL, 1);
    if (number == current) PlayerPrefs::SetInt(PlayerPrefsConst::CURRENT_LEVEL, current + 1);
    return number;
}

void VictoryUICtrl::OnEnable() {
    if (score) score->setText("0");
    const LevelData* level = LevelDataHolder::LevelData();
    if (label && level) label->setText(level->LevelName());
    const ScoreController* keeper = ScoreController::Instance();
    // Without a score controller the total is 0, so CountTo skips its loop and goes straight to
    // saving.
    const int total = keeper ? keeper->TotalScore() + keeper->TargetScore : 0;
    counting = true;
    StartCoroutine(CountTo(0, total));
}

void VictoryUICtrl::Start() {
    Image* cover = img.get();
    if (!cover) return;
    // The callback holds its own reference instead of this component, and checks it, since the
    // object may be gone when the fade ends.
    Ref<GameObject> coverObject = imgGO;
    TweenFade(*cover, 0.f, kCoverFadeTime).OnComplete([coverObject] {
        if (GameObject* o = coverObject.get()) o->SetActive(false);
    });
}

Routine VictoryUICtrl::CountTo(int current, int moveTo) {
    const int target = current + moveTo;
    // The speed follows from the distance, so any score takes about the same time: 3000 points
    // over 2 seconds would run at 1500 per second.
    const float rate = static_cast<float>(std::abs(moveTo)) / kCountUpTime;
    shown = static_cast<float>(current);
    while (shown != static_cast<float>(target)) {
        co_await NextFrame{};
        const float left = static_cast<float>(target) - shown;
        const float step = rate * Time::deltaTime;
        // The last step assigns the target itself instead of adding to it, so the count cannot
        // overshoot and the exact comparison in the loop condition is met.
        shown = std::abs(left) <= step ? static_cast<float>(target) : shown + std::copysign(step, left);
        const int value = static_cast<int>(shown);
        TryGetStar(value);
        if (score) score->setText(std::to_string(value));
    }
    counting = false;
    SaveData(target);
}

void VictoryUICtrl::TryGetStar(int value) {
    const ScoreController* keeper = ScoreController::Instance();
    const float m = keeper ? static_cast<float>(keeper->MaxScore()) : 0.f;
    const float v = static_cast<float>(value);
    // The cuts are fractions of the maximum score: a cut of 0.5 with a maximum of 2000 is reached
    // at 1000. Stars already passed are called again on later frames, which is harmless because
    // PlayVFX acts only once.
    const float cuts[3] = {SaveStarController::kFirstStar, SaveStarController::kSecondStar,
                           SaveStarController::kThirdStar};
    for (size_t i = 0; i < starVFXs.size(); ++i)
        if (v >= cuts[i] * m && starVFXs[i]) starVFXs[i]->PlayVFX();
}

void VictoryUICtrl::SaveData(int value) {
    SaveStarController* keeper = saveStarController.get();
    if (!keeper) {
        Debug::LogWarning("SaveStarController is not assigned!");
        return;
    }
    const LevelData* level = LevelDataHolder::LevelData();
    if (!level) {
        Debug::LogWarning("VictoryUICtrl: no level being played, stars not saved");
        return;
    }
    const ScoreController* scores = ScoreController::Instance();
    // StarFraction clamps to 0..1 and gives 0 for a level without a positive maximum.
    const float fraction = scores ? std::max(0.f, scores->StarFraction(value)) : 0.f;
    keeper->SaveStarData(level->LevelId(), fraction);
    // Raised after the save, so the count of full-star levels can include this one.
    AchievementEvent::OnChangeAchievementData().Invoke(AchievementType::FullStarLevel,
                                                       keeper->FullStarLevelCount());
    Debug::Log("Saved star data for LevelId: " + level->LevelId() + ", Score: " + std::to_string(value) +
               ", StarSlider: " + std::to_string(fraction));
}

void VictoryUICtrl::ReturnHome() {
    const LevelData* level = LevelDataHolder::LevelData();
    crLevel = level ? level->LevelName() : std::string();
    // Calling this twice does not skip a level: after the first call the stored number no longer
    // matches the name.
    if (level) AdvanceCurrentLevelAfterWin(crLevel);
    // Start switches the cover off once its fade ends, so it has to be active again before the
    // transition uses its image.
    if (GameObject* cover = imgGO.get()) cover->SetActive(true);
    // Raised before the controller is checked, so listeners hear of the exit even if the menu
    // cannot be opened.
    BossEvent::OnExitLevel().Invoke();
    SceneController* controller = SceneController::Instance.get();
    if (!controller) {
        Debug::LogError("VictoryUICtrl: no SceneController in the scene, cannot open the menu");
        return;
    }
    StartCoroutine(controller->ChangeSceneTransition(GameScenes::MenuScene, img));
}

}  // namespace hexfall
