#pragma once
// The one way an edit of the drill ends: its undo step goes on the drill's
// undo stack and the windows are told what changed through ViewRefresh, so
// that doing an edit announces it as its undo and redo do. Editors with an
// undo stack of their own record there and refresh their own panel instead.

#include <memory>

class UndoAction;

// What an edit changed: which of the windows' refresh calls tells them.
enum class Shown
{
    // Sets, subsets, forms or performers (ViewRefresh::StructureChanged).
    Structure,
    // The selection (ViewRefresh::SelectionChanged).
    Selection,
    // What the page and field views draw (ViewRefresh::DrawingChanged).
    Drawing,
    // What the field view alone draws (ViewRefresh::FieldChanged).
    Field,
};

// Records the step (none is recorded for a null one) and tells the windows.
void FinishEdit(std::unique_ptr<UndoAction> step, Shown shown = Shown::Structure);
// Tells the windows of an edit that records no step (a selection, a view).
void FinishEdit(Shown shown);
