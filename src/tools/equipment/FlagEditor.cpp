/*
 * Edits a private working flag and shows it on the preview's figure, leaving the registry's own
 * flags alone until something is saved or accepted. A change normally records an undo step first,
 * then alters the working flag, then asks for a redraw, with a panel refresh where other controls
 * depend on it. Drawing borrows the flag's materials: TintForFrame colours them for a frame and
 * RestoreAfterFrame puts the saved colours back, which also has to happen before the flag is
 * loaded anew or unloaded. The remaining overrides give PackageEditor its access to the flag, its
 * files and the registry.
 */
#include "tools/equipment/FlagEditor.h"

#include "app/ContentFolders.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "equipment/Flag.h"
#include "equipment/FlagSingleton.h"
#include "models/ModelGroup.h"
#include "undo/UAFlagChange.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <chrono>
#include <cmath>

// A steady clock does not jump when the system time is set, so the gaps measured between slider
// changes stay meaningful.
long long FlagEditor::SteadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Gives diffuse, specular and ambient the same colour, so the tint does not depend on which of
// them the lighting favours.
void FlagEditor::SetMaterialColour(const CalCoreMaterialPtr& material, const wxColour& colour, unsigned char alpha)
{
    CalCoreMaterial::Color value{colour.Red(), colour.Green(), colour.Blue(), alpha};
    material->setDiffuseColor(value);
    material->setSpecularColor(value);
    material->setAmbientColor(value);
}

PackageEditor::Texts FlagEditor::prv_Texts()
{
    Texts texts;
    texts.unsavedQuestion = _("Warning:") + "\n" + _("Changes to this Flag have not been saved,") + "\n" +
                            _("would you like to save the changes now?");
    texts.deleteQuestion = _("If you continue this Flag will be permanently Deleted.") + "\n" + _("Do you wish to continue?");
    texts.importTitle = _("Choose a Flag to Import");
    texts.importWildcard = _("Flag (*.flag)|*.flag|All Files (*.*)|*.*");
    texts.exportTitle = _("Choose a Directory to Export this Flag");
    texts.alreadyInSystem = _("That flag is already in the system.");
    texts.importFailed = _("Importing Flag Failed!");
    texts.nameTaken = _("A Flag with that name already exists, please change it.");
    texts.importDone = _("Importing Flag Successful!");
    texts.exportDone = _("Exporting Flag Successful!");
    texts.exportFailed = _("Exporting Flag Failed!");
    texts.saveFailed = _("The Flag could not be saved to");
    texts.fileTaken = _("The file\n%s\nholds another Flag, please change the name.");
    return texts;
}

FlagEditor::FlagEditor(Gui& gui, UndoSingleton& undo)
    : PackageEditor(undo, prv_Texts()),
      _gui(gui),
      flagSingleton(FlagSingleton::GetInstance()),
      currentFlag(std::make_unique<Flag>()),
      _preview(gui, kKind),
      _clock(&SteadyMilliseconds)
{
    // No control has been moved yet: a negative time makes the first change of each one record an
    // undo step.
    _lastChange.fill(-1);
    SetUpPreviewModel();
    // Comes after the figure is set up, because SelectItem puts the flag on that model set.
    if (const Flag* fallback = flagSingleton->GetDefaultFlagProfile())
        SelectItem(fallback->GetName());
    else
        wxLogError("ToolFEPanel::CreateToolPanel: Could not load default flag profile.");
}

FlagEditor::~FlagEditor()
{
    // The materials belong to the working flag, so their colours go back while it is still loaded.
    RestoreAfterFrame();
    // The history refers to the working flag, which goes first.
    GetSession().ItemReplaced();
    currentFlag->Unload();
}

void FlagEditor::SetUpPreviewModel()
{
    // The Gui calls below name no model and act on the current one, so the figure is chosen first.
    _preview.MakeCurrent();
    _gui.SetEquipment("Flag");
    _gui.SetAnimationUpperByName("Spin", 0.0f);
    _gui.SetAnimationTime(1.0f);
    // One small step after setting the time carries the new animation state into the figure.
    _gui.UpdateModelAnimation(EditorPreview::kFrameStep, ModelGroup::kBothParts);
    _preview.SetUniform();
}

