#include "tools/framework/Tool.h"

#include "tools/framework/ToolPanelEditor.h"

bool Tool::CanUndo() const
{
    const ToolPanelEditor* panel = GetEditorPanel();
    return panel && panel->CanUndo();
}

bool Tool::CanRedo() const
{
    const ToolPanelEditor* panel = GetEditorPanel();
    return panel && panel->CanRedo();
}

bool Tool::Undo()
{
    ToolPanelEditor* panel = GetEditorPanel();
    return panel && panel->Undo();
}

bool Tool::Redo()
{
    ToolPanelEditor* panel = GetEditorPanel();
    return panel && panel->Redo();
}
