/*
 * Loads the hero record from its file when the object awakes and writes the same in-memory record
 * back on request.
 */
#include "game/gear/PlayerSavecontroller.h"

#include "game/frame/GameConst.h"
#include "game/frame/SaveSystem.h"

namespace hexfall {

void PlayerSavecontroller::Awake() {
    DontDestroyOnLoad(gameObject());
    LoadData();
}

void PlayerSavecontroller::LoadData() {
    SaveSystem::LoadData(GameConst::PLAYERSTATUS_FILE, playerDataCollection);
}

void PlayerSavecontroller::SaveData() {
    SaveSystem::SaveData(GameConst::PLAYERSTATUS_FILE, playerDataCollection);
}

}  // namespace hexfall