bool FlagEditor::LoadTexture()
{
    const wxString path =
        SeamSlot<UserPrompts>::Get().ChooseFileToOpen(_("Choose an Image to Open"), srd::misc::GetSrdFlagsDir(),
                                                      _("Image Files") + wxImage::GetImageExtWildcard());
    return !path.empty() && LoadTextureFile(path);
}

bool FlagEditor::LoadTextureFile(const wxString& path)
{
    // Checked before RecordUndo, so a refused file leaves neither a change nor an undo step.
    if (!EditorSession::IsPicture(path))
        return false;
    RecordUndo();
    bool loaded = false;
    {
        // The inner block ends the busy cursor before the panel is refreshed and redrawn.
        wxBusyCursor busy;
        loaded = currentFlag->LoadTexture(wxFileName(path));
    }
    RefreshPanel();
    Redraw();
    return loaded;
}

void FlagEditor::RemoveTexture()
{
    RecordUndo();
    currentFlag->ClearTexture();
    prv_Edited();
}

bool FlagEditor::SetShapeFile(const wxString& path)
{
    // Without a loaded cloth and pole there is nothing to shape; this fails quietly, before the
    // file is even examined.
    if (!prv_HasMaterials())
        return false;
    if (!EditorSession::IsPicture(path))
        return false;
    RecordUndo();
    wxBusyCursor busy;
    // A picture that does not decode leaves the flag as it was; its undo
    // record stays, as a texture's does.
    const bool loaded = currentFlag->LoadShape(wxFileName(path));
    Redraw();
    return loaded;
}

void FlagEditor::SetColourOverlay(bool overlay)
{
    RecordUndo();
    currentFlag->SetColourOverlay(overlay);
    Redraw();
}

void FlagEditor::SetFlagColour(const wxColour& colour)
{
    RecordUndo();
    currentFlag->SetFlagColour(colour);
    // Choosing a colour turns the overlay on as well, since without it TintForFrame uses white and
    // the new colour would not show.
    currentFlag->SetColourOverlay(true);
    prv_Edited();
}

void FlagEditor::SetPoleColour(const wxColour& colour)
{
    RecordUndo();
    currentFlag->SetPoleColour(colour);
    prv_Edited();
}

// The position counts hundredths: 150 gives a scale of 1.5. The control says which slider or field
// moved, so that each has its own undo burst.
void FlagEditor::SetScalePosition(bool horizontal, int position, Burst control)
{
    prv_RecordBurst(control);
    const float scale = static_cast<float>(position) / 100.0f;
    if (horizontal)
        currentFlag->SetScaleX(scale);
    else
        currentFlag->SetScaleY(scale);
    Redraw();
}

void FlagEditor::SetOpacity(int opacity)
{
    prv_RecordBurst(kSliderOpacity);
    // Clamped before the cast, which would otherwise wrap: 300 becomes 255 here, not 44, and -5
    // becomes 0.
    currentFlag->SetOpacity(static_cast<unsigned char>(std::min(255, std::max(0, opacity))));
    Redraw();
}

// Turns a scale back into a slider position, 1.5 into 150, dropping any fraction.
int FlagEditor::ScalePosition(float scale)
{
    return static_cast<int>(static_cast<double>(scale) * 100.0);
}

// Folds a run of quick changes to one control into a single undo step. The gap is measured from
// the latest change, not the first, so a long drag stays one step as long as its moves follow each
// other within kBurstGapMs; after a longer pause the next move records again.
void FlagEditor::prv_RecordBurst(Burst control)
{
    const long long now = _clock();
    long long& last = _lastChange[control];
    if (last < 0 || now - last >= kBurstGapMs)
        RecordUndo();
    // Updated even when nothing was recorded, which is what keeps a continuing drag in the same
    // burst.
    last = now;
}

