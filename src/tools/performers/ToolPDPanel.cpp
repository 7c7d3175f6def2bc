/*
 * Builds the performance detail panel's three sections and connects their controls to the
 * handlers. The constructor notes the current drill time, builds the sections from top to bottom
 * and binds last, because prv_Bind walks the arrow array and the radio map that the builders fill.
 * The destructor runs the same walk to unbind. Arrows and radios come from tables, so one table
 * entry settles a control's place, its window id and what it stands for. The lookups at the end
 * translate ids back into controls or angles.
 */
#include "tools/performers/ToolPDPanel.h"

#include "equipment/EquipmentTexture.h"
#include "frame/DrillFrame.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/myButtonArrow.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/mySpinCtrlFloat.h"
#include "tools/framework/myStaticText.h"
#include "tools/performers/PerformanceDetailState.h"
#include "tools/performers/ToolPerformanceDetail.h"

#include <wx/choice.h>
#include <wx/clntdata.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/translation.h>

#include <cmath>

namespace
{
// The arrow grid, row by row with the centre left empty: each arrow's
// offset from the grid's first id, its angle and its image set.
struct Arrow
{
    int offset;
    int angle;
    int image;
};
// Angle 0 lies at the bottom centre and the angles grow counter-clockwise: 90 on the right, 180 at
// the top, 270 on the left. Both grids share the table, so offset 4 is id 1004 in the upper grid
// and 1012 in the lower one, and both mean 90. The entries must stay in grid order, since they are
// added to the sizer as they come.
constexpr Arrow kArrows[] = {{0, 225, 4}, {1, 180, 0}, {2, 135, 4}, {3, 270, 2},
                             {4, 90, 3},  {5, 315, 4}, {6, 0, 1},   {7, 45, 4}};

// The id serves as window id and as key in the radio map. The label is stored untranslated, with
// wxTRANSLATE merely marking it for the catalogue; the builders translate it when the radio is
// created, once a language can be in effect.
struct Radio
{
    int id;
    const char* label;
};
// The ids are the facing type codes themselves, so OnRadioFacingType can use the event's id
// directly. prv_SelectFacing lists the same codes and has to follow a change here.
constexpr Radio kFacings[] = {{0, wxTRANSLATE("Directional")},
                              {1703, wxTRANSLATE("Follow Path Fw")},
                              {1704, wxTRANSLATE("Follow Path Bk")},
                              {20, wxTRANSLATE("Perpendicular R")},
                              {21, wxTRANSLATE("Perpendicular L")}};
constexpr Radio kTimings[] = {{1021, wxTRANSLATE("Half Time")},  {1022, wxTRANSLATE("3 over 4")},
                              {1023, wxTRANSLATE("Normal Time")}, {1024, wxTRANSLATE("3 over 2")},
                              {1025, wxTRANSLATE("Double Time")}, {1026, wxTRANSLATE("Other")}};
constexpr Radio kTechniques[] = {{1720, wxTRANSLATE("Glide Step")}, {1721, wxTRANSLATE("Crabbing")}};

} // namespace

ToolPDPanel::ToolPDPanel(wxWindow* frame, ToolPerformanceDetail* tool)
    : ToolPDPanel(frame, tool, DrillFrame::IsCascadeToolEnabled())
{
}

ToolPDPanel::ToolPDPanel(wxWindow* frame, ToolPerformanceDetail* tool, bool withHolds)
    : ToolPanel(frame, true, true), _tool(tool)
{
    SetName("ToolPDPanel");
    SetTool(tool);
    // Starting from the current time keeps the first UpdateToolDisplay from treating the opening
    // of the panel as a move, which would collapse the marked range.
    _lastTime = GetDrillSetList().GetCurrentDrillTime();
    prv_BuildUpper();
    prv_BuildLower(withHolds);
    prv_BuildEquipment();
    LayoutSections();
    Layout();
    prv_Bind(true);
}

