#pragma once
// Every count event of a group of performers inside a span of drill time
// (both ends included), so that they can be put back after the sets that
// held them were deleted and made anew.

#include <memory>

#include "core/DrillTimeRange.h"
#include "undo/UndoAction.h"

class PerformerGroup;
class UAMultipleUndos;

class UAPerformanceEvents : public UndoAction
{
public:
    UAPerformanceEvents(const DrillTime& start, const DrillTime& end, const PerformerGroup& group);
    ~UAPerformanceEvents() override;
    void Capture(const PerformerGroup& group);
    void HandleUndo() override;

private:
    DrillTimeRange _range;
    std::unique_ptr<UAMultipleUndos> _events;
};
