// One headless frame of a full level: level 16 (the largest ordinary field) after its opening camera move,
// with the catapult aiming (the preview runs every frame while the pointer is held), on the null backends.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/App.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/Storage.h"
#include "game/board/LevelData.h"
#include "game/frame/GameScenes.h"
#include "scenes/SceneRegistry.h"

namespace {

void BM_LevelFrame(benchmark::State& state) {
    engine::Debug::SetSink([](engine::LogType, std::string_view) {});
    const auto dir = std::filesystem::temp_directory_path() / "hexfall-bench-level-frame";
    std::filesystem::remove_all(dir);
    engine::Storage::SetDataPath(dir.string());
    {
        engine::App app;
        engine::RenderSystem::Get();
        hexfall::scenes::RegisterAll();
        hexfall::LevelDataHolder::SetLevelData(hexfall::LevelData::LoadLevel(16));
        app.world().LoadSceneNow(hexfall::GameScenes::GameplayScene);
        for (int i = 0; i < 240; ++i) app.Step(1.f / 60.f);  // past the opening move
        // Hold the pointer above the catapult, as while aiming.
        engine::Input::FeedPointerMove({270, 200});
        engine::Input::FeedButton(0, true);
        for (auto _ : state) app.Step(1.f / 60.f);
        engine::Input::FeedButton(0, false);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