ToolPDPanel::~ToolPDPanel()
{
    // Must run in this body, while the child controls and the radio map that prv_Bind walks are
    // still there.
    prv_Bind(false);
}

// ---------------------------------------------------------------- layout

void ToolPDPanel::prv_AddArrowGrid(int section, int firstId)
{
    auto* grid = new wxGridSizer(3, 0, 0);
    for (const Arrow& arrow : kArrows)
    {
        // The spacer takes the centre cell just before the fifth arrow: eight buttons and one
        // spacer fill the three rows of three. Without it the last four arrows would each move up
        // one cell.
        if (arrow.offset == 4)
            grid->AddStretchSpacer();
        auto* button = new myButtonArrow(this, firstId + arrow.offset, wxEmptyString, wxDefaultPosition,
                                         wxSize(20, 18), 0, arrow.image);
        // Both grids share one array, the upper arrows at 0 to 7 and the lower at 8 to 15. For the
        // lower arrow with offset 4 this gives 1008 - 1000 + 4 = 12. prv_Bind and GetArrow count
        // on this layout.
        _arrows[static_cast<std::size_t>(firstId - kFirstUpperArrow + arrow.offset)] = button;
        grid->Add(button);
    }
    GetSectionSizer(section)->Add(grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
}

mySkinRadioButton* ToolPDPanel::prv_AddRadio(int section, int id, const wxString& label, bool first)
{
    // wxRB_GROUP on the first radio opens a new group, which the following ones join. Without it
    // the timing and marching style radios would not be separate choices.
    auto* radio = new mySkinRadioButton(this, id, label, wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
    // The map makes the radio reachable by its id, so ids must differ across the three tables; a
    // repeated one would replace the earlier entry.
    _radios[id] = radio;
    GetSectionSizer(section)->Add(radio, 0, wxALL, 5);
    return radio;
}

void ToolPDPanel::prv_BuildUpper()
{
    CreateSection0(_("Upper Body"));
    wxBoxSizer* sizer = GetSectionSizer(0);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Body Facing:")), 0, wxALL, 5);
    prv_AddArrowGrid(0, kFirstUpperArrow);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Rotation Value:")), 0, wxALL, 5);
    // Wraps at the full circle, so stepping up from 359 gives 0 and stepping down from 0 gives
    // 359.
    _upperRotation = new mySpinCtrl(this, kUpperRotation, wxEmptyString, wxDefaultPosition, wxSize(66, 20),
                                    wxSP_ARROW_KEYS | wxSP_WRAP, 0, 359, 0);
    sizer->Add(_upperRotation, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Facing Type:")), 0, wxALL, 5);
    for (const Radio& radio : kFacings)
        prv_AddRadio(0, radio.id, wxGetTranslation(radio.label), radio.id == kFacings[0].id);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Actions:")), 0, wxALL, 5);
    _upperActions = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(132, 55), 0, nullptr, wxLB_SINGLE);
    sizer->Add(_upperActions, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    _applyUpper = new myPropertiesButtonHalf(this, wxID_ANY, _("Apply"));
    sizer->Add(_applyUpper, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
}

void ToolPDPanel::prv_BuildLower(bool withHolds)
{
    CreateSection1(_("Lower Body"));
    wxBoxSizer* sizer = GetSectionSizer(1);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Lower Facing:")), 0, wxALL, 5);
    prv_AddArrowGrid(1, kFirstLowerArrow);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Rotation Value:")), 0, wxALL, 5);
    _lowerRotation = new mySpinCtrl(this, kLowerRotation, wxEmptyString, wxDefaultPosition, wxSize(66, 20),
                                    wxSP_ARROW_KEYS | wxSP_WRAP, 0, 359, 0);
    sizer->Add(_lowerRotation, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    // Without holds both pointers stay null. The display code checks them before use and takes a
    // non-null _stepoff as the sign that holds are shown, so the two spins have to be created
    // together.
    if (withHolds)
    {
        sizer->Add(new myStaticText(this, wxID_ANY, _("Stepoff Count")), 0, wxALL, 5);
        // The maximum of 8 is a starting value; prv_ShowHolds sets the one that fits the selection
        // when the hold is enabled.
        _stepoff = new mySpinCtrl(this, kStepoffCount, wxEmptyString, wxDefaultPosition, wxSize(66, 20),
                                  wxSP_ARROW_KEYS | wxSP_WRAP, 0, 8, 0);
        sizer->Add(_stepoff, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
        sizer->Add(new myStaticText(this, wxID_ANY, _("Ending Hold Length")), 0, wxALL, 5);
        _endingHold = new mySpinCtrl(this, kEndingHold, wxEmptyString, wxDefaultPosition, wxSize(66, 20),
                                     wxSP_ARROW_KEYS | wxSP_WRAP, 0, 8, 0);
        sizer->Add(_endingHold, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    }
    sizer->Add(new myStaticText(this, wxID_ANY, _("Step Timing")), 0, wxALL, 5);
    for (const Radio& radio : kTimings)
        prv_AddRadio(1, radio.id, wxGetTranslation(radio.label), radio.id == kTimings[0].id);
    _stepMultiplier = new mySpinCtrlFloat(this, kStepMultiplier, wxEmptyString, wxDefaultPosition, wxSize(66, 20),
                                          wxSP_ARROW_KEYS, 0.25f, 3.0f, 1.0f);
    sizer->Add(_stepMultiplier, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Marching Style:")), 0, wxALL, 5);
    for (const Radio& radio : kTechniques)
        prv_AddRadio(1, radio.id, wxGetTranslation(radio.label), radio.id == kTechniques[0].id);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Actions:")), 0, wxALL, 5);
    _lowerActions = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(132, 156), 0, nullptr, wxLB_SINGLE);
    sizer->Add(_lowerActions, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    _applyLower = new myPropertiesButtonHalf(this, wxID_ANY, _("Apply"));
    sizer->Add(_applyLower, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
}

void ToolPDPanel::prv_BuildEquipment()
{
    CreateSection2(_("Equip and Uniform"));
    wxBoxSizer* sizer = GetSectionSizer(2);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Change Equipment:")), 0, wxALL, 5);
    // The three choices start empty and are filled by prv_FillLists, which also replaces the drum
    // label when the state brings another text.
    _equipment = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    sizer->Add(_equipment, 0, wxALL, 5);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Change Uniform:")), 0, wxALL, 5);
    _uniforms = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    sizer->Add(_uniforms, 0, wxALL, 5);
    _textureLabel = new myStaticText(this, wxID_ANY, _("Change Drum:"));
    sizer->Add(_textureLabel, 0, wxALL, 5);
    _textures = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(112, -1));
    sizer->Add(_textures, 0, wxALL, 5);
}

void ToolPDPanel::prv_Bind(bool bind)
{
    // One walk serves both directions because Unbind finds a handler by the same event type,
    // method and object that Bind was given. A control added here is therefore released too. Null
    // controls are skipped.
    const auto on = [bind](auto* control, const auto& type, auto method, ToolPDPanel* panel) {
        if (!control)
            return;
        if (bind)
            control->Bind(type, method, panel);
        else
            control->Unbind(type, method, panel);
    };
    // Spin events are bound on the panel by id, not on the spins: command events travel up from
    // child to parent. The hold ids can thus be bound even when their spins were never created.
    for (int id : {kUpperRotation, kLowerRotation, kStepMultiplier, kStepoffCount, kEndingHold})
    {
        // An id in the loop that is missing from this map makes at() throw, so a new spin has to
        // be added in both places.
        static const std::map<int, void (ToolPDPanel::*)(wxSpinEvent&)> spins = {
            {kUpperRotation, &ToolPDPanel::OnSpinUpperRotation}, {kLowerRotation, &ToolPDPanel::OnSpinLowerRotation},
            {kStepMultiplier, &ToolPDPanel::OnSpinStepMultiplier}, {kStepoffCount, &ToolPDPanel::OnSpinStepoffCount},
            {kEndingHold, &ToolPDPanel::OnSpinEndingHold}};
        if (bind)
            Bind(wxEVT_SPINCTRL, spins.at(id), this, id);
        else
            Unbind(wxEVT_SPINCTRL, spins.at(id), this, id);
    }
    on(_equipment, wxEVT_CHOICE, &ToolPDPanel::OnChoiceEquipment, this);
    on(_uniforms, wxEVT_CHOICE, &ToolPDPanel::OnChoiceUniform, this);
    on(_textures, wxEVT_CHOICE, &ToolPDPanel::OnChoiceEquipmentTexture, this);
    // The index tells the grids apart: the first eight arrows turn the upper body, the others the
    // lower body.
    for (std::size_t i = 0; i < _arrows.size(); ++i)
        on(_arrows[i], wxEVT_BUTTON, i < 8 ? &ToolPDPanel::OnButtonBodyFacing : &ToolPDPanel::OnButtonLowerFacing, this);
    // at() throws for a radio that was not built, so binding has to come after the sections are
    // built.
    for (const Radio& radio : kFacings)
        on(_radios.at(radio.id), wxEVT_RADIOBUTTON, &ToolPDPanel::OnRadioFacingType, this);
    // A double click in the list and the Apply button below it lead to the same edit.
    on(_upperActions, wxEVT_LISTBOX_DCLICK, &ToolPDPanel::ApplyUpperAction, this);
    on(_applyUpper, wxEVT_BUTTON, &ToolPDPanel::OnButtonApplyUpperAction, this);
    on(_lowerActions, wxEVT_LISTBOX_DCLICK, &ToolPDPanel::ApplyLowerAction, this);
    on(_applyLower, wxEVT_BUTTON, &ToolPDPanel::OnButtonApplyLowerAction, this);
    for (const Radio& radio : kTechniques)
        on(_radios.at(radio.id), wxEVT_RADIOBUTTON, &ToolPDPanel::OnRadioMarchingTechnique, this);
    for (const Radio& radio : kTimings)
        on(_radios.at(radio.id), wxEVT_RADIOBUTTON, &ToolPDPanel::OnRadioStepTiming, this);
}

// ---------------------------------------------------------------- lookups

int ToolPDPanel::ArrowAngle(int id)
{
    // Tries the id against both grids. Id 1011 matches no upper arrow, but equals 1008 + 3 and so
    // gives 270. The -1 for other ids lies outside the table's angles.
    for (int first : {kFirstUpperArrow, kFirstLowerArrow})
        for (const Arrow& arrow : kArrows)
            if (id == first + arrow.offset)
                return arrow.angle;
    return -1;
}

mySpinCtrl* ToolPDPanel::GetSpin(int id) const
{
    // The step multiplier is missing here because its spin is of the float type and has its own
    // getter. The hold spins come back null when the panel was built without them.
    switch (id)
    {
    case kUpperRotation: return _upperRotation;
    case kLowerRotation: return _lowerRotation;
    case kStepoffCount: return _stepoff;
    case kEndingHold: return _endingHold;
    default: return nullptr;
    }
}

mySkinRadioButton* ToolPDPanel::GetRadio(int id) const
{
    // find() rather than operator[], which would insert a null radio for an unknown id.
    const auto found = _radios.find(id);
    return found == _radios.end() ? nullptr : found->second;
}

myButtonArrow* ToolPDPanel::GetArrow(int id) const
{
    // The reverse of the index in prv_AddArrowGrid: id 1012 gives 12. Ids below 1000 turn negative
    // and 1016, the first spin, gives 16, so both fall outside the range and return null.
    const int index = id - kFirstUpperArrow;
    return index >= 0 && index < static_cast<int>(_arrows.size()) ? _arrows[static_cast<std::size_t>(index)] : nullptr;
}
