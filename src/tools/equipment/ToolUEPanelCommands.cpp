// The uniform editor's document commands: the model kind, New and Save As
// through the name entry, Delete, Export and Import of uniform packages.
#include "tools/equipment/ToolUEPanel.h"

#include "app/ContentFolders.h"
#include "app/SrdTextCtrl.h"
#include "app/UserPrompts.h"
#include "core/FileFailure.h"
#include "core/FileComponent.h"
#include "core/SeamSlot.h"
#include "equipment/Uniform.h"
#include "equipment/UniformImport.h"
#include "equipment/UniformProfiles.h"
#include "models/ModelControl.h"
#include "models/ModelGroup.h"
#include "tools/equipment/EditorSession.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/myStaticText.h"

#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <filesystem>
#include <system_error>

// Carries out the commands that change which uniform is edited or move it in and out of files.
// Commands that would drop the working copy first settle its unsaved changes, then load a profile
// through prv_EditProfile or LoadUniformFile, tell the session and redraw. New and Save As share
// one name entry: the session holds its mode and warning, CheckName switches the warning while
// typing, and AcceptName saves under the name. Event handlers stay thin over ChooseModel,
// AcceptName and ImportUniform, which can also be called directly. The wiring here needs the
// controls to be built already.
void ToolUEPanel::prv_BindCommandHandlers(bool bind)
{
    // Generic, since the controls, event types and handler signatures differ. Unbind finds a
    // handler only when given the same type, method and object as Bind, so one list serves both
    // directions.
    const auto wire = [bind, this](auto* control, const auto& type, auto method) {
        if (bind)
            control->Bind(type, method, this);
        else
            control->Unbind(type, method, this);
    };
    wire(_choiceModel, wxEVT_CHOICE, &ToolUEPanel::OnChoiceModel);
    wire(_buttonNew, wxEVT_BUTTON, &ToolUEPanel::OnButtonNew);
    wire(_buttonSaveAs, wxEVT_BUTTON, &ToolUEPanel::OnButtonSaveAs);
    wire(_textName, wxEVT_TEXT, &ToolUEPanel::OnTextName);
    wire(_buttonAccept, wxEVT_BUTTON, &ToolUEPanel::OnNewAccept);
    wire(_buttonCancel, wxEVT_BUTTON, &ToolUEPanel::OnNewCancel);
    wire(_buttonDelete, wxEVT_BUTTON, &ToolUEPanel::OnButtonDelete);
    wire(_buttonExport, wxEVT_BUTTON, &ToolUEPanel::OnButtonExport);
    wire(_buttonImport, wxEVT_BUTTON, &ToolUEPanel::OnImportUniform);
}

// ---- Model kind

void ToolUEPanel::OnChoiceModel(wxCommandEvent& event)
{
    ChooseModel(event.GetSelection() != 0 ? "Sally" : "James");
}

// Any name but "James" counts as "Sally", so an empty name gives "Sally" too. True means the
// question was not cancelled, not that the kind has changed.
bool ToolUEPanel::ChooseModel(const wxString& requested)
{
    const wxString kind = requested == "James" ? "James" : "Sally";
    // Reads _modelName when called, not when defined: before SetModel it puts the choice back to
    // the old kind, afterwards it shows the new one.
    const auto showKind = [this] {
        if (_choiceModel)
            _choiceModel->SetSelection(_modelName == "James" ? 0 : 1);
    };
    if (!prv_Discard())
    {
        showKind();
        return false;
    }
    // Tested after the discard step, so a caller such as ImportUniform has the unsaved changes
    // settled even when the kind stays the same.
    if (kind == _modelName)
        return true;
    // Checked before anything is taken down, so a kind without a group leaves the present figure
    // and uniform in place.
    if (!_gui.GetModelGroup(kind))
    {
        wxLogError("ToolUEPanel::OnChoiceModel: ModelGroup %s does not exist", kind);
        showKind();
        return true;
    }
    // The figure, its accessories and the working copy belong to the kind
    // shown: they go before the other kind's are made.
    DetachAllAccessories();
    ReleasePreviewModel();
    prv_ReleaseUniform();
    // The old region belongs to the kind being left. Cleared here, it lets the test after SetModel
    // tell whether the new uniform chose a region; a stale pointer would pass that test and stay.
    _currentPart = nullptr;
    SetModel(kind);
    // The kind's uniform may have made its last accessory the region edited.
    if (!_currentPart)
        _currentPart = prv_ShirtFront();
    showKind();
    if (GetHandle())
        PopulateAccessoryChoices();
    UpdateToolDisplay();
    prv_Redraw();
    return true;
}

// ---- The name entry

bool ToolUEPanel::IsNewUniform() const
{
    return _session->IsNew();
}

const wxString& ToolUEPanel::GetPreviousUniformName() const
{
    return _session->GetPreviousName();
}

