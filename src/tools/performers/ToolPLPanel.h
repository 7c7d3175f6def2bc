#pragma once
// The performer label tool's panel. "Labels" turns the selection's labels by
// eight direction buttons or an angle, hands their placement to the forms the
// performers stand in (side and alternation), lengthens, shortens or zeroes
// them, picks the label font and copies the placement to all sets; "Global"
// says whether forms place labels by themselves; "2D/3D Options" holds the
// label colour of the field views. The panel holds the controls; the tool
// makes the changes.

#include "tools/framework/ToolPanel.h"
#include "forms/FormTypes.h"

#include <vector>

class PerformerGroup;
class ToolPerformerLabel;
class myButtonArrow;
class mySkinCheckBox;
class mySkinRadioButton;
class mySpinCtrl;
class wxColourPickerCtrl;
class wxColourPickerEvent;
class wxSpinEvent;

class ToolPLPanel : public ToolPanel
{
public:
    // The direction buttons, row by row of a 3 x 3 grid without its centre.
    static constexpr int kFirstDirection = 1000;
    static constexpr int kDirections = 8;
    static constexpr int kRotation = 1008;

    ToolPLPanel(wxWindow* parent, ToolPerformerLabel* tool);
    ~ToolPLPanel() override;

    void UpdateToolDisplay() override;
    // The angle (degrees) of a direction button's id; 0 for another id.
    static int DirectionAngle(int id);
    void RotateLabels(float degrees);
    static std::vector<FormPtr> FindAttachedForms(const PerformerGroup& group);

    myButtonArrow* GetDirectionButton(int id) const { return _directions[id - kFirstDirection]; }
    mySpinCtrl* GetRotationSpin() const { return _rotation; }
    mySkinRadioButton* GetSide1Radio() const { return _side1; }
    mySkinRadioButton* GetSide2Radio() const { return _side2; }
    mySkinCheckBox* GetAlternateCheck() const { return _alternate; }
    myButtonArrow* GetLengthPlusButton() const { return _plus; }
    myButtonArrow* GetLengthZeroButton() const { return _zero; }
    myButtonArrow* GetLengthMinusButton() const { return _minus; }
    wxWindow* GetFollowFormButton() const { return _followForm; }
    wxWindow* GetLabelFontButton() const { return _labelFont; }
    wxWindow* GetUpdateAllButton() const { return _updateAll; }
    mySkinCheckBox* GetAdjustOnFormsCheck() const { return _adjust; }
    wxColourPickerCtrl* GetLabelColourPicker() const { return _colour; }

private:
    static void RepaintPage();
    void prv_Bind(bool bind);

    void OnButtonDirection(wxCommandEvent& event);
    void OnSpinRotation(wxSpinEvent& event);
    void OnButtonFollowForm(wxCommandEvent& event);
    void OnRadioSide1(wxCommandEvent& event);
    void OnRadioSide2(wxCommandEvent& event);
    void OnCheckAlternateSides(wxCommandEvent& event);
    void OnButtonLengthPlus(wxCommandEvent& event);
    void OnButtonLengthZero(wxCommandEvent& event);
    void OnButtonLengthMinus(wxCommandEvent& event);
    void OnButtonLabelFont(wxCommandEvent& event);
    void OnButtonUpdateAll(wxCommandEvent& event);
    void OnCheckAdjustOnForms(wxCommandEvent& event);
    void OnColourPickerLabels(wxColourPickerEvent& event);

    ToolPerformerLabel* _tool;
    myButtonArrow* _directions[kDirections] = {};
    mySpinCtrl* _rotation = nullptr;
    wxWindow* _followForm = nullptr;
    mySkinRadioButton* _side1 = nullptr;
    mySkinRadioButton* _side2 = nullptr;
    mySkinCheckBox* _alternate = nullptr;
    myButtonArrow* _plus = nullptr;
    myButtonArrow* _zero = nullptr;
    myButtonArrow* _minus = nullptr;
    wxWindow* _labelFont = nullptr;
    wxWindow* _updateAll = nullptr;
    mySkinCheckBox* _adjust = nullptr;
    wxColourPickerCtrl* _colour = nullptr;

    wxDECLARE_EVENT_TABLE();
};
