/*
 * Offers each undo or redo to the current tool and goes on to the global stack when the tool
 * returns false. For the enabled state, a tool with local undo answers alone.
 */
#include "undo/UndoCommands.h"

#include <wx/utils.h>

#include "core/SeamSlot.h"
#include "core/ViewRefresh.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"

namespace
{
// Null when there is no tool or it has no local undo, which sends the caller to the global stack.
Tool* UndoCommandsLocalTool()
{
    Tool* tool = ToolSingleton::GetInstance()->GetTool();
    return tool && tool->HasLocalUndo() ? tool : nullptr;
}
} // namespace

// A step the tool undid on its own stack is the tool's: it refreshed what it
// shows, and the drill stays at its count.
void UndoCommands::Undo()
{
    wxBusyCursor busy;
    Tool* tool = ToolSingleton::GetInstance()->GetTool();
    if (tool && tool->Undo())
        return;
    GetUndoSingleton()->Undo();
    // Runs even when the stack was empty or the action was refused.
    prv_Refresh();
}

void UndoCommands::Redo()
{
    wxBusyCursor busy;
    Tool* tool = ToolSingleton::GetInstance()->GetTool();
    if (tool && tool->Redo())
        return;
    GetUndoSingleton()->Redo();
    prv_Refresh();
}

bool UndoCommands::CanUndo()
{
    if (const Tool* tool = UndoCommandsLocalTool())
        return tool->CanUndo();
    return GetUndoSingleton()->HasUndo();
}

bool UndoCommands::CanRedo()
{
    if (const Tool* tool = UndoCommandsLocalTool())
        return tool->CanRedo();
    return GetUndoSingleton()->HasRedo();
}

void UndoCommands::prv_Refresh()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    // Read after the step, since an action may have moved the current position.
    const int set = sets.GetCurrentSet(&subset);
    sets.SetCurrentSetSubsetAndCount(set, subset, 0);
    SeamSlot<ViewRefresh>::Get().StructureChanged();
}
