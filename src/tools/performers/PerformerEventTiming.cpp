/*
 * Spreads the performers of a selection evenly over a time range, the first at its start and the
 * last at its end. The constructors work out the counts between neighbours, and
 * GetTimeForPerformer turns an index into set, count and fraction by walking through the sets.
 * Without a timeline the end equals the start, and all get the same time.
 */
#include "tools/performers/PerformerEventTiming.h"

#include "core/DrillTimeRange.h"
#include "performers/PerformerGroup.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"

#include <algorithm>
#include <cmath>

PerformerEventTiming::PerformerEventTiming(const PerformerGroup& selection) : _sets(GetDrillSetList())
{
    const TimelineModel* timeline = _sets.GetTimelineModel();
    const DrillTimeRange range = timeline ? timeline->GetToolRange() : DrillTimeRange();
    _start = range.GetStart();
    prv_Spread(timeline ? range.GetEnd() : _start, selection.GetCount());
}

PerformerEventTiming::PerformerEventTiming(const DrillTime& start, const DrillTime& end, int performers)
    : _sets(GetDrillSetList()), _start(start)
{
    prv_Spread(end, performers);
}

void PerformerEventTiming::prv_Spread(const DrillTime& end, int performers)
{
    // Also keeps the division by performers - 1 below from dividing by zero.
    if (end == _start || performers <= 1)
        return;
    const int length = (_sets.GetCountsBeforeSet(end.set) + end.count) -
                       (_sets.GetCountsBeforeSet(_start.set) + _start.count);
    // A range left with its start after its end (counts changed since it was
    // marked) spreads nothing: every performer gets the start.
    if (length > 0)
        _countsPerPerformer = static_cast<float>(length) / static_cast<float>(performers - 1);
}

void PerformerEventTiming::GetTimeForPerformer(int index, int& set, int& count, float& fraction) const
{
    // A range of 6 counts for 5 performers gives 1.5 each, so index 1 lands 1 whole count after
    // the start with fraction 0.5.
    const float x = static_cast<float>(index) * _countsPerPerformer;
    const float whole = std::floor(x);
    fraction = x - whole;
    // Counted from the beginning of the start set: start count 6 plus 5 is 11, and if that set has
    // 8 counts, the result is count 3 of the next.
    double walk = static_cast<double>(whole) + _start.count;
    set = std::max(_start.set, 1);
    const int last = _sets.GetNumberOfSets();
    while (set < last)
    {
        const int counts = _sets.GetCountsForSet(set);
        if (walk < counts)
            break;
        walk -= counts;
        ++set;
    }
    if (set >= last)
    {
        // The walk ends with the drill: nothing lies beyond the last set.
        set = std::max(last, 1);
        // The last count of a set of 8 is 7; an empty set gives 0 instead of -1.
        const int final = std::max(_sets.GetCountsForSet(set) - 1, 0);
        if (walk > final)
        {
            walk = final;
            fraction = 0.0f;
        }
    }
    count = static_cast<int>(walk);
}
