#pragma once
// Scene names, as registered with the scene manager.

namespace hexfall {

struct GameScenes final {
    static constexpr const char* LoadingScene = "LoadingScene";
    static constexpr const char* MenuScene = "MenuScene";
    static constexpr const char* GameplayScene = "GamePlay";
    static constexpr const char* BossScene = "Boss";
};

}  // namespace hexfall
