#pragma once
// Performers switched among themselves over a span of the drill, each taking
// the drill of the member `shift` places further on. Rotating the same names
// by the complementary amount puts them back: with 5 names and a shift of 2,
// the first call rotates by 3 and the next by 2 again.

#include <string>
#include <vector>

#include "core/DrillTimeRange.h"
#include "undo/UndoAction.h"

class PerformerGroup;

class UASwitchPerformers : public UndoAction
{
public:
    UASwitchPerformers(const DrillTime& from, const DrillTime& to, const PerformerGroup& group, int shift);
    void HandleUndo() override;

private:
    std::vector<std::string> _names;
    int _shift;
    DrillTimeRange _range;
};
