// Frame loop costs: one App frame over many updating objects, one event raise to many listeners.

#include <benchmark/benchmark.h>

#include "engine/core/App.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/event/Event.h"

using namespace engine;

namespace {

class Spinner final : public Component {
  public:
    // Each step is expected to reach this once per spinner, so the work is trivial and the figure
    // is mostly the cost of the loop around it.
    void Update() override { angle += 1; }
    float angle = 0;
};

class Listener final : public Component {
  public:
    void OnHit(int damage) { total += damage; }
    long total = 0;
};

void BM_AppFrame(benchmark::State& state) {
    Debug::SetSink([](LogType, std::string_view) {});
    App app;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) CreateGameObject("spinner").AddComponent<Spinner>();
    app.Step(0.125f);  // Start pass out of the way
    for (auto _ : state) app.Step(1.f / 64);
    // Items are object updates, not frames: with 1000 spinners, 50 iterations count as 50,000
    // items.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AppFrame)->Arg(1000);

void BM_EventRaise(benchmark::State& state) {
    Debug::SetSink([](LogType, std::string_view) {});
    App app;
    // Declared after app, so it is destroyed before app at the end of the benchmark.
    Event<int> hit;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto& l = CreateGameObject("listener").AddComponent<Listener>();
        hit.AddListener(&l, &Listener::OnHit);
    }
    for (auto _ : state) hit.Invoke(1);
    // One Invoke counts as n items, which makes the rate a cost per listener call.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_EventRaise)->Arg(1000);

}  // namespace
