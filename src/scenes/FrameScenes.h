#pragma once
// The loading scene and the menu scene of the app frame.

namespace hexfall::scenes {
// Registers "LoadingScene" and "MenuScene".
void RegisterFrameScenes();
}  // namespace hexfall::scenes
