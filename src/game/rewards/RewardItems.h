#pragma once
// The items the reward fly-in knows: their names ("Coin", "Gem", "Bomb", "ZicZac", "Rainbow",
// "Firework"), the index of their landing target and counter, and how an amount of each is credited.
// Shared by the fly-in and by claims made where no fly-in can run.

#include <optional>
#include <string>

#include "game/frame/GameTypes.h"

namespace hexfall {

// Landing target and counter index of each item, as the fly-in's scene values are ordered.
enum class RewardItem : int { Coin = 0, Gem, Bomb, ZicZac, Rainbow, Firework };
inline constexpr int kRewardItemCount = 6;

// The item of that exact (case-sensitive) name, or none.
std::optional<RewardItem> RewardItemFromName(const std::string& name);
const char* RewardItemName(RewardItem item);
// The fly-in item of a booster kind (Bomb, Firework, Rainbow, Ziczac), or none for other kinds.
std::optional<RewardItem> RewardItemOfHelper(BallType type);

// Credits amount of the item at once: coins and gems into the wallet, boosters into the stock.
// An amount of 0 changes nothing. Main thread.
void CreditRewardItem(RewardItem item, int amount);
// The current balance or stock of the item.
int RewardItemCount(RewardItem item);

// Booster stock, kept in the stored preferences under "Bomb", "Firework", "Rainbow", "ZicZac".
// TODO(boosters): call HelperController's AddHelper / GetHelperCount once the booster stock manager
// is on main; these two store the stock the same way until then.
// Adds amount to the stock of kinds 1 to 4 and returns true; other kinds store nothing and return false.
bool AddHelperStock(BallType type, int amount);
// The stock of kinds 1 to 4; 0 for every other kind.
int HelperStock(BallType type);

}  // namespace hexfall
