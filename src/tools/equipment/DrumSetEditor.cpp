/*
 * Supplies the drum set side of the package editor: the texts, the file work, the registry
 * look-ups and the preview. Edits go to one working copy, currentDrumSet, which is loaded from a
 * registered package's file, so the registry's own object stays untouched until a save makes the
 * registry read again. Putting the copy on the preview model is a separate step,
 * SetDrumSetToModel, which has to follow a load for the change to show. Undo is recorded before a
 * user's change is made.
 */
#include "tools/equipment/DrumSetEditor.h"

#include "app/ContentFolders.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "equipment/DrumSet.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/EquipmentTexture.h"
#include "models/ModelGroup.h"
#include "undo/UADrumSetChange.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

// Runs while the base class is still being constructed, so it must not touch members of the
// editor.
PackageEditor::Texts DrumSetEditor::prv_Texts()
{
    Texts texts;
    // The two questions are worded as they stand, untranslated.
    texts.unsavedQuestion = "Warning:\nChanges to this DrumSet have not been saved,\nwould you like to save the changes now?";
    texts.deleteQuestion = "If you continue this DrumSet will be permanently Deleted.\nDo you wish to continue?";
    texts.importTitle = _("Choose a DrumSet to Import");
    texts.importWildcard = _("DrumSet (*.drum)|*.drum|All Files (*.*)|*.*");
    texts.exportTitle = _("Choose a Directory to Export this DrumSet");
    texts.alreadyInSystem = _("That drumSet is already in the system.");
    texts.importFailed = _("Importing DrumSet Failed!");
    texts.nameTaken = _("A DrumSet with that name already exists, please change it.");
    texts.importDone = _("Importing DrumSet Successful!");
    texts.exportDone = _("Exporting DrumSet Successful!");
    texts.exportFailed = _("Exporting DrumSet Failed!");
    texts.saveFailed = _("The DrumSet could not be saved to");
    // The %s is a place for the file's path and has to survive translation.
    texts.fileTaken = _("The file\n%s\nholds another DrumSet, please change the name.");
    return texts;
}

DrumSetEditor::DrumSetEditor(Gui& gui, UndoSingleton& undo)
    : PackageEditor(undo, prv_Texts()),
      _gui(gui),
      drumSetSingleton(DrumSetSingleton::GetInstance()),
      currentDrumSet(std::make_unique<DrumSet>()),
      _currentEquipment(gui.GetEquipmentTexture(kSnare)),
      _preview(gui, kKind)
{
    // The preview gets its equipment and pose first, because selecting the fallback puts a drum
    // set on that model at once.
    SetUpPreviewModel();
    // With no default registered the editor still works, on the empty working copy made above.
    if (DrumSet* fallback = drumSetSingleton->GetDefaultDrumSetProfile())
        SelectItem(fallback->GetName());
    else
        wxLogError("ToolDEPanel::ToolDEPanel Default DrumSet doesn't exist");
}

DrumSetEditor::~DrumSetEditor()
{
    // The history refers to the working copy, which goes first.
    GetSession().ItemReplaced();
    currentDrumSet->Unload();
}

void DrumSetEditor::SetUpPreviewModel()
{
    // The calls on _gui name no target model, so the preview is made current before them.
    // ChooseInstrument keeps the same order.
    _preview.MakeCurrent();
    _gui.SetEquipment("snare");
    _gui.SetAnimationUpper(kAttention, 0.0f);
    _preview.SetUniform();
}

std::vector<const EquipmentTexture*> DrumSetEditor::GetInstruments() const
{
    std::vector<const EquipmentTexture*> drums;
    // Both limits are exclusive: entries equal to kFirstDrum or kLastDrum are left out. The
    // pointers are borrowed from the Gui's list.
    for (const EquipmentTexture* entry : _gui.GetEquipmentTexturesForModel(kKind))
        if (entry->DrillEnum > kFirstDrum && entry->DrillEnum < kLastDrum)
            drums.push_back(entry);
    return drums;
}

