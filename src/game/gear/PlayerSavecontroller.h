#pragma once
// PlayerSavecontroller: holds the hero's saved stats ("playerStatus.dat") across scenes; the battle
// reads them when it sets the hero up. Its start-up replaces the manager base's: it marks its own
// object to survive scene loads and loads the file, but neither registers itself nor removes a
// duplicate; the first PlayerSavecontroller::Instance() registers it.

#include "game/frame/Singleton.h"
#include "game/gear/PlayerDataCollection.h"

namespace hexfall {

class PlayerSavecontroller final : public Singleton<PlayerSavecontroller> {
public:
    static constexpr const char* kTypeName = "PlayerSavecontroller";

    // The held record; a change is kept once SaveData runs.
    hexfall::PlayerDataCollection& PlayerDataCollection() { return playerDataCollection; }
    // Reads "playerStatus.dat" (a fresh all-zero record, written at once, when missing or unreadable).
    void LoadData();
    // Writes the record to "playerStatus.dat".
    void SaveData();

protected:
    void Awake() override;

private:
    hexfall::PlayerDataCollection playerDataCollection;
};

}  // namespace hexfall