// The listed uniform serves only to find the profile's path. The file is loaded afresh as a
// working copy, so edits do not touch the list's entry.
bool ToolUEPanel::prv_EditProfile(const wxString& name)
{
    ModelGroup* group = GetModelGroup();
    const Uniform* profile = group ? group->GetUniformProfileByName(name) : nullptr;
    return profile && LoadUniformFile(profile->GetFileName().GetFullPath());
}

void ToolUEPanel::OnButtonNew(wxCommandEvent&)
{
    if (!prv_Discard())
    {
        UpdateToolDisplay();
        return;
    }
    // Taken before the default uniform replaces the one edited; OnNewCancel needs this name to
    // bring that one back.
    const wxString previous = _currentUniform ? _currentUniform->GetName() : wxString();
    if (!prv_EditProfile("Stridera"))
        wxLogError("Stridera uniform doesn't exist");
    UpdateToolDisplay();
    _session->OpenNameEntry(true);
    _session->SetPreviousName(previous);
    ShowNameEntry(true);
    // The name starts out as not acceptable: showing the warning turns Accept off until CheckName
    // finds a typed name free.
    ShowNameWarning();
    prv_Redraw();
}

// Asks nothing about unsaved changes, because the uniform edited as it stands is what will be
// saved under the new name.
void ToolUEPanel::OnButtonSaveAs(wxCommandEvent&)
{
    _session->OpenNameEntry(false);
    ShowNameEntry(true);
    ShowNameWarning();
}

void ToolUEPanel::OnTextName(wxCommandEvent&)
{
    CheckName(_textName->GetValue());
}

void ToolUEPanel::CheckName(const wxString& name)
{
    // The session judges the name and keeps the result; the controls only follow it, so the check
    // also works without a window.
    _session->OnNameTyped(name);
    if (_session->IsNameExistsWarningShown())
        ShowNameWarning();
    else
        HideNameWarning();
}

void ToolUEPanel::ShowNameEntry(bool on)
{
    // Only hiding changes the session. To show the entry, the caller first calls OpenNameEntry,
    // which tells New (true) from Save As (false).
    if (!on)
        _session->CloseNameEntry();
    if (!GetHandle())
        return;
    wxWindowUpdateLocker freeze(this);
    // The sections are switched first and the entry's own controls after them, because those must
    // work while the rest of their section is disabled.
    EnableSection(0, !on);
    EnableSection(1, !on);
    wxBoxSizer* general = GetSectionSizer(0);
    // The list's type is spelled out because the pointers have different classes, from which a
    // plain braced list could not deduce one type.
    for (wxWindow* control : std::initializer_list<wxWindow*>{_labelSetNameWarning, _buttonAccept, _buttonCancel})
    {
        general->Show(control, on);
        control->Enable(on);
    }
    for (SrdTextCtrl* text : {_textName, _textCreator})
    {
        text->Enable(on);
        text->SetEditable(on);
    }
    // The red warning keeps its colour in the disabled section.
    _labelNameExistsWarning->Enable(true);
    LayoutKeepingScroll();
    Refresh();
}

void ToolUEPanel::ShowNameWarning()
{
    // The session's flag is set before the window test, so it is right without controls too.
    _session->ShowNameExistsWarning();
    // When the warning is already visible nothing is done again, which spares a layout and a focus
    // change on each key typed.
    if (!GetHandle() || GetSectionSizer(0)->IsShown(_labelNameExistsWarning))
        return;
    GetSectionSizer(0)->Show(_labelNameExistsWarning, true);
    _labelNameExistsWarning->Enable(true);
    _buttonAccept->Enable(false);
    LayoutKeepingScroll();
    // The name is what is to be typed next (after New and Save As too): the
    // entry takes the keyboard, its text chosen to be typed over.
    _textName->SetFocus();
}

void ToolUEPanel::HideNameWarning()
{
    _session->HideNameExistsWarning();
    if (!GetHandle() || !GetSectionSizer(0)->IsShown(_labelNameExistsWarning))
        return;
    GetSectionSizer(0)->Show(_labelNameExistsWarning, false);
    // Accept is switched together with the warning: off while it shows, on again when it goes.
    _buttonAccept->Enable(true);
    LayoutKeepingScroll();
}

void ToolUEPanel::OnNewAccept(wxCommandEvent&)
{
    AcceptName(_textName->GetValue(), _textCreator->GetValue());
}

