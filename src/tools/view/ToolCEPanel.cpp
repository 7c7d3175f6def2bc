/*
 * Builds the four sections of the canvas editor's panel and connects their controls to a
 * CanvasEditor. Data runs in a circle: a handler reads its control and passes the value to the
 * editor, and UpdateToolDisplay reads the scene's values back from Gui into the controls. The
 * editor gets UpdateToolDisplay as its refresh callback, so it can bring the panel up to date
 * after an edit. Spin controls are found by id in _spins, both by the handlers and by the refresh,
 * so all of them must be built before the first UpdateToolDisplay.
 */
#include "tools/view/ToolCEPanel.h"

#include "core/SeamSlot.h"
#include "platform/wxSkinRadiobutton.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "tools/view/FeetInches.h"
#include "tools/view/ViewToolHost.h"
#include "view/CanvasGridNumberingSide.h"
#include "view/Gui.h"

#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/translation.h>
#include <wx/wupdlock.h>

namespace
{
// The alignment type an entry of an alignment choice stands for.
class GridAlignData : public wxClientData
{
public:
    // Held by a choice entry as its client object, so that handlers read the alignment type from
    // the entry and do not depend on its position or its label.
    explicit GridAlignData(int value) : value(value) {}
    int value;
};

constexpr int kEditorBorder = 5;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ToolCEPanel, ToolPanelEditor)
    EVT_SPINCTRL(ToolCEPanel::kDepthFeet, ToolCEPanel::OnSpinCanvasDepth)
    EVT_SPINCTRL(ToolCEPanel::kDepthInches, ToolCEPanel::OnSpinCanvasDepth)
    EVT_SPINCTRL(ToolCEPanel::kWidthFeet, ToolCEPanel::OnSpinCanvasWidth)
    EVT_SPINCTRL(ToolCEPanel::kWidthInches, ToolCEPanel::OnSpinCanvasWidth)
    EVT_SPINCTRL(ToolCEPanel::kMajorDepthFeet, ToolCEPanel::OnSpinMajorDepthDistance)
    EVT_SPINCTRL(ToolCEPanel::kMajorDepthInches, ToolCEPanel::OnSpinMajorDepthDistance)
    EVT_SPINCTRL(ToolCEPanel::kDepthDivisions, ToolCEPanel::OnSpinMajorDepthDivisions)
    EVT_SPINCTRL(ToolCEPanel::kMajorWidthFeet, ToolCEPanel::OnSpinMajorWidthDistance)
    EVT_SPINCTRL(ToolCEPanel::kMajorWidthInches, ToolCEPanel::OnSpinMajorWidthDistance)
    EVT_SPINCTRL(ToolCEPanel::kWidthDivisions, ToolCEPanel::OnSpinMajorWidthDivisions)
    EVT_SPINCTRL(ToolCEPanel::kMinorDepth, ToolCEPanel::OnSpinMinorDepthDivisions)
    EVT_SPINCTRL(ToolCEPanel::kMinorWidth, ToolCEPanel::OnSpinMinorWidthDivisions)
    EVT_SPINCTRL(ToolCEPanel::kAlignDepthFeet, ToolCEPanel::OnSpinGridAlignDepth)
    EVT_SPINCTRL(ToolCEPanel::kAlignDepthInches, ToolCEPanel::OnSpinGridAlignDepth)
    EVT_SPINCTRL(ToolCEPanel::kAlignWidthFeet, ToolCEPanel::OnSpinGridAlignWidth)
    EVT_SPINCTRL(ToolCEPanel::kAlignWidthInches, ToolCEPanel::OnSpinGridAlignWidth)
    EVT_SPINCTRL(ToolCEPanel::kStartingValue, ToolCEPanel::OnSpinStartingValue)
    EVT_SPINCTRL(ToolCEPanel::kIncrement, ToolCEPanel::OnSpinIncrement)
    EVT_CLOSE(ToolCEPanel::OnClose)
wxEND_EVENT_TABLE()
// clang-format on

