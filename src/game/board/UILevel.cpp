/*
 * Keeps one map button in step with its level and starts that level on a click. setLevelData
 * stores the level and refreshes the texts. LoadData and LevelStart both publish it through
 * LevelDataHolder, the first while filling in the stars, the second to play it. EventSubscribe
 * ties LevelStart to the button's click.
 */
#include "game/board/UILevel.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "game/frame/GameScenes.h"
#include "game/frame/SceneController.h"
#include "game/frame/UIEvent.h"

namespace hexfall {

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void UILevel::OnEnable() { Show(vfx, false); }

void UILevel::setLevelData(std::shared_ptr<hexfall::LevelData> data) {
    _levelData = std::move(data);
    UpdateDisplayData();
}

void UILevel::UpdateDisplayData() {
    // A null level leaves the previous label and object name in place.
    if (!_levelData) return;
    if (_levelLabel) _levelLabel->setText(_levelData->LevelName());
    gameObject().setName(_levelData->LevelName());
}

void UILevel::LoadData() {
    if (!_levelData) {
        Debug::LogWarning("UILevel: no level on " + gameObject().name());
        return;
    }
    // Published before the keeper is checked, so the holder changes even when no stars can be
    // loaded.
    LevelDataHolder::SetLevelData(_levelData);
    if (!_saveStarController) {
        Debug::LogWarning("UILevel: no star record keeper on " + gameObject().name());
        return;
    }
    _saveStarController->LoadStarDataForLevel(_levelData->LevelId(), stars);
}

void UILevel::BossLevel() {
    Show(bossLevel, true);
    Show(normalLevel, false);
    Show(starHolder, false);
}

void UILevel::ShowVfx() { Show(vfx, true); }

std::optional<int> UILevel::LevelNumber(const std::string& levelName) {
    int number = 0;
    const char* first = levelName.data();
    const char* last = first + levelName.size();
    auto [end, error] = std::from_chars(first, last, number);
    // The whole name must be digits, with an optional minus: "12" gives 12, while "12a" stops
    // early, and an empty name or a number too large for int gives none.
    if (levelName.empty() || error != std::errc{} || end != last) return std::nullopt;
    return number;
}

void UILevel::LevelStart() {
    // A second click while the first level's scene loads would swap the level under the loading scene.
    if (SceneController::TransitionInFlight()) {
        Debug::Log("UILevel: a level is already loading; click on " + gameObject().name() + " ignored");
        return;
    }
    UIEvent::OnClickLevelStart().Invoke();
    // Must come before the scene change, so that the new scene finds the level to play.
    LevelDataHolder::SetLevelData(_levelData);
    // A name that is not a number keeps the configured scene and shows no transition object.
    if (std::optional<int> number = _levelData ? LevelNumber(_levelData->LevelName()) : std::nullopt) {
        // "20" leaves no remainder and goes to the boss scene; "21" keeps the configured one.
        if (*number % 10 == 0) _changingScene = GameScenes::BossScene;
        Show(_transition, true);
    }
    LoadChangingScene();
}

void UILevel::EventSubscribe() {
    if (Button* b = ChangeSceneButton()) b->onClick.AddListener(this, &UILevel::LevelStart);
}

void UILevel::EventUnsubscribe() {
    if (Button* b = ChangeSceneButton()) b->onClick.RemoveListener(this, &UILevel::LevelStart);
}

}  // namespace hexfall
