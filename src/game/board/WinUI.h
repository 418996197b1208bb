#pragma once
// WinUI: the victory panel's next-level action.

#include "game/Common.h"

namespace hexfall {

class WinUI final : public Component {
public:
    // Advances the stored current level as the return home does, holds the next level in
    // LevelDataHolder, raises OnExitLevel and opens that level's scene ("Boss" for a boss level). Without
    // a next level (or with a won level whose name is not a number) it goes to the menu instead (logged).
    void NextLevel();
};

}  // namespace hexfall
