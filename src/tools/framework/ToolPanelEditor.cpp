#include "tools/framework/ToolPanelEditor.h"

#include "frame/DrillFrame.h"

bool ToolPanelEditor::Undo()
{
    undoStack.Undo();
    prv_Refresh();
    return true;
}

bool ToolPanelEditor::Redo()
{
    undoStack.Redo();
    prv_Refresh();
    return true;
}

void ToolPanelEditor::prv_Refresh()
{
    UpdateToolDisplay();
    if (DrillFrame* frame = GetDrillFrame())
        frame->UpdateDisplay();
}
