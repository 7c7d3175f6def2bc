/*
 * Holds two sets of tint values and swaps them after each use, so one method serves both
 * directions.
 */
#include "tools/equipment/UAUniformColour.h"

#include "models/ModelPart.h"
#include "tools/equipment/ToolUEPanel.h"

#include <utility>

UAUniformColour::UAUniformColour(ToolUEPanel* panel, ModelPart* region, const wxColour& oldColour, bool oldFlag,
                                 const wxColour& newColour, bool newFlag)
    : _panel(panel), _region(region), _applyColour(oldColour), _applyFlag(oldFlag), _otherColour(newColour),
      _otherFlag(newFlag)
{
}

void UAUniformColour::HandleUndo()
{
    _region->highlightColour = _applyColour;
    _region->notHighlighted = _applyFlag;
    // Comes after the two writes, so the panel receives a region that already carries the kept
    // tint.
    _panel->SetCurrentPart(_region);
    std::swap(_applyColour, _otherColour);
    std::swap(_applyFlag, _otherFlag);
}