ToolCEPanel::ToolCEPanel(wxWindow* parent)
    : ToolPanelEditor(parent), _editor(*GetGui(), GetUndoStack(), SeamSlot<ViewToolHost>::Get())
{
    // The order in this constructor matters: the sections come first because the build methods
    // fetch their sizers, then the controls, then the first refresh, which touches nearly all of
    // them. The event handlers are bound last.
    SetName("ToolCEPanel");
    _editor.SetDialogParent(this);
    CreateSection0(_("Presets"));
    CreateSection1(_("Size and Color"));
    CreateSection2(_("Grid"));
    CreateSection3(_("Numbering"));
    prv_BuildPresets();
    prv_BuildSizeAndColour();
    prv_BuildGrid();
    prv_BuildNumbering();
    LayoutSections();
    Layout();
    // This first fill replaces the starting values the controls were built with by those of the
    // scene.
    UpdateToolDisplay();
    // The callback captures this panel, so the destructor has to take it away again.
    _editor.SetPanelRefresh([this] { UpdateToolDisplay(); });

    // These controls are created with wxID_ANY and have no fixed id for the event table, so they
    // are bound one by one. Each Bind here needs its matching Unbind in the destructor.
    _preset->Bind(wxEVT_CHOICE, &ToolCEPanel::OnChoicePreset, this);
    _loadCanvas->Bind(wxEVT_BUTTON, &ToolCEPanel::OnButtonLoadCanvas, this);
    _saveCanvas->Bind(wxEVT_BUTTON, &ToolCEPanel::OnButtonSaveCanvas, this);
    _useImage->Bind(wxEVT_CHECKBOX, &ToolCEPanel::OnCheckUseImageMap, this);
    _clearImage->Bind(wxEVT_BUTTON, &ToolCEPanel::OnButtonClearImage, this);
    _loadImage->Bind(wxEVT_BUTTON, &ToolCEPanel::OnButtonLoadImage, this);
    _resetColours->Bind(wxEVT_BUTTON, &ToolCEPanel::OnButtonResetColours, this);
    // One handler serves all the pickers; OnColour finds the colour id through the same map.
    for (const auto& [picker, id] : _colours)
        picker->Bind(wxEVT_COLOURPICKER_CHANGED, &ToolCEPanel::OnColour, this);
    _alignWidth->Bind(wxEVT_CHOICE, &ToolCEPanel::OnChoiceGridAlignWidth, this);
    _alignDepth->Bind(wxEVT_CHOICE, &ToolCEPanel::OnChoiceGridAlignDepth, this);
    for (mySkinRadioButton* radio : {_widthByMeasure, _widthByDivisions, _depthByMeasure, _depthByDivisions})
        radio->Bind(wxEVT_RADIOBUTTON, &ToolCEPanel::OnRadioSpacing, this);
    for (mySkinRadioButton* radio : {_front, _side})
        radio->Bind(wxEVT_RADIOBUTTON, &ToolCEPanel::OnRadioNumberingSide, this);
    _numberingType->Bind(wxEVT_CHOICE, &ToolCEPanel::OnChoiceNumberingType, this);
    _centered->Bind(wxEVT_CHECKBOX, &ToolCEPanel::OnCheckCentered, this);
    for (mySkinRadioButton* radio : {_ascending, _descending})
        radio->Bind(wxEVT_RADIOBUTTON, &ToolCEPanel::OnRadioAscending, this);
}

// Takes away the refresh callback first and then undoes the bindings of the constructor. The
// members, the editor among them, are destroyed before the base window deletes its child controls,
// so no control may still lead to a handler of this panel by then.
ToolCEPanel::~ToolCEPanel()
{
    _editor.SetPanelRefresh(nullptr);
    _preset->Unbind(wxEVT_CHOICE, &ToolCEPanel::OnChoicePreset, this);
    _loadCanvas->Unbind(wxEVT_BUTTON, &ToolCEPanel::OnButtonLoadCanvas, this);
    _saveCanvas->Unbind(wxEVT_BUTTON, &ToolCEPanel::OnButtonSaveCanvas, this);
    _useImage->Unbind(wxEVT_CHECKBOX, &ToolCEPanel::OnCheckUseImageMap, this);
    _clearImage->Unbind(wxEVT_BUTTON, &ToolCEPanel::OnButtonClearImage, this);
    _loadImage->Unbind(wxEVT_BUTTON, &ToolCEPanel::OnButtonLoadImage, this);
    _resetColours->Unbind(wxEVT_BUTTON, &ToolCEPanel::OnButtonResetColours, this);
    for (const auto& [picker, id] : _colours)
        picker->Unbind(wxEVT_COLOURPICKER_CHANGED, &ToolCEPanel::OnColour, this);
    _alignWidth->Unbind(wxEVT_CHOICE, &ToolCEPanel::OnChoiceGridAlignWidth, this);
    _alignDepth->Unbind(wxEVT_CHOICE, &ToolCEPanel::OnChoiceGridAlignDepth, this);
    for (mySkinRadioButton* radio : {_widthByMeasure, _widthByDivisions, _depthByMeasure, _depthByDivisions})
        radio->Unbind(wxEVT_RADIOBUTTON, &ToolCEPanel::OnRadioSpacing, this);
    for (mySkinRadioButton* radio : {_front, _side})
        radio->Unbind(wxEVT_RADIOBUTTON, &ToolCEPanel::OnRadioNumberingSide, this);
    _numberingType->Unbind(wxEVT_CHOICE, &ToolCEPanel::OnChoiceNumberingType, this);
    _centered->Unbind(wxEVT_CHECKBOX, &ToolCEPanel::OnCheckCentered, this);
    for (mySkinRadioButton* radio : {_ascending, _descending})
        radio->Unbind(wxEVT_RADIOBUTTON, &ToolCEPanel::OnRadioAscending, this);
}

