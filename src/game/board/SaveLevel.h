#pragma once
// SaveLevel: in a level scene, stores a won flag (1) under the played level's id at the win.

#include "game/Common.h"

namespace hexfall {

class SaveLevel final : public Component {
  public:
    // Listens to OnGameWin from now until destroyed.
    void Awake() override;
    void OnDestroy() override;

    // Stores 1 under LevelDataHolder's level id when no flag is stored yet, and saves the preferences.
    void SaveLevelState();
};

}  // namespace hexfall
