// The board's two searches on a full boss field of 11 x 200 cells: the group search from a landing cell
// (a mixed field and the worst case of one colour everywhere) and the drop search (a full field where
// nothing falls, and one cut in half so the lower 99 rows fall). "allocs" counts heap allocations per
// search once the field's buffers have grown: it must read 0.

// The counting operator new below hands out malloc memory that the matching delete frees; g++ 12 still
// reports every inlined delete of it as mismatched.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "BoardBench.h"


namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {
using namespace hexfall;

constexpr int kWidth = 11;
constexpr int kRows = 200;

struct Setup : bench::BoardBench {
    // A started field of 11 x 200 cells, every cell filled: colours cycle through `colours` colours.
    LevelField& FullField(int colours) {
        LevelField& field = MakeField(kWidth, kRows);
        static const char* codes[] = {"BlNo", "GrNo", "YeNo", "ReNo"};
        std::string text;
        for (int i = 0; i < kWidth * kRows; ++i) {
            if (i) text += '-';
            // Shift every row so same colours rarely touch in the mixed field.
            text += codes[(i + (i / kWidth)) % colours];
        }
        field.SpawnBallMapFromText(TextAsset{"bench", text});
        return field;
    }
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

// Runs the search once to grow the buffers, then measures it and its allocations.
template <class Search>
void Measure(benchmark::State& state, Search search) {
    search();
    const long before = gAllocations.load();
    long iterations = 0;
    size_t cells = 0;
    for (auto _ : state) {
        cells = search();
        ++iterations;
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["allocs"] =
        iterations ? static_cast<double>(gAllocations.load() - before) / iterations : 0;
}

void BM_GroupSearchMixed(benchmark::State& state) {
    Setup& s = Shared();
    LevelField& field = s.FullField(4);
    HexCell* landing = field.FieldGrid()->CellAt(5, 100);
    Measure(state, [&] {
        field.canDestroyBall = false;
        const std::vector<HexCell*>* group = field.GetBallGroupCells(landing, landing, 1);
        return group ? group->size() : 0;
    });
    s.Drop(field);
}
BENCHMARK(BM_GroupSearchMixed);

void BM_GroupSearchOneColour(benchmark::State& state) {
    Setup& s = Shared();
    LevelField& field = s.FullField(1);
    HexCell* landing = field.FieldGrid()->CellAt(5, 0);
    Measure(state, [&] {
        field.canDestroyBall = false;
        const std::vector<HexCell*>* group = field.GetBallGroupCells(landing, landing, 1);
        return group ? group->size() : 0;
    });
    s.Drop(field);
}
BENCHMARK(BM_GroupSearchOneColour)->Unit(benchmark::kMicrosecond);

void BM_DropSearchNothingFalls(benchmark::State& state) {
    Setup& s = Shared();
    LevelField& field = s.FullField(4);
    Measure(state, [&] { return field.SearchDropCells().size(); });
    s.Drop(field);
}
BENCHMARK(BM_DropSearchNothingFalls)->Unit(benchmark::kMicrosecond);

void BM_DropSearchLowerHalfFalls(benchmark::State& state) {
    Setup& s = Shared();
    LevelField& field = s.FullField(4);
    for (int c = 0; c < kWidth; ++c) field.RemoveBallFromField(field.FieldGrid()->CellAt(c, 99));
    Measure(state, [&] { return field.SearchDropCells().size(); });
    s.Drop(field);
}
BENCHMARK(BM_DropSearchLowerHalfFalls)->Unit(benchmark::kMicrosecond);

}  // namespace
