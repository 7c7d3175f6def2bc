/*
 * Keeps a tool's picks and passes undo, redo and refresh on to its panel. No undo state is stored
 * here: each query asks the panel afresh, and without a panel the answer is false.
 */
#include "tools/framework/Tool.h"

#include "core/DebugString.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolPanelEditor.h"

Tool::Tool(bool takesMouse) : _takesMouse(takesMouse) {}

Tool::~Tool() = default;

ToolPanel* Tool::CreateToolPanel(wxWindow*)
{
    return nullptr;
}

ToolPanelEditor* Tool::GetEditorPanel() const
{
    return dynamic_cast<ToolPanelEditor*>(_panel);
}

// GetEditorPanel is virtual and asked first, so an override can send undo to an editor other than
// _panel.
ToolPanel* Tool::prv_UndoPanel() const
{
    if (ToolPanelEditor* editor = GetEditorPanel())
        return editor;
    return _panel;
}

bool Tool::CanRedo() const
{
    const ToolPanel* panel = prv_UndoPanel();
    return panel && panel->CanRedo();
}

bool Tool::CanUndo() const
{
    const ToolPanel* panel = prv_UndoPanel();
    return panel && panel->CanUndo();
}

bool Tool::HasLocalUndo() const
{
    const ToolPanel* panel = prv_UndoPanel();
    return panel && panel->HasLocalUndo();
}

bool Tool::Undo()
{
    ToolPanel* panel = prv_UndoPanel();
    return panel && panel->Undo();
}

bool Tool::Redo()
{
    ToolPanel* panel = prv_UndoPanel();
    return panel && panel->Redo();
}

void Tool::UpdateToolDisplay()
{
    if (_panel)
        _panel->UpdateToolDisplay();
}

void Tool::SetHits(int count, const int* names)
{
    _hits.clear();
    if (count > 0 && names)
        _hits.assign(names, names + count);
}

bool Tool::ClosePanel()
{
    if (!_panel)
        return true;
    // Close(false) lets the panel veto, and _panel then stays set. After a close the pointer must
    // go, because ToolPanel::OnClose hands the panel over for deletion.
    if (!_panel->Close(false))
    {
        DebugString() << "NOT closed properly\n";
        return false;
    }
    DebugString() << "Closed properly\n";
    _panel = nullptr;
    return true;
}
