#pragma once
// Spreads one performance edit over the counts marked on the timeline: the
// selection's first performer gets the range start, and each following one,
// in selection order, lies the same number of counts after the one before,
// so the last one gets the range end. A time between two counts becomes the
// count before it and a delay (a fraction of one count).

#include "core/DrillTime.h"

class DrillSetListSingleton;
class PerformerGroup;

class PerformerEventTiming
{
public:
    // The timeline's marked range (the start alone without a timeline),
    // spread over the selection.
    explicit PerformerEventTiming(const PerformerGroup& selection);
    // The range from start to end spread over that many performers.
    PerformerEventTiming(const DrillTime& start, const DrillTime& end, int performers);

    // The set, count and delay of the performer at that index of the
    // selection. A time past the last set stays on the last set's final
    // count, without delay.
    void GetTimeForPerformer(int index, int& set, int& count, float& fraction) const;

    float GetCountsPerPerformer() const { return _countsPerPerformer; }
    const DrillTime& GetStart() const { return _start; }

private:
    void prv_Spread(const DrillTime& end, int performers);

    DrillSetListSingleton& _sets;
    DrillTime _start;
    float _countsPerPerformer = 0.0f;
};
