#pragma once
// Registry of static game state (singletons, event channels) so tests can start from a clean slate.

#include <functional>

namespace engine {

// Registers a function that clears one piece of static state. Safe to call during static init.
void RegisterStaticReset(std::function<void()> reset);

// Runs every registered reset, in registration order. Call between tests, never mid-frame.
void ResetStatics();

}  // namespace engine
