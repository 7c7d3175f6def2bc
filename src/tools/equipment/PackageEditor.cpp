/*
 * Runs the commands on one edited equipment item as sequences of virtual steps that a derived
 * editor supplies, while the session keeps the history, the name entry and the questions about
 * unsaved changes. A command that replaces the item also tells the session through ItemReplaced,
 * so the old history cannot be applied to the new item. Accept and Save write through
 * prv_WriteChecked and tell the registry only after it succeeds. Export and the recovery copy
 * write elsewhere and then point the item back at its own package.
 */
#include "tools/equipment/PackageEditor.h"

#include "app/RecoveryNote.h"
#include "app/UserPrompts.h"
#include "core/FileComponent.h"
#include "core/FileFailure.h"
#include "core/SeamSlot.h"
#include "equipment/PackageZip.h"
#include "files/InterruptedSave.h"
#include "undo/UndoSingleton.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

// The hooks keep a reference to the editor and call its virtual methods, so none may run before
// the derived editor is built. The session holding them is a member of that same editor, which is
// why the editor cannot be copied.
EditorSession::Hooks PackageEditor::prv_SessionHooks(PackageEditor& editor,
                                                   const std::function<bool(const wxString&)>& isNameTaken)
{
    EditorSession::Hooks hooks;
    hooks.isNameTaken = isNameTaken;
    hooks.isEditable = [&editor] { return editor.IsItemEditable(); };
    hooks.save = [&editor] { return editor.Save(); };
    return hooks;
}

PackageEditor::PackageEditor(UndoSingleton& undo, const Texts& texts)
    : _texts(texts),
      _session(undo, prv_SessionHooks(*this, [this](const wxString& name) { return IsNameRegistered(name); }),
               texts.unsavedQuestion)
{
}

bool PackageEditor::ChooseItem(const wxString& name)
{
    if (!prv_AskToGoOn())
        return false;
    wxBusyCursor busy;
    SelectItem(name);
    _session.ItemReplaced();
    prv_OfferNewerCopy();
    RefreshPanel();
    Redraw();
    return true;
}

void PackageEditor::prv_OfferNewerCopy()
{
    // Kept before the load, to be set again after it. A read-only item is passed over because Save
    // could not put a copy in its place.
    const wxFileName own = GetItemFile();
    if (!own.IsOk() || !IsItemEditable())
        return;
    // A package whose every entry reads: the zip reader reads each entry
    // before the one it looks for, and no entry is named "".
    const wxString copy = InterruptedSave::FindNewerCopy(own.GetFullPath(), [](const wxString& path) {
        std::string bytes;
        // A damaged copy is merely passed over, so errors met while testing it stay out of the
        // log.
        const wxLogNull quiet;
        return PackageZip::ReadNamedEntry(path, wxString(), bytes) == PackageZip::Entry::kAbsent;
    });
    if (copy.empty())
        return;
    wxLogWarning("PackageEditor: a newer copy of %s lies beside it: %s", own.GetFullPath(), copy);
    const wxString question =
        wxString::Format(_("A newer copy of \"%s\" lies beside it, written whole by a save that was stopped "
                           "before it could put the copy in place:"),
                         own.GetFullName()) +
        "\n\n" + copy + "\n\n" +
        _("Open the newer copy? Saving then puts it in place; No opens the package as it is.");
    if (SeamSlot<UserPrompts>::Get().Ask(question, _("Stridera"), wxYES_NO | wxICON_QUESTION) != wxYES)
        return;
    // Taken before the load and set again after it, so the item keeps its identity whatever the
    // copy holds.
    const wxString name = GetItemName(), creator = GetItemCreator();
    if (!LoadItem(wxFileName(copy)))
    {
        EditorSession::Tell(wxString::Format(_("The newer copy could not be read:\n\n%s"), copy));
        return;
    }
    // The copy is the item's own package, not yet in place: Save puts it there.
    SetItemIdentity(name, creator, true);
    // With the copy's path here, CanSave would see a registered package of this name in another
    // file and refuse to save.
    SetItemFile(own);
    _session.ItemReplaced();
    // Comes after ItemReplaced, which starts a fresh history; the contents still differ from the
    // package on disk.
    _session.GetUndo().SetSaved(false);
    ShowItem();
}

bool PackageEditor::New()
{
    if (!prv_AskToGoOn())
        return false;
    _session.ItemReplaced();
    // Must be read before the template is loaded, since that empties the name; Cancel selects the
    // item by this name.
    _session.SetPreviousName(GetItemName());
    LoadDefaultItem();
    ShowItem();
    RefreshPanel();
    _session.OpenNameEntry(true);
    RefreshPanel();
    Redraw();
    return true;
}

void PackageEditor::SaveAs()
{
    _session.OpenNameEntry(false);
    RefreshPanel();
}

