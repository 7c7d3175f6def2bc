#pragma once
// The uniform editor's panel. It edits one uniform of a model kind ("James"
// or "Sally") region by region on a preview figure of its own: images on a
// region's material, the region's tint, the accessories worn; and saves the
// uniform as its profile with its materials and images.
//
// The uniform edited is a working copy loaded from its profile with a
// material set of its own: the uniform the kind lists, which performers
// wear, changes only when the edits are saved (it is then loaded again), so
// nothing unsaved reaches the field and closing without saving leaves every
// uniform as it was. Changes are recorded on the panel's own undo stack
// through the editors' shared session (questions, write checks, states).
//
// Without a window (the default constructor) the panel keeps the same
// state and operations for code that needs no controls.

#include "tools/framework/ToolPanelEditor.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class CalCoreMaterial;
class EditorSession;
class ModelControl;
class ModelGroup;
class ModelPart;
class ModelSet;
class Prop;
class SrdTextCtrl;
class Uniform;
class UAUniformTextureLoad;
class myPropertiesButton;
class myPropertiesButtonHalf;
class mySkinCheckBox;
class myStaticText;
class wxChoice;
class wxCloseEvent;
class wxCommandEvent;
class wxColourPickerCtrl;
class wxColourPickerEvent;
class wxImage;
class wxListBox;

class ToolUEPanel : public ToolPanelEditor
{
public:
    // The editor without a window on the scene's model control.
    explicit ToolUEPanel(ModelControl& gui);
    // The panel in the left pane, on the field scene.
    explicit ToolUEPanel(wxWindow* parent);
    ~ToolUEPanel() override;

    // ---- Model kind and uniform
    // Edits the kind's first listed uniform on a new preview figure.
    void SetModel(const wxString& kind);
    const wxString& GetModelName() const { return _modelName; }
    // The index of the preview figure's model set as it stands now (an open
    // of another drill renumbers the kind's sets); -1 without it.
    int GetModelInstance() const;
    ModelGroup* GetModelGroup() const;
    // The working copy being edited.
    Uniform* GetUniform() const { return _currentUniform; }
    // Loads the profile as the uniform edited and puts it on the figure;
    // false, with the editor unchanged, when it does not load.
    bool LoadUniformFile(const wxString& profile);
    // Puts the uniform edited on the preview figure with its accessories and
    // logo.
    void SetUniform(int instance, Uniform* uniform);
    // Takes the preview figure away.
    void ReleasePreviewModel();
    Prop* GetLogoProp() const { return _logoProp.get(); }

    // ---- Regions
    ModelPart* GetCurrentPart() const { return _currentPart; }
    void SetCurrentPart(ModelPart* part) { _currentPart = part; }
    // The kind's regions in its parts-list order.
    std::vector<ModelPart*> GetRegions() const;
    // Every region untinted, white.
    void ResetPartColours();

    // ---- Accessories
    // Takes off the accessory of the region's slot, puts this one on and
    // makes it the current region.
    void AttachAccessory(ModelPart* accessory);
    // Takes off the accessory of that slot; nothing when none is attached.
    void DetachAccessory(const wxString& slot);
    void DetachAllAccessories();
    // The first attached accessory of that slot, or null; its index in the
    // attached list goes to index when given.
    ModelPart* FindAttachedAccessory(const wxString& slot, int* index = nullptr) const;
    // The attached accessories become those the uniform lists.
    void AttachUniformAccessories();
    // In the order they were attached, at most one per slot.
    const std::vector<ModelPart*>& GetAccessories() const { return _accessories; }
    // Each slot choice shows the accessory attached in its slot, or "None".
    void ShowAccessorySelections();
    // Records on the panel's stack that the slot changes from what it wears
    // now to the accessory named (null with "None").
    void RecordAccessoryChange(const wxString& slot, const wxString& newName, ModelPart* newAccessory);
    // The choice of a slot ("Head" ... "Feet"); null without a window or for
    // another slot.
    wxChoice* GetAccessoryChoice(const wxString& slot) const;
    // Each slot choice and the Equip choice list "None" and the kind's parts
    // of their slot; Equip shows the kind's instrument. For a new kind.
    void PopulateAccessoryChoices();

