#pragma once
// HelperController: the booster stock, one stored preference per kind ("Bomb", "Firework", "Rainbow",
// "ZicZac"). It keeps no data of its own, so the stock survives app restarts through the store.

#include "game/Common.h"
#include "game/frame/GameTypes.h"
#include "game/frame/Singleton.h"

namespace hexfall {

class HelperController final : public Singleton<HelperController> {
public:
    // The stored key of a booster kind, or nullptr for any other kind.
    static const char* StockKey(BallType type);
    // Stored stock of a booster kind (default 0); 0 for every other kind.
    int GetHelperCount(BallType type) const;
    // Stores stock + amount for a booster kind and returns true; false (nothing stored) otherwise.
    bool AddHelper(BallType type, int amount);
    // Takes one from a stock above 0 and returns true; false for an empty stock or another kind.
    bool UseHelper(BallType type);
};

}  // namespace hexfall
