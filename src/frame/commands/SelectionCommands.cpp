/*
 * Carries out the keyboard's work on the selection: deleting performers after a question, and
 * nudging performers or forms with the arrow keys. KeyHookActionFor only classifies a key and
 * changes nothing; RunKeyHook then acts on it, through StartOrStopPlayback or MoveSelected. A
 * nudge prepares its undo before anything moves, while a deletion records no undo step and only
 * marks the document changed.
 */
#include "frame/commands/SelectionCommands.h"

#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "core/Vector.h"
#include "frame/commands/CommandContext.h"
#include "frame/commands/NavigationCommands.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/EditStep.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/defs.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace commands
{
namespace
{
constexpr int kAcross = 0;
constexpr int kDepth = 1;

bool IsArrow(int keyCode)
{
    return keyCode == WXK_LEFT || keyCode == WXK_UP || keyCode == WXK_RIGHT || keyCode == WXK_DOWN;
}

// A tenth of the minor grid step along the arrow's axis; false for a code
// that is no arrow.
bool NudgeFor(int keyCode, VECTOR3& offset)
{
    // The step follows the grid: a minor distance of 2.5 gives a nudge of 0.25. Each axis uses its
    // own distance, so sideways and depth nudges can differ in length.
    const Gui* gui = GetGui();
    const float across = gui->GetGridMinorDistance(kAcross) / 10.0f;
    const float depth = gui->GetGridMinorDistance(kDepth) / 10.0f;
    switch (keyCode)
    {
    case WXK_LEFT:
        offset = VECTOR3(-across, 0.0f, 0.0f);
        return true;
    case WXK_UP:
        offset = VECTOR3(0.0f, depth, 0.0f);
        return true;
    case WXK_RIGHT:
        offset = VECTOR3(across, 0.0f, 0.0f);
        return true;
    case WXK_DOWN:
        offset = VECTOR3(0.0f, -depth, 0.0f);
        return true;
    default:
        return false;
    }
}
} // namespace

bool DeleteSelectedPerformers(CommandContext& context)
{
    // A null group and an empty one both count as no selection, so the question is asked only when
    // there is something to delete.
    const PerformerGroup* selection = context.performers.GetSelectionGroup(true);
    if (!selection || selection->IsEmpty())
    {
        wxLogStatus("DrillFrame::DeleteSelectedPerformers: No selection.");
        return false;
    }
    const int answer = SeamSlot<UserPrompts>::Get().Ask(
        _("Are you sure you want to delete these Performers?\nThis action cannot be undone."), _("Stridera"),
        wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    if (answer != wxYES)
        return false;
    // No remembered hit may refer to a deleted performer.
    context.windows->ClearFieldHover();
    // The hover and the tool are both reset while the performers still exist; keep the deletion
    // after them.
    context.tools.SetTool(ToolSingleton::kDefaultTool);
    context.performers.DeleteSelectedPerformers();
    // Nothing can bring them back but the file: closing must ask.
    GetUndoSingleton()->MarkChanged();
    return true;
}

KeyHookAction KeyHookActionFor(int keyCode, bool anyModifier, bool focusEditsText)
{
    if (keyCode != WXK_SPACE && !IsArrow(keyCode))
        return KeyHookAction::PassOn;
    // An arrow with a modifier, or a space typed into a text field, must reach its usual receiver.
    if (anyModifier || focusEditsText)
        return KeyHookAction::PassOn;
    return keyCode == WXK_SPACE ? KeyHookAction::PlayOrStop : KeyHookAction::Nudge;
}

void RunKeyHook(CommandContext& context, int keyCode)
{
    // Every key but space goes to MoveSelected, which logs an error for a code that is no arrow,
    // so call this only for keys KeyHookActionFor did not pass on.
    if (keyCode == WXK_SPACE)
        StartOrStopPlayback(context);
    else
        MoveSelected(context, keyCode);
}

bool MoveSelected(CommandContext& context, int keyCode)
{
    // Dots are moved only at the start of a subset.
    if (context.sets.GetCurrentCountInSubset() != 0)
    {
        SeamSlot<UserPrompts>::Get().Beep();
        return false;
    }
    if (context.tools.GetViewMode() == kPrintedPageView)
        return false;
    VECTOR3 offset;
    if (!NudgeFor(keyCode, offset))
    {
        wxLogError("DrillFrame::OnMoveSelected: Incorrect keyCode=%d", keyCode);
        return false;
    }
    bool moved = false;
    switch (context.tools.GetToolMode())
    {
    case ToolSingleton::kPerformerSelection:
        if (context.performers.GetSelectionGroup(false))
        {
            // This must come before the move, while the performers are still at their old places.
            // The forms below follow the same order.
            context.performers.PrepareSelectionMove();
            context.performers.MoveSelection(offset);
            moved = true;
        }
        break;
    case ToolSingleton::kFormSelection:
        if (context.sets.IsAnyFormSelected())
        {
            context.sets.GenerateUndoForSelectedForms();
            context.sets.MoveSelectedForms(offset);
            moved = true;
        }
        break;
    default:
        break;
    }
    // Reached even when nothing was selected or the tool mode has no nudge; only the early returns
    // above skip the redraw.
    FinishEdit(Shown::Drawing);
    return moved;
}
} // namespace commands
