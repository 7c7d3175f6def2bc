#pragma once
// The base of the editor panels (canvas, drum, flag and uniform editors):
// they keep their own undo stack, which the Undo and Redo commands use in
// place of the global one while the editor's tool is current. The base owns
// the stack, so the editors need not delete it.

#include "tools/framework/ToolPanel.h"
#include "undo/UndoSingleton.h"

#include <wx/string.h>

class ToolPanelEditor : public ToolPanel
{
public:
    // An editor without a window, for code that only needs its stack.
    ToolPanelEditor() = default;
    explicit ToolPanelEditor(wxWindow* parent) : ToolPanel(parent, true, true) {}

    // The editor's own changes are recorded here.
    UndoSingleton& GetUndoStack() { return undoStack; }
    const UndoSingleton& GetUndoStack() const { return undoStack; }

    bool CanUndo() const override { return undoStack.HasUndo(); }
    bool CanRedo() const override { return undoStack.HasRedo(); }
    bool HasLocalUndo() const override { return true; }
    // Run the private stack, refresh the editor and the views; always true,
    // so the global stack is left alone even when the private one is empty.
    bool Undo() override;
    bool Redo() override;

    // ---- Recovery after a crash: the autosave keeps the unsaved edits of
    // an editor that can write its item aside.
    // The history is not at its saved point.
    bool HasUnsavedEdits() const { return !undoStack.IsSaved(); }
    // The edited item's name, for the question that offers it back.
    virtual wxString GetEditedItemName() const { return wxString(); }
    // Writes the edited item as it stands into the folder, with what its
    // recovery needs to save it where it belongs; false when not all of it
    // was written, or when the editor keeps no such copy.
    virtual bool WriteRecoveryCopy(const wxString& /*folder*/) { return false; }
    // The item of a folder WriteRecoveryCopy filled becomes the edited item,
    // its changes unsaved; false, with the editor as it was, when it cannot
    // be read.
    virtual bool OpenRecoveryCopy(const wxString& /*folder*/) { return false; }

private:
    UndoSingleton undoStack;

    void prv_Refresh();
};
