/*
 * Lays out the label tool's three sections and turns each control's event into one call on the
 * tool, the label class or the performer list. Most handlers then call FinishEdit, and those that
 * turn labels refresh the panel first. UpdateToolDisplay works the other way, reading the global
 * settings into their controls and enabling the label section only while the tool reports a
 * selection. One table ties the direction buttons' ids, images and angles together. The rotation
 * field is connected by the event table, the other controls by prv_Bind.
 */
#include "tools/performers/ToolPLPanel.h"

#include "app/GlobalSettings.h"
#include "performers/PerformerList.h"
#include "tools/framework/myButtonArrow.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/performers/PerformerPanelLayout.h"
#include "tools/performers/ToolPerformerLabel.h"
#include "undo/EditStep.h"

#include <wx/clrpicker.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/translation.h>
#include <wx/wupdlock.h>

namespace
{
using performerpanel::AddCentred;
using performerpanel::AddLabel;

// myButtonArrow's image sets.
constexpr int kArrowUp = 0;
constexpr int kArrowDown = 1;
constexpr int kArrowLeft = 2;
constexpr int kArrowRight = 3;
constexpr int kPlain = 4;

// Each direction button's angle and image set, by id from 1000.
struct DirectionButton
{
    // In degrees, as shown in the rotation field and passed to RotateLabels.
    int angle;
    int image;
};
// The order must follow the ids and the grid, row by row: 225, 180, 135, then 270 and 90 on either
// side of the centre, then 315, 0, 45. Buttons facing each other across the centre differ by 180
// degrees, such as 270 and 90.
constexpr DirectionButton kDirectionTable[ToolPLPanel::kDirections] = {
    {225, kPlain}, {180, kArrowUp}, {135, kPlain},    {270, kArrowLeft},
    {90, kArrowRight}, {315, kPlain}, {0, kArrowDown}, {45, kPlain}};


// Creates a text button and returns it as a plain wxWindow, which is enough for binding events and
// for the panel's accessors.
wxWindow* AddPlacementButton(wxWindow* panel, wxSizer* section, const wxString& text)
{
    auto* button = new myPropertiesButton(panel, wxID_ANY, text);
    AddCentred(section, button);
    return button;
}
} // namespace

// Matches the spin field by its id, so prv_Bind leaves it out. Its id, 1008, follows the last
// direction button's 1007; the two ranges must stay apart for the ids to tell the controls apart.
wxBEGIN_EVENT_TABLE(ToolPLPanel, ToolPanel)
    EVT_SPINCTRL(ToolPLPanel::kRotation, ToolPLPanel::OnSpinRotation)
wxEND_EVENT_TABLE()

