/*
 * Runs an editor panel that dresses a preview figure in a working copy of a uniform and lets the
 * user change its textures, tints, accessories and equipment. Choosing a figure kind or a listed
 * uniform loads a fresh copy, which is adopted as the current uniform and applied to the figure
 * before the previous copy is released. Handlers change the region being edited, record an undo
 * step with the state from before the change, and then refresh the controls and the drawing. The
 * editor session decides when to prompt about unsaved work and which controls are enabled. The
 * controls are built and bound when the panel has a window handle, so the model and uniform logic
 * also works without widgets.
 */
#include "tools/equipment/ToolUEPanel.h"

#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/SrdTextCtrl.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "core/Vector.h"
#include "equipment/Prop.h"
#include "equipment/Uniform.h"
#include "equipment/UniformProfiles.h"
#include "models/ModelControl.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "performers/PerformerList.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/myStaticText.h"
#include "tools/equipment/ChoiceRecord.h"
#include "tools/equipment/EditorSession.h"
#include "tools/equipment/UAUniformColour.h"
#include "tools/equipment/UAUniformTextureLoad.h"
#include "undo/EditStep.h"
#include "undo/UAMultipleUndos.h"
#include "view/Gui.h"

#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

#include <algorithm>

namespace
{
constexpr int kUeBorder = 5;
// Fills the colour clipboard at start, so a paste made before the first copy gives white.
const wxColour kUeWhite(255, 255, 255, 255);

} // namespace

// ---- Construction and destruction

ToolUEPanel::ToolUEPanel(ModelControl& gui) : _gui(gui)
{
    // No parent window is passed here, so whatever prv_Init does with controls depends on its
    // GetHandle() tests.
    prv_Init();
}

ToolUEPanel::ToolUEPanel(wxWindow* parent) : ToolPanelEditor(parent), _gui(*GetGui())
{
    SetName("ToolUEPanel");
    prv_Init();
}

// The order of the steps matters. SetModel ends in SetUniform, which uses _logoProp, so the prop
// has to exist by then. The choices are filled before the handlers are bound and before SetUniform
// runs a second time.
void ToolUEPanel::prv_Init()
{
    // The hooks capture the panel and read its members when they are called, so they follow later
    // changes of model kind and uniform.
    EditorSession::Hooks hooks;
    // A name is taken by a profile of the kind or by a folder in its
    // uniforms folder.
    hooks.isNameTaken = [this](const wxString& name) {
        ModelGroup* group = GetModelGroup();
        return (group && group->GetUniformProfileByName(name)) ||
               wxDirExists(GetUniformFolderPath(_modelName, true) + name);
    };
    hooks.isEditable = [this] { return _currentUniform && _currentUniform->IsEditable(); };
    hooks.save = [this] { return Save(); };
    // Created before SetModel because a display refresh asks the session which controls to enable.
    _session = std::make_unique<EditorSession>(
        GetUndoStack(), hooks,
        _("Warning:\nChanges to this Uniform have not been saved,\nwould you like to save the changes now?"));
    // Start folder for the texture file dialog. OnButtonLoadTexture swaps it for a region's own
    // folder as long as it lies under the uniforms directory.
    _uniformsDir = srd::misc::GetSrdUniformsDir(false);
    // The logo plates show their pictures only while prop textures are on.
    _savedPropTexturesEnabled = GlobalSettings::GetInstance()->GetPropTexturesEnabled();
    // Turned on after the old value has been stored; the destructor puts that value back, so the
    // setting is changed for the lifetime of the panel.
    GlobalSettings::GetInstance()->SetPropTexturesEnabled(true);
    _logoProp = std::make_unique<Prop>(VECTOR3(0.35f, 0.1f, 0.1f), VECTOR3(0.0f, 0.0f, 0.0f));
    if (GetHandle())
        prv_BuildControls();
    SetModel("James");
    _copiedColour = kUeWhite;
    _currentPart = prv_ShirtFront();
    if (GetHandle())
    {
        PopulateRegionChoice();
        PopulateAccessoryChoices();
        LayoutSections();
        prv_BindHandlers(true);
    }
    // SetModel has already applied the uniform once, but at that point the accessory choices had
    // no entries. This second pass runs with the choices filled.
    SetUniform(GetModelInstance(), _currentUniform);
    // The editor opens on the shirt front, whatever accessory the uniform
    // put on last.
    _currentPart = prv_ShirtFront();
    UpdateToolDisplay();
}

// Teardown runs from the user to the used: the preview figure goes first, then the uniform it
// wears, and after that the loaded uniforms that no performer needs. GetModelGroup still works
// throughout because _modelName is left alone.
ToolUEPanel::~ToolUEPanel()
{
    ReleasePreviewModel();
    _logoProp.reset();
    GlobalSettings::GetInstance()->SetPropTexturesEnabled(_savedPropTexturesEnabled);
    prv_ReleaseUniform();
    prv_UnloadUnusedUniforms();
    // Same condition as in prv_Init, because without a handle nothing was built or bound.
    if (GetHandle())
        prv_BindHandlers(false);
}

