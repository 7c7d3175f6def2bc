#pragma once
// Productions the benchmarks measure, built into the process-wide set and
// performer lists: the large one (400 performers, 60 sets and about 2,500
// counts), one shaped like the biggest real show, and any other shape.

#include "BenchToolkit.h"
#include "core/Vector.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <tuple>

namespace benchsupport
{
constexpr int kLargePerformers = 400;
constexpr int kLargeSets = 60;
// 59 sets of 42 counts: 2,478 counts; the last set has none.
constexpr int kLargeCountsPerSet = 42;

// The size of a generated production: its counts are spread evenly over
// every set but the last, which has none.
struct ProductionShape
{
    int performers;
    int sets;
    int counts;
};

// The shape as a file name: "400-60-2478".
inline std::string ShapeName(const ProductionShape& shape)
{
    return std::to_string(shape.performers) + "-" + std::to_string(shape.sets) + "-" + std::to_string(shape.counts);
}

constexpr ProductionShape kLargeShape{kLargePerformers, kLargeSets, (kLargeSets - 1) * kLargeCountsPerSet};
// The biggest real show measured: 190 performers, 38 sets, 1,154 counts.
constexpr ProductionShape kBiggestShowShape{190, 38, 1154};

// Performers are named "1" to "N" and stand on a dot at every set.
// `dress(performer, number)` gives each one what a benchmark needs beyond its dots (count events, group
// membership) before it joins the list.
template <class Dress>
void BuildProduction(const ProductionShape& shape, Dress dress)
{
    // Performers draw their markers and label fonts through the toolkit.
    StartToolkit();
    DrillSetListSingleton& sets = GetDrillSetList();
    const int countedSets = shape.sets - 1;
    for (int set = 1; set <= shape.sets; ++set)
    {
        int counts = 0;
        if (set <= countedSets)
            counts = shape.counts / countedSets + (set <= shape.counts % countedSets ? 1 : 0);
        sets.AddNewSet(counts, -1, false, true);
    }
    for (int i = 1; i <= shape.performers; ++i)
    {
        auto performer = boost::make_shared<Performer>();
        performer->SetName(std::to_string(i));
        for (int set = 1; set <= shape.sets; ++set)
            performer->SetPositionFromVector(VECTOR3(0.5f * (i % 40), 0.5f * (i / 40) + set % 3, 0.0f), set, 0);
        dress(performer, i);
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
    }
}

// The large production: 400 performers, 60 sets, 2,478 counts.
template <class Dress>
void BuildLargeProduction(Dress dress)
{
    BuildProduction(kLargeShape, dress);
}

// What `make` writes for a shape (a file, its bytes), made the first time a
// benchmark asks and kept for the rest of the run.
template <class Made>
const Made& MadeOncePerShape(const ProductionShape& shape, Made (*make)(const ProductionShape&))
{
    static std::map<std::tuple<int, int, int>, Made> made;
    const auto key = std::make_tuple(shape.performers, shape.sets, shape.counts);
    auto found = made.find(key);
    if (found == made.end())
        found = made.emplace(key, make(shape)).first;
    return found->second;
}
} // namespace benchsupport
