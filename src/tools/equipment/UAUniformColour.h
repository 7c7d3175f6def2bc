#pragma once
// A change of a uniform region's tint in the uniform editor: each call gives
// the region the kept colour and overlay switch, makes it the edited region
// again and keeps the other values for the next call.

#include "undo/UndoAction.h"

#include <wx/colour.h>

class ModelPart;
class ToolUEPanel;

class UAUniformColour : public UndoAction
{
public:
    // The panel and the region are borrowed. The flags are the region's
    // not-highlighted flag: set while the tint is off.
    UAUniformColour(ToolUEPanel* panel, ModelPart* region, const wxColour& oldColour, bool oldFlag,
                    const wxColour& newColour, bool newFlag);
    void HandleUndo() override;

private:
    ToolUEPanel* _panel;
    ModelPart* _region;
    wxColour _applyColour;
    bool _applyFlag;
    wxColour _otherColour;
    bool _otherFlag;
};
