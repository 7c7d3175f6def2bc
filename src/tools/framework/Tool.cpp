#include "tools/framework/Tool.h"

#include "tools/framework/ToolPanelEditor.h"

#include <wx/window.h>

bool Tool::ClosePanel()
{
    if (!_panel)
        return true;
    if (!_panel->Close(false))
        return false;
    _panel = nullptr;
    return true;
}

void Tool::SetHits(int count, const int* names)
{
    _hits.assign(names, names + count);
}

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
