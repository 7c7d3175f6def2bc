// Curve paths: sampling the segments against finding points along a long path.
#include <benchmark/benchmark.h>

#include "core/Bezier.h"

#include <cmath>
#include <random>

namespace
{
constexpr int kNodes = 1000;

// A winding path of curve segments with automatic handles.
Bezier LongCurve()
{
    std::vector<VECTOR3*> points;
    for (int i = 0; i < kNodes; ++i)
        points.push_back(new VECTOR3(0.5f * i, 3.0f * std::sin(0.3f * i), 0.0f));
    Bezier path(kNodes, points);
    path.SetAllSegmentTypes(BEZIER_PART_CURVE);
    return path;
}

std::vector<float> Fractions()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> fraction(0.0f, 1.0f);
    std::vector<float> xs(4096);
    for (float& x : xs)
        x = fraction(random);
    return xs;
}

// Sampling one curve segment (150 samples and their chord lengths).
void BM_SampleOneSegment(benchmark::State& state)
{
    Bezier path = LongCurve();
    int segment = 0;
    for (auto _ : state)
    {
        path.BezierMathForSegmentAfterNode(segment);
        segment = (segment + 1) % (kNodes - 1);
    }
}
BENCHMARK(BM_SampleOneSegment)->UseRealTime();

// Rebuilding every cache of the whole path: handles, samples, fractions.
void BM_RecalculateWholePath(benchmark::State& state)
{
    Bezier path = LongCurve();
    for (auto _ : state)
        path.Recalculate();
}
BENCHMARK(BM_RecalculateWholePath)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GetPointAt(benchmark::State& state)
{
    const Bezier path = LongCurve();
    const std::vector<float> xs = Fractions();
    std::size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(path.GetPointAt(xs[i]));
        i = (i + 1) % xs.size();
    }
}
BENCHMARK(BM_GetPointAt)->UseRealTime();

void BM_GetAngleAt(benchmark::State& state)
{
    const Bezier path = LongCurve();
    const std::vector<float> xs = Fractions();
    std::size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(path.GetAngleAt(xs[i]));
        i = (i + 1) % xs.size();
    }
}
BENCHMARK(BM_GetAngleAt)->UseRealTime();
} // namespace