bool PackageEditor::Accept(const wxString& name, const wxString& creator)
{
    wxBusyCursor busy;
    // The history goes whatever becomes of the name; a refused one leaves
    // the item, and its unsaved changes, as they were.
    _session.ClearHistory();
    if (!_session.CheckNewName(name))
        return false;
    const wxString oldName = GetItemName(), oldCreator = GetItemCreator();
    const bool oldEditable = IsItemEditable();
    // The new identity has to be in place before the write, because the package's file name is
    // made from the item's name. A failed write puts the old one back.
    SetItemIdentity(name, creator, true);
    if (!prv_WriteChecked())
    {
        SetItemIdentity(oldName, oldCreator, oldEditable);
        return false;
    }
    _session.ItemReplaced();
    AfterAccept();
    _session.CloseNameEntry();
    RefreshPanel();
    Redraw();
    return true;
}

void PackageEditor::Cancel()
{
    _session.CloseNameEntry();
    if (_session.IsNew())
    {
        const wxString previous = _session.GetPreviousName();
        // The earlier item may have no registered package, for example an import whose write
        // failed. The template then stays as the edited item.
        if (IsNameRegistered(previous))
        {
            SelectItem(previous);
            _session.ItemReplaced();
        }
        else
            LogPreviousMissing(previous);
    }
    RefreshPanel();
    Redraw();
}

bool PackageEditor::Save()
{
    if (!IsItemEditable())
        return false;
    // Editability was tested above, so a refusal here means that the name belongs to another
    // package.
    if (!CanSave())
    {
        EditorSession::Tell(_texts.nameTaken);
        return false;
    }
    wxBusyCursor busy;
    if (!prv_WriteChecked())
        return false;
    AfterSave();
    _session.HideNameExistsWarning();
    Redraw();
    RefreshPanel();
    return true;
}

bool PackageEditor::Delete()
{
    if (!CanDelete() || !_session.ConfirmDelete(_texts.deleteQuestion))
        return false;
    {
        wxBusyCursor busy;
        // Path and name are both used before SelectItem makes another item the edited one.
        const wxString path = GetItemFile().GetFullPath();
        // Re-checked just before the removal: the folder may have changed.
        if (srd::path::IsStrictlyInside(path, GetContentFolder()))
            wxRemoveFile(path);
        Unregister(GetItemName());
        // Asked after Unregister, so that the registry no longer counts the deleted item when it
        // names its default.
        const wxString fallback = GetDefaultName();
        if (fallback.empty())
            LogNoDefault();
        else
            SelectItem(fallback);
        _session.ItemReplaced();
    }
    Redraw();
    RefreshPanel();
    return true;
}

bool PackageEditor::Import()
{
    const wxString chosen = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(_texts.importTitle, GetContentFolder(),
                                                                          _texts.importWildcard);
    if (chosen.empty())
    {
        Redraw();
        return false;
    }
    wxBusyCursor busy;
    const wxFileName file(chosen);
    // Real paths are compared, so a link to the content folder counts as that folder. Only the
    // folder itself is refused: a package in a subfolder of it goes on.
    const wxString chosenFolder = srd::path::RealPath(file.GetPath());
    if (!chosenFolder.empty() && chosenFolder == srd::path::RealPath(GetContentFolder()))
    {
        EditorSession::Tell(_texts.alreadyInSystem);
        return false;
    }
    _session.SetPreviousName(GetItemName());
    if (!LoadItem(file))
    {
        EditorSession::Tell(_texts.importFailed);
        return false;
    }
    _session.ItemReplaced();
    ShowItem();
    bool imported = false;
    // The name tested is the loaded item's, not the chosen file's. When it is taken, the import
    // stays open as a new item needing another name, so false does not mean that the old item is
    // still there.
    if (IsNameRegistered(GetItemName()))
    {
        EditorSession::Tell(_texts.nameTaken);
        _session.SetNew(true);
        RefreshPanel();
        _session.ShowNameExistsWarning();
    }
    else if (WriteItemToFolder())
    {
        _session.HideNameExistsWarning();
        EditorSession::Tell(_texts.importDone);
        imported = true;
    }
    else
        EditorSession::Tell(_texts.importFailed);
    RefreshPanel();
    Redraw();
    return imported;
}

bool PackageEditor::Export()
{
    const wxString folder = SeamSlot<UserPrompts>::Get().ChooseFolder(_texts.exportTitle, wxString());
    bool exported = false;
    if (!folder.empty())
    {
        wxBusyCursor busy;
        // A name that gives no usable file name leaves this empty; nothing is written then and the
        // export is told as failed.
        const wxString component = srd::path::ComponentOfName(GetItemName());
        const wxFileName own = GetItemFile();
        const wxFileName target(folder, component + "." + GetExtension());
        const FileFailure::Watch failure;
        exported = !component.empty() && WriteItem(target);
        // Delete and Save keep referring to the item's own package.
        SetItemFile(own);
        EditorSession::Tell(exported ? _texts.exportDone
                                     : FileFailure::SaveMessage(_texts.exportFailed, target.GetFullPath(), failure));
    }
    Redraw();
    RefreshPanel();
    return exported;
}

