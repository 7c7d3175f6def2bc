#pragma once
// What the equipment editors (drum sets, flags, uniforms) share, without a
// window: the name entry that New and Save As open, the warning shown while
// the typed name is taken (names compare exactly, case included), the
// unsaved-changes and delete questions asked through the prompt seam, which
// controls the editable and read-only states allow, and the editor's private
// undo stack.
//
// The stack describes one item: whenever the edited item is replaced (another
// item chosen, an import, a delete, New) it is cleared, so that undo never
// pours one item's look into another. Writes are checked: a failed save says
// so and keeps the changes counted as unsaved.

#include <wx/string.h>

#include <functional>
#include <memory>

class UndoAction;
class UndoSingleton;

class EditorSession
{
public:
    // What the unsaved-changes question was answered; kNotAsked when there
    // was nothing to ask.
    enum class Answer
    {
        kNotAsked,
        kYes,
        kNo,
        kCancel
    };

    // What the session asks of its editor.
    struct Hooks
    {
        // Whether an item of that name is registered (exact comparison).
        std::function<bool(const wxString& name)> isNameTaken;
        // Whether the edited item may be saved over itself.
        std::function<bool()> isEditable;
        // Saves the edited item (the Yes of the unsaved-changes question);
        // true when it was written.
        std::function<bool()> save;
    };

    // Which controls the editor shows enabled in its present state.
    struct Controls
    {
        // The edit sections (images, colours, instrument).
        bool editSections = true;
        // The item list, New, Import and Save As.
        bool browseCommands = true;
        // Delete, Export and Save: only for an editable item.
        bool fileCommands = true;
        bool nameFieldsEnabled = true;
        bool nameFieldsWritable = false;
        // The bold prompt, Accept and Cancel: shown while naming.
        bool nameEntryShown = false;
        bool acceptEnabled = false;
        bool nameExistsWarningShown = false;
    };

    // The stack is the editor panel's own; the question is the standard
    // text of the unsaved-changes question.
    EditorSession(UndoSingleton& undo, Hooks hooks, const wxString& unsavedQuestion);

    UndoSingleton& GetUndo() { return _undo; }
    // Records a change of the edited item, before it is made.
    void Record(std::unique_ptr<UndoAction> action);
    // The edited item was replaced: its history goes.
    void ItemReplaced();
    // The history goes, the item stays: changes not yet saved stay counted
    // as unsaved (no undo can reach the saved item any more).
    void ClearHistory();
    // Back to the item as last saved, by undoing (the No of the question).
    void DiscardChanges();
    // The stack is not at its saved point and the item is editable.
    bool NeedsSavePrompt() const;
    // Asks whether to save unsaved changes (Yes, No, Cancel) with the
    // standard text or the one given. True when the caller may go on:
    // nothing to ask, No, or Yes with the item saved. A Yes whose save
    // failed keeps the editor where it is, as Cancel does.
    bool PromptSaveChanges(Answer* answer = nullptr);
    bool PromptSaveChanges(const wxString& question, Answer* answer);
    // Before the editor closes: the unsaved-changes question for an
    // editable item; for a read-only item with changes, which only Save As
    // could keep, whether to close and lose them (closing counts as No,
    // staying as Cancel). True when the editor may close.
    bool PromptBeforeClose(Answer* answer = nullptr);
    // The Yes/No delete question; true on Yes.
    bool ConfirmDelete(const wxString& question) const;
    // Reports a write: when written, the stack is marked saved; otherwise
    // the failure is told and the changes stay unsaved. Returns written.
    bool CheckWrite(bool written, const wxString& failure);

    // The name entry: New opens it for a new item, Save As for a copy.
    void OpenNameEntry(bool isNew);
    void CloseNameEntry();
    bool IsNameEntryOpen() const { return _nameEntryOpen; }
    // Whether Cancel in the name entry goes back to the previous item.
    bool IsNew() const { return _isNew; }
    void SetNew(bool isNew) { _isNew = isNew; }
    // The item shown before New or an import.
    const wxString& GetPreviousName() const { return _previousName; }
    void SetPreviousName(const wxString& name) { _previousName = name; }

    // The typed name decides the warning.
    void OnNameTyped(const wxString& name);
    void ShowNameExistsWarning() { _nameExistsWarning = true; }
    void HideNameExistsWarning() { _nameExistsWarning = false; }
    bool IsNameExistsWarningShown() const { return _nameExistsWarning; }
    // Accept's check of the typed name: it becomes a file name unchanged,
    // so an empty name, or one that cannot be a single file name, is
    // refused with the message the user knows. True when usable.
    bool CheckNewName(const wxString& name) const;

    Controls GetControls() const;

    // The caption of the editors' questions: the product and its subtitle.
    static wxString FullTitle();
    // A plain message with the caption "Stridera" and an OK button.
    static void Tell(const wxString& message);
    // Whether the file holds a picture the program reads; when it does not,
    // the user is told which file was refused and why, and the editor
    // leaves its item as it was.
    static bool IsPicture(const wxString& path);

private:
    UndoSingleton& _undo;
    Hooks _hooks;
    wxString _unsavedQuestion;
    bool _nameEntryOpen = false;
    bool _nameExistsWarning = false;
    bool _isNew = true;
    wxString _previousName;
};
