#pragma once
// The cascade tool's panel: the subset and the selection it works on, the
// departure and arrival settings, and the buttons that write or clear a
// cascade. It keeps nothing of the document: every refresh asks its tool,
// which also keeps the timeline's markers in step with the first counts.

#include "tools/framework/ToolPanel.h"

#include <map>

class ToolCascade;
class myPropertiesButton;
class myPropertiesButtonHalf;
class mySkinCheckBox;
class mySkinRadioButton;
class mySpinCtrl;
class myStaticText;
class wxSpinEvent;

class ToolCascadePanel : public ToolPanel
{
public:
    explicit ToolCascadePanel(wxWindow* parent);
    ~ToolCascadePanel() override;

    void SetTool(ToolCascade* tool) { _tool = tool; }
    void UpdateToolDisplay() override;
    // Writes the eight settings into their spins.
    void UpdateSpinValues();

    mySpinCtrl* GetSpin(int id) const;
    myPropertiesButton* GetCreateButton() const { return _create; }
    myPropertiesButton* GetClearButton() const { return _clear; }
    const myStaticText* GetSelectedText() const { return _selected; }
    mySkinCheckBox* GetArrivalCheck() const { return _arrival; }

private:
    ToolCascade* _tool = nullptr;
    myStaticText* _starting = nullptr;
    myStaticText* _ending = nullptr;
    myStaticText* _selected = nullptr;
    myStaticText* _total = nullptr;
    myPropertiesButtonHalf* _previous = nullptr;
    myPropertiesButtonHalf* _next = nullptr;
    myPropertiesButton* _clear = nullptr;
    myPropertiesButton* _create = nullptr;
    mySkinCheckBox* _departure = nullptr;
    mySkinCheckBox* _arrival = nullptr;
    std::map<int, mySpinCtrl*> _spins;
    std::map<int, mySkinRadioButton*> _radios;

    void prv_BuildGeneral();
    void prv_BuildSide(int section, bool departure);
    void prv_AddSpin(int section, int id, const wxString& caption, int max, int initial);
    void prv_AddRadio(int section, int id, const wxString& caption, bool first, bool selected);
    void prv_AddLabelRow(const wxString& caption, myStaticText*& value, const wxString& initial);
    void prv_SwitchSection(int section, mySkinCheckBox& box);

    void OnButtonCreateCascade(wxCommandEvent& event);
    void OnButtonClearCascade(wxCommandEvent& event);
    void OnButtonPreviousSubset(wxCommandEvent& event);
    void OnButtonNextSubset(wxCommandEvent& event);
    void OnCheckDeparture(wxCommandEvent& event);
    void OnCheckArrival(wxCommandEvent& event);
    void OnRadioStepoffOrder(wxCommandEvent& event);
    void OnRadioArrivalOrder(wxCommandEvent& event);
    void OnSpin(wxSpinEvent& event);
};
