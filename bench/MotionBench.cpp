// Playback asks every performer's motion control for its point at the elapsed
// fraction of the set. This measures 500 controls evaluated at 1,000
// fractions, for straight, curved, wheeling and mixed paths.

#include "motion/MOBezier.h"
#include "motion/MORotate.h"
#include "motion/MotionControl.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// One iteration evaluates 500 controls at 1,000 fractions, 500,000 calls in all; both benchmarks
// report the same product as their items.
constexpr int kControls = 500;
// Must stay above 1, because the loops divide by kFractions - 1.
constexpr int kFractions = 1000;

enum class Kind
{
    Straight,
    Curve,
    Rotate,
    Mixed
};

boost::shared_ptr<MotionObject> MakeStraight(float x, int subset, int counts)
{
    boost::shared_ptr<MotionObject> motion = MotionObject::Create(MotionObject::kTypeBezier);
    motion->SetFirstPoint(VECTOR3(x, 0, 0));
    motion->SetLastPoint(VECTOR3(x + 3, 2, 0));
    motion->SetSubset(subset);
    motion->SetCounts(counts);
    return motion;
}

boost::shared_ptr<MotionObject> MakeCurve(float x, int subset, int counts)
{
    boost::shared_ptr<Bezier> path(new Bezier(true));
    path->MoveHandle(2, {0, 0}, VECTOR3(x, 0, 0), false);
    path->MoveHandle(2, {0, 1}, VECTOR3(x + 4, 0, 0), false);
    path->AddNode(VECTOR3(x + 2, 3, 0), 0);
    // Set after the ends and the node are in place, so that the type reaches the segments on both
    // sides of the node.
    path->SetAllSegmentTypes(3);
    boost::shared_ptr<MotionObject> motion(new MOBezier(path));
    motion->SetSubset(subset);
    motion->SetCounts(counts);
    return motion;
}

boost::shared_ptr<MotionObject> MakeRotate(float x, int subset, int counts)
{
    boost::shared_ptr<MORotate> motion(new MORotate());
    motion->SetAngle(90.0f);
    // Both centers are the same point and the first point lies 1 away from it, so the path turns
    // about a fixed center with a radius of 1.
    motion->SetCenters(VECTOR2(x, 0), VECTOR2(x, 0));
    motion->SetFirstPoint(VECTOR3(x + 1, 0, 0));
    motion->SetSubset(subset);
    motion->SetCounts(counts);
    return motion;
}

std::vector<std::unique_ptr<MotionControl>> MakeControls(Kind kind)
{
    std::vector<std::unique_ptr<MotionControl>> controls;
    for (int i = 0; i < kControls; ++i)
    {
        std::unique_ptr<MotionControl> control(new MotionControl());
        MotionControl::PathList& list = control->GetPathList();
        // Emptied first so that the control holds just the paths pushed below, whatever its
        // constructor put there.
        list.clear();
        // Starts repeat every 40 controls: i = 41 begins at x = 1, as i = 1 does.
        const float x = static_cast<float>(i % 40);
        switch (kind)
        {
        case Kind::Straight:
            list.push_back(MakeStraight(x, 0, 16));
            break;
        case Kind::Curve:
            list.push_back(MakeCurve(x, 0, 16));
            break;
        case Kind::Rotate:
            list.push_back(MakeRotate(x, 0, 16));
            break;
        case Kind::Mixed:
            // Four subsets with holds, the usual shape of a busy set.
            list.push_back(MakeStraight(x, 0, 4));
            list.push_back(MakeCurve(x, 1, 4));
            list.push_back(MakeRotate(x, 2, 4));
            list.push_back(MakeStraight(x, 3, 2));
            // back() is the path pushed just above, so this has to run before the next push. The
            // hold and the move after it share subset 3 with 2 counts each, which brings the list
            // to 4 + 4 + 4 + 2 + 2 = 16.
            list.back()->SetSubhold(true);
            list.push_back(MakeStraight(x, 3, 2));
            break;
        }
        // Called once the list is complete. 16 is the sum of the path counts in every kind, so a
        // count changed above has to be matched here.
        control->CalculatePercents(16);
        controls.push_back(std::move(control));
    }
    return controls;
}

void PointAt(benchmark::State& state, Kind kind)
{
    const std::vector<std::unique_ptr<MotionControl>> controls = MakeControls(kind);
    for (auto _ : state)
    {
        for (int f = 0; f < kFractions; ++f)
        {
            // Dividing by 999 makes the fractions run from 0 to exactly 1, both ends included;
            // without the cast the integer division would give 0 for every f but the last.
            const float fraction = static_cast<float>(f) / (kFractions - 1);
            for (const auto& control : controls)
                benchmark::DoNotOptimize(control->GetPointAt(fraction));
        }
    }
    state.SetItemsProcessed(state.iterations() * kControls * kFractions);
}

// Uses the mixed lists alone, so one sweep of the fractions covers straight, curved and wheeling
// paths and a hold.
void AngleAt(benchmark::State& state)
{
    const std::vector<std::unique_ptr<MotionControl>> controls = MakeControls(Kind::Mixed);
    for (auto _ : state)
    {
        for (int f = 0; f < kFractions; ++f)
        {
            const float fraction = static_cast<float>(f) / (kFractions - 1);
            for (const auto& control : controls)
                benchmark::DoNotOptimize(control->GetAngleAt(fraction));
        }
    }
    state.SetItemsProcessed(state.iterations() * kControls * kFractions);
}
} // namespace

BENCHMARK_CAPTURE(PointAt, Straight, Kind::Straight)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PointAt, Curve, Kind::Curve)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PointAt, Rotate, Kind::Rotate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PointAt, Mixed, Kind::Mixed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AngleAt)->Unit(benchmark::kMillisecond)->UseRealTime();