bool FlagEditor::prv_HasMaterials() const
{
    return currentFlag->GetFlagMaterial() && currentFlag->GetPoleMaterial();
}

void FlagEditor::prv_Edited()
{
    RefreshPanel();
    Redraw();
}

void FlagEditor::TintForFrame()
{
    // Two calls in a row would otherwise save the first call's tint as the original colours.
    RestoreAfterFrame();
    if (!prv_HasMaterials())
        return;
    const CalCoreMaterialPtr cloth = currentFlag->GetFlagMaterial();
    const CalCoreMaterialPtr pole = currentFlag->GetPoleMaterial();
    // Remembers the overlay as it was for this frame; the user may switch it before the colours
    // are put back, and the restore must match what was saved.
    _clothSaved = currentFlag->GetColourOverlay();
    if (_clothSaved)
    {
        _savedCloth[0] = cloth->getAmbientColor();
        _savedCloth[1] = cloth->getDiffuseColor();
        _savedCloth[2] = cloth->getSpecularColor();
    }
    // Without the overlay the texture shows in its own colours.
    SetMaterialColour(cloth, _clothSaved ? currentFlag->GetFlagColour() : *wxWHITE, currentFlag->GetOpacity());
    _savedPole = pole->getDiffuseColor();
    // The pole is drawn fully opaque; the flag's opacity applies to the cloth alone.
    SetMaterialColour(pole, currentFlag->GetPoleColour(), 255);
    _tinted = true;
}

void FlagEditor::RestoreAfterFrame()
{
    // Does nothing when no tint is in place, so loading, unloading and closing can call it without
    // knowing whether a frame was drawn.
    if (!_tinted || !prv_HasMaterials())
        return;
    _tinted = false;
    if (_clothSaved)
    {
        const CalCoreMaterialPtr cloth = currentFlag->GetFlagMaterial();
        cloth->setAmbientColor(_savedCloth[0]);
        cloth->setDiffuseColor(_savedCloth[1]);
        cloth->setSpecularColor(_savedCloth[2]);
    }
    currentFlag->GetPoleMaterial()->setDiffuseColor(_savedPole);
}

// Hands the figure the address of the flag, which is why the working flag object is kept and
// reloaded in place rather than replaced. A bad banner is logged and leaves the boards plain, but
// the flag is still worn and the result is true; false means the kind has no model group.
bool FlagEditor::SetFlagToModel(Flag& flag)
{
    ModelGroup* group = _gui.GetModelGroup(kKind);
    if (!group)
        return false;
    group->SetFlag(&flag, _preview.GetModelInstance());
    if (!_preview.SetBanner(flag.GetBanner()))
        wxLogError("ToolFEPanel::SetFlagToModel Logo Does Not Exist");
    return true;
}

wxString FlagEditor::GetItemName() const
{
    return currentFlag->GetName();
}

wxString FlagEditor::GetItemCreator() const
{
    return currentFlag->GetCreator();
}

bool FlagEditor::IsItemEditable() const
{
    return currentFlag->IsEditable();
}

wxFileName FlagEditor::GetItemFile() const
{
    return currentFlag->GetFileName();
}

wxArrayString FlagEditor::GetRegisteredNames() const
{
    wxArrayString names;
    // Positions without a profile are skipped, so an index in the result need not match the
    // registry's.
    for (int i = 0; i < flagSingleton->GetNumFlags(); ++i)
        if (const Flag* flag = flagSingleton->GetFlagProfileAt(i))
            names.Add(flag->GetName());
    return names;
}

void FlagEditor::SetItemIdentity(const wxString& name, const wxString& creator, bool editable)
{
    currentFlag->SetName(name);
    currentFlag->SetCreator(creator);
    currentFlag->SetEditable(editable);
}

void FlagEditor::SetItemFile(const wxFileName& file)
{
    currentFlag->SetFileName(file);
}

