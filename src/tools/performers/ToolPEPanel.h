#pragma once
// The performer editor's panel: "Individual" edits the current performer's
// name and label and steps through the selection; "All Selected" sets the
// primary equipment, chair, relative ability, base uniform, marker style and
// marker colour of the selection. The panel holds the controls; the tool
// makes the changes.
//
// The refresh fills the name and label fields without raising their text
// events, so showing a performer never writes it back.

#include "tools/framework/ToolPanel.h"

class ToolPerformerEditor;
class SrdTextCtrl;
class myPropertiesButtonHalf;
struct PerformerEditorDisplay;
class wxChoice;
class wxColourPickerCtrl;
class wxColourPickerEvent;
class wxTreeCtrl;
class wxTreeEvent;

class ToolPEPanel : public ToolPanel
{
public:
    ToolPEPanel(wxWindow* parent, ToolPerformerEditor* tool);
    ~ToolPEPanel() override;

    void UpdateToolDisplay() override;

    SrdTextCtrl* GetNameText() const { return _name; }
    SrdTextCtrl* GetLabelText() const { return _label; }
    SrdTextCtrl* GetEquipmentText() const { return _equipment; }
    myPropertiesButtonHalf* GetPreviousButton() const { return _previous; }
    myPropertiesButtonHalf* GetNextButton() const { return _next; }
    wxTreeCtrl* GetEquipmentTree() const { return _tree; }
    myPropertiesButtonHalf* GetChangeButton() const { return _change; }
    wxChoice* GetChairChoice() const { return _chair; }
    wxChoice* GetAbilityChoice() const { return _ability; }
    wxChoice* GetBaseUniformChoice() const { return _baseUniform; }
    wxChoice* GetMarkerStyleChoice() const { return _markerStyle; }
    wxColourPickerCtrl* GetMarkerColourPicker() const { return _colour; }

private:
    void PopulateMarkerStyles();
    void PopulateBaseUniforms(const PerformerEditorDisplay& display);
    void PopulateEquipmentTree(const PerformerEditorDisplay& display);
    void UpdateChangeButton();
    void prv_Bind(bool bind);

    void OnTextName(wxCommandEvent& event);
    void OnTextLabel(wxCommandEvent& event);
    void OnKillFocusText(wxFocusEvent& event);
    void OnButtonPrevious(wxCommandEvent& event);
    void OnButtonNext(wxCommandEvent& event);
    void OnTreeSelChanged(wxTreeEvent& event);
    void OnButtonPrimaryEquipment(wxCommandEvent& event);
    void OnChoiceChair(wxCommandEvent& event);
    void OnChoiceRelativeAbility(wxCommandEvent& event);
    void OnChoiceBaseUniform(wxCommandEvent& event);
    void OnChoiceMarkerStyle(wxCommandEvent& event);
    void OnColourPickerMarker(wxColourPickerEvent& event);

    ToolPerformerEditor* _tool;
    SrdTextCtrl* _name = nullptr;
    SrdTextCtrl* _label = nullptr;
    myPropertiesButtonHalf* _previous = nullptr;
    myPropertiesButtonHalf* _next = nullptr;
    SrdTextCtrl* _equipment = nullptr;
    wxTreeCtrl* _tree = nullptr;
    myPropertiesButtonHalf* _change = nullptr;
    wxChoice* _chair = nullptr;
    wxChoice* _ability = nullptr;
    wxChoice* _baseUniform = nullptr;
    wxChoice* _markerStyle = nullptr;
    wxColourPickerCtrl* _colour = nullptr;
};
