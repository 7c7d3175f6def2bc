#pragma once
// What drawing and playback ask of performers read from a file: the
// position and the step size at counts through each set (the field view's
// paths, its step colours and the playback step), the largest step of each
// subset (the step read-out), each count's motion found and its count events
// applied as the performer is moved there, and the walk speed of each subset.
// Sets, subsets and counts are bounded, so a large production stays quick.
#include "motion/MotionControl.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "performers/PerformerSetData.h"

#include <algorithm>
#include <cstddef>

namespace fuzzsupport
{
// Counts are evaluated one by one up to this many in a set, then the last.
constexpr int kEvaluatedCounts = 64;

// Each count of a set of that many counts, as the step colours walk them.
template <class Visit> void ForEachCount(int counts, Visit visit)
{
    const int walked = std::min(std::max(counts, 0), kEvaluatedCounts);
    for (int count = 0; count <= walked; ++count)
        visit(count);
    if (counts > walked)
        visit(counts);
}

inline void EvaluateMotion(const MotionControl& control)
{
    const int counts = control.GetTotalCounts();
    ForEachCount(counts, [&control, counts](int count) {
        control.GetStepSizeAtCount(count);
        const float x = counts > 0 ? static_cast<float>(count) / static_cast<float>(counts) : 0.0f;
        control.GetPointAt(x);
        control.GetAngleAt(x);
    });
    const int subsets = std::min(control.GetNumberOfSubsets(), 16);
    for (int index = 0; index < subsets; ++index)
        control.GetMaxStepSizeOfSubset(control.GetSubsetAtIndex(index));
}

inline void EvaluatePerformer(Performer& performer)
{
    const int sets = std::min(performer.GetNumberOfSets(), 32);
    for (int set = 1; set <= sets; ++set)
    {
        const PerformerSetData* data = performer.GetSetData(set);
        if (!data)
            continue;
        const MotionControl& control = *data->GetMotionControl();
        EvaluateMotion(control);
        ForEachCount(control.GetTotalCounts(), [&performer, set](int count) {
            performer.GetPositionAtCount(set, count);
            performer.GetStepSizeAtCount(set, count);
            performer.SetCurrentSetAndCount(set, count, true);
        });
        const int subsets = std::min(control.GetNumberOfSubsets(), 16);
        for (int index = 0; index < subsets; ++index)
        {
            const int subset = control.GetSubsetAtIndex(index);
            performer.GetLargestStepInSubset(set, subset);
            performer.GetSubsetSpeedFactor(set, subset);
            performer.GetPositionAtSubset(set, subset);
        }
    }
}

// The performers of the open production (the first hundred).
inline void EvaluatePerformers()
{
    const auto& performers = PerformerListSingleton::GetPerformers();
    const std::size_t count = std::min<std::size_t>(performers.size(), 100);
    for (std::size_t i = 0; i < count; ++i)
        EvaluatePerformer(*performers[i]);
}
} // namespace fuzzsupport
