// One TweenSystem update over 2,000 running move tweens (endless yo-yo, so none ends while measured).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/App.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweening.h"

namespace {

void BM_TweenUpdate2000Moves(benchmark::State& state) {
    auto app = std::make_unique<engine::App>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Transform& t = engine::CreateGameObject("Mover").transform();
        // The movers start on a grid 40 wide: number 85 stands at (5, 2).
        t.setPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
        engine::TweenMove(t, {static_cast<float>(i % 40) + 3.f, static_cast<float>(i / 40) - 2.f, 0}, 0.75f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::TweenSystem& system = engine::TweenSystem::Instance();
    // The time step is set by hand because no app.Step runs here. At 1/64 s an update, one 0.75 s
    // leg of the yo-yo takes 48 updates.
    engine::Time::deltaTime = engine::Time::unscaledDeltaTime = 1.f / 64.f;
    system.Update();  // start values read outside the measured loop
    for (auto _ : state) {
        system.Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
    // Endless loops should keep the count unchanged. If a tween did end, later updates would do
    // less work and the time per item would be wrong, so the run is reported as an error.
    if (system.activeCount() != count) state.SkipWithError("tweens ended while measured");
}

BENCHMARK(BM_TweenUpdate2000Moves)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