bool ToolUEPanel::AcceptName(const wxString& name, const wxString& creator)
{
    wxBusyCursor busy;
    // The history goes whatever becomes of the name; a refused one leaves
    // the uniform, and its unsaved changes, as they were.
    _session->ClearHistory();
    if (!_session->CheckNewName(name) || !_currentUniform)
        return false;
    // After New the copy starts from the default uniform, untinted; after
    // Save As from the uniform edited as it is.
    if (_session->IsNew())
    {
        // After New the default is normally being edited already; it is loaded again only when the
        // uniform edited has another name.
        if (_currentUniform->GetName() != "Stridera" && !prv_EditProfile("Stridera"))
            wxLogError("Stridera uniform doesn't exist");
        ResetPartColours();
    }
    // Bound only after the possible load above, which replaces the working copy and would leave an
    // earlier reference dangling.
    Uniform& uniform = *_currentUniform;
    // A full copy from before the name, creator, logo and editable flag change, so that a failed
    // save can put them back.
    const Uniform before = uniform;
    uniform.SetName(name);
    uniform.SetCreator(creator);
    uniform.SetLogo(wxString());
    uniform.SetEditable(true);
    // SaveUniformAs can replace the uniform edited, so the address is compared on failure before
    // anything is restored through the reference.
    if (!SaveUniformAs(name))
    {
        // The copy edited is still the one named before.
        if (_currentUniform == &uniform)
        {
            uniform.CopyProfile(before);
            uniform.SetEditable(before.IsEditable());
        }
        return false;
    }
    // Closed only after a successful save; on the failing paths the entry stays open for another
    // name.
    ShowNameEntry(false);
    UpdateToolDisplay();
    prv_Redraw();
    return true;
}

// After Save As is cancelled, the uniform edited keeps its unsaved changes; only New has put
// another uniform in its place.
void ToolUEPanel::OnNewCancel(wxCommandEvent&)
{
    HideNameWarning();
    ShowNameEntry(false);
    // After New the uniform shown before comes back; when it is gone the
    // default stays.
    if (_session->IsNew() && prv_EditProfile(_session->GetPreviousName()))
        _session->ItemReplaced();
    UpdateToolDisplay();
    prv_Redraw();
}

// ---- Delete

wxString ToolUEPanel::prv_UniformFolderToDelete() const
{
    if (!_currentUniform)
        return wxString();
    const wxString base = wxFileName(_currentUniform->GetProfileFileName()).GetName();
    const wxString kindFolder = GetKindUniformsFolder(false);
    const wxString folder = kindFolder + wxFileName::GetPathSeparator() + base;
    // With an empty base name the path would be the kind's own folder, which the strictly-inside
    // test rules out. An empty result tells OnButtonDelete to leave folders alone.
    if (!srd::path::IsSafeComponent(base) || !wxFileName::DirExists(folder) ||
        !srd::path::IsStrictlyInside(folder, kindFolder))
        return wxString();
    return folder;
}

void ToolUEPanel::OnButtonDelete(wxCommandEvent&)
{
    // The tests run from left to right, so the question is asked only for a uniform that is there
    // and editable.
    if (!_currentUniform || !_currentUniform->IsEditable() ||
        !_session->ConfirmDelete(
            _("If you continue this Uniform will be permanently Deleted.\n Do you wish to continue?")))
        return;
    wxBusyCursor busy;
    const wxString kindFolder = GetKindUniformsFolder(false);
    // The names and paths are worked out while the uniform is still the one edited;
    // prv_EditProfile below replaces it.
    const wxString fileName = _currentUniform->GetProfileFileName();
    const wxString profile = kindFolder + wxFileName::GetPathSeparator() + fileName;
    // Only the profile of the kind's folder and the folder its base name
    // gives are removed, whatever folder the profile's text names.
    const wxString folder = prv_UniformFolderToDelete();
    // The file is removed last in the chain, only once both path checks have passed.
    bool removed = srd::path::IsSafeComponent(fileName) && srd::path::IsStrictlyInside(profile, kindFolder) &&
                   wxRemoveFile(profile);
    if (!folder.empty())
    {
        std::error_code error;
        // With the error code, failures are reported rather than thrown. The folder is tried even
        // if the profile could not be removed.
        std::filesystem::remove_all(std::filesystem::path(folder.utf8_string()), error);
        // Keeps an earlier failure: a removed folder does not make up for a profile that stayed.
        removed = removed && !error;
    }
    if (!removed)
        EditorSession::Tell(_("The uniform could not be deleted completely."));
    if (!prv_EditProfile("Stridera"))
        wxLogError("Stridera uniform doesn't exist");
    _session->ItemReplaced();
    // The list still names the deleted profile until it is read again from the folder.
    if (ModelGroup* group = GetModelGroup())
        group->LoadUniformProfiles();
    prv_Redraw();
    UpdateToolDisplay();
}

// ---- Export and import