// ---- Building

mySkinRadioButton* ToolCEPanel::GetSpacingRadio(int axis, bool byDivisions) const
{
    // An axis other than kWidth is treated as depth.
    if (axis == CanvasEditor::kWidth)
        return byDivisions ? _widthByDivisions : _widthByMeasure;
    return byDivisions ? _depthByDivisions : _depthByMeasure;
}

// Creates a spin control that starts at its minimum, and enters it in _spins. The id does two
// jobs: the event table uses it to route the control's events, and it is the key for later
// lookups. Using an id twice would replace the earlier entry in the map, and that control would no
// longer be refreshed.
mySpinCtrl* ToolCEPanel::prv_AddSpin(wxSizer* sizer, int id, int min, int max, int width)
{
    auto* spin = new mySpinCtrl(this, id, wxEmptyString, wxDefaultPosition, wxSize(width, 20), wxSP_ARROW_KEYS, min,
                                max, min);
    sizer->Add(spin, 0, wxALL, kEditorBorder);
    _spins[id] = spin;
    return spin;
}

// Adds a pair of spin controls for one length. Inches stop at 11, because 12 would be another
// foot, and feet stop at 1000. The lowest number of feet is the caller's choice: 0 for the canvas
// size, 1 for a major grid distance, which therefore can't be entered as zero, and -100 for the
// alignment origin.
wxBoxSizer* ToolCEPanel::prv_AddFeetInches(wxBoxSizer* section, const wxString& label, int feetId, int inchesId,
                                           int minFeet)
{
    // The alignment and major distance rows pass an empty label, since a choice or a radio button
    // above them already serves as their heading.
    if (!label.empty())
        section->Add(new myStaticText(this, wxID_ANY, label), 0, wxALL, kEditorBorder);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    prv_AddSpin(row, feetId, minFeet, 1000);
    prv_AddSpin(row, inchesId, 0, 11);
    section->Add(row);
    return row;
}

wxColourPickerCtrl* ToolCEPanel::prv_AddColour(wxBoxSizer* section, const wxString& label, int colourId)
{
    section->Add(new myStaticText(this, wxID_ANY, label), 0, wxALL, kEditorBorder);
    auto* picker = new wxColourPickerCtrl(this, wxID_ANY);
    section->Add(picker, 0, wxALL, kEditorBorder);
    // This entry is what makes the picker work: the constructor binds the pickers found in the
    // map, the refresh sets their colours from it, and OnColour looks up the id.
    _colours[picker] = colourId;
    return picker;
}

void ToolCEPanel::prv_BuildPresets()
{
    wxBoxSizer* section = GetSectionSizer(0);
    section->Add(new myStaticText(this, wxID_ANY, _("Choose Preset:")), 0, wxALL, kEditorBorder);
    _preset = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    // OnChoicePreset compares the chosen text with the same translation, so both places must build
    // the label in the same way.
    for (const CanvasEditor::Preset& preset : CanvasEditor::Presets())
        _preset->Append(wxGetTranslation(preset.label));
    // Only a starting value; the first refresh selects the preset that belongs to the current
    // field type.
    _preset->SetSelection(0);
    section->Add(_preset, 0, wxALL, kEditorBorder);
    _loadCanvas = new myPropertiesButton(this, wxID_ANY, _("Load Custom Canvas"));
    section->Add(_loadCanvas, 0, wxALL, kEditorBorder);
    _saveCanvas = new myPropertiesButton(this, wxID_ANY, _("Save Custom Canvas"));
    section->Add(_saveCanvas, 0, wxALL, kEditorBorder);
    section->Add(new myStaticText(this, wxID_ANY, _("Image Map:")), 0, wxALL, kEditorBorder);
    _useImage = new mySkinCheckBox(this, wxID_ANY, _("Use Image Map"));
    section->Add(_useImage, 0, wxALL, kEditorBorder);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    _clearImage = new myPropertiesButtonHalf(this, wxID_ANY, _("Clear"));
    _loadImage = new myPropertiesButtonHalf(this, wxID_ANY, _("Load"));
    buttons->Add(_clearImage, 0, wxBOTTOM, 2);
    buttons->Add(_loadImage);
    row->Add(buttons, 0, wxALL, kEditorBorder);
    _imageName = new myStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(42, -1));
    // The proportion of 1 gives the file name the width the two buttons leave over.
    row->Add(_imageName, 1, wxALL | wxEXPAND, kEditorBorder);
    section->Add(row, 0, wxEXPAND);
}

