/*
 * Keeps the state an equipment editor needs around its item: an undo stack it refers to but does
 * not own, and the flags of the name entry. The item itself is reached through the hooks, each of
 * which may be left empty. The stack's saved point decides whether a question is asked; a
 * successful write moves that point, and a failed one leaves it alone. GetControls derives the
 * enabled controls from the flags and the editable hook on each call, so the editor has to ask
 * again after a change.
 */
#include "tools/equipment/EditorSession.h"

#include "app/UserPrompts.h"
#include "core/FileComponent.h"
#include "core/PictureDecoder.h"
#include "core/SeamSlot.h"
#include "undo/UndoSingleton.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include <utility>

EditorSession::EditorSession(UndoSingleton& undo, Hooks hooks, const wxString& unsavedQuestion)
    : _undo(undo), _hooks(std::move(hooks)), _unsavedQuestion(unsavedQuestion)
{
}

void EditorSession::Record(std::unique_ptr<UndoAction> action)
{
    _undo.AddUndo(std::move(action));
}

void EditorSession::ItemReplaced()
{
    _undo.ClearAll();
}

void EditorSession::ClearHistory()
{
    // Taken before ClearAll, which leaves the stack counting as saved; without the MarkChanged
    // below, closing would drop the changes unasked.
    const bool saved = _undo.IsSaved();
    _undo.ClearAll();
    if (!saved)
        _undo.MarkChanged();
}

void EditorSession::DiscardChanges()
{
    _undo.RevertToSaved();
}

bool EditorSession::NeedsSavePrompt() const
{
    // An editor that gives no isEditable hook counts as read-only here.
    return !_undo.IsSaved() && _hooks.isEditable && _hooks.isEditable();
}

bool EditorSession::PromptSaveChanges(Answer* answer)
{
    return PromptSaveChanges(_unsavedQuestion, answer);
}

bool EditorSession::PromptSaveChanges(const wxString& question, Answer* answer)
{
    // Filled before the early return, so the caller finds kNotAsked rather than whatever its
    // variable held.
    if (answer)
        *answer = Answer::kNotAsked;
    if (!NeedsSavePrompt())
        return true;
    const int reply = SeamSlot<UserPrompts>::Get().Ask(
        question, FullTitle(), wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_EXCLAMATION | wxCENTRE | wxSTAY_ON_TOP);
    // A reply other than Yes or No, such as a dismissed dialog, becomes Cancel, so the caller
    // stays where it is.
    const Answer given = reply == wxYES ? Answer::kYes : reply == wxNO ? Answer::kNo : Answer::kCancel;
    if (answer)
        *answer = given;
    switch (given)
    {
    case Answer::kYes:
        // Going on after a failed save would lose the changes.
        return _hooks.save && _hooks.save();
    case Answer::kNo:
        return true;
    default:
        return false;
    }
}

bool EditorSession::PromptBeforeClose(Answer* answer)
{
    // With nothing unsaved this ends at once with true and kNotAsked; what gets past it is a
    // changed item that is read-only.
    if (_undo.IsSaved() || NeedsSavePrompt())
        return PromptSaveChanges(answer);
    const int reply = SeamSlot<UserPrompts>::Get().Ask(
        _("Warning:") + "\n" + _("Changes to this read-only item have not been saved;") + "\n" +
            _("Save As keeps them under a new name.") + "\n" + _("Close it and lose the changes?"),
        FullTitle(), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION | wxCENTRE | wxSTAY_ON_TOP);
    // Yes here agrees to lose the changes, so it is reported as kNo, and callers can treat both
    // questions alike.
    const Answer given = reply == wxYES ? Answer::kNo : Answer::kCancel;
    if (answer)
        *answer = given;
    return given == Answer::kNo;
}

bool EditorSession::ConfirmDelete(const wxString& question) const
{
    return SeamSlot<UserPrompts>::Get().Ask(question, FullTitle(),
                                            wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION | wxCENTRE | wxSTAY_ON_TOP) ==
           wxYES;
}

bool EditorSession::CheckWrite(bool written, const wxString& failure)
{
    if (written)
        _undo.SetSaved(true);
    else
        Tell(failure);
    return written;
}

void EditorSession::OpenNameEntry(bool isNew)
{
    _isNew = isNew;
    _nameEntryOpen = true;
    // Accept stays disabled until the name has been edited to a free one.
    _nameExistsWarning = true;
}

void EditorSession::CloseNameEntry()
{
    _nameEntryOpen = false;
    _nameExistsWarning = false;
}

void EditorSession::OnNameTyped(const wxString& name)
{
    // Without the hook no name counts as taken, and the warning goes away.
    _nameExistsWarning = _hooks.isNameTaken && _hooks.isNameTaken(name);
}

bool EditorSession::CheckNewName(const wxString& name) const
{
    // Judges only the form of the name; whether it is already taken is left to the warning.
    if (srd::path::IsSafeComponent(name))
        return true;
    Tell(_("The name you have chosen is not valid, please try again."));
    return false;
}

EditorSession::Controls EditorSession::GetControls() const
{
    Controls controls;
    controls.nameExistsWarningShown = _nameExistsWarning;
    // Naming goes before the editable state: even a copy of a read-only item gets writable name
    // fields, while the other commands stay off until the entry closes.
    if (_nameEntryOpen)
    {
        controls.editSections = false;
        controls.browseCommands = false;
        controls.fileCommands = false;
        controls.nameFieldsWritable = true;
        controls.nameEntryShown = true;
        controls.acceptEnabled = !_nameExistsWarning;
        return controls;
    }
    // A read-only item may still be changed and kept under another name
    // with Save As, never saved over itself, exported or deleted.
    const bool editable = _hooks.isEditable && _hooks.isEditable();
    controls.fileCommands = editable;
    controls.nameFieldsEnabled = editable;
    return controls;
}

wxString EditorSession::FullTitle()
{
    return "Stridera - Drill Design";
}

void EditorSession::Tell(const wxString& message)
{
    SeamSlot<UserPrompts>::Get().Ask(message, _("Stridera"), wxOK | wxCENTRE);
}

bool EditorSession::IsPicture(const wxString& path)
{
    wxString refusal;
    if (PictureDecoder::ExamineFile(path, &refusal))
        return true;
    Tell(refusal);
    return false;
}