void ToolUEPanel::OnButtonExport(wxCommandEvent&)
{
    // Starts as 0, which is not wxNO, so export goes on if no answer is filled in.
    int answer = 0;
    // Export needs a saved uniform: Cancel makes AskSaveChanges false, and No is caught by the
    // last test. Both end here before a file is chosen.
    if (!_currentUniform ||
        !AskSaveChanges(true,
                        _("Warning:\nYou must save this Uniform before exporting it,\n would you like to save it now?"),
                        &answer) ||
        answer == wxNO)
        return;
    const wxString kindFolder = GetKindUniformsFolder(false);
    const wxString start = wxFileName::DirExists(kindFolder) ? kindFolder : srd::misc::GetSrdUniformsDir(false);
    // The suggested name comes from the uniform's name: "Red" gives "Red.uniform". An empty path
    // means that no file was chosen, and nothing is written.
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToSaveNamed(
        _("Export Uniform"), start, _currentUniform->GetName() + ".uniform",
        _("Stridera Uniform File (*.uniform)|*.uniform|All Files (*.*)|*.*"));
    if (!path.empty())
    {
        wxBusyCursor busy;
        // Set up before the export, so that the message can draw on it for the reason.
        const FileFailure::Watch failure;
        if (!_currentUniform->ExportUniform(wxFileName(path), _modelName))
            EditorSession::Tell(FileFailure::SaveMessage(_("The uniform could not be exported to"), path, failure));
    }
    prv_Redraw();
    UpdateToolDisplay();
}

void ToolUEPanel::OnImportUniform(wxCommandEvent&)
{
    const wxString kindFolder = GetKindUniformsFolder(false);
    const wxString start = wxFileName::DirExists(kindFolder) ? kindFolder : srd::misc::GetSrdUniformsDir(false);
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose a Uniform to Import"), start, _("Uniform (*.uniform)|*.uniform|All Files (*.*)|*.*"));
    if (!path.empty())
    {
        wxBusyCursor busy;
        if (!ImportUniform(path, true))
        {
            wxLogError("ToolUEPanel::OnImportUniform: Importing Uniform Failed!");
            return;
        }
    }
    HideNameWarning();
    prv_Redraw();
    UpdateToolDisplay();
}

bool ToolUEPanel::ImportUniform(const wxString& package, bool ask)
{
    wxLogDebug("ToolUEPanel::ImportUniform: filename=%s", package);
    // Entries are unpacked below the documents folder; the callback puts the overwrite question
    // for one target file.
    UniformImport import(srd::misc::GetSrdDocumentsDir(true), [](const wxString& target) {
        return SeamSlot<UserPrompts>::Get().AskOverwrite(target, _("The Uniform"));
    });
    const UniformImport::Result extracted = import.Import(package, ask);
    if (extracted == UniformImport::Result::kRefused)
    {
        EditorSession::Tell(wxString::Format(_("The uniform package \"%s\" is refused: %s; nothing was imported."), package,
                                             import.GetRefusal()));
        return false;
    }
    // These two results end the import before the uniform edited or its kind is touched.
    if (extracted == UniformImport::Result::kCannotOpen || extracted == UniformImport::Result::kStopped)
        return false;
    // Kept for the final answer: another result can still bring a profile to edit, but the import
    // then returns false.
    const bool read = extracted == UniformImport::Result::kImported;
    const wxFileName profile(import.GetProfile());
    if (!profile.IsOk() || !profile.FileExists())
        return read;
    // The profile's folder names its kind. A cancelled question keeps the
    // uniform edited: its changes are not thrown away for the import.
    if (!ChooseModel(profile.GetDirs().IsEmpty() ? wxString() : profile.GetDirs().Last()))
    {
        // The files are already unpacked although the question was cancelled, so the list is read
        // again to include them.
        if (ModelGroup* group = GetModelGroup())
            group->LoadUniformProfiles();
        UpdateToolDisplay();
        return read;
    }
    ModelGroup* group = GetModelGroup();
    const Uniform* imported = nullptr;
    if (group)
    {
        // Read before the search, since a newly unpacked profile is not in the old list. The
        // search goes by file name because the uniform's own name need not match it.
        group->LoadUniformProfiles();
        for (const auto& listed : group->GetUniformList())
            if (listed->GetProfileFileName() == profile.GetFullName())
            {
                imported = listed.get();
                break;
            }
    }
    if (imported)
    {
        const wxString name = imported->GetName();
        // Performers wearing a uniform whose files were replaced wear the
        // new files.
        if (group->IsUniformLoaded(name))
            group->ReloadUniform(name);
    }
    if (!imported || !LoadUniformFile(imported->GetFileName().GetFullPath()))
    {
        SeamSlot<UserPrompts>::Get().Ask(_("The Uniform has failed to import properly"), _("Stridera"), wxOK);
        return false;
    }
    // Told only once the imported uniform has loaded, so that the session starts from the uniform
    // now edited.
    _session->ItemReplaced();
    UpdateToolDisplay();
    return read;
}
