#pragma once

#include <string>
// Registers every scene of the game with the current App's world.

namespace hexfall::scenes {
void RegisterAll();
// One log line describing the loaded level's state (shots left, balls on the field, score), for replays.
std::string DescribeEndState();
}
