/*
 * Carries out the edit commands by passing each to the current tool, the performer list or the set
 * list, often chosen by the tool mode. Commands that change the drill or the selection end in a
 * refresh of the views; Copy does not. Undo and Redo offer the step to the tool first and fall
 * back to the drill's stack.
 */
#include "frame/commands/EditCommands.h"

#include "app/BrowserLauncher.h"
#include "core/SeamSlot.h"
#include "frame/commands/CommandContext.h"
#include "frame/commands/CommandIds.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/DrillUndo.h"
#include "undo/EditStep.h"
#include "undo/UndoSingleton.h"

#include <wx/utils.h>

namespace commands
{
namespace
{
constexpr int kMirrorX = 0;
constexpr int kMirrorY = 1;
const char* const kHelpCentre = "https://help.stridera.invalid/";

// Null both without a current tool and when that tool keeps no undo stack; callers then ask the
// drill's stack.
const Tool* ToolWithItsOwnUndo(const ToolSingleton& tools)
{
    const Tool* tool = tools.GetTool();
    return tool && tool->HasLocalUndo() ? tool : nullptr;
}
} // namespace

// A tool with a stack of its own takes the step there; the windows are
// brought up to date after either.
void Undo(CommandContext& context)
{
    wxBusyCursor busy;
    Tool* tool = context.tools.GetTool();
    // True means the tool took the step: only the windows need refreshing, and stepping the
    // drill's stack too would undo twice for one command.
    if (tool && tool->Undo())
        DrillUndo::ShowChange();
    else
        DrillUndo::Undo();
}

void Redo(CommandContext& context)
{
    wxBusyCursor busy;
    Tool* tool = context.tools.GetTool();
    if (tool && tool->Redo())
        DrillUndo::ShowChange();
    else
        DrillUndo::Redo();
}

bool CanUndo(const ToolSingleton& tools)
{
    // The tool's answer is final: its false stands even when the drill's stack has steps to undo.
    if (const Tool* tool = ToolWithItsOwnUndo(tools))
        return tool->CanUndo();
    return GetUndoSingleton()->HasUndo();
}

bool CanRedo(const ToolSingleton& tools)
{
    if (const Tool* tool = ToolWithItsOwnUndo(tools))
        return tool->CanRedo();
    return GetUndoSingleton()->HasRedo();
}

void Copy(CommandContext& context)
{
    switch (context.tools.GetToolMode())
    {
    case ToolSingleton::kPerformerSelection:
        if (const PerformerGroup* selection = context.performers.GetSelectionGroup(false))
        {
            int subset = 0;
            // Fills subset through the pointer, so it must run before CacheLabelPositions is given
            // both numbers.
            const int set = context.sets.GetCurrentSet(&subset);
            context.performers.CacheLabelPositions(selection, set, subset);
        }
        break;
    case ToolSingleton::kFormSelection:
        context.sets.CopySelectedForms();
        break;
    default:
        break;
    }
}

void Paste(CommandContext& context)
{
    switch (context.tools.GetToolMode())
    {
    case ToolSingleton::kPerformerSelection:
        context.performers.PastePerformerPositions(-1, -1);
        FinishEdit(Shown::Drawing);
        break;
    case ToolSingleton::kFormSelection:
        context.sets.PasteForms(nullptr);
        FinishEdit(Shown::Drawing);
        break;
    default:
        break;
    }
}

void SelectAll(CommandContext& context)
{
    switch (context.tools.GetToolMode())
    {
    case ToolSingleton::kPerformerSelection:
        context.performers.SelectAllVisible();
        break;
    case ToolSingleton::kFormSelection:
        context.sets.SelectAllFormsOfSubset(-1, -1);
        break;
    default:
        // Other modes leave here, so neither the views nor the tool panel is refreshed, unlike in
        // Flip.
        return;
    }
    // The views show the selection before the tool panel rebuilds its list.
    FinishEdit(Shown::Drawing);
    context.tools.UpdateToolDisplay();
}

void Flip(CommandContext& context, int id)
{
    // 16023 gives axis 0; any other id, such as 16024, gives axis 1.
    const int axis = id == cmd::kFlipHorizontally ? kMirrorX : kMirrorY;
    switch (context.tools.GetToolMode())
    {
    case ToolSingleton::kPerformerSelection:
        context.performers.FlipSelection(axis);
        break;
    case ToolSingleton::kFormSelection:
        // Must come before the flip, so that the undo step holds the forms as they were.
        context.sets.GenerateUndoForSelectedForms();
        context.sets.FlipSelectedFormsOnAxis(axis);
        break;
    default:
        break;
    }
    context.tools.UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
}

void ConvertFormToLine(CommandContext& context, const wxString& name)
{
    context.sets.ConvertFormToLine(name);
    context.tools.UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
}

// The tool mode is not looked at, so this also acts on selected performers in the form mode.
void HideSelected(CommandContext& context)
{
    context.performers.HideSelection();
    FinishEdit(Shown::Drawing);
}

void OpenOnlineHelp()
{
    SeamSlot<BrowserLauncher>::Get().Open(kHelpCentre);
}
} // namespace commands