void DrumSetEditor::ChooseInstrument(const EquipmentTexture* entry)
{
    if (!entry)
        return;
    // Recorded ahead of the change to _currentEquipment, so the step belongs to the state before
    // the choice.
    RecordUndo();
    _currentEquipment = entry;
    wxBusyCursor busy;
    _preview.MakeCurrent();
    _gui.SetEquipment(entry->name);
    // The drum set is put on the model again after the equipment has been switched, so the new
    // instrument shows the working copy's textures.
    SetDrumSetToModel(*currentDrumSet);
    for (int frame = 0; frame < 2; ++frame)
    {
        _preview.Advance();
        Redraw();
    }
}

bool DrumSetEditor::LoadTexture()
{
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose an Image to Open"), srd::misc::GetSrdDrumsDir(), wxImage::GetImageExtWildcard());
    // A cancelled dialog gives an empty path, which counts as not loaded and never reaches
    // LoadTextureFile.
    return !path.empty() && LoadTextureFile(path);
}

bool DrumSetEditor::LoadTextureFile(const wxString& path)
{
    // Tested before RecordUndo, so a file that isn't a picture leaves no step in the history.
    if (!EditorSession::IsPicture(path))
        return false;
    RecordUndo();
    Redraw();
    bool loaded = false;
    {
        wxBusyCursor busy;
        if (!_currentEquipment)
            wxLogWarning("ToolDEPanel::PopulateEquipmentChoice: _currentEquipment doesn't exist!");
        else if ((loaded = currentDrumSet->LoadTexture(wxFileName(path), _currentEquipment->DrillEnum)))
            SetDrumSetToModel(*currentDrumSet);
    }
    RefreshPanel();
    Redraw();
    return loaded;
}

// False means the model group is missing and nothing was shown. The banner is set separately
// because it belongs to the preview, not to the group.
bool DrumSetEditor::SetDrumSetToModel(DrumSet& drumSet)
{
    ModelGroup* group = _gui.GetModelGroup(kKind);
    if (!group)
        return false;
    group->SetDrumSet(&drumSet, _preview.GetModelInstance());
    _preview.SetBanner(drumSet.GetBanner());
    return true;
}

wxString DrumSetEditor::GetItemName() const
{
    return currentDrumSet->GetName();
}

wxString DrumSetEditor::GetItemCreator() const
{
    return currentDrumSet->GetCreator();
}

bool DrumSetEditor::IsItemEditable() const
{
    return currentDrumSet->IsEditable();
}

wxFileName DrumSetEditor::GetItemFile() const
{
    return currentDrumSet->GetFileName();
}

wxArrayString DrumSetEditor::GetRegisteredNames() const
{
    wxArrayString names;
    // Missing profiles are logged and left out, so a position in the result may differ from the
    // registry's index: with three entries and number 1 missing, the second name is that of entry
    // 2.
    for (int i = 0; i < drumSetSingleton->GetNumDrumSets(); ++i)
        if (const DrumSet* drumSet = drumSetSingleton->GetDrumSetProfileAt(i))
            names.Add(drumSet->GetName());
        else
            wxLogWarning("ToolDEPanel::PopulateDrumSetListBox drumSetProfile(%i) doesn't exist", i);
    return names;
}

void DrumSetEditor::SetItemIdentity(const wxString& name, const wxString& creator, bool editable)
{
    currentDrumSet->SetName(name);
    currentDrumSet->SetCreator(creator);
    currentDrumSet->SetEditable(editable);
}

void DrumSetEditor::SetItemFile(const wxFileName& file)
{
    currentDrumSet->SetFileName(file);
}

bool DrumSetEditor::LoadItem(const wxFileName& file)
{
    return currentDrumSet->LoadDrumSet(file, true);
}

bool DrumSetEditor::WriteItem(const wxFileName& file)
{
    return currentDrumSet->SaveDrumSet(file);
}

