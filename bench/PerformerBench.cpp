// One playback tick: every performer of a 500-strong ensemble is placed at the
// elapsed fraction of the set and its event state is brought to the current
// count, as the performer list does on each playback update. Straight, curved
// and mixed paths; compare the time of one tick with a 60 Hz frame (16.7 ms).

#include "BenchToolkit.h"
#include "core/Bezier.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/MOBezier.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <wx/log.h>

#include <vector>

namespace
{
constexpr int kPerformers = 500;
// Length of each set, of each curve and of the count cycle in PlaybackTick; a curve is given the
// same counts as the set it is put on.
constexpr int kCounts = 16;

enum class Kind
{
    Straight,
    Curve,
    Mixed
};

boost::shared_ptr<MotionObject> MakeCurve(float x)
{
    boost::shared_ptr<Bezier> path(new Bezier(true));
    path->MoveHandle(2, {0, 0}, VECTOR3(x, 0, 0), false);
    path->MoveHandle(2, {0, 1}, VECTOR3(x + 4, 0, 0), false);
    path->AddNode(VECTOR3(x + 2, 3, 0), 0);
    path->SetAllSegmentTypes(3);
    boost::shared_ptr<MotionObject> motion(new MOBezier(path));
    motion->SetCounts(kCounts);
    return motion;
}

std::vector<boost::shared_ptr<Performer>> MakeEnsemble(Kind kind)
{
    // Performers load their markers and label fonts through the toolkit.
    benchsupport::StartToolkit();
    // The library may call a benchmark function several times while it settles on an iteration
    // count, and each call builds the ensemble anew. The process-wide lists are dropped first so
    // that sets and performers do not pile up.
    DrillSetListSingleton::DestroyInstance();
    PerformerListSingleton::DestroyInstance();
    DrillSetListSingleton& sets = GetDrillSetList();
    for (int set = 0; set < 3; ++set)
        sets.AddNewSet(kCounts, -1, false, true);
    std::vector<boost::shared_ptr<Performer>> ensemble;
    for (int i = 0; i < kPerformers; ++i)
    {
        auto performer = boost::make_shared<Performer>();
        performer->SetName(std::to_string(i + 1));
        const float x = 0.1f * i;
        for (int set = 1; set <= 3; ++set)
            performer->SetPositionFromVector(VECTOR3(x + set, 0.5f * set, 0), set, 0);
        // Mixed gives a curve to every odd i, 250 of the 500 performers.
        const bool curved = kind == Kind::Curve || (kind == Kind::Mixed && i % 2 == 1);
        if (curved)
        {
            performer->SetMOForSubset(2, MakeCurve(x + 2), 0);
            // Must follow SetMOForSubset: the dots of sets 2 and 3 are taken again with the curve
            // in place, whose end handles lie on y = 0, while the layout above put them at y = 1
            // and 1.5.
            performer->SetPositionFromVector(performer->GetStartPosition(2), 2, 0);
            performer->SetPositionFromVector(performer->GetStartPosition(3), 3, 0);
        }
        performer->AddCountEvent(2, 4, new CEMarchingTechnique(MarchingStyle::crab));
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        ensemble.push_back(performer);
    }
    return ensemble;
}

void PlaybackTick(benchmark::State& state, Kind kind)
{
    wxLogNull quiet;
    const auto ensemble = MakeEnsemble(kind);
    // Fetched after MakeEnsemble, which destroys the set list; a reference taken earlier would
    // dangle.
    DrillSetListSingleton& sets = GetDrillSetList();
    int tick = 0;
    for (auto _ : state)
    {
        // The count changes on every tick and wraps after 16, while the fraction takes 160 ticks
        // to go from 0 to 159/160: tick 40 gives count 8 and fraction 0.25.
        const int count = tick % kCounts;
        const float fraction = (tick % (kCounts * 10)) / float(kCounts * 10);
        sets.SetCurrentSetAndCount(2, count);
        for (const auto& performer : ensemble)
        {
            performer->SetPositionToFraction(2, fraction);
            performer->SetCurrentSetAndCount(2, count, true);
        }
        benchmark::DoNotOptimize(ensemble.front()->GetPosition());
        ++tick;
    }
    // kIsRate divides by the elapsed seconds, which leaves ticks per second over 60. At 2 ms a
    // tick, 1,000 ticks take 2 s and give 1000 / 60 / 2, about 8.3; a value below 1 means that one
    // tick outlasts the frame.
    state.counters["ticks_per_60Hz_frame"] =
        benchmark::Counter(state.iterations() * (1.0 / 60.0), benchmark::Counter::kIsRate);
}
} // namespace

BENCHMARK_CAPTURE(PlaybackTick, Straight, Kind::Straight)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(PlaybackTick, Curve, Kind::Curve)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(PlaybackTick, Mixed, Kind::Mixed)->Unit(benchmark::kMicrosecond)->UseRealTime();
