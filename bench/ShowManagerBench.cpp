// Making a new production's drill from the large production (400 performers,
// 60 sets): the show manager keeps the final set, into which every
// performer's count-event state is written first, and deletes the other 59
// sets one by one. The floor makes the same result the cheapest way: a
// production of one set with the 400 performers standing in it, built
// directly. The counter floor_ratio is the work over that floor.

#include "LargeProduction.h"
#include "PairedFloor.h"
#include "tools/show/NewProductionDrill.h"

#include <benchmark/benchmark.h>

namespace
{
void FreshLists()
{
    DrillSetListSingleton::DestroyInstance();
    PerformerListSingleton::DestroyInstance();
}

// The one set the new production keeps, built as a new production would be.
void BuildOneSet()
{
    FreshLists();
    benchsupport::BuildProduction({benchsupport::kLargePerformers, 1, 0}, [](auto&, int) {});
    GetDrillSetList().SetCountsForSet(1, 8);
}

void BM_KeepFinalSetOfLargeProduction(benchmark::State& state)
{
    benchsupport::PairedFloor paired(state);
    for (auto _ : state)
    {
        paired.Floor(BuildOneSet);
        state.PauseTiming();
        FreshLists();
        benchsupport::BuildLargeProduction([](auto&, int) {});
        state.ResumeTiming();
        paired.Work([] { benchmark::DoNotOptimize(show::KeepSharedSet(false)); });
    }
    FreshLists();
}
BENCHMARK(BM_KeepFinalSetOfLargeProduction)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneSetFloor(benchmark::State& state)
{
    for (auto _ : state)
        BuildOneSet();
    FreshLists();
}
BENCHMARK(BM_OneSetFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
