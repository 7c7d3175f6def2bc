#pragma once
// The base of the editor panels (canvas, drum, flag and uniform editors):
// they keep their own undo stack, which the Undo and Redo commands use in
// place of the global one while the editor's tool is current. The base owns
// the stack, so the editors need not delete it.

#include "undo/UndoSingleton.h"

class ToolPanelEditor
{
public:
    ToolPanelEditor() = default;
    virtual ~ToolPanelEditor() = default;
    ToolPanelEditor(const ToolPanelEditor&) = delete;
    ToolPanelEditor& operator=(const ToolPanelEditor&) = delete;

    // The editor's own changes are recorded here.
    UndoSingleton& GetUndoStack() { return undoStack; }
    const UndoSingleton& GetUndoStack() const { return undoStack; }

    bool CanUndo() const { return undoStack.HasUndo(); }
    bool CanRedo() const { return undoStack.HasRedo(); }
    // Run the private stack, refresh the editor and the views; always true,
    // so the global stack is left alone even when the private one is empty.
    bool Undo();
    bool Redo();

    // Rebuilds the editor's controls from the edited item.
    virtual void UpdateToolDisplay() {}

private:
    UndoSingleton undoStack;

    void prv_Refresh();
};
