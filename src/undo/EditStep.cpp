/*
 * Ends an edit by handing its step to the undo singleton and then making the one ViewRefresh call
 * that its Shown value selects.
 */
#include "undo/EditStep.h"

#include "core/SeamSlot.h"
#include "core/ViewRefresh.h"
#include "undo/UndoAction.h"
#include "undo/UndoSingleton.h"

void FinishEdit(std::unique_ptr<UndoAction> step, Shown shown)
{
    // Stored before the refresh, so windows that read the undo stack then find the step there.
    GetUndoSingleton()->AddUndo(std::move(step));
    FinishEdit(shown);
}

void FinishEdit(Shown shown)
{
    ViewRefresh& refresh = SeamSlot<ViewRefresh>::Get();
    switch (shown)
    {
    case Shown::Structure:
        refresh.StructureChanged();
        break;
    case Shown::Selection:
        refresh.SelectionChanged();
        break;
    case Shown::Drawing:
        refresh.DrawingChanged();
        break;
    case Shown::Field:
        refresh.FieldChanged();
        break;
    }
}
