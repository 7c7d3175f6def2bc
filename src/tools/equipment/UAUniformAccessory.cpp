/*
 * Two name and accessory pairs trade places after each call, so one method serves undo and redo
 * alike.
 */
#include "tools/equipment/UAUniformAccessory.h"

#include "tools/equipment/ToolUEPanel.h"

#include <utility>

UAUniformAccessory::UAUniformAccessory(ToolUEPanel* panel, const wxString& type, const wxString& oldName,
                                       ModelPart* oldAccessory, const wxString& newName, ModelPart* newAccessory)
    : _panel(panel), _type(type), _applyName(oldName), _applyAccessory(oldAccessory), _otherName(newName),
      _otherAccessory(newAccessory)
{
}

void UAUniformAccessory::HandleUndo()
{
    // The slot is named for a detach because "None" brings no accessory to pass on.
    if (_applyName == "None")
        _panel->DetachAccessory(_type);
    else
        _panel->AttachAccessory(_applyAccessory);
    std::swap(_applyName, _otherName);
    std::swap(_applyAccessory, _otherAccessory);
}