void ToolCEPanel::prv_BuildSizeAndColour()
{
    wxBoxSizer* section = GetSectionSizer(1);
    prv_AddFeetInches(section, _("Canvas Width (ft/in):"), kWidthFeet, kWidthInches, 0);
    prv_AddFeetInches(section, _("Canvas Depth (ft/in):"), kDepthFeet, kDepthInches, 0);
    section->Add(new myStaticText(this, wxID_ANY, _("2D/3D Mode")), 0, wxALL, kEditorBorder);
    _resetColours = new myPropertiesButton(this, wxID_ANY, _("Reset Colors"));
    section->Add(_resetColours, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kEditorBorder);
    prv_AddColour(section, _("Canvas Color:"), Gui::kColourCanvas);
    prv_AddColour(section, _("Yardline Color:"), Gui::kColourYardLine);
    prv_AddColour(section, _("Hash Color:"), Gui::kColourHash);
    prv_AddColour(section, _("Major Grid Color:"), Gui::kColourMajorGrid);
    prv_AddColour(section, _("Minor Grid Color:"), Gui::kColourMinorGrid);
}

// Builds the alignment choices with their origin fields, then the same group of spacing controls
// once for width and once for depth. The alignment choices are filled here already, so the first
// refresh can select an entry in them.
void ToolCEPanel::prv_BuildGrid()
{
    wxBoxSizer* section = GetSectionSizer(2);
    section->Add(new myStaticText(this, wxID_ANY, _("Align Grid Width (ft/in):")), 0, wxALL, kEditorBorder);
    _alignWidth = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    section->Add(_alignWidth, 0, wxALL, kEditorBorder);
    FillGridAlignWidthChoice();
    prv_AddFeetInches(section, wxEmptyString, kAlignWidthFeet, kAlignWidthInches, -100);
    section->Add(new myStaticText(this, wxID_ANY, _("Align Grid Depth (ft/in):")), 0, wxALL, kEditorBorder);
    _alignDepth = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    section->Add(_alignDepth, 0, wxALL, kEditorBorder);
    FillGridAlignDepthChoice();
    prv_AddFeetInches(section, wxEmptyString, kAlignDepthFeet, kAlignDepthInches, -100);

    // Describes the spacing controls of one axis so that a single loop can build both groups.
    struct Axis
    {
        const wxString title;
        // These point to the panel's member pointers, because the radio buttons don't exist yet
        // when the table is set up; the loop creates them and stores them through these addresses.
        mySkinRadioButton** byMeasure;
        mySkinRadioButton** byDivisions;
        int feetId, inchesId, divisionsId;
        const wxString minorTitle;
        int minorId;
    };
    const Axis axes[] = {
        {_("Major Width Divisions:"), &_widthByMeasure, &_widthByDivisions, kMajorWidthFeet, kMajorWidthInches,
         kWidthDivisions, _("Minor Width Divisions:"), kMinorWidth},
        {_("Major Depth Divisions:"), &_depthByMeasure, &_depthByDivisions, kMajorDepthFeet, kMajorDepthInches,
         kDepthDivisions, _("Minor Depth Divisions:"), kMinorDepth},
    };
    for (const Axis& axis : axes)
    {
        section->Add(new wxStaticLine(this), 0, wxALL | wxEXPAND, kEditorBorder);
        section->Add(new myStaticText(this, wxID_ANY, axis.title), 0, wxALL, kEditorBorder);
        *axis.byMeasure = new mySkinRadioButton(this, wxID_ANY, _("By Measurement (ft/in)"), wxDefaultPosition,
                                                wxDefaultSize, wxRB_GROUP);
        section->Add(*axis.byMeasure, 0, wxALL, kEditorBorder);
        prv_AddFeetInches(section, wxEmptyString, axis.feetId, axis.inchesId, 1);
        *axis.byDivisions = new mySkinRadioButton(this, wxID_ANY, _("By # of Divisions"));
        section->Add(*axis.byDivisions, 0, wxALL, kEditorBorder);
        // Starts disabled to agree with the measurement radio button, which is switched on at the
        // end of this loop. prv_EnableSpacing later changes the two together.
        prv_AddSpin(section, axis.divisionsId, 1, 100, 66)->Enable(false);
        section->Add(new myStaticText(this, wxID_ANY, axis.minorTitle), 0, wxALL, kEditorBorder);
        prv_AddSpin(section, axis.minorId, 1, 100, 66);
        (*axis.byMeasure)->SetValue(true);
    }
}

