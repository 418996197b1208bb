// Setting up a level field: splitting the largest level text into tokens, filling its grid with the
// game's ball and cell templates, and building a boss field of four blocks. Bodies and joints are made
// by the first physics step, which is not part of these figures (see physics.cpp).

#include <benchmark/benchmark.h>

#include <string>

#include "BoardBench.h"


namespace {
using namespace hexfall;

struct Setup : bench::BoardBench {
    TextAsset largest;
    size_t largestTokens = 0;
    std::vector<TextAsset> blocks;

    Setup() {
        for (int n = 1; n <= 30; ++n) {
            auto data = LevelData::LoadLevel(n);
            if (!data) continue;
            const size_t tokens = LevelField::SplitLevelText(data->LevelFile().text).size();
            if (tokens > largestTokens) {
                largestTokens = tokens;
                largest = data->LevelFile();
            }
        }
        for (const std::string& name : config.easyBlocks)
            if (auto t = TextAsset::Load(config.blockFolder, name)) blocks.push_back(*t);
    }

    // A field of the level's width over rows rows (not started), with the boss blocks when withBlocks.
    LevelField& MakeField(int rows, bool withBlocks) {
        return BoardBench::MakeField(config.gridWidth, rows, withBlocks ? &blocks : nullptr);
    }
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

void BM_SplitLargestLevelText(benchmark::State& state) {
    Setup& s = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(LevelField::SplitLevelText(s.largest.text));
    state.counters["tokens"] = static_cast<double>(s.largestTokens);
}
BENCHMARK(BM_SplitLargestLevelText);

void BM_FillLargestLevel(benchmark::State& state) {
    Setup& s = Shared();
    const int rows = static_cast<int>((s.largestTokens + 10) / 11) | 1;
    size_t balls = 0;
    for (auto _ : state) {
        LevelField& field = s.MakeField(rows, false);
        field.SpawnBallMapFromText(s.largest);
        balls = field.BallsOnField().size();
        state.PauseTiming();
        s.Drop(field);
        state.ResumeTiming();
    }
    state.counters["balls"] = static_cast<double>(balls);
}
BENCHMARK(BM_FillLargestLevel)->Unit(benchmark::kMillisecond);

void BM_BuildBossField(benchmark::State& state) {
    Setup& s = Shared();
    engine::Random::InitState(1);
    size_t balls = 0;
    for (auto _ : state) {
        LevelField& field = s.MakeField(0, true);
        field.SpawnBossMap();
        balls = field.BallsOnField().size();
        state.PauseTiming();
        s.Drop(field);
        state.ResumeTiming();
    }
    state.counters["balls"] = static_cast<double>(balls);
}
BENCHMARK(BM_BuildBossField)->Unit(benchmark::kMillisecond);

}  // namespace