bool PackageEditor::Close(bool canRefuse)
{
    // The question comes first so that it is asked even when the close cannot be refused; with the
    // operands swapped, a forced close would skip it.
    return _session.PromptBeforeClose() || !canRefuse;
}

namespace
{
wxFileName RecoveredPackage(const wxString& folder, const wxString& extension)
{
    return wxFileName(folder, "item." + extension);
}

wxString PackageIdentityPath(const wxString& folder)
{
    return wxFileName(folder, "item.identity").GetFullPath();
}
} // namespace

bool PackageEditor::WriteRecoveryCopy(const wxString& folder)
{
    const wxFileName own = GetItemFile();
    // The file name is fixed rather than made from the item's name, so an item still without a
    // name can be recovered too.
    const bool written = WriteItem(RecoveredPackage(folder, GetExtension()));
    SetItemFile(own);
    RecoveryNote identity;
    identity.Set("name", GetItemName());
    identity.Set("creator", GetItemCreator());
    identity.Set("editable", IsItemEditable() ? "1" : "0");
    identity.Set("file", own.IsOk() ? own.GetFullPath() : wxString());
    // The identity is written only after the package, and OpenRecoveryCopy refuses a folder whose
    // identity cannot be read.
    return written && identity.Write(PackageIdentityPath(folder));
}

bool PackageEditor::OpenRecoveryCopy(const wxString& folder)
{
    RecoveryNote identity;
    // The identity is read first, so an unreadable one leaves the edited item untouched; a refused
    // package does the same by LoadItem's contract.
    if (!identity.Read(PackageIdentityPath(folder)) || !LoadItem(RecoveredPackage(folder, GetExtension())))
        return false;
    SetItemIdentity(identity.Get("name"), identity.Get("creator"), identity.Get("editable") == "1");
    const wxString own = identity.Get("file");
    SetItemFile(own.empty() ? wxFileName() : wxFileName(own));
    _session.ItemReplaced();
    _session.GetUndo().SetSaved(false);
    ShowItem();
    RefreshPanel();
    Redraw();
    return true;
}

bool PackageEditor::CanSave() const
{
    if (!IsItemEditable())
        return false;
    // Saving is allowed for a free name or for the item's own package. If "Maple" is registered
    // from one file and the edited "Maple" came from another, the files differ and the answer is
    // false.
    const wxFileName registered = GetRegisteredFile(GetItemName());
    return !registered.IsOk() || SameFile(registered, GetItemFile());
}

bool PackageEditor::CanDelete() const
{
    const wxFileName file = GetItemFile();
    return IsItemEditable() && file.IsOk() && SameFile(GetRegisteredFile(GetItemName()), file) &&
           srd::path::IsStrictlyInside(file.GetFullPath(), GetContentFolder());
}

void PackageEditor::RecordUndo()
{
    // MakeChange captures the item as it is now, so callers must record before they edit.
    _session.Record(MakeChange());
}

void PackageEditor::Redraw()
{
    if (_redraw)
        _redraw();
}

void PackageEditor::RefreshPanel()
{
    if (_panelRefresh)
        _panelRefresh();
}

bool PackageEditor::SameFile(const wxFileName& a, const wxFileName& b)
{
    if (!a.IsOk() || !b.IsOk())
        return false;
    // Real paths let two spellings of one file match. If either cannot be resolved, the full paths
    // are compared as text; an unset file name matches nothing, not even another unset one.
    const wxString realA = srd::path::RealPath(a.GetFullPath()), realB = srd::path::RealPath(b.GetFullPath());
    return realA.empty() || realB.empty() ? a.GetFullPath() == b.GetFullPath() : realA == realB;
}

bool PackageEditor::prv_WriteChecked()
{
    // Must exist before the write, so that the message can give the reason of a failure in it. The
    // target below serves only that message and has to follow the naming WriteItemToFolder uses.
    const FileFailure::Watch failure;
    const bool written = WriteItemToFolder();
    const wxString target =
        wxFileName(GetContentFolder(), srd::path::ComponentOfName(GetItemName()) + "." + GetExtension()).GetFullPath();
    return _session.CheckWrite(written, FileFailure::SaveMessage(_texts.saveFailed, target, failure));
}

bool PackageEditor::prv_AskToGoOn()
{
    // Stays so when there was nothing to ask; only an explicit No discards changes.
    EditorSession::Answer answer = EditorSession::Answer::kNotAsked;
    if (!_session.PromptSaveChanges(&answer))
        return false;
    if (answer == EditorSession::Answer::kNo)
        _session.DiscardChanges();
    return true;
}
