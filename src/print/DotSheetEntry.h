#pragma once
// One stretch of one performer's dot sheet on one page: its first and last
// rows (each set, count 0, subset) and the performer, by unique name.

#include "core/DrillTimeRange.h"

#include <string>

class DotSheetEntry
{
public:
    DotSheetEntry() = default;
    DotSheetEntry(const DrillTime& start, const DrillTime& end)
    {
        range.SetStart(start);
        range.SetEnd(end);
    }

    const std::string& GetPerformerName() const { return performerName; }
    void SetPerformerName(const std::string& name) { performerName = name; }
    const DrillTime& GetStart() const { return range.GetStart(); }
    const DrillTime& GetEnd() const { return range.GetEnd(); }
    void SetStart(const DrillTime& start) { range.SetStart(start); }
    void SetEnd(const DrillTime& end) { range.SetEnd(end); }

private:
    DrillTimeRange range;
    std::string performerName;
};
