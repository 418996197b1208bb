#pragma once
// The developer editors: "LevelEditor" (paint and save level texts) and "WeaponEditor" (edit weapon
// definitions in memory). Reached only with --scene; the player's flow never loads them.

namespace hexfall::scenes {

inline constexpr const char* kLevelEditorScene = "LevelEditor";
inline constexpr const char* kWeaponEditorScene = "WeaponEditor";

void RegisterEditorScenes();

}  // namespace hexfall::scenes
