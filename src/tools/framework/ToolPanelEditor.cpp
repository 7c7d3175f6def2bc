/*
 * Both commands move the private stack first, so the panel and the views then redraw from the
 * restored state.
 */
#include "tools/framework/ToolPanelEditor.h"

#include "undo/EditStep.h"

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
    FinishEdit(Shown::Drawing);
}