bool DrumSetEditor::WriteItemToFolder()
{
    // No file is passed, unlike in WriteItem: the drum set itself settles where it is saved.
    return currentDrumSet->Save();
}

void DrumSetEditor::LoadDefaultItem()
{
    LoadDefaultDrumSet();
}

void DrumSetEditor::LoadDefaultDrumSet()
{
    // The path is relative, so it is found from the program's working directory.
    currentDrumSet->LoadDrumSet(wxFileName("bitmaps/Equipment/DefaultDrumSet.drum"), true);
    // Cleared after the load, so a name brought in from the default file doesn't stay on the new
    // drum set.
    currentDrumSet->SetName(wxString());
}

bool DrumSetEditor::SelectItem(const wxString& name)
{
    return SelectDrumSet(name);
}

bool DrumSetEditor::SelectDrumSet(const wxString& name)
{
    const DrumSet* registered = drumSetSingleton->GetDrumSetProfile(name);
    // Both conditions are tested before the unload, so an unknown name or a missing model group
    // leaves the working copy as it was.
    if (!registered || !_gui.GetModelGroup(kKind))
        return false;
    currentDrumSet->Unload();
    // Loading from the file gives the editor its own data; editing the registered object would
    // change it for its other users.
    currentDrumSet->LoadDrumSet(registered->GetFileName(), true);
    SetDrumSetToModel(*currentDrumSet);
    return true;
}

void DrumSetEditor::ShowItem()
{
    SetDrumSetToModel(*currentDrumSet);
}

std::unique_ptr<UndoAction> DrumSetEditor::MakeChange()
{
    // The action gets a bare pointer to the working copy. Loads therefore refill the same object
    // instead of replacing it, and the destructor clears the history's hold before the copy goes.
    return std::make_unique<UADrumSetChange>(currentDrumSet.get());
}

wxString DrumSetEditor::GetContentFolder() const
{
    return srd::misc::GetSrdDrumsDir();
}

bool DrumSetEditor::IsNameRegistered(const wxString& name) const
{
    return drumSetSingleton->GetDrumSetProfile(name) != nullptr;
}

wxFileName DrumSetEditor::GetRegisteredFile(const wxString& name) const
{
    const DrumSet* registered = drumSetSingleton->GetDrumSetProfile(name);
    // An unknown name gives an empty file name, which callers can test with IsOk.
    return registered ? registered->GetFileName() : wxFileName();
}

wxString DrumSetEditor::ReadPackageName(const wxFileName& file) const
{
    // A temporary drum set reads the package, so asking for a name disturbs neither the working
    // copy nor the registry.
    DrumSet held;
    // Log messages are silenced until the method returns, since a file that isn't a drum set is an
    // expected answer here, reported as an empty name.
    const wxLogNull quiet;
    return held.LoadProfile(file) && held.IsProfileLoaded() ? held.GetName() : wxString();
}

wxString DrumSetEditor::GetDefaultName() const
{
    const DrumSet* fallback = drumSetSingleton->GetDefaultDrumSetProfile();
    return fallback ? fallback->GetName() : wxString();
}

void DrumSetEditor::AfterAccept()
{
    drumSetSingleton->LoadDrumSetProfiles();
}

void DrumSetEditor::AfterSave()
{
    // The registry reads the saved package again.
    drumSetSingleton->RemoveDrumSet(currentDrumSet->GetName());
    drumSetSingleton->LoadDrumSetProfiles();
}

void DrumSetEditor::Unregister(const wxString& name)
{
    // Takes the name out of the registry; no file is touched by this method directly.
    drumSetSingleton->RemoveDrumSet(name);
}

void DrumSetEditor::LogPreviousMissing(const wxString& name) const
{
    wxLogWarning("ToolDEPanel::OnNewCancel DrumSetProfile(%s) doesn't exist", name);
}

void DrumSetEditor::LogNoDefault() const
{
    wxLogError("ToolDEPanel::OnButtonDelete Default DrumSet doesn't exist");
}
