// One pass of the aim preview on level 1's "GamePlay" scene: the cost paid every frame while the player
// drags (path steps, cell lookups, wall bounces, handing points to the line pieces).

#include <benchmark/benchmark.h>

#include "engine/core/App.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "game/board/LevelData.h"
#include "game/board/Shooter.h"
#include "game/board/Trajectory.h"
#include "scenes/BoardScene.h"

namespace {
using namespace hexfall;

struct Setup {
    engine::App app;
    Shooter* shooter = nullptr;
    Trajectory* trajectory = nullptr;

    Setup() {
        engine::Debug::SetSink([](engine::LogType, std::string_view) {});
        scenes::RegisterBoardScenes();
        LevelDataHolder::SetLevelData(LevelData::LoadLevel(1));
        app.world().LoadSceneNow("GamePlay");
        for (int i = 0; i < 40; ++i) app.Step(1.0f / 64);
        shooter = engine::FindObjectOfType<Shooter>();
        trajectory = engine::FindObjectOfType<Trajectory>();
        trajectory->canShowLine = true;
    }
};

// Aim angle in degrees from straight up: 0 runs straight into the field, 60 bounces once, 78 several times.
void BM_PreviewPass(benchmark::State& state) {
    Setup s;
    Ball* ball = s.shooter->ActiveBall();
    const float angle = static_cast<float>(state.range(0));
    ball->transform().setEulerZ(angle);
    ball->rb2d()->setRotation(angle);
    for (auto _ : state) {
        s.trajectory->ShowTrajectory(ball);
        benchmark::DoNotOptimize(ball->targetCell.get());
    }
}
BENCHMARK(BM_PreviewPass)->Arg(0)->Arg(60)->Arg(78);

}  // namespace