void ToolCEPanel::prv_BuildNumbering()
{
    wxBoxSizer* section = GetSectionSizer(kNumberingSection);
    section->Add(new myStaticText(this, wxID_ANY, _("Show Options For:")), 0, wxALL, kEditorBorder);
    auto* sides = new wxBoxSizer(wxHORIZONTAL);
    _front = new mySkinRadioButton(this, wxID_ANY, _("Front"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    _side = new mySkinRadioButton(this, wxID_ANY, _("Side"));
    sides->Add(_front, 0, wxALL, kEditorBorder);
    sides->Add(_side, 0, wxALL, kEditorBorder);
    section->Add(sides);
    _front->SetValue(true);
    section->Add(new wxStaticLine(this), 0, wxALL | wxEXPAND, kEditorBorder);
    section->Add(new myStaticText(this, wxID_ANY, _("Type:")), 0, wxALL, kEditorBorder);
    _numberingType = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    // The order of these entries counts: prv_UpdateNumbering selects index 0 for letters and 1 for
    // numbers, and OnChoiceNumberingType passes the bare index to the editor.
    _numberingType->Append(_("Letters"));
    _numberingType->Append(_("Numbers"));
    _numberingType->SetSelection(0);
    section->Add(_numberingType, 0, wxALL, kEditorBorder);
    section->Add(new myStaticText(this, wxID_ANY, _("Centered:")), 0, wxALL, kEditorBorder);
    _centered = new mySkinCheckBox(this, wxID_ANY, _("Centered"));
    section->Add(_centered, 0, wxALL, kEditorBorder);

    // The controls that matter only for numbers sit in a sizer of their own, so that
    // ShowNumberingValues can hide or show them in one step.
    _valuesBlock = new wxBoxSizer(wxVERTICAL);
    _valuesBlock->Add(new myStaticText(this, wxID_ANY, _("Starting Value:")), 0, wxALL, kEditorBorder);
    prv_AddSpin(_valuesBlock, kStartingValue, 0, 100, 66);
    _valuesBlock->Add(new myStaticText(this, wxID_ANY, _("Increment:")), 0, wxALL, kEditorBorder);
    // The minimum of 1 keeps an increment of zero from being entered, while the starting value may
    // be 0.
    prv_AddSpin(_valuesBlock, kIncrement, 1, 100, 66);
    _valuesBlock->Add(new myStaticText(this, wxID_ANY, _("Asc or Desc:")), 0, wxALL, kEditorBorder);
    auto* directions = new wxBoxSizer(wxHORIZONTAL);
    _ascending = new mySkinRadioButton(this, wxID_ANY, _("Ascending"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    _descending = new mySkinRadioButton(this, wxID_ANY, _("Decesnding"));
    directions->Add(_ascending, 0, wxALL, kEditorBorder);
    directions->Add(_descending, 0, wxALL, kEditorBorder);
    _valuesBlock->Add(directions);
    _ascending->SetValue(true);
    section->Add(_valuesBlock, 0, wxEXPAND);
}

// ---- Showing the canvas

void ToolCEPanel::FillGridAlignWidthChoice()
{
    // Clear also deletes the GridAlignData objects, because the choice owns client objects
    // appended to it. It drops the selection too, so an entry has to be selected again afterwards.
    _alignWidth->Clear();
    for (const auto& [label, value] : CanvasEditor::WidthAlignChoices())
        _alignWidth->Append(label, new GridAlignData(value));
}

void ToolCEPanel::FillGridAlignDepthChoice()
{
    _alignDepth->Clear();
    // The list depends on whether the field type is custom, so it has to be filled again when that
    // changes; UpdateToolDisplay takes care of this.
    for (const auto& [label, value] : CanvasEditor::DepthAlignChoices(GetGui()->GetFieldType() == Gui::kFieldCustom))
        _alignDepth->Append(label, new GridAlignData(value));
}

// Selects the entry whose client data holds the type. The search starts from the last entry as the
// fallback: with five entries and a type none of them holds, index 4 is selected. If several
// entries held the type, the last of them would win. An empty choice gives -1, which means no
// selection.
void ToolCEPanel::prv_SelectAlign(wxChoice* choice, int type)
{
    // The last entry is "Custom": the type of every origin no entry names.
    int selection = static_cast<int>(choice->GetCount()) - 1;
    for (unsigned i = 0; i < choice->GetCount(); ++i)
        if (auto* data = dynamic_cast<GridAlignData*>(choice->GetClientObject(i)); data && data->value == type)
            selection = static_cast<int>(i);
    choice->SetSelection(selection);
}

// Splits a length into whole controls for feet and inches; prv_ReadLength is the way back. The
// lookup with at() throws std::out_of_range for an id that prv_AddSpin never entered.
void ToolCEPanel::prv_ShowLength(int feetId, int inchesId, float length)
{
    const FeetInches split = FeetInches::Split(length);
    _spins.at(feetId)->SetValue(split.feet);
    _spins.at(inchesId)->SetValue(split.inches);
}

float ToolCEPanel::prv_ReadLength(int feetId, int inchesId) const
{
    // Both fields are read whichever of them changed, so one handler can serve the pair.
    return FeetInches::Join(_spins.at(feetId)->GetValue(), _spins.at(inchesId)->GetValue());
}

// Fills the controls from the scene. It runs at construction, as the editor's refresh callback and
// directly after a preset choice or a canvas load. It leaves the spacing radio buttons alone, so
// the chosen way of entering the spacing survives a refresh.
void ToolCEPanel::UpdateToolDisplay()
{
    // Holds back repainting until the method returns, so the many changes below don't flicker.
    wxWindowUpdateLocker freeze(this);
    Gui& gui = *GetGui();
    _preset->SetSelection(CanvasEditor::PresetIndex(gui.GetFieldType()));
    const float width = gui.GetCanvasWidth();
    const float depth = gui.GetCanvasDepth();
    prv_ShowLength(kWidthFeet, kWidthInches, width);
    prv_ShowLength(kDepthFeet, kDepthInches, depth);
    // A different number of entries is the sign that the list for the other kind of field is
    // needed. Refilling comes before prv_SelectAlign, since it would drop the selection, and is
    // skipped when the count agrees.
    if (_alignDepth->GetCount() != CanvasEditor::DepthAlignChoices(gui.GetFieldType() == Gui::kFieldCustom).size())
        FillGridAlignDepthChoice();
    prv_SelectAlign(_alignWidth, gui.GetGridAlignWidthType());
    // The scene keeps the offset from the middle of the canvas, while the field shows the distance
    // from its edge, so half the width is added. With a width of 160, an offset of -80 shows as 0
    // ft and an offset of 0 as 80 ft. OnSpinGridAlignWidth passes on the shown value without
    // taking the half off again. Depth works the same way.
    prv_ShowLength(kAlignWidthFeet, kAlignWidthInches, gui.GetGridAlignWidthOffset() + width / 2.0f);
    prv_SelectAlign(_alignDepth, gui.GetGridAlignDepthType());
    prv_ShowLength(kAlignDepthFeet, kAlignDepthInches, gui.GetGridAlignDepthOffset() + depth / 2.0f);
    const std::pair<float, float> distances = gui.GetMajorDistances();
    prv_ShowLength(kMajorWidthFeet, kMajorWidthInches, distances.first);
    prv_ShowLength(kMajorDepthFeet, kMajorDepthInches, distances.second);
    // The number of divisions is worked out from the canvas size and the major distance, so it
    // follows a change of either one.
    _spins.at(kWidthDivisions)->SetValue(CanvasEditor::DivisionCount(width, distances.first));
    _spins.at(kDepthDivisions)->SetValue(CanvasEditor::DivisionCount(depth, distances.second));
    _spins.at(kMinorWidth)->SetValue(gui.GetMinorDivisionsWidth());
    _spins.at(kMinorDepth)->SetValue(gui.GetMinorDivisionsDepth());
    _useImage->SetValue(gui.IsUsingTexture());
    // Shows the file name without its folders, or nothing when no image path is set.
    _imageName->SetLabel(gui.GetTexturePath().empty() ? wxString() : wxFileName(gui.GetTexturePath()).GetFullName());
    for (const auto& [picker, id] : _colours)
        picker->SetColour(gui.GetColour(id));
    // Numbering can be edited for the custom field only; the controls are still filled for other
    // fields.
    EnableSection(kNumberingSection, gui.GetFieldType() == Gui::kFieldCustom);
    prv_UpdateNumbering();
    Refresh();
    // Each refresh therefore also clears the selection square in the host.
    SeamSlot<ViewToolHost>::Get().ClearPageSelectionSquare();
}

// Shows the numbering record that the editor currently works on, which is how one set of controls
// serves both front and side.
void ToolCEPanel::prv_UpdateNumbering()
{
    const CanvasGridNumberingSide& record = _editor.GetNumbering();
    _numberingType->SetSelection(record.type == CanvasGridNumberingSide::kNumbers ? 1 : 0);
    _centered->SetValue(record.center);
    const bool numbers = record.type == CanvasGridNumberingSide::kNumbers;
    ShowNumberingValues(numbers);
    // For letters the block with these controls is hidden, so they keep their old values until a
    // record with numbers is shown.
    if (!numbers)
        return;
    // Writes the start, the increment and the direction; both direction radio buttons are set,
    // each to the opposite of the other.
    _spins.at(kStartingValue)->SetValue(record.startingValue);
    _spins.at(kIncrement)->SetValue(record.increment);
    _ascending->SetValue(record.ascending);
    _descending->SetValue(!record.ascending);
}

// Shows or hides the block of number settings. It does nothing when the block is already in the
// wanted state, which spares the new layout on most refreshes.
void ToolCEPanel::ShowNumberingValues(bool show)
{
    if (IsNumberingValuesShown() == show)
        return;
    // The last argument makes the sizer search nested sizers for the block as well.
    GetSectionSizer(kNumberingSection)->Show(_valuesBlock, show, true);
    LayoutKeepingScroll();
}

bool ToolCEPanel::IsNumberingValuesShown() const
{
    // The sizer itself is asked, so there is no separate flag that could disagree with what is
    // shown.
    return GetSectionSizer(kNumberingSection)->IsShown(_valuesBlock);
}

// Switches one axis between entry by measurement and entry by number of divisions. It enables the
// matching fields and sets both radio buttons, but writes nothing to the scene; the spacing
// changes only when one of the fields is used.
void ToolCEPanel::prv_EnableSpacing(int axis, bool byDivisions)
{
    const bool width = axis == CanvasEditor::kWidth;
    _spins.at(width ? kMajorWidthFeet : kMajorDepthFeet)->Enable(!byDivisions);
    _spins.at(width ? kMajorWidthInches : kMajorDepthInches)->Enable(!byDivisions);
    _spins.at(width ? kWidthDivisions : kDepthDivisions)->Enable(byDivisions);
    (width ? _widthByMeasure : _depthByMeasure)->SetValue(!byDivisions);
    (width ? _widthByDivisions : _depthByDivisions)->SetValue(byDivisions);
    Refresh();
}

// ---- Handlers

void ToolCEPanel::OnClose(wxCloseEvent& event)
{
    // CanVeto tells the editor whether the closing can still be refused. If Close returns false
    // the event is vetoed and the panel stays open; otherwise Skip lets the normal closing go on.
    if (!_editor.Close(event.CanVeto()))
    {
        event.Veto();
        return;
    }
    event.Skip();
}

void ToolCEPanel::OnSpinCanvasDepth(wxSpinEvent&)
{
    // The refresh after the edit refills the depth alignment choice for
    // the custom canvas.
    _editor.SetCanvasSize(CanvasEditor::kDepth, prv_ReadLength(kDepthFeet, kDepthInches));
}

void ToolCEPanel::OnSpinCanvasWidth(wxSpinEvent&)
{
    // The refresh after the edit refills the depth alignment choice for
    // the custom canvas.
    _editor.SetCanvasSize(CanvasEditor::kWidth, prv_ReadLength(kWidthFeet, kWidthInches));
}

void ToolCEPanel::OnSpinMajorDepthDistance(wxSpinEvent&)
{
    // The distance counts only while measurement is the chosen way of entry.
    // OnSpinMajorDepthDivisions checks the other radio button, so one of the two ways is in force
    // at a time; the width handlers do the same.
    if (_depthByMeasure->GetValue())
        _editor.SetMajorDistance(CanvasEditor::kDepth, prv_ReadLength(kMajorDepthFeet, kMajorDepthInches));
}

void ToolCEPanel::OnSpinMajorDepthDivisions(wxSpinEvent&)
{
    // Passes the number of divisions and not a distance; the distance shown above it comes from
    // the scene at the next refresh.
    if (_depthByDivisions->GetValue())
        _editor.SetMajorDivisions(CanvasEditor::kDepth, _spins.at(kDepthDivisions)->GetValue());
}

void ToolCEPanel::OnSpinMajorWidthDistance(wxSpinEvent&)
{
    if (_widthByMeasure->GetValue())
        _editor.SetMajorDistance(CanvasEditor::kWidth, prv_ReadLength(kMajorWidthFeet, kMajorWidthInches));
}

void ToolCEPanel::OnSpinMajorWidthDivisions(wxSpinEvent&)
{
    if (_widthByDivisions->GetValue())
        _editor.SetMajorDivisions(CanvasEditor::kWidth, _spins.at(kWidthDivisions)->GetValue());
}

void ToolCEPanel::OnSpinMinorDepthDivisions(wxSpinEvent&)
{
    // Minor divisions are given as a number only, so there is no radio button to check.
    _editor.SetMinorDivisions(CanvasEditor::kDepth, _spins.at(kMinorDepth)->GetValue());
}

void ToolCEPanel::OnSpinMinorWidthDivisions(wxSpinEvent&)
{
    _editor.SetMinorDivisions(CanvasEditor::kWidth, _spins.at(kMinorWidth)->GetValue());
}

void ToolCEPanel::OnSpinGridAlignDepth(wxSpinEvent&)
{
    // The value is the distance from the canvas edge as shown, and it may be negative, as the feet
    // go down to -100.
    _editor.SetAlignOrigin(CanvasEditor::kDepth, prv_ReadLength(kAlignDepthFeet, kAlignDepthInches));
}

void ToolCEPanel::OnSpinGridAlignWidth(wxSpinEvent&)
{
    _editor.SetAlignOrigin(CanvasEditor::kWidth, prv_ReadLength(kAlignWidthFeet, kAlignWidthInches));
}

void ToolCEPanel::OnSpinStartingValue(wxSpinEvent&)
{
    // No side is passed on: the editor applies the value to the record chosen with
    // SetNumberingSide. The same goes for the increment, type, centering and direction.
    _editor.SetNumberingStart(_spins.at(kStartingValue)->GetValue());
}

void ToolCEPanel::OnSpinIncrement(wxSpinEvent&)
{
    _editor.SetNumberingIncrement(_spins.at(kIncrement)->GetValue());
}

void ToolCEPanel::OnChoicePreset(wxCommandEvent& event)
{
    // The entry is known by its text, as the user sees it. A cancelled
    // question changes nothing; the refresh shows the preset kept.
    for (const CanvasEditor::Preset& preset : CanvasEditor::Presets())
    {
        // Presets are compared in list order and the loop ends at the first match, so two presets
        // with the same translated label would both lead to the first one.
        if (event.GetString() != wxGetTranslation(preset.label))
            continue;
        _editor.ChoosePreset(preset.fieldType);
        break;
    }
    // Runs whether or not a preset matched, which sets the choice back to the field type the scene
    // really has.
    UpdateToolDisplay();
}

void ToolCEPanel::OnButtonLoadCanvas(wxCommandEvent&)
{
    _editor.LoadCanvas();
    // The panel is refreshed here whatever the outcome of loading, so it shows what the scene
    // holds afterwards.
    UpdateToolDisplay();
}

void ToolCEPanel::OnButtonSaveCanvas(wxCommandEvent&)
{
    _editor.SaveCanvas();
}

void ToolCEPanel::OnCheckUseImageMap(wxCommandEvent& event)
{
    // Takes the new state from the event and leaves it to the editor to apply it.
    _editor.SetUsingImage(event.IsChecked());
}

void ToolCEPanel::OnButtonClearImage(wxCommandEvent&)
{
    _editor.ClearImage();
}

void ToolCEPanel::OnButtonLoadImage(wxCommandEvent&)
{
    _editor.LoadImage();
}

void ToolCEPanel::OnButtonResetColours(wxCommandEvent&)
{
    _editor.ResetColours();
}

void ToolCEPanel::OnColour(wxColourPickerEvent& event)
{
    // The cast gives null for an object that isn't a colour picker. Null is not a key of the map,
    // so such an event is ignored.
    const auto found = _colours.find(dynamic_cast<wxColourPickerCtrl*>(event.GetEventObject()));
    if (found != _colours.end())
        _editor.SetColour(found->second, event.GetColour());
}

void ToolCEPanel::OnChoiceGridAlignWidth(wxCommandEvent& event)
{
    // An entry without alignment data is ignored. The type comes from the entry itself, so the
    // handler doesn't depend on the order of the list.
    if (auto* data = dynamic_cast<GridAlignData*>(event.GetClientObject()))
        _editor.SetAlignType(CanvasEditor::kWidth, data->value);
}

void ToolCEPanel::OnChoiceGridAlignDepth(wxCommandEvent& event)
{
    if (auto* data = dynamic_cast<GridAlignData*>(event.GetClientObject()))
        _editor.SetAlignType(CanvasEditor::kDepth, data->value);
}

void ToolCEPanel::OnRadioSpacing(wxCommandEvent& event)
{
    // The event comes from the inner control that GetRadioButton returns and not from the
    // mySkinRadioButton around it, so the comparisons have to use the inner one. A source that
    // isn't a width button is taken as depth.
    const wxObject* source = event.GetEventObject();
    if (source == _widthByMeasure->GetRadioButton() || source == _widthByDivisions->GetRadioButton())
        prv_EnableSpacing(CanvasEditor::kWidth, source == _widthByDivisions->GetRadioButton());
    else
        prv_EnableSpacing(CanvasEditor::kDepth, source == _depthByDivisions->GetRadioButton());
}

void ToolCEPanel::OnRadioNumberingSide(wxCommandEvent& event)
{
    // A source other than the side button counts as front.
    const bool side = event.GetEventObject() == _side->GetRadioButton();
    wxLogStatus("ToolCEPanel::OnRadioNumberingSide: side value = %s, Front value = %s", side ? "True" : "False",
                side ? "False" : "True");
    // Changes which record the numbering controls edit; the values of that record appear with
    // prv_UpdateNumbering.
    _editor.SetNumberingSide(side ? CanvasEditor::kSideRecord : CanvasEditor::kFrontRecord);
}

void ToolCEPanel::OnChoiceNumberingType(wxCommandEvent& event)
{
    // The index is used as the type: 0 for letters, 1 for numbers, in the order prv_BuildNumbering
    // appends them.
    _editor.SetNumberingType(event.GetSelection());
}

void ToolCEPanel::OnCheckCentered(wxCommandEvent& event)
{
    _editor.SetNumberingCentered(event.IsChecked());
}

void ToolCEPanel::OnRadioAscending(wxCommandEvent& event)
{
    // One handler serves both buttons: the ascending button gives true, the descending one false.
    _editor.SetNumberingAscending(event.GetEventObject() == _ascending->GetRadioButton());
}