    // ---- Region images and materials
    // Loads the image file folder + fileName (the folder ends with a
    // separator) as the region's colour image, or as its shape image when
    // isShape is set. False, with the region unchanged, when the file is
    // missing or unreadable, or for a shape before any colour image.
    bool LoadTexture(const wxString& folder, const wxString& fileName, ModelPart* region, bool isShape);
    // The region's default colour and shape images; false when the colour
    // image could not be put on.
    bool LoadDefaultMaterial(ModelPart* region);
    // The material of the region id and material index in the kind's upper-
    // or lower-body core model; null when there is none.
    CalCoreMaterial* GetCoreMaterial(int regionId, int materialIndex) const;
    // Ambient, diffuse and specular all become the colour.
    static void SetMaterialColour(CalCoreMaterial& material, const wxColour& colour);
    static void SetMaterialColour(CalCoreMaterial& material, const unsigned char rgba[4]);

    // ---- Content folders (with "/" and a trailing separator when asked)
    wxString GetKindUniformsFolder(bool withSeparator) const;
    wxString GetBasicsFolder(const wxString& name, bool withSeparator) const;
    wxString GetShapesFolder(const wxString& name, bool withSeparator) const;
    wxString GetDefaultTexturePath(const ModelPart& region) const;
    wxString GetDefaultShapePath(const ModelPart& region) const;

    // ---- Saving
    // Writes the uniform edited to the folder's profile and its uniform
    // folder; true when everything was written.
    bool SaveUniform(const wxString& folder, const wxString& fileName);
    // Saves under the first free profile name of the name in the kind's
    // folder and edits the saved uniform; false, told to the user, for a
    // name that cannot be one file name or a save that failed.
    bool SaveUniformAs(const wxString& name);
    // Saves the uniform edited into its own profile; the kind's listed
    // uniform of that name is loaded again. False, told to the user, when
    // the save failed (the changes then stay unsaved).
    bool Save();
    // Frames the preview and writes it as JPEG; false when there was no
    // view to capture or the file could not be written.
    bool SavePreviewImage(const wxString& path);
    // The preview strip of the field view, read after a frame drawn at once.
    wxImage CapturePreview();
    // Turns the field view's camera onto the preview figure and locks it.
    void SetPreviewCamera();

    // ---- Editing state
    EditorSession& GetSession() { return *_session; }
    bool NeedsSavePrompt() const;
    // Asks whether unsaved changes are to be saved: Yes saves, No reverts
    // them, Cancel answers false. The answer goes to answer when given.
    bool AskSaveChanges(bool useOwnText, const wxString& text, int* answer = nullptr);
    // Records the current region's tint change on the panel's stack.
    void RecordColourChange(const wxColour& colour, bool noColour);
    // The record of loading an image onto the current region; the caller
    // pushes it or drops it.
    std::unique_ptr<UAUniformTextureLoad> MakeTextureLoadUndo(const wxString& folder, const wxString& fileName, bool shape);
    // The current region's images from the uniform profile of that name.
    void CopyPartTexturesFrom(const wxString& uniformName);
    // The uniform's editable flag decides which controls work.
    void UpdateEnabledState();
    void UpdateToolDisplay() override;

    // ---- Recovery after a crash (ToolUEPanelRecovery.cpp): the uniform as
    // a save writes it (without its preview image), with its kind and the
    // profile it belongs to; opened again, Save writes it there.
    wxString GetEditedItemName() const override;
    bool WriteRecoveryCopy(const wxString& folder) override;
    bool OpenRecoveryCopy(const wxString& folder) override;

