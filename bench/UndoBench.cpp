// Undo at the size of a large production (400 performers, 60 sets, about
// 2,500 counts): recording a position change of every performer at one set
// and undoing it, the same for the paths of the whole set and for the paths
// of ten sets smoothed. Each result carries "frames": its time as a share of
// one 60 Hz frame.
#include <benchmark/benchmark.h>
#include "LargeProduction.h"

#include "core/DrillTime.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "undo/UAChangePath.h"
#include "undo/UAMovePerformer.h"
#include "undo/UASmoothPaths.h"
#include "undo/UndoSingleton.h"

namespace
{
constexpr int kSets = benchsupport::kLargeSets;

struct LargeProduction
{
    PerformerGroup group{"ensemble", false, true};

    LargeProduction()
    {
        benchsupport::BuildLargeProduction(
            [this](const boost::shared_ptr<Performer>& performer, int) { group.Add(performer); });
    }
};

LargeProduction& Production()
{
    static LargeProduction production;
    return production;
}

void ReportFrames(benchmark::State& state)
{
    state.counters["frames"] =
        benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void MoveAll(const PerformerGroup& group, int set, float dx)
{
    for (int i = 0; i < group.GetCount(); ++i)
        group.GetPerformerAt(i)->MoveBy(VECTOR3(dx, 0.0f, 0.0f), set, 0);
}

// The action recorded for every performer at the set, then every performer
// moved there: the change the undo and redo benchmarks run on.
void RecordAndMoveAll(UndoSingleton& stack, UndoAction* action, int set)
{
    stack.AddUndo(std::unique_ptr<UndoAction>(action));
    MoveAll(Production().group, set, 0.5f);
}

void BM_RecordAndUndoMoveOf400(benchmark::State& state)
{
    LargeProduction& production = Production();
    UndoSingleton stack;
    const int set = kSets / 2;
    for (auto _ : state)
    {
        RecordAndMoveAll(stack, new UAMovePerformer(set, 0, production.group), set);
        stack.Undo();
    }
    ReportFrames(state);
}
BENCHMARK(BM_RecordAndUndoMoveOf400)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RedoMoveOf400(benchmark::State& state)
{
    LargeProduction& production = Production();
    UndoSingleton stack;
    const int set = kSets / 2;
    RecordAndMoveAll(stack, new UAMovePerformer(set, 0, production.group), set);
    stack.Undo();
    for (auto _ : state)
    {
        stack.Redo();
        stack.Undo();
    }
    ReportFrames(state);
}
BENCHMARK(BM_RedoMoveOf400)->Unit(benchmark::kMillisecond)->UseRealTime();

// The paths of every performer for one set: captured, undone and redone
// (each call clones the paths it replaces).
void BM_ChangePathOf400(benchmark::State& state)
{
    LargeProduction& production = Production();
    UndoSingleton stack;
    const int set = kSets / 2;
    RecordAndMoveAll(stack, new UAChangePath(set, 0, production.group), set);
    for (auto _ : state)
    {
        stack.Undo();
        stack.Redo();
    }
    ReportFrames(state);
}
BENCHMARK(BM_ChangePathOf400)->Unit(benchmark::kMillisecond)->UseRealTime();

// Smoothing the paths of every performer over ten sets: one path record per
// set, undone and redone together.
void BM_SmoothPathsOf400OverTenSets(benchmark::State& state)
{
    LargeProduction& production = Production();
    UndoSingleton stack;
    const int set = kSets / 2;
    RecordAndMoveAll(stack, new UASmoothPaths(DrillTime(set, 0, 0), DrillTime(set + 10, 0, 0), production.group), set);
    for (auto _ : state)
    {
        stack.Undo();
        stack.Redo();
    }
    ReportFrames(state);
}
BENCHMARK(BM_SmoothPathsOf400OverTenSets)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
