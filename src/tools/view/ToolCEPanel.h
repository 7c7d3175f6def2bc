/*
 * Declares a panel that owns its CanvasEditor by value and keeps plain pointers to its controls.
 * The build methods create the controls once, the prv_Show and prv_Update helpers write scene
 * values into them, and the handlers pass user input to the editor. Spin controls are reached
 * through a map by id, the other controls through members of their own. The public getters give
 * callers access to the editor and to some of the controls.
 */
#pragma once
// The canvas editor's panel: presets and canvas files, size and colours,
// grid alignment and spacing, and the numbering of a custom canvas. Every
// control writes straight into the field scene through the editor; the
// undoable edits go to the panel's own stack.

#include "tools/framework/ToolPanelEditor.h"
#include "tools/view/CanvasEditor.h"

#include <map>

// Forward declarations are enough here, since the header uses these types only through pointers
// and references.
class mySkinCheckBox;
class mySkinRadioButton;
class mySpinCtrl;
class myStaticText;
class wxBoxSizer;
class wxChoice;
class wxColourPickerCtrl;
class wxColourPickerEvent;
class wxSkinButton;
class wxSpinEvent;

// The pointers to controls don't own them: each control has the panel as its parent window, which
// deletes it. They are null until the build methods run in the constructor.
class ToolCEPanel : public ToolPanelEditor
{
public:
    // Spin control ids.
    enum SpinId
    {
        // Each value is both a window id in the event table and a key in _spins, so the values
        // must differ from one another. A new spin control needs an entry here, a call of
        // prv_AddSpin and a line in the event table.
        kDepthFeet = 0,
        kDepthInches = 1,
        kWidthFeet = 2,
        kWidthInches = 3,
        kMajorDepthFeet = 4,
        kMajorDepthInches = 5,
        kDepthDivisions = 6,
        kMajorWidthFeet = 7,
        kMajorWidthInches = 8,
        kWidthDivisions = 9,
        kMinorDepth = 10,
        kMinorWidth = 11,
        kAlignDepthFeet = 12,
        kAlignDepthInches = 13,
        kAlignWidthFeet = 14,
        kAlignWidthInches = 15,
        kStartingValue = 16,
        kIncrement = 17,
        // The number of ids above and not a control; it has to grow with them.
        kSpinCount = 18
    };
    // Must agree with the section that CreateSection3 makes, since the sizer is fetched and the
    // section enabled by this index.
    static constexpr int kNumberingSection = 3;

    explicit ToolCEPanel(wxWindow* parent);
    ~ToolCEPanel() override;

    // Overwrites what the controls show with the scene's values, so input that hasn't reached the
    // editor is lost.
    void UpdateToolDisplay() override;
    void FillGridAlignWidthChoice();
    void FillGridAlignDepthChoice();
    void ShowNumberingValues(bool show);

    CanvasEditor& GetEditor() { return _editor; }
    // Throws std::out_of_range for an id without a control, kSpinCount included.
    mySpinCtrl* GetSpin(int id) const { return _spins.at(id); }
    // The axis's "By # of Divisions" radio, or its "By Measurement (ft/in)".
    mySkinRadioButton* GetSpacingRadio(int axis, bool byDivisions) const;
    wxChoice* GetPresetChoice() const { return _preset; }
    wxChoice* GetAlignWidthChoice() const { return _alignWidth; }
    wxChoice* GetAlignDepthChoice() const { return _alignDepth; }
    wxChoice* GetNumberingTypeChoice() const { return _numberingType; }
    bool IsNumberingValuesShown() const;

private:
    void prv_BuildPresets();
    void prv_BuildSizeAndColour();
    void prv_BuildGrid();
    void prv_BuildNumbering();
    // Also enters the control in _spins under its id; the range limits are inclusive.
    mySpinCtrl* prv_AddSpin(wxSizer* sizer, int id, int min, int max, int width = 60);
    wxBoxSizer* prv_AddFeetInches(wxBoxSizer* section, const wxString& label, int feetId, int inchesId, int minFeet);
    wxColourPickerCtrl* prv_AddColour(wxBoxSizer* section, const wxString& label, int colourId);
    // Lengths are in feet; the two ids name the fields for whole feet and for inches.
    void prv_ShowLength(int feetId, int inchesId, float length);
    float prv_ReadLength(int feetId, int inchesId) const;
    void prv_SelectAlign(wxChoice* choice, int type);
    void prv_UpdateNumbering();
    // Affects the panel only and leaves the scene's spacing as it is.
    void prv_EnableSpacing(int axis, bool byDivisions);