    // ---- Handlers
    void OnClose(wxCloseEvent& event);
    void OnButtonSave(wxCommandEvent& event);
    void OnListActiveUniform(wxCommandEvent& event);
    void OnChoiceRegion(wxCommandEvent& event);
    void OnChoiceEquip(wxCommandEvent& event);
    // A slot choice: records the change, then puts the accessory chosen on
    // (with its region's default images when the uniform has none for it)
    // or takes the slot's off.
    void OnAccessoryChoice(const wxString& slot, wxCommandEvent& event);
    void OnChoiceHead(wxCommandEvent& event);
    void OnChoiceArms(wxCommandEvent& event);
    void OnChoiceBody(wxCommandEvent& event);
    void OnChoiceNeck(wxCommandEvent& event);
    void OnChoiceShoulders(wxCommandEvent& event);
    void OnChoiceLegs(wxCommandEvent& event);
    void OnChoiceFeet(wxCommandEvent& event);
    // The current region's images from the uniform chosen.
    void OnChoiceTexture(wxCommandEvent& event);
    void OnButtonLoadTexture(wxCommandEvent& event);
    void OnCheckColourOverlay(wxCommandEvent& event);
    void OnColourChanged(wxColourPickerEvent& event);
    void OnButtonCopyColour(wxCommandEvent& event);
    void OnButtonPasteColour(wxCommandEvent& event);

    // ---- Commands (ToolUEPanelCommands.cpp)
    void OnChoiceModel(wxCommandEvent& event);
    void OnButtonNew(wxCommandEvent& event);
    void OnButtonSaveAs(wxCommandEvent& event);
    void OnTextName(wxCommandEvent& event);
    void OnNewAccept(wxCommandEvent& event);
    void OnNewCancel(wxCommandEvent& event);
    void OnButtonDelete(wxCommandEvent& event);
    void OnButtonExport(wxCommandEvent& event);
    void OnImportUniform(wxCommandEvent& event);
    // After the discard step, the preview shows the kind ("James", or
    // "Sally" for any other name) in its first uniform; the kind shown
    // already changes nothing more. False when the question was cancelled.
    bool ChooseModel(const wxString& kind);
    // The name check of the name entry: the warning shows while the name is
    // taken by a profile of the kind or a folder of its uniforms folder.
    void CheckName(const wxString& name);
    // Saves the uniform edited (after New, a copy of the default uniform)
    // under the name, editable, and edits the saved uniform. False, with the
    // name entry open, for a name refused or a save that failed.
    bool AcceptName(const wxString& name, const wxString& creator);
    // Unpacks the uniform package into the content folder, asking before an
    // existing file is replaced while ask is set, and edits the uniform it
    // brings. False when the package or an entry could not be read or was
    // refused, the answer was No, or the uniform was not found.
    bool ImportUniform(const wxString& package, bool ask);
    // The name entry of New and Save As shown or hidden.
    void ShowNameEntry(bool on);
    void ShowNameWarning();
    void HideNameWarning();
    bool IsNewUniform() const;
    const wxString& GetPreviousUniformName() const;

