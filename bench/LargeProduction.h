#pragma once
// The large production the benchmarks measure: 400 performers, 60 sets and
// about 2,500 counts, built into the process-wide set and performer lists.

#include "BenchToolkit.h"
#include "core/Vector.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <string>

namespace benchsupport
{
constexpr int kLargePerformers = 400;
constexpr int kLargeSets = 60;
// 59 sets of 42 counts: 2,478 counts; the last set has none.
constexpr int kLargeCountsPerSet = 42;

// Performers are named "1" to "400" and stand on a dot at every set.
// `dress(performer, number)` gives each one what a benchmark needs beyond its dots (count events, group
// membership) before it joins the list.
template <class Dress>
void BuildLargeProduction(Dress dress)
{
    // Performers draw their markers and label fonts through the toolkit.
    StartToolkit();
    DrillSetListSingleton& sets = DrillSetListSingleton::GetInstance();
    for (int set = 1; set <= kLargeSets; ++set)
        sets.AddNewSet(set == kLargeSets ? 0 : kLargeCountsPerSet, -1, false, true);
    for (int i = 1; i <= kLargePerformers; ++i)
    {
        auto performer = boost::make_shared<Performer>();
        performer->SetName(std::to_string(i));
        for (int set = 1; set <= kLargeSets; ++set)
            performer->SetPositionFromVector(VECTOR3(0.5f * (i % 40), 0.5f * (i / 40) + set % 3, 0.0f), set, 0);
        dress(performer, i);
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
    }
}
} // namespace benchsupport
