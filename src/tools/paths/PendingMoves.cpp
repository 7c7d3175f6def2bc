/*
 * Records a composite undo action for a group of performers, then either hands it to the undo
 * stack or runs it to restore the drill. _action carries the whole state: non-null means a change
 * is pending. Start fills it, Accept moves it away, and Cancel, which the destructor also calls,
 * undoes and drops it.
 */
#include "tools/paths/PendingMoves.h"

#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "sets/DrillSetListSingleton.h"
#include "undo/UAChangePath.h"
#include "undo/UAMovePerformer.h"
#include "undo/UAMultipleUndos.h"
#include "undo/UARemoveFromSubset.h"
#include "undo/UndoSingleton.h"

PendingMoves::PendingMoves() = default;

PendingMoves::~PendingMoves()
{
    Cancel();
}

void PendingMoves::Start(const PerformerGroup& group, int set, int subset, int count)
{
    // A new start works on the subset shown: the earlier change is undone
    // without leaving it.
    if (_action)
    {
        // Read before Cancel, because the undo can change the position shown.
        const int countInSubset = GetDrillSetList().GetCurrentCountInSubset();
        Cancel();
        GetDrillSetList().SetCurrentSetSubsetAndCount(set, subset, countInSubset);
    }
    PerformerGroup hadSubset("", false, true);
    _action = std::make_unique<UAMultipleUndos>();
    for (int i = 0; i < group.GetCount(); ++i)
    {
        const boost::shared_ptr<Performer> performer = group.GetPerformerAt(i);
        if (!performer)
            continue;
        PerformerGroup one("", false, true);
        one.Add(performer);
        if (performer->HasSubset(set, subset))
            hadSubset.Add(performer);
        else
        {
            // Recorded only for a subset inserted here, so undoing does not remove one the
            // performer already had. Those performers are gathered in hadSubset for the single
            // move action below.
            _action->AddUndo(std::make_unique<UARemoveFromSubset>(set, subset, one, false));
            performer->InsertSubset(set, subset, count);
        }
        // Looked up after the insertion, so the subset exists for each performer by then. The path
        // action is recorded under the previous subset, from which the path leads here.
        int previousSet = 1;
        int previousSubset = 0;
        performer->GetPreviousSubset(set, subset, previousSet, previousSubset);
        _action->AddUndo(std::make_unique<UAChangePath>(previousSet, previousSubset, one));
    }
    _action->AddUndo(std::make_unique<UAMovePerformer>(set, subset, hadSubset));
}

void PendingMoves::Accept()
{
    // The move leaves _action null, so a second Accept or the destructor finds nothing to do.
    if (_action)
        GetUndoSingleton()->AddUndo(std::move(_action));
}

void PendingMoves::Cancel()
{
    if (!_action)
        return;
    _action->HandleUndo();
    _action.reset();
}
