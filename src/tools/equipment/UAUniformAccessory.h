#pragma once
// A change of the accessory a uniform wears in one slot, in the uniform
// editor: each call puts on the kept accessory (or takes the slot's off for
// "None") and keeps the other one for the next call.

#include "undo/UndoAction.h"

#include <wx/string.h>

class ModelPart;
class ToolUEPanel;

class UAUniformAccessory : public UndoAction
{
public:
    // The panel and the accessories are borrowed; a null accessory goes
    // with the name "None".
    UAUniformAccessory(ToolUEPanel* panel, const wxString& type, const wxString& oldName, ModelPart* oldAccessory,
                       const wxString& newName, ModelPart* newAccessory);
    void HandleUndo() override;

private:
    ToolUEPanel* _panel;
    wxString _type;
    wxString _applyName;
    ModelPart* _applyAccessory;
    wxString _otherName;
    ModelPart* _otherAccessory;
};