bool FlagEditor::LoadItem(const wxFileName& file)
{
    // The tint is taken off while the materials it was put on are still the flag's own.
    RestoreAfterFrame();
    return currentFlag->LoadFlag(file, true);
}

bool FlagEditor::WriteItem(const wxFileName& file)
{
    return currentFlag->SaveFlag(file);
}

bool FlagEditor::WriteItemToFolder()
{
    return currentFlag->Save();
}

void FlagEditor::LoadDefaultItem()
{
    LoadDefaultFlag();
}

void FlagEditor::LoadDefaultFlag()
{
    RestoreAfterFrame();
    currentFlag->LoadFlag(wxFileName("bitmaps/Equipment/DefaultFlag.flag"), true);
    // Cleared after the load, which brings in the template's own name.
    currentFlag->SetName(wxString());
}

bool FlagEditor::SelectItem(const wxString& name)
{
    return SelectFlag(name);
}

bool FlagEditor::SelectFlag(const wxString& name)
{
    const Flag* registered = flagSingleton->GetFlagProfile(name);
    // Both checks come before the working flag is touched, so a failed choice leaves the shown
    // flag as it was.
    if (!registered || !_gui.GetModelGroup(kKind))
        return false;
    // From the registry only the file name is taken; the content is read from the package into the
    // working copy, so edits do not reach the registered flag.
    const wxFileName file = registered->GetFileName();
    RestoreAfterFrame();
    currentFlag->Unload();
    currentFlag->LoadFlag(file, true);
    SetFlagToModel(*currentFlag);
    return true;
}

void FlagEditor::ShowItem()
{
    SetFlagToModel(*currentFlag);
}

std::unique_ptr<UndoAction> FlagEditor::MakeChange()
{
    // The action refers to the working flag itself, so the history must be cleared before that
    // flag is destroyed.
    return std::make_unique<UAFlagChange>(currentFlag.get());
}

wxString FlagEditor::GetContentFolder() const
{
    return srd::misc::GetSrdFlagsDir();
}

bool FlagEditor::IsNameRegistered(const wxString& name) const
{
    return flagSingleton->GetFlagProfile(name) != nullptr;
}

wxFileName FlagEditor::GetRegisteredFile(const wxString& name) const
{
    const Flag* registered = flagSingleton->GetFlagProfile(name);
    // An unknown name gives an empty file name, which callers can tell by IsOk.
    return registered ? registered->GetFileName() : wxFileName();
}

// Reads the profile into a throwaway flag, so neither the working flag nor the registry changes.
// Log messages are held back while it lives, and a file that cannot be read as a flag gives an
// empty name.
wxString FlagEditor::ReadPackageName(const wxFileName& file) const
{
    Flag held;
    const wxLogNull quiet;
    return held.LoadProfile(file) && held.IsProfileLoaded() ? held.GetName() : wxString();
}

wxString FlagEditor::GetDefaultName() const
{
    const Flag* fallback = flagSingleton->GetDefaultFlagProfile();
    return fallback ? fallback->GetName() : wxString();
}

void FlagEditor::AfterAccept()
{
    // Reads the registry's profiles again, so that the newly named flag can be found by name.
    flagSingleton->LoadFlagProfiles();
}

void FlagEditor::AfterSave()
{
    // Takes the profile back from the package just written, so the working copy agrees with the
    // file.
    currentFlag->LoadProfile(currentFlag->GetFileName());
    // Every other user of the flag reads it again from its package.
    flagSingleton->UnloadFlag(currentFlag->GetName());
}

void FlagEditor::Unregister(const wxString& name)
{
    flagSingleton->RemoveFlag(name);
}

void FlagEditor::LogPreviousMissing(const wxString& name) const
{
    wxLogError("ToolFEPanel::OnNewCancel FlagProfile(%s) doesn't exist", name);
}

void FlagEditor::LogNoDefault() const
{
    wxLogError("ToolFEPanel::OnButtonDelete Default Flag doesn't exist");
}
