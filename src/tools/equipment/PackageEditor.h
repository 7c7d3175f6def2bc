#pragma once
// The commands the drum set and flag editors share, without a window: an
// editor works on a private copy of one equipment item and keeps the
// registered items unchanged but through their package files in the item's
// content folder: New and Save As through the name entry, Save, Delete,
// Import and Export of packages, choosing another item, and closing.
//
// Beyond the plain flow of these commands:
// - the history is cleared whenever the edited item is replaced;
// - every write is checked: a failed one says so, naming the package and
//   the system's reason, keeps the changes unsaved and leaves the name
//   entry open;
// - an import says it succeeded only once its package is written;
// - Delete removes only the registered package of the item, inside the
//   content folder;
// - Save never writes over another item's package: an item whose name is
//   taken by another package (an import) is saved only under a new name.

#include "tools/equipment/EditorSession.h"

#include <wx/filename.h>
#include <wx/string.h>

#include <functional>
#include <memory>

class UndoAction;
class UndoSingleton;

class PackageEditor
{
public:
    // The texts of one kind of item, translated by the editor that fills
    // them.
    struct Texts
    {
        wxString unsavedQuestion;
        wxString deleteQuestion;
        wxString importTitle;
        wxString importWildcard;
        wxString exportTitle;
        wxString alreadyInSystem;
        wxString importFailed;
        wxString nameTaken;
        wxString importDone;
        wxString exportDone;
        wxString exportFailed;
        // Followed by the package's path and why it failed.
        wxString saveFailed;
    };

    PackageEditor(UndoSingleton& undo, const Texts& texts);
    virtual ~PackageEditor() = default;
    PackageEditor(const PackageEditor&) = delete;
    PackageEditor& operator=(const PackageEditor&) = delete;

    EditorSession& GetSession() { return _session; }
    const EditorSession& GetSession() const { return _session; }
    // Redraws the field view (the preview) and refreshes the editor's panel;
    // both do nothing until set.
    void SetRedraw(std::function<void()> redraw) { _redraw = std::move(redraw); }
    void SetPanelRefresh(std::function<void()> refresh) { _panelRefresh = std::move(refresh); }

    // The registered item chosen in the list. False, with the edited item
    // kept, when the unsaved-changes question was cancelled. A newer copy
    // of its package that a stopped save wrote whole beside it is offered
    // in its place, its changes unsaved.
    bool ChooseItem(const wxString& name);
    // A copy of the default template with an empty name, in the name entry.
    bool New();
    // The name entry for a copy of the edited item under another name.
    void SaveAs();
    // The typed name and creator: the item is written under that name,
    // editable, and joins the list. False, with the entry open, when the
    // name is refused or the package could not be written. The history is
    // cleared first in any case; unsaved changes stay unsaved.
    bool Accept(const wxString& name, const wxString& creator);
    // Closes the name entry; after New the item shown before comes back.
    void Cancel();
    // Writes the item over its own package in the content folder.
    bool Save();
    // Asks, then removes the item's package and shows the default item.
    bool Delete();
    // A package chosen by the user from another folder becomes the edited
    // item; one whose name is free is written into the content folder.
    bool Import();
    // Writes the item's package into a folder chosen by the user; the item
    // keeps referring to its own package.
    bool Export();
    // The editor's panel is closing (a tool switch, the main window's
    // close): asks about unsaved changes, a read-only item's too; false when
    // it must stay (the question was cancelled and the close may be
    // refused).
    bool Close(bool canRefuse);

    // ---- Recovery after a crash
    // Writes the edited item's package and its identity (name, creator,
    // editable flag, own package file) into the folder; the item keeps
    // referring to its own package.
    bool WriteRecoveryCopy(const wxString& folder);
    // The package of such a folder becomes the edited item under its
    // identity, its changes unsaved: Save writes it over its own package.
    bool OpenRecoveryCopy(const wxString& folder);

    // Whether Save may write: an editable item whose name is not taken by
    // another package.
    bool CanSave() const;
    // Whether Delete may remove the item's package: an editable item that
    // is the registered package of its name, inside the content folder.
    bool CanDelete() const;

    // ---- The edited item
    virtual wxString GetItemName() const = 0;
    virtual wxString GetItemCreator() const = 0;
    virtual bool IsItemEditable() const = 0;
    virtual wxFileName GetItemFile() const = 0;

    // ---- The registry of the kind
    // The names of the registered items with a read profile, in order.
    virtual wxArrayString GetRegisteredNames() const = 0;

protected:
    // Records a change of the edited item on the history, before it is made.
    void RecordUndo();
    void Redraw();
    void RefreshPanel();
    static bool SameFile(const wxFileName& a, const wxFileName& b);

    virtual void SetItemIdentity(const wxString& name, const wxString& creator, bool editable) = 0;
    virtual void SetItemFile(const wxFileName& file) = 0;
    // The package read whole into the edited item; false, with the item as
    // it was, when it is refused.
    virtual bool LoadItem(const wxFileName& file) = 0;
    virtual bool WriteItem(const wxFileName& file) = 0;
    // Writes "<name>.<extension>" into the content folder.
    virtual bool WriteItemToFolder() = 0;
    // The default template with an empty name.
    virtual void LoadDefaultItem() = 0;
    // The registered item of that name made the edited item and shown.
    virtual bool SelectItem(const wxString& name) = 0;
    // The edited item on the preview.
    virtual void ShowItem() = 0;
    virtual std::unique_ptr<UndoAction> MakeChange() = 0;
    virtual wxString GetContentFolder() const = 0;
    virtual wxString GetExtension() const = 0;
    virtual bool IsNameRegistered(const wxString& name) const = 0;
    // The package file of the registered item of that name; empty when none.
    virtual wxFileName GetRegisteredFile(const wxString& name) const = 0;
    // The registry's default item; empty when it has none.
    virtual wxString GetDefaultName() const = 0;
    // The registry learns of a written package, of a package saved over,
    // of a deleted one.
    virtual void AfterAccept() = 0;
    virtual void AfterSave() = 0;
    virtual void Unregister(const wxString& name) = 0;
    // Logs that the item shown before New is gone, and that there is no
    // default item after a delete.
    virtual void LogPreviousMissing(const wxString& name) const = 0;
    virtual void LogNoDefault() const = 0;

private:
    static EditorSession::Hooks prv_SessionHooks(PackageEditor& editor,
                                                 const std::function<bool(const wxString&)>& isNameTaken);
    // The unsaved-changes question before the item is replaced; No
    // discards the changes.
    bool prv_AskToGoOn();
    // Offers the newer copy of the edited item's package that a save
    // stopped before its rename left, and makes it the edited item.
    void prv_OfferNewerCopy();
    // Writes the item into the content folder; a failure is told with the
    // package's path and the reason.
    bool prv_WriteChecked();

    Texts _texts;
    EditorSession _session;
    std::function<void()> _redraw;
    std::function<void()> _panelRefresh;
};