    // Handlers.
    void OnClose(wxCloseEvent& event);
    void OnSpinCanvasDepth(wxSpinEvent& event);
    void OnSpinCanvasWidth(wxSpinEvent& event);
    void OnSpinMajorDepthDistance(wxSpinEvent& event);
    void OnSpinMajorDepthDivisions(wxSpinEvent& event);
    void OnSpinMajorWidthDistance(wxSpinEvent& event);
    void OnSpinMajorWidthDivisions(wxSpinEvent& event);
    void OnSpinMinorDepthDivisions(wxSpinEvent& event);
    void OnSpinMinorWidthDivisions(wxSpinEvent& event);
    void OnSpinGridAlignDepth(wxSpinEvent& event);
    void OnSpinGridAlignWidth(wxSpinEvent& event);
    void OnSpinStartingValue(wxSpinEvent& event);
    void OnSpinIncrement(wxSpinEvent& event);
    void OnChoicePreset(wxCommandEvent& event);
    void OnButtonLoadCanvas(wxCommandEvent& event);
    void OnButtonSaveCanvas(wxCommandEvent& event);
    void OnCheckUseImageMap(wxCommandEvent& event);
    void OnButtonClearImage(wxCommandEvent& event);
    void OnButtonLoadImage(wxCommandEvent& event);
    void OnButtonResetColours(wxCommandEvent& event);
    void OnColour(wxColourPickerEvent& event);
    void OnChoiceGridAlignWidth(wxCommandEvent& event);
    void OnChoiceGridAlignDepth(wxCommandEvent& event);
    void OnRadioSpacing(wxCommandEvent& event);
    void OnRadioNumberingSide(wxCommandEvent& event);
    void OnChoiceNumberingType(wxCommandEvent& event);
    void OnCheckCentered(wxCommandEvent& event);
    void OnRadioAscending(wxCommandEvent& event);

    // Declared before the controls' members, so it is built before them and destroyed after them.
    // It calls back into the panel until the destructor clears its refresh callback.
    CanvasEditor _editor;
    // Filled by prv_AddSpin alone and read with at(), so a missing control shows up as an
    // exception and not as a null pointer.
    std::map<int, mySpinCtrl*> _spins;
    wxChoice* _preset = nullptr;
    wxSkinButton* _loadCanvas = nullptr;
    wxSkinButton* _saveCanvas = nullptr;
    mySkinCheckBox* _useImage = nullptr;
    wxSkinButton* _clearImage = nullptr;
    wxSkinButton* _loadImage = nullptr;
    myStaticText* _imageName = nullptr;
    wxSkinButton* _resetColours = nullptr;
    // Colour id of each picker.
    std::map<wxColourPickerCtrl*, int> _colours;
    // Their entries carry the alignment type as client data. The depth list changes with the field
    // type, while the width list is filled once during building.
    wxChoice* _alignWidth = nullptr;
    wxChoice* _alignDepth = nullptr;
    // By measurement, by divisions; width then depth.
    mySkinRadioButton* _widthByMeasure = nullptr;
    mySkinRadioButton* _widthByDivisions = nullptr;
    mySkinRadioButton* _depthByMeasure = nullptr;
    mySkinRadioButton* _depthByDivisions = nullptr;
    // Choose which numbering record the controls below them show and edit.
    mySkinRadioButton* _front = nullptr;
    mySkinRadioButton* _side = nullptr;
    wxChoice* _numberingType = nullptr;
    mySkinCheckBox* _centered = nullptr;
    // Belongs to the sizer of the numbering section; hidden as a whole while the type is letters.
    wxBoxSizer* _valuesBlock = nullptr;
    mySkinRadioButton* _ascending = nullptr;
    mySkinRadioButton* _descending = nullptr;

    wxDECLARE_EVENT_TABLE();
};