// Builds both sections. The widgets are children of this panel, so wxWidgets destroys them with it
// and the member pointers do not own them.
void ToolUEPanel::prv_BuildControls()
{
    CreateSection0(_("General"));
    CreateSection1(_("Edit Uniform"));
    wxBoxSizer* general = GetSectionSizer(0);
    const auto half = [this](const wxString& label) {
        return new myPropertiesButtonHalf(this, wxID_ANY, label);
    };
    const auto label = [this](const wxString& text) { return new myStaticText(this, wxID_ANY, text); };
    _buttonNew = half(_("New"));
    general->Add(_buttonNew, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    _buttonDelete = half(_("Delete"));
    general->Add(_buttonDelete, 0, wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    _buttonImport = half(_("Import"));
    general->Add(_buttonImport, 0, wxALIGN_CENTER_HORIZONTAL);
    _buttonExport = half(_("Export"));
    general->Add(_buttonExport, 0, wxTOP | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    _buttonSave = half(_("Save"));
    general->Add(_buttonSave, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    _buttonSaveAs = half(_("Save As"));
    general->Add(_buttonSaveAs, 0, wxALIGN_CENTER_HORIZONTAL);
    general->Add(label(_("Performer Model:")), 0, wxTOP | wxRIGHT | wxBOTTOM, kUeBorder);
    _choiceModel = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    _choiceModel->Append(_("James"));
    _choiceModel->Append(_("Sally"));
    // Index 0 is James, matching the SetModel("James") call that follows in prv_Init.
    _choiceModel->SetSelection(0);
    general->Add(_choiceModel, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    general->Add(label(_("Uniforms:")), 0, wxTOP | wxRIGHT | wxBOTTOM, kUeBorder);
    _listUniforms = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(112, 87), 0, nullptr, wxLB_SINGLE);
    general->Add(_listUniforms, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    general->Add(new myStaticText(this, wxID_ANY, _("Uniform Name:"), wxDefaultPosition, wxDefaultSize,
                                  wxST_ELLIPSIZE_END),
                 0, wxTOP | wxRIGHT | wxBOTTOM, kUeBorder);
    _labelSetNameWarning = new myStaticText(this, wxID_ANY,
                                            "*" + _("Please set the") + "\n" + _("Name and Creator") + "\n" +
                                                _("of the Uniform"),
                                            wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    wxFont bold = _labelSetNameWarning->GetFont();
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    _labelSetNameWarning->SetFont(bold);
    // Breaks the text into lines at most 140 pixels wide, so that a long translation does not
    // widen the panel.
    _labelSetNameWarning->Wrap(140);
    general->Add(_labelSetNameWarning, 0, wxTOP | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    _labelNameExistsWarning = new myStaticText(this, wxID_ANY,
                                               _("Warning: That Uniform") + "\n" + _("Name already exists,") + "\n" +
                                                   _("please change"),
                                               wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    _labelNameExistsWarning->SetForegroundColour(wxColour(251, 26, 31));
    _labelNameExistsWarning->Wrap(140);
    general->Add(_labelNameExistsWarning, 0, wxTOP | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    _textName = new SrdTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(112, 20));
    general->Add(_textName, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    general->Add(new myStaticText(this, wxID_ANY, _("Uniform Creator:"), wxDefaultPosition, wxDefaultSize,
                                  wxST_ELLIPSIZE_END),
                 0, wxTOP | wxRIGHT | wxBOTTOM, kUeBorder);
    _textCreator = new SrdTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(112, 20));
    general->Add(_textCreator, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    _buttonAccept = half(_("Accept"));
    _buttonAccept->SetHighlighted(true);
    general->Add(_buttonAccept, 0, wxALIGN_CENTER);
    _buttonCancel = half(_("Cancel"));
    _buttonCancel->SetHighlighted(true);
    general->Add(_buttonCancel, 0, wxTOP | wxALIGN_CENTER, kUeBorder);
    // These four start hidden. The visibility of the two warnings also serves as state:
    // UpdateToolDisplay tests it to decide whether it may overwrite the name and creator fields.
    for (wxWindow* hidden : std::initializer_list<wxWindow*>{_labelSetNameWarning, _labelNameExistsWarning,
                                                              _buttonAccept, _buttonCancel})
        general->Hide(hidden);

    wxBoxSizer* edit = GetSectionSizer(1);
    edit->Add(label(_("Accessories:")), 0, wxTOP | wxRIGHT | wxBOTTOM, kUeBorder);
    // Two columns with no gaps. The row helper adds a label and then a choice, so each call fills
    // exactly one row, and adding a single item would shift everything after it.
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    const auto row = [&](const wxString& text, int width) {
        grid->Add(new myStaticText(this, wxID_ANY, text, wxDefaultPosition, wxSize(width, -1), wxALIGN_RIGHT), 0,
                  wxLEFT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT, kUeBorder);
        auto* choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(80, -1));
        grid->Add(choice, 0, wxTOP | wxRIGHT | wxBOTTOM, kUeBorder);
        return choice;
    };
    _choiceHead = row(_("Head:"), 32);
    _choiceArms = row(_("Arms:"), 32);
    _choiceBody = row(_("Body:"), 32);
    _choiceNeck = row(_("Neck:"), 32);
    _choiceShoulders = row(_("Shoulders:"), 51);
    _choiceLegs = row(_("Legs:"), 32);
    _choiceFeet = row(_("Feet:"), 32);
    _choiceEquip = row(_("Equip:"), 32);
    edit->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL);
    edit->Add(label(_("Current Region:")), 0, wxTOP | wxRIGHT | wxBOTTOM, kUeBorder);
    _choiceRegion = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    edit->Add(_choiceRegion, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    edit->Add(label(_("Change Texture:")), 0, wxTOP | wxRIGHT | wxBOTTOM, kUeBorder);
    _choiceTexture = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    edit->Add(_choiceTexture, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    _buttonLoadTexture = new myPropertiesButton(this, wxID_ANY, _("Load Texture"));
    edit->Add(_buttonLoadTexture, 0, wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    edit->Add(label(_("Change Color:")), 0, wxTOP | wxRIGHT | wxBOTTOM, kUeBorder);
    _checkColourOverlay = new mySkinCheckBox(this, wxID_ANY, _("Color Overlay"));
    edit->Add(_checkColourOverlay, 0, wxALL | wxALIGN_CENTER, kUeBorder);
    _colourPicker = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    edit->Add(_colourPicker, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    _buttonCopyColour = half(_("Copy Color"));
    edit->Add(_buttonCopyColour, 0, wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
    _buttonPasteColour = half(_("Paste Color"));
    edit->Add(_buttonPasteColour, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kUeBorder);
}

// One table serves both directions. Unbind finds a handler by the same event type, method and
// object that Bind was given, so sharing the list keeps the two in step. A control wired here must
// exist before the call.
void ToolUEPanel::prv_BindHandlers(bool bind)
{
    const auto wire = [bind, this](auto* control, const auto& type, auto method) {
        if (bind)
            control->Bind(type, method, this);
        else
            control->Unbind(type, method, this);
    };
    wire(this, wxEVT_CLOSE_WINDOW, &ToolUEPanel::OnClose);
    wire(_buttonSave, wxEVT_BUTTON, &ToolUEPanel::OnButtonSave);
    wire(_choiceHead, wxEVT_CHOICE, &ToolUEPanel::OnChoiceHead);
    wire(_choiceArms, wxEVT_CHOICE, &ToolUEPanel::OnChoiceArms);
    wire(_choiceBody, wxEVT_CHOICE, &ToolUEPanel::OnChoiceBody);
    wire(_choiceNeck, wxEVT_CHOICE, &ToolUEPanel::OnChoiceNeck);
    wire(_choiceShoulders, wxEVT_CHOICE, &ToolUEPanel::OnChoiceShoulders);
    wire(_choiceLegs, wxEVT_CHOICE, &ToolUEPanel::OnChoiceLegs);
    wire(_choiceFeet, wxEVT_CHOICE, &ToolUEPanel::OnChoiceFeet);
    wire(_choiceEquip, wxEVT_CHOICE, &ToolUEPanel::OnChoiceEquip);
    wire(_choiceRegion, wxEVT_CHOICE, &ToolUEPanel::OnChoiceRegion);
    wire(_choiceTexture, wxEVT_CHOICE, &ToolUEPanel::OnChoiceTexture);
    wire(_buttonLoadTexture, wxEVT_BUTTON, &ToolUEPanel::OnButtonLoadTexture);
    wire(_checkColourOverlay, wxEVT_CHECKBOX, &ToolUEPanel::OnCheckColourOverlay);
    wire(_colourPicker, wxEVT_COLOURPICKER_CHANGED, &ToolUEPanel::OnColourChanged);
    wire(_buttonCopyColour, wxEVT_BUTTON, &ToolUEPanel::OnButtonCopyColour);
    wire(_buttonPasteColour, wxEVT_BUTTON, &ToolUEPanel::OnButtonPasteColour);
    wire(_listUniforms, wxEVT_LISTBOX, &ToolUEPanel::OnListActiveUniform);
    prv_BindCommandHandlers(bind);
}

// ---- Model kind and uniform

ModelGroup* ToolUEPanel::GetModelGroup() const
{
    return _gui.GetModelGroup(_modelName);
}

// Switches the panel to another figure kind: picks a uniform to copy, creates a preview figure,
// gives it the starting equipment of the kind and adopts the copy. The name is set first because
// the group lookup depends on it.
void ToolUEPanel::SetModel(const wxString& kind)
{
    _modelName = kind;
    ModelGroup* group = GetModelGroup();
    std::unique_ptr<Uniform> copy;
    if (group)
    {
        // An empty group gets its default uniform, and the list is then read again because that
        // load may have added nothing. In that case copy stays null and the panel has no current
        // uniform.
        if (group->GetLoadedUniforms().empty())
            group->LoadDefaultUniform();
        // Loads from the file of the first uniform instead of using the loaded object, so the
        // panel gets a copy of its own to edit.
        if (!group->GetLoadedUniforms().empty())
            copy = group->LoadUniform(group->GetLoadedUniforms().front()->GetFileName());
    }
    const int instance = _gui.NewModelSetInstance(kind);
    // The figure is remembered by pointer, not by index, because indexes shift when other figures
    // are deleted. GetModelInstance turns it back into an index.
    _previewFigure = group ? group->GetModelSet(instance) : nullptr;
    if (kind == "James")
        _gui.SetEquipment("trumpet");
    else if (kind == "Sally")
        _gui.SetEquipment("Saber");
    _gui.SetCurrentModel(kind, GetModelInstance());
    prv_Adopt(std::move(copy));
}

// Takes ownership of a new working copy. The old one is held in a local until the end, so it stays
// alive while the figure changes over. A null uniform is accepted: SetUniform then returns early
// and the old copy is still released.
void ToolUEPanel::prv_Adopt(std::unique_ptr<Uniform> uniform)
{
    std::unique_ptr<Uniform> previous = std::move(_ownedUniform);
    _ownedUniform = std::move(uniform);
    // Has to be set before SetUniform, which ignores its arguments and reads this member.
    _currentUniform = _ownedUniform.get();
    // The figure wears the new copy before the old one's materials go.
    SetUniform(GetModelInstance(), _currentUniform);
    if (previous)
        if (ModelGroup* group = GetModelGroup())
            group->ReleaseUniform(*previous);
}

// Releases the copy through its group while the object still exists, then destroys it.
// _currentUniform is a bare pointer to the same object, so it must be cleared along with it.
void ToolUEPanel::prv_ReleaseUniform()
{
    if (_ownedUniform)
        if (ModelGroup* group = GetModelGroup())
            group->ReleaseUniform(*_ownedUniform);
    _ownedUniform.reset();
    _currentUniform = nullptr;
}

// Loads a profile into a new working copy and adopts it. On failure the user is told why, false is
// returned and the uniform worn so far stays in place. If just some materials are missing, the
// user is told but the uniform is still adopted and the result is true.
bool ToolUEPanel::LoadUniformFile(const wxString& profile)
{
    ModelGroup* group = GetModelGroup();
    if (!group)
        return false;
    _gui.SetCurrentModel(_modelName, GetModelInstance());
    wxString leftOut;
    wxString refusal;
    std::unique_ptr<Uniform> uniform = group->LoadUniform(wxFileName(profile), &leftOut, &refusal);
    if (!uniform)
    {
        EditorSession::Tell(wxString::Format(_("The uniform \"%s\" cannot be worn: %s."), profile, refusal));
        return false;
    }
    if (!leftOut.empty())
        EditorSession::Tell(
            wxString::Format(_("The uniform \"%s\" is worn without some of its materials: %s."), profile, leftOut));
    prv_Adopt(std::move(uniform));
    return true;
}

// Dresses the preview figure in _currentUniform. Both parameters are unnamed and unused, so
// passing a different uniform or instance has no effect. Does nothing without a group or a current
// uniform.
void ToolUEPanel::SetUniform(int, Uniform*)
{
    ModelGroup* group = GetModelGroup();
    if (!group || !_currentUniform)
        return;
    group->ApplyUniform(GetModelInstance(), *_currentUniform);
    // Points every region of the kind at the materials of this uniform by its id.
    for (ModelPart* region : GetRegions())
        region->materialSet = _currentUniform->GetId();
    // Each accessory is put on as a slot choice puts it: the last one
    // becomes the region edited.
    AttachUniformAccessories();

    const wxString logo = GetKindUniformsFolder(true) + _currentUniform->GetDirectory() + _currentUniform->GetLogo();
    const bool shown = !_currentUniform->GetLogo().empty() && wxFileExists(logo);
    if (shown)
    {
        wxLogDebug("ToolUEPanel::SetUniform: Logo Exists: %s", logo);
        if (!_logoProp->LoadTexture(logo, 0, false))
            wxLogDebug("ToolUEPanel::SetUniform: Loading Logo 0 Failed");
        if (!_logoProp->LoadTexture(logo, 1, false))
            wxLogDebug("ToolUEPanel::SetUniform: Loading Logo 1 Failed");
    }
    else
        wxLogDebug("ToolUEPanel::SetUniform: Logo does not Exist: %s", logo);
    // Switches both logo textures off when the file is absent, so the plates do not go on showing
    // the logo of the uniform worn before.
    _logoProp->SetTextureEnabled(0, shown);
    _logoProp->SetTextureEnabled(1, shown);

    // A uniform resets the figure's materials: cymbals are put on again so
    // they wear theirs.
    if (_choiceEquip && _choiceEquip->GetSelection() != wxNOT_FOUND && _choiceEquip->GetCount() > 1 &&
        _choiceEquip->GetStringSelection() == _("cymbal"))
        for (const int item : {1, _choiceEquip->GetSelection()})
        {
            wxCommandEvent replay(wxEVT_CHOICE, 0);
            replay.SetInt(item);
            replay.SetString(_choiceEquip->GetString(static_cast<unsigned>(item)));
            replay.SetClientObject(_choiceEquip->GetClientObject(static_cast<unsigned>(item)));
            OnChoiceEquip(replay);
        }
}

// Searches for the index on each call, because a deletion moves later figures down: a preview at
// index 3 is found at 2 once figure 1 is gone. Gives -1 when there is no preview figure or no
// group.
int ToolUEPanel::GetModelInstance() const
{
    ModelGroup* group = _previewFigure ? GetModelGroup() : nullptr;
    return group ? group->IndexOfModelSet(_previewFigure) : -1;
}

void ToolUEPanel::ReleasePreviewModel()
{
    // Read before the pointer is cleared, since GetModelInstance returns -1 once _previewFigure is
    // null.
    const int instance = GetModelInstance();
    _previewFigure = nullptr;
    if (instance < 0)
        return;
    _gui.SetCurrentModel(_modelName, instance);
    // The group needs no null test here: an instance of 0 or more can come only from an existing
    // group.
    GetModelGroup()->DeleteModelSetInstance(instance);
    // The performers' figures after it move down by one.
    PerformerListSingleton::GetInstance()->LowerModelInstancesAbove(_modelName, instance);
}

// Unloads, for both kinds, the uniforms that no performer wears. A uniform counts as worn when a
// record matches both its kind and its profile file name. The one named "Stridera" is kept even
// when unworn.
void ToolUEPanel::prv_UnloadUnusedUniforms()
{
    const std::vector<UniformRecord> inUse = PerformerListSingleton::GetInstance()->BuildUniformManifest();
    for (const wxString kind : {"James", "Sally"})
    {
        if (!_gui.HasModelGroup(kind))
            continue;
        ModelGroup* group = _gui.GetModelGroup(kind);
        const auto& loaded = group->GetLoadedUniforms();
        // Walks from the end because DeleteUniform shrinks the list being read: with three entries
        // i is 2, 1, 0, and removing one does not move those still to be visited. Testing before
        // decrementing also keeps the unsigned index from wrapping at zero.
        for (size_t i = loaded.size(); i-- > 0;)
        {
            const Uniform& uniform = *loaded[i];
            const bool worn = std::any_of(inUse.begin(), inUse.end(), [&](const UniformRecord& record) {
                return wxString::FromUTF8(record.modelType.c_str()) == kind &&
                       wxString::FromUTF8(record.fileName.c_str()) == uniform.GetProfileFileName();
            });
            if (uniform.GetName() != "Stridera" && !worn)
                group->DeleteUniform(group->GetUniformIdByName(uniform.GetName()));
        }
    }
}

// ---- Regions

std::vector<ModelPart*> ToolUEPanel::GetRegions() const
{
    std::vector<ModelPart*> regions;
    if (ModelGroup* group = GetModelGroup())
        for (const auto& part : group->GetParts())
            regions.push_back(part.get());
    return regions;
}

ModelPart* ToolUEPanel::prv_ShirtFront() const
{
    ModelGroup* group = GetModelGroup();
    return group ? group->GetPart("ShirtFront") : nullptr;
}

// Puts every region back to white with the overlay off. The tints are stored on the model parts
// and not in the working copy, so discarding edits has to reset them separately.
void ToolUEPanel::ResetPartColours()
{
    for (ModelPart* region : GetRegions())
    {
        region->highlightColour = wxColour(255, 255, 255);
        region->notHighlighted = true;
    }
}

// ---- Display

void ToolUEPanel::UpdateToolDisplay()
{
    if (!GetHandle() || !_currentUniform)
        return;
    // Holds back repainting until the function returns, which avoids flicker while the lists are
    // emptied and refilled.
    wxWindowUpdateLocker freeze(this);
    // While the user is being asked for a name and creator, nothing is refreshed, so text already
    // typed is not overwritten.
    if (GetSectionSizer(0)->IsShown(_labelSetNameWarning))
        return;
    // While the name clash warning is up, the rejected name stays in the field for correction.
    // ChangeValue, unlike SetValue, sends no text event.
    if (!GetSectionSizer(0)->IsShown(_labelNameExistsWarning))
        _textName->ChangeValue(_currentUniform->GetName());
    _textCreator->ChangeValue(_currentUniform->GetCreator());
    // The region choice settles the region edited (an accessory taken off
    // gives way) before the colour controls show it.
    PopulateRegionChoice();
    if (_currentPart)
    {
        _colourPicker->SetColour(_currentPart->highlightColour);
        // The part stores the opposite of what the box shows: notHighlighted true means that the
        // overlay is unchecked.
        _checkColourOverlay->SetValue(!_currentPart->notHighlighted);
    }
    PopulateUniformList();
    PopulateTextureChoice();
    ShowAccessorySelections();
    UpdateEnabledState();
    Refresh(false);
    Update();
}

void ToolUEPanel::UpdateEnabledState()
{
    if (!GetHandle() || !_currentUniform)
        return;
    const EditorSession::Controls controls = _session->GetControls();
    // A read-only uniform may be browsed and kept under another name, never
    // saved over itself: the rest of its section, labels too, is greyed.
    EnableSection(0, controls.fileCommands);
    for (wxWindow* control : std::initializer_list<wxWindow*>{_buttonDelete, _buttonExport, _buttonSave})
        control->Enable(controls.fileCommands);
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{_listUniforms, _buttonNew, _buttonImport, _buttonSaveAs, _choiceModel})
        control->Enable(controls.browseCommands);
    for (SrdTextCtrl* text : {_textName, _textCreator})
    {
        text->Enable(controls.nameFieldsEnabled);
        text->SetEditable(controls.nameFieldsWritable);
    }
    if (_currentUniform->IsEditable())
        EnableSection(1, controls.editSections);
}

// Rebuilds the list from the profiles of the group. The control owns the records, but each record
// merely points at a profile owned by the group, so the list must be filled again when the
// profiles change.
void ToolUEPanel::PopulateUniformList()
{
    ModelGroup* group = GetModelGroup();
    if (!_listUniforms || !group)
        return;
    _listUniforms->Clear();
    for (const auto& profile : group->GetUniformList())
        _listUniforms->Append(profile->GetName(), new ChoiceRecord<Uniform>(profile.get()));
    // The selection is restored by name, because the current uniform is a separate copy and not
    // one of the listed profiles.
    if (_currentUniform)
        _listUniforms->SetStringSelection(_currentUniform->GetName());
}

// Refills the region list and settles which part is being edited. The name is saved first, so
// after a switch from James to Sally an edited "ShirtFront" resolves to Sally's own part. If
// neither that name nor "ShirtFront" is found, _currentPart becomes null, which the edit handlers
// check for.
void ToolUEPanel::PopulateRegionChoice()
{
    if (!_choiceRegion)
        return;
    const wxString edited = _currentPart ? _currentPart->name : wxString();
    ModelPart* same = nullptr;
    ModelPart* shirtFront = nullptr;
    _choiceRegion->Clear();
    for (ModelPart* region : GetRegions())
    {
        // A region whose accessory is "No" is always offered; one that belongs to a slot is
        // offered only while it is among the accessories put on.
        const bool listed = region->accessory == "No" ||
                            std::find(_accessories.begin(), _accessories.end(), region) != _accessories.end();
        if (!listed)
            continue;
        _choiceRegion->Append(region->name, new ChoiceRecord<ModelPart>(region));
        if (!same && region->name == edited)
            same = region;
        if (!shirtFront && region->name == "ShirtFront")
            shirtFront = region;
    }
    // The region edited is found again among the kind's own (the kind may
    // have changed); one no longer offered (an accessory taken off) gives
    // way to the shirt front.
    _currentPart = same ? same : shirtFront;
    if (_currentPart)
        _choiceRegion->SetStringSelection(_currentPart->name);
}

// Offers each slot the regions whose accessory field equals the slot name. Entry 0 is "None" and
// carries no record, so it stands for no region.
void ToolUEPanel::PopulateAccessoryChoices()
{
    const std::vector<ModelPart*> regions = GetRegions();
    for (const auto& [slot, choice] : prv_AccessoryChoices())
    {
        if (!choice)
            continue;
        choice->Clear();
        choice->Append(_("None"));
        for (ModelPart* region : regions)
            if (region->accessory == slot)
                choice->Append(region->name, new ChoiceRecord<ModelPart>(region));
        choice->SetSelection(0);
    }
    // Equipment is filled apart from the other slots because it starts on an item and not on
    // "None". The names match those SetModel passes to SetEquipment.
    if (!_choiceEquip)
        return;
    _choiceEquip->Clear();
    _choiceEquip->Append(_("None"));
    for (ModelPart* region : regions)
        if (region->accessory == "Equip")
            _choiceEquip->Append(region->name, new ChoiceRecord<ModelPart>(region));
    _choiceEquip->SetStringSelection(_modelName == "Sally" ? "Saber" : "trumpet");
}

void ToolUEPanel::prv_Redraw()
{
    FinishEdit(Shown::Drawing);
}

// ---- Editing state

bool ToolUEPanel::NeedsSavePrompt() const
{
    return _session->NeedsSavePrompt();
}

// Runs the session's save prompt with the caller's text or the default one, and translates the
// answer into wxYES, wxNO or wxCANCEL, or 0 when no question was asked. The return value says
// whether the caller may go on; answer may be null.
bool ToolUEPanel::AskSaveChanges(bool useOwnText, const wxString& text, int* answer)
{
    EditorSession::Answer given = EditorSession::Answer::kNotAsked;
    const bool goOn = useOwnText ? _session->PromptSaveChanges(text, &given) : _session->PromptSaveChanges(&given);
    if (answer)
        *answer = given == EditorSession::Answer::kYes      ? wxYES
                  : given == EditorSession::Answer::kNo     ? wxNO
                  : given == EditorSession::Answer::kCancel ? wxCANCEL
                                                            : 0;
    return goOn;
}

// Must succeed before the current uniform is replaced. Returns false when the prompt says not to
// go on, and then nothing has been discarded. After "No", both the session's edits and the tints
// on the parts are dropped.
bool ToolUEPanel::prv_Discard()
{
    int answer = 0;
    if (!AskSaveChanges(false, wxString(), &answer))
        return false;
    if (answer == wxNO)
    {
        _session->DiscardChanges();
        ResetPartColours();
    }
    _session->ItemReplaced();
    return true;
}

// Call this before changing the part, because the old colour and flag are read from it here.
// Picking red on a white region with the overlay off records white/true as the old state and
// red/false as the new one.
void ToolUEPanel::RecordColourChange(const wxColour& colour, bool noColour)
{
    if (!_currentPart)
        return;
    _session->Record(std::make_unique<UAUniformColour>(this, _currentPart, _currentPart->highlightColour,
                                                       _currentPart->notHighlighted, colour, noColour));
}

// Builds an undo step from the file the part uses now to the given one, so it must be called
// before the load. shape selects the alpha file instead of the colour texture. Returns null
// without a uniform or a region.
std::unique_ptr<UAUniformTextureLoad> ToolUEPanel::MakeTextureLoadUndo(const wxString& folder, const wxString& fileName, bool shape)
{
    if (!_currentUniform || !_currentPart)
        return nullptr;
    const UniformPart& part = _currentUniform->GetPart(_currentPart->bodyPartId);
    const wxFileName& previous = shape ? part.GetAlphaFile() : part.GetTextureFile();
    // GetPath gives no trailing separator, so one is added: "/a/b/front.png" yields the folder
    // "/a/b/". A part with no earlier file gets an empty folder, not a lone separator.
    const wxString previousFolder =
        previous.GetFullName().empty() ? wxString() : previous.GetPath() + wxFileName::GetPathSeparator();
    return std::make_unique<UAUniformTextureLoad>(this, _currentPart, previousFolder, folder, previous.GetFullName(),
                                                  fileName, shape);
}

// Copies the colour texture and the shape of the edited region from another uniform of the same
// kind, matching by body part.
void ToolUEPanel::CopyPartTexturesFrom(const wxString& uniformName)
{
    ModelGroup* group = GetModelGroup();
    Uniform* profile = group ? group->GetUniformProfileByName(uniformName) : nullptr;
    if (!profile)
    {
        EditorSession::Tell(_("The Uniform you have selected could not be found"));
        return;
    }
    if (!_currentPart)
        return;
    const UniformPart& source = profile->GetPart(_currentPart->bodyPartId);
    const wxFileName texture = source.GetTextureFile();
    const wxFileName shape = source.GetAlphaFile();
    const wxString sep = wxFileName::GetPathSeparator();
    // Both steps are built before either load, while the part still refers to its old files. They
    // are grouped so that one undo reverts both, and recorded if at least one load worked.
    auto loads = std::make_unique<UAMultipleUndos>();
    loads->AddUndo(MakeTextureLoadUndo(texture.GetPath() + sep, texture.GetFullName(), false));
    loads->AddUndo(MakeTextureLoadUndo(shape.GetPath() + sep, shape.GetFullName(), true));
    const bool colourLoaded = LoadTexture(texture.GetPath() + sep, texture.GetFullName(), _currentPart, false);
    const bool shapeLoaded = LoadTexture(shape.GetPath() + sep, shape.GetFullName(), _currentPart, true);
    if (colourLoaded || shapeLoaded)
        _session->Record(std::move(loads));
    prv_Redraw();
}

// ---- Handlers

void ToolUEPanel::OnClose(wxCloseEvent& event)
{
    EditorSession::Answer answer = EditorSession::Answer::kNotAsked;
    // A close that cannot be vetoed goes ahead even when the prompt says to stop.
    if (!_session->PromptBeforeClose(&answer) && event.CanVeto())
    {
        event.Veto();
        return;
    }
    // "No" leaves nothing of the edits behind: the working copy goes with
    // the panel, the tints are put back.
    if (answer == EditorSession::Answer::kNo)
    {
        _session->DiscardChanges();
        ResetPartColours();
    }
    // Lets the event travel on, so the normal close handling still takes place.
    event.Skip();
}

void ToolUEPanel::OnButtonSave(wxCommandEvent&)
{
    Save();
    UpdateToolDisplay();
    prv_Redraw();
}

void ToolUEPanel::OnListActiveUniform(wxCommandEvent&)
{
    Uniform* profile = ChoiceRecordOf<Uniform>(_listUniforms, _listUniforms->GetSelection());
    // The name is kept instead of the pointer, because saving inside prv_Discard can rebuild the
    // profile list and leave the pointer stale.
    const wxString chosen = profile ? profile->GetName() : wxString();
    if (!prv_Discard())
    {
        // The list box already highlights the clicked entry; the refresh moves the selection back
        // to the uniform still worn.
        UpdateToolDisplay();
        return;
    }
    // The discard may have saved and listed the profiles again.
    ModelGroup* group = GetModelGroup();
    profile = group ? group->GetUniformProfileByName(chosen) : nullptr;
    if (!profile)
        return;
    wxBusyCursor busy;
    if (!LoadUniformFile(profile->GetFileName().GetFullPath()))
    {
        wxLogError("ToolUEPanel::ListActiveUniform: Uniform '%s' would not Load", profile->GetFileName().GetFullPath());
        UpdateToolDisplay();
        return;
    }
    UpdateToolDisplay();
    prv_Redraw();
}

// Changes which part is edited; the refresh then shows its tint and textures. An entry without a
// record leaves the region as it was.
void ToolUEPanel::OnChoiceRegion(wxCommandEvent& event)
{
    if (ModelPart* region = ChoiceRecordOf<ModelPart>(_choiceRegion, event.GetSelection()))
        _currentPart = region;
    UpdateToolDisplay();
}

void ToolUEPanel::OnChoiceEquip(wxCommandEvent& event)
{
    // Reads the item from the event and not from the control, so SetUniform can replay a choice
    // that differs from what the control shows.
    const ModelPart* region = ChoiceRecordOf<ModelPart>(_choiceEquip, event.GetInt());
    // SetEquipment takes no figure argument, so the preview figure is made current first.
    _gui.SetCurrentModel(_modelName, GetModelInstance());
    _gui.SetEquipment(region ? region->name : wxString("None"));
    // The panel can be built on a bare ModelControl, so there may be no Gui to animate.
    if (Gui::Exists())
        GetGui()->UpdateModelAnimation(0.1, ModelGroup::kUpperPart);
    UpdateToolDisplay();
    prv_Redraw();
}

void ToolUEPanel::OnButtonLoadTexture(wxCommandEvent&)
{
    if (!_currentPart)
        return;
    const wxString uniforms = srd::misc::GetSrdUniformsDir(false);
    // While the remembered folder is under the uniforms directory, the dialog opens in the folder
    // of the edited region. Once an image is picked elsewhere, the test fails and that other
    // folder is offered next time.
    if (_uniformsDir.StartsWith(uniforms))
        _uniformsDir = GetBasicsFolder(_currentPart->name, true);
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose an Image to Open"), _uniformsDir,
        _("Image Files") + wxImage::GetImageExtWildcard() + "|" + _("All Files (*.*)") + "|*.*");
    if (path.empty())
        return;
    const wxFileName chosen(path);
    _uniformsDir = chosen.GetPath();
    const wxString folder = chosen.GetPath() + wxFileName::GetPathSeparator();
    // Built before the load, which replaces the file names it reads, but recorded only if the load
    // succeeds, so a failed load leaves no undo step.
    std::unique_ptr<UAUniformTextureLoad> record = MakeTextureLoadUndo(folder, chosen.GetFullName(), false);
    if (LoadTexture(folder, chosen.GetFullName(), _currentPart, false))
        _session->Record(std::move(record));
    prv_Redraw();
}

void ToolUEPanel::OnCheckColourOverlay(wxCommandEvent&)
{
    if (!_currentPart)
        return;
    const bool noColour = !_checkColourOverlay->GetValue();
    // Only the flag changes; the colour is passed through unchanged, so switching the overlay off
    // and on again brings back the same tint.
    RecordColourChange(_currentPart->highlightColour, noColour);
    _currentPart->notHighlighted = noColour;
    UpdateToolDisplay();
    prv_Redraw();
}

void ToolUEPanel::OnColourChanged(wxColourPickerEvent& event)
{
    if (!_currentPart)
        return;
    // Recorded before the part is touched. Picking a colour also turns the overlay on, since
    // otherwise the new tint would not show.
    RecordColourChange(event.GetColour(), false);
    _currentPart->highlightColour = event.GetColour();
    _currentPart->notHighlighted = false;
    UpdateToolDisplay();
    prv_Redraw();
}

// Takes the colour alone, not the overlay flag, and changes nothing on the figure, so no undo step
// is needed.
void ToolUEPanel::OnButtonCopyColour(wxCommandEvent&)
{
    if (_currentPart)
        _copiedColour = _currentPart->highlightColour;
}

void ToolUEPanel::OnButtonPasteColour(wxCommandEvent&)
{
    if (!_currentPart)
        return;
    // Works like picking the copied colour by hand: the old state is recorded first and the
    // overlay is switched on, even if it was off where the colour was copied.
    RecordColourChange(_copiedColour, false);
    _currentPart->highlightColour = _copiedColour;
    _currentPart->notHighlighted = false;
    UpdateToolDisplay();
    prv_Redraw();
}
