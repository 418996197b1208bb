// Battle resolution cost: random hero and boss actions, each a tally turned into mana, heals and effects
// on both fighters, then that side's attack taken by the other, with the turn passes in between.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/store/Storage.h"
#include "game/battle/Boss.h"
#include "game/battle/EffectApplier.h"
#include "game/battle/Player.h"
#include "game/frame/BossEvent.h"
#include "game/gear/PlayerSavecontroller.h"

namespace hexfall {
namespace {

constexpr int kActions = 10000;

// A temporary data folder and a silent log for the benchmark's lifetime.
class BenchEnvironment {
public:
    BenchEnvironment() {
        dir_ = (std::filesystem::temp_directory_path() / "hexfall-bench-battle").string();
        std::filesystem::create_directories(dir_);
        Storage::SetDataPath(dir_);
        previous_ = Debug::SetSink([](LogType, std::string_view) {});
    }
    ~BenchEnvironment() {
        Debug::SetSink(previous_);
        Storage::SetDataPath("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::string dir_;
    Debug::Sink previous_;
};

std::map<BallColor, int> RandomTally() {
    std::map<BallColor, int> tally;
    for (int c = 0; c <= static_cast<int>(BallColor::Cyan); ++c)
        if (Random::Range(0, 3) > 0) tally[static_cast<BallColor>(c)] = Random::Range(0, 13);
    return tally;
}

void BM_BattleActions(benchmark::State& state) {
    BenchEnvironment env;
    App app;
    Random::InitState(42);
    PlayerSavecontroller::Instance()->PlayerDataCollection() =
        PlayerDataCollection(1, 500, 20, 10, 60, 0.05f, 10, 100);
    Player& hero = CreateGameObject("Hero").AddComponent<Player>();
    Boss& boss = CreateGameObject("Boss").AddComponent<Boss>();
    boss.maxHp = 5000;
    boss.attack = 40;
    boss.defense = 10;
    boss.element = ElementType::Fire;
    app.Step(0.125f);  // both fighters start

    for (auto _ : state) {
        for (int i = 0; i < kActions; ++i) {
            const bool heroActs = Random::Range(0, 2) == 0;
            if (heroActs) {
                BossEvent::OnPlayerShootBallStart().Invoke();
                EffectApplier::ApplyEffect(CharacterType::Player, RandomTally());
                hero.DealDamage();
            } else {
                BossEvent::OnBossShootBallStart().Invoke();
                EffectApplier::ApplyEffect(CharacterType::Boss, RandomTally());
                boss.DealDamage();
            }
            // Keep the fight going: a fallen fighter stands up again.
            if (hero.CurrentHp() <= 0) hero.CurrentHp(hero.MaxHp());
            if (boss.CurrentHp() <= 0) boss.CurrentHp(boss.MaxHp());
        }
        benchmark::DoNotOptimize(hero.currentHp);
        benchmark::DoNotOptimize(boss.currentHp);
    }
    state.SetItemsProcessed(state.iterations() * kActions);
    state.counters["time_per_action"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kActions),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleActions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfall
