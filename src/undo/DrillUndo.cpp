#include "undo/DrillUndo.h"

#include "sets/DrillSetListSingleton.h"
#include "undo/EditStep.h"
#include "undo/UndoSingleton.h"

void DrillUndo::Undo()
{
    GetUndoSingleton()->Undo();
    ShowChange();
}

void DrillUndo::Redo()
{
    GetUndoSingleton()->Redo();
    ShowChange();
}

// The current position made current again, from the start of its subset.
// The figures of a handle drag speak of a drill that is no longer shown.
void DrillUndo::ShowChange()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.ShowRestingRotateAndExpandText();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    sets.SetCurrentSetSubsetAndCount(set, subset, 0);
    FinishEdit(Shown::Structure);
}