ToolPLPanel::ToolPLPanel(wxWindow* parent, ToolPerformerLabel* tool) : ToolPanel(parent, true, true), _tool(tool)
{
    SetName("ToolPLPanel");
    SetTool(tool);
    CreateSection0(_("Labels"));
    CreateSection1(_("Global"));
    CreateSection2(_("2D/3D Options"));

    wxBoxSizer* labels = GetSectionSizer(0);
    AddLabel(this, labels, _("Label Direction:"));
    auto* grid = new wxFlexGridSizer(3, 0, 0);
    for (int i = 0; i < kDirections; ++i)
    {
        // The spacer goes in before the fifth button and takes the centre cell, so eight buttons
        // and one gap fill the nine cells.
        if (i == 4)
            grid->AddStretchSpacer();
        _directions[i] = new myButtonArrow(this, kFirstDirection + i, wxEmptyString, wxDefaultPosition, wxSize(20, 18),
                                           0, kDirectionTable[i].image);
        grid->Add(_directions[i]);
    }
    AddCentred(labels, grid);
    AddLabel(this, labels, _("Rotation Value:"));
    // The range must hold every angle in the direction table, 0 to 315, because a direction button
    // writes its angle into this field.
    _rotation = new mySpinCtrl(this, kRotation, wxEmptyString, wxDefaultPosition, wxSize(66, 20), wxSP_ARROW_KEYS,
                               -360, 360, 0);
    AddCentred(labels, _rotation);
    _followForm = AddPlacementButton(this, labels, _("Follow Form"));
    AddLabel(this, labels, _("Placement:"));
    // wxRB_GROUP starts a new group and the next radio button joins it, so choosing one side
    // clears the other. The two must be created in this order, with no other radio button between
    // them.
    _side1 = new mySkinRadioButton(this, wxID_ANY, _("Side 1"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    _side2 = new mySkinRadioButton(this, wxID_ANY, _("Side 2"));
    // Only the starting look: no handler is connected yet, so this makes no edit, and
    // UpdateToolDisplay does not touch the side buttons.
    _side1->SetValue(true);
    AddCentred(labels, _side1);
    AddCentred(labels, _side2);
    _alternate = new mySkinCheckBox(this, wxID_ANY, _("Alternate Sides"));
    AddCentred(labels, _alternate);
    AddLabel(this, labels, _("Label Length:"));
    auto* lengths = new wxBoxSizer(wxHORIZONTAL);
    // Each pair holds the address of a member, so the loop stores the new button in _plus, _zero
    // or _minus while laying them out in that order.
    for (auto [button, text] : {std::make_pair(&_plus, "+"), std::make_pair(&_zero, "0"), std::make_pair(&_minus, "-")})
    {
        *button = new myButtonArrow(this, wxID_ANY, text, wxDefaultPosition, wxSize(50, 18), 0, kPlain);
        lengths->Add(*button);
    }
    AddCentred(labels, lengths);
    _labelFont = AddPlacementButton(this, labels, _("Label Font"));
    AddLabel(this, labels, _("Update All Sets:"));
    _updateAll = AddPlacementButton(this, labels, _("Update All"));

    wxBoxSizer* global = GetSectionSizer(1);
    AddLabel(this, global, _("Adjust Labels on Forms:"));
    _adjust = new mySkinCheckBox(this, wxID_ANY, _("Adjust on Forms"));
    AddCentred(global, _adjust);

    wxBoxSizer* options = GetSectionSizer(2);
    AddLabel(this, options, _("2D/3D Color (All):"));
    _colour = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    AddCentred(options, _colour);

    LayoutSections();
    Layout();
    // Connected last, once every control exists, since prv_Bind uses each pointer without a test.
    prv_Bind(true);
}

// The base window destroys the child controls after this body, so they are disconnected while the
// panel is still whole.
ToolPLPanel::~ToolPLPanel()
{
    prv_Bind(false);
}

// One list serves both directions, because Unbind must be given the same event type, method and
// object as Bind. All eight direction buttons share one handler, which tells them apart by id.
void ToolPLPanel::prv_Bind(bool bind)
{
    auto connect = [this, bind](auto* control, const auto& type, auto method) {
        if (bind)
            control->Bind(type, method, this);
        else
            control->Unbind(type, method, this);
    };
    for (myButtonArrow* direction : _directions)
        connect(direction, wxEVT_BUTTON, &ToolPLPanel::OnButtonDirection);
    connect(_followForm, wxEVT_BUTTON, &ToolPLPanel::OnButtonFollowForm);
    connect(_side1, wxEVT_RADIOBUTTON, &ToolPLPanel::OnRadioSide1);
    connect(_side2, wxEVT_RADIOBUTTON, &ToolPLPanel::OnRadioSide2);
    connect(_alternate, wxEVT_CHECKBOX, &ToolPLPanel::OnCheckAlternateSides);
    connect(_plus, wxEVT_BUTTON, &ToolPLPanel::OnButtonLengthPlus);
    connect(_zero, wxEVT_BUTTON, &ToolPLPanel::OnButtonLengthZero);
    connect(_minus, wxEVT_BUTTON, &ToolPLPanel::OnButtonLengthMinus);
    connect(_labelFont, wxEVT_BUTTON, &ToolPLPanel::OnButtonLabelFont);
    connect(_updateAll, wxEVT_BUTTON, &ToolPLPanel::OnButtonUpdateAll);
    connect(_adjust, wxEVT_CHECKBOX, &ToolPLPanel::OnCheckAdjustOnForms);
    connect(_colour, wxEVT_COLOURPICKER_CHANGED, &ToolPLPanel::OnColourPickerLabels);
}

// Turns the id into a table index: 1004 gives index 4 and 90 degrees. An id outside 1000 to 1007,
// such as 1008, gives 0, which is also the angle of button 1006, so the result alone does not show
// that an id was unknown.
int ToolPLPanel::DirectionAngle(int id)
{
    const int index = id - kFirstDirection;
    return index >= 0 && index < kDirections ? kDirectionTable[index].angle : 0;
}

// ---- refresh

void ToolPLPanel::UpdateToolDisplay()
{
    wxWindowUpdateLocker freeze(this);
    // The two global values are shown with or without a selection, as they do not depend on it;
    // only section 0 is switched off when nothing is selected.
    _adjust->SetValue(GlobalSettings::GetInstance()->GetAdjustLabelsOnForms());
    _colour->SetColour(ToolPerformerLabel::GetLabelColour());
    const bool selected = _tool->Refresh();
    EnableSection(0, selected);
    // False repaints the panel without erasing its background first.
    if (selected)
        Refresh(false);
}

void ToolPLPanel::RepaintPage()
{
    PerformerListSingleton::GetInstance()->RefreshPagePanel();
}

// Turns the labels, refreshes the panel and then finishes the edit. The direction buttons come
// through here.
void ToolPLPanel::RotateLabels(float degrees)
{
    _tool->RotateLabels(degrees);
    UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
}

std::vector<FormPtr> ToolPLPanel::FindAttachedForms(const PerformerGroup& group)
{
    return ToolPerformerLabel::FindAttachedForms(group);
}

// ---- handlers

void ToolPLPanel::OnButtonDirection(wxCommandEvent& event)
{
    // The angle is also written into the rotation field, so that both controls agree: button 1000
    // shows 225 there and turns the labels by the same value.
    const int angle = DirectionAngle(event.GetId());
    _rotation->SetValue(angle);
    RotateLabels(static_cast<float>(angle));
}

void ToolPLPanel::OnSpinRotation(wxSpinEvent&)
{
    // Calls the tool directly because it passes true as the second argument, which the panel's own
    // RotateLabels leaves at its default.
    _tool->RotateLabels(static_cast<float>(_rotation->GetValue()), true);
    UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
}

void ToolPLPanel::OnButtonFollowForm(wxCommandEvent&)
{
    _tool->FollowForm();
    FinishEdit(Shown::Drawing);
}

void ToolPLPanel::OnRadioSide1(wxCommandEvent&)
{
    _tool->SetLabelSide(true);
    FinishEdit(Shown::Drawing);
}

void ToolPLPanel::OnRadioSide2(wxCommandEvent&)
{
    _tool->SetLabelSide(false);
    RepaintPage();
    FinishEdit(Shown::Drawing);
}

void ToolPLPanel::OnCheckAlternateSides(wxCommandEvent&)
{
    _tool->ToggleAlternateSides();
    RepaintPage();
    FinishEdit(Shown::Drawing);
}

void ToolPLPanel::OnButtonLengthPlus(wxCommandEvent&)
{
    _tool->AdjustLabelLength(ToolPerformerLabel::kLengthStep, false);
    FinishEdit(Shown::Drawing);
}

// Passes true with a length of 0, while the plus and minus buttons pass a signed step with false.
void ToolPLPanel::OnButtonLengthZero(wxCommandEvent&)
{
    _tool->AdjustLabelLength(0.0f, true);
    FinishEdit(Shown::Drawing);
}

// Uses the plus button's step with the sign reversed, so the two ask for equal and opposite
// changes.
void ToolPLPanel::OnButtonLengthMinus(wxCommandEvent&)
{
    _tool->AdjustLabelLength(-ToolPerformerLabel::kLengthStep, false);
    FinishEdit(Shown::Drawing);
}

// The edit is finished only when ChooseLabelFont returns true.
void ToolPLPanel::OnButtonLabelFont(wxCommandEvent&)
{
    if (PerformerListSingleton::GetInstance()->ChooseLabelFont(this))
        FinishEdit(Shown::Drawing);
}

void ToolPLPanel::OnButtonUpdateAll(wxCommandEvent&)
{
    _tool->UpdateAllSets();
}

// Stores the setting through the label class; the next refresh reads it back from GlobalSettings.
void ToolPLPanel::OnCheckAdjustOnForms(wxCommandEvent&)
{
    ToolPerformerLabel::SetAdjustLabelsOnForms(_adjust->GetValue());
}

// The colour belongs to the label class, not to a selection, so this works with no performer
// selected.
void ToolPLPanel::OnColourPickerLabels(wxColourPickerEvent& event)
{
    ToolPerformerLabel::SetLabelColour(event.GetColour());
    FinishEdit(Shown::Drawing);
}
