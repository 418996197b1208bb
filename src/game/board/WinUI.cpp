/*
 * Turns a won level into the next scene: stored progress moves on first, then the next level is
 * loaded, and whether it was found decides between a level scene and the menu.
 */
#include "game/board/WinUI.h"

#include "game/board/LevelData.h"
#include "game/board/VictoryUICtrl.h"
#include "game/frame/BossEvent.h"
#include "game/frame/GameScenes.h"

namespace hexfall {

void WinUI::NextLevel() {
    const LevelData* won = LevelDataHolder::LevelData();
    const int number = won ? AdvanceCurrentLevelAfterWin(won->LevelName()) : 0;
    std::shared_ptr<LevelData> next = number > 0 ? LevelData::LoadLevel(number + 1) : nullptr;
    BossEvent::OnExitLevel().Invoke();
    if (!next) {
        Debug::LogWarning("WinUI: no level after the one won, back to the menu");
        SceneManager::LoadSceneAsync(GameScenes::MenuScene);
        return;
    }
    // Read before the move below, which leaves next null.
    const bool boss = next->IsBossLevel();
    LevelDataHolder::SetLevelData(std::move(next));
    SceneManager::LoadSceneAsync(boss ? GameScenes::BossScene : GameScenes::GameplayScene);
}

}  // namespace hexfall
