#pragma once
// Registers every scene of the game with the current App's world.

namespace hexfall::scenes {
void RegisterAll();
}