    // ---- Controls (null without a window)
    wxListBox* GetUniformList() const { return _listUniforms; }
    wxChoice* GetRegionChoice() const { return _choiceRegion; }
    wxChoice* GetEquipChoice() const { return _choiceEquip; }
    wxChoice* GetTextureChoice() const { return _choiceTexture; }
    myPropertiesButtonHalf* GetCopyColourButton() const { return _buttonCopyColour; }
    myPropertiesButtonHalf* GetPasteColourButton() const { return _buttonPasteColour; }
    wxColourPickerCtrl* GetColourPicker() const { return _colourPicker; }
    mySkinCheckBox* GetColourOverlay() const { return _checkColourOverlay; }
    SrdTextCtrl* GetNameText() const { return _textName; }
    SrdTextCtrl* GetCreatorText() const { return _textCreator; }
    myPropertiesButtonHalf* GetSaveButton() const { return _buttonSave; }
    myPropertiesButtonHalf* GetAcceptButton() const { return _buttonAccept; }
    myPropertiesButtonHalf* GetSaveAsButton() const { return _buttonSaveAs; }
    myPropertiesButtonHalf* GetExportButton() const { return _buttonExport; }
    myPropertiesButtonHalf* GetImportButton() const { return _buttonImport; }
    myStaticText* GetNameExistsWarning() const { return _labelNameExistsWarning; }
    wxChoice* GetModelChoice() const { return _choiceModel; }

private:
    // SaveUniform, with the preview image when asked and there is a view.
    bool prv_WriteUniform(const wxString& folder, const wxString& fileName, bool withPreview);
    // SaveUniform; a failure is told with the profile's path (or the file
    // that failed) and the reason.
    bool prv_SaveChecked(const wxString& folder, const wxString& fileName);
    void prv_Init();
    void prv_BuildControls();
    void prv_BindHandlers(bool bind);
    void prv_BindCommandHandlers(bool bind);
    void PopulateRegionChoice();
    // The uniforms with a material for the current region, the one chosen
    // before kept when it is still there.
    void PopulateTextureChoice();
    // The seven slot choices with their slot names, in the panel's order.
    std::array<std::pair<const char*, wxChoice*>, 7> prv_AccessoryChoices() const;
    void PopulateUniformList();
    // The discard step before another uniform is edited: the question, and
    // a revert on No; false on Cancel.
    bool prv_Discard();
    // Makes the uniform edited the one given, releasing the copy before.
    void prv_Adopt(std::unique_ptr<Uniform> uniform);
    void prv_ReleaseUniform();
    void prv_UnloadUnusedUniforms();
    void prv_Redraw();
    // The kind's region "ShirtFront", the region edited at first.
    ModelPart* prv_ShirtFront() const;
    // The material id the region wears in the uniform edited, or -1.
    int prv_MaterialOf(const ModelPart& region) const;
    CalCoreMaterial* prv_CreateMaterial(ModelPart& region);
    // Edits the kind's uniform of that name from its profile; false when
    // there is none or it does not load (the uniform edited then stays).
    bool prv_EditProfile(const wxString& name);
    // The folder "Uniforms/<kind>/<profile's base name>" that Delete removes,
    // when it is a folder strictly inside the kind's folder and no link;
    // empty otherwise.
    wxString prv_UniformFolderToDelete() const;

    ModelControl& _gui;
    std::unique_ptr<EditorSession> _session;
    wxString _modelName = "James";
    ModelSet* _previewFigure = nullptr;
    std::unique_ptr<Uniform> _ownedUniform;
    Uniform* _currentUniform = nullptr;
    wxColour _copiedColour{255, 255, 255, 255};
    ModelPart* _currentPart = nullptr;
    std::vector<ModelPart*> _accessories;
    std::unique_ptr<Prop> _logoProp;
    bool _savedPropTexturesEnabled = false;
    wxString _uniformsDir;

    myPropertiesButtonHalf* _buttonNew = nullptr;
    myPropertiesButtonHalf* _buttonDelete = nullptr;
    myPropertiesButtonHalf* _buttonImport = nullptr;
    myPropertiesButtonHalf* _buttonExport = nullptr;
    myPropertiesButtonHalf* _buttonSave = nullptr;
    myPropertiesButtonHalf* _buttonSaveAs = nullptr;
    myPropertiesButtonHalf* _buttonAccept = nullptr;
    myPropertiesButtonHalf* _buttonCancel = nullptr;
    myPropertiesButtonHalf* _buttonCopyColour = nullptr;
    myPropertiesButtonHalf* _buttonPasteColour = nullptr;
    myPropertiesButton* _buttonLoadTexture = nullptr;
    myStaticText* _labelSetNameWarning = nullptr;
    myStaticText* _labelNameExistsWarning = nullptr;
    SrdTextCtrl* _textName = nullptr;
    SrdTextCtrl* _textCreator = nullptr;
    wxChoice* _choiceModel = nullptr;
    wxChoice* _choiceHead = nullptr;
    wxChoice* _choiceArms = nullptr;
    wxChoice* _choiceBody = nullptr;
    wxChoice* _choiceNeck = nullptr;
    wxChoice* _choiceShoulders = nullptr;
    wxChoice* _choiceLegs = nullptr;
    wxChoice* _choiceFeet = nullptr;
    wxChoice* _choiceEquip = nullptr;
    wxChoice* _choiceRegion = nullptr;
    wxChoice* _choiceTexture = nullptr;
    wxListBox* _listUniforms = nullptr;
    mySkinCheckBox* _checkColourOverlay = nullptr;
    wxColourPickerCtrl* _colourPicker = nullptr;
};
