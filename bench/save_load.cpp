// Save and load round trips through SaveSystem: the wallet, and a larger record of 200 entries.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Debug.h"
#include "engine/store/Storage.h"
#include "game/frame/CurrencyData.h"
#include "game/frame/SaveSystem.h"

namespace hexfall {
namespace {

struct EntryDTO {
    int id = 0;
    std::string name;
    float progress = 0;
    bool isClaimed = false;
};

// The JSON library finds this by argument-dependent lookup, so it must stay in the same namespace
// as EntryDTO. ordered_json keeps the keys in the order written here.
void to_json(ordered_json& j, const EntryDTO& e) {
    j = ordered_json{{"id", e.id}, {"name", e.name}, {"progress", e.progress}, {"isClaimed", e.isClaimed}};
}

// The key names must match those to_json writes. The object check comes first, before any field is
// read.
void from_json(const ordered_json& j, EntryDTO& e) {
    RequireObject(j, "EntryDTO");
    ReadField(j, "id", e.id);
    ReadField(j, "name", e.name);
    ReadField(j, "progress", e.progress);
    ReadField(j, "isClaimed", e.isClaimed);
}

struct EntryCollection {
    std::vector<EntryDTO> entries;
};

void to_json(ordered_json& j, const EntryCollection& c) {
    // Converting the vector calls the EntryDTO overload for each element.
    j = ordered_json{{"entries", c.entries}};
}

void from_json(const ordered_json& j, EntryCollection& c) {
    RequireObject(j, "EntryCollection");
    ReadField(j, "entries", c.entries);
}

// A temporary data folder and a silent log for the benchmark's lifetime.
class BenchEnvironment {
  public:
    BenchEnvironment() {
        dir_ = (std::filesystem::temp_directory_path() / "hexfall-bench-save").string();
        std::filesystem::create_directories(dir_);
        engine::Storage::SetDataPath(dir_);
        // The earlier sink is kept so the destructor can put it back.
        previous_ = engine::Debug::SetSink([](engine::LogType, std::string_view) {});
    }
    ~BenchEnvironment() {
        engine::Debug::SetSink(previous_);
        engine::Storage::SetDataPath("");
        // The error_code overload reports a failed removal instead of throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

  private:
    std::string dir_;
    engine::Debug::Sink previous_;
};

void BM_WalletRoundTrip(benchmark::State& state) {
    // Declared first, so it is destroyed last and the folder outlives every save and load below.
    BenchEnvironment env;
    CurrencyData wallet{120, 45000};
    CurrencyData loaded;
    for (auto _ : state) {
        SaveSystem::SaveData("currencydata.dat", wallet);
        SaveSystem::LoadData("currencydata.dat", loaded);
        benchmark::DoNotOptimize(loaded);
        // Changes the wallet after each pass, so the next save never writes the same content as
        // the one before.
        ++wallet.Coin;
    }
}
BENCHMARK(BM_WalletRoundTrip);

void BM_LargeRecordRoundTrip(benchmark::State& state) {
    BenchEnvironment env;
    EntryCollection record;
    // Names hold multi-byte UTF-8 characters, so the round trip covers more than ASCII. Entry 3,
    // for example, has progress 0.75 and is claimed, since 3 divides by 3.
    for (int i = 0; i < state.range(0); ++i)
        record.entries.push_back(
            {i, "Ti\xE1\xBA\xBFn \xC4\x91\xE1\xBB\x99 " + std::to_string(i), i * 0.25f, i % 3 == 0});
    EntryCollection loaded;
    size_t bytes = 0;
    for (auto _ : state) {
        SaveSystem::SaveData("entries.dat", record);
        SaveSystem::LoadData("entries.dat", loaded);
        benchmark::DoNotOptimize(loaded);
        // Takes the number of entries read back, not a byte count. The counter should show 200,
        // the size that was saved.
        bytes = loaded.entries.size();
    }
    state.counters["entries"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LargeRecordRoundTrip)->Arg(200);

// The scramble alone on the large record's text (what every save and load pays twice over).
void BM_ScrambleLargeText(benchmark::State& state) {
    EntryCollection record;
    for (int i = 0; i < 200; ++i)
        record.entries.push_back({i, "entry " + std::to_string(i), i * 0.25f, false});
    // Serialised once before the loop, so JSON work stays out of the figure.
    const std::string text = ordered_json(record).dump();
    for (auto _ : state) benchmark::DoNotOptimize(SaveSystem::XOROperator(text, "Hx"));
    // Uses the real text length, since the JSON size depends on the entries.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ScrambleLargeText);

}  // namespace
}  // namespace hexfall
