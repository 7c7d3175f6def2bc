#include "tools/view/CanvasUsageWalk.h"

#include "sets/DrillSetListSingleton.h"

std::vector<CanvasUsageWalk::Step> CanvasUsageWalk::Steps(DrillSetListSingleton& sets)
{
    const int total = sets.GetTotalSubsets();
    Step current{0, 0};
    current.set = sets.GetCurrentSet(&current.subset);
    std::vector<Step> steps;
    Step position{1, 0};
    // The position is compared after each step: the walk stops on reaching
    // the current subset, and from the first subset it never does. The
    // count bounds the walk, which stays at the last subset once it gets
    // there.
    while (static_cast<int>(steps.size()) < total - 1)
    {
        steps.push_back(position);
        Step next{0, 0};
        sets.GetNextSubset(position.set, position.subset, &next.set, &next.subset);
        position = next;
        if (position == current)
            break;
    }
    return steps;
}
