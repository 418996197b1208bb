/*
 * Records a win in the player preferences: OnGameWin triggers SaveLevelState, which looks up the
 * level being played and sets its flag.
 */
#include "game/board/SaveLevel.h"

#include "game/board/LevelData.h"
#include "game/frame/GameplayEvent.h"

namespace hexfall {

void SaveLevel::Awake() { GameplayEvent::OnGameWin().AddListener(this, &SaveLevel::SaveLevelState); }

void SaveLevel::OnDestroy() { GameplayEvent::OnGameWin().RemoveListener(this, &SaveLevel::SaveLevelState); }

void SaveLevel::SaveLevelState() {
    const LevelData* level = LevelDataHolder::LevelData();
    if (!level) {
        Debug::LogWarning("SaveLevel: no level is being played; nothing stored");
        return;
    }
    // An id already above 0 is left alone, so a replayed win writes nothing.
    if (PlayerPrefs::GetInt(level->LevelId(), 0) > 0) return;
    PlayerPrefs::SetInt(level->LevelId(), 1);
    PlayerPrefs::Save();
}

}  // namespace hexfall
