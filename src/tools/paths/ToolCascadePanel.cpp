/*
 * Builds the cascade's controls in three sections, passes each user action to the tool and then
 * redraws itself from the tool's state. The handlers share one path: change the tool, then call
 * UpdateToolDisplay, which runs the tool's Refresh and copies the reconciled settings and the
 * enabled states into the controls. Spin and radio ids are the tool's own codes, so an event's id
 * can go straight to it. The handlers use _tool without a check, so SetTool has to be called
 * before the user can act.
 */
#include "tools/paths/ToolCascadePanel.h"

#include "core/DrillTimeRange.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "tools/paths/PathToolSupport.h"
#include "tools/paths/ToolCascade.h"
#include "undo/EditStep.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/translation.h>
#include <wx/wupdlock.h>

namespace
{
// The arrival order radios, listed so that they can be disabled together once they are built.
constexpr int kArrivalRadios[] = {ToolCascade::kArrivalSelection, ToolCascade::kArrivalReverse,
                                  ToolCascade::kArrivalDistance, ToolCascade::kArrivalRandom,
                                  ToolCascade::kArrivalMatch, ToolCascade::kArrivalReverseStepoff};
} // namespace

// While the panel exists the marker range neither snaps to subsets nor is unordered, so the
// markers can stand on single counts within a subset, start before end. The destructor switches
// both back on.
ToolCascadePanel::ToolCascadePanel(wxWindow* parent) : ToolPanel(parent, true, true)
{
    SetName("ToolCascadePanel");
    prv_BuildGeneral();
    prv_BuildSide(1, true);
    prv_BuildSide(2, false);
    if (DrillTimeRange* range = pathtools::MarkerRange())
    {
        range->SetSnapToSubsets(false);
        range->SetUnordered(false);
    }
    LayoutSections();
}

// Sets both options to true outright instead of restoring remembered values, so it relies on true
// being their normal state outside this panel.
ToolCascadePanel::~ToolCascadePanel()
{
    if (DrillTimeRange* range = pathtools::MarkerRange())
    {
        range->SetSnapToSubsets(true);
        range->SetUnordered(true);
    }
}

// Creates the value label and hands its pointer back through the reference, so that
// UpdateToolDisplay can change the text later. The initial text shows only until then.
void ToolCascadePanel::prv_AddLabelRow(const wxString& caption, myStaticText*& value, const wxString& initial)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new myStaticText(this, wxID_ANY, caption), 0, wxRIGHT, 4);
    value = new myStaticText(this, wxID_ANY, initial);
    row->Add(value, 0);
    GetSectionSizer(0)->Add(row, 0, wxALL, 2);
}

void ToolCascadePanel::prv_BuildGeneral()
{
    CreateSection0(_("General"));
    wxBoxSizer* sizer = GetSectionSizer(0);
    prv_AddLabelRow(_("Starting Set:"), _starting, "x");
    prv_AddLabelRow(_("Ending Set:"), _ending, "y");
    auto* arrows = new wxBoxSizer(wxHORIZONTAL);
    _previous = new myPropertiesButtonHalf(this, wxID_ANY, "<-");
    _next = new myPropertiesButtonHalf(this, wxID_ANY, "->");
    arrows->Add(_previous);
    arrows->Add(_next);
    sizer->Add(arrows, 0, wxALL, 2);
    prv_AddLabelRow(_("Selected Performers:"), _selected, "z");
    prv_AddLabelRow(_("Total Count Structure:"), _total, "w");
    _clear = new myPropertiesButton(this, wxID_ANY, _("Clear Cascade"));
    _create = new myPropertiesButton(this, wxID_ANY, _("Create Cascade"));
    sizer->Add(_clear, 0, wxALL, 2);
    sizer->Add(_create, 0, wxALL, 2);
    _previous->Bind(wxEVT_BUTTON, &ToolCascadePanel::OnButtonPreviousSubset, this);
    _next->Bind(wxEVT_BUTTON, &ToolCascadePanel::OnButtonNextSubset, this);
    _clear->Bind(wxEVT_BUTTON, &ToolCascadePanel::OnButtonClearCascade, this);
    _create->Bind(wxEVT_BUTTON, &ToolCascadePanel::OnButtonCreateCascade, this);
}

// The id serves three purposes: window id, key in _spins and the change code that OnSpin passes to
// ChangeSetting. The minimum is 1 for every spin, which keeps 0 out of the intervals and group
// numbers. The initial value is temporary: the first departure starts as 5 here, but the tool's
// own default of 1 replaces it at the first refresh.
void ToolCascadePanel::prv_AddSpin(int section, int id, const wxString& caption, int max, int initial)
{
    wxBoxSizer* sizer = GetSectionSizer(section);
    sizer->Add(new myStaticText(this, wxID_ANY, caption), 0, wxALL, 2);
    auto* spin = new mySpinCtrl(this, id, wxEmptyString, wxDefaultPosition, wxSize(66, 20), wxSP_ARROW_KEYS, 1, max,
                                initial);
    sizer->Add(spin, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    spin->Bind(wxEVT_SPINCTRL, &ToolCascadePanel::OnSpin, this);
    _spins[id] = spin;
}

// The id is also the order code that the handlers store in the tool. The section decides which of
// the two handlers is bound, so a radio in the wrong section would set the wrong order.
void ToolCascadePanel::prv_AddRadio(int section, int id, const wxString& caption, bool first, bool selected)
{
    // wxRB_GROUP on the first radio opens a new group, and the radios created after it join that
    // group. The two sides therefore need one opening radio each to stay independent.
    auto* radio = new mySkinRadioButton(this, id, caption, wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
    radio->SetValue(selected);
    GetSectionSizer(section)->Add(radio, 0, wxALL, 1);
    if (section == 1)
        radio->Bind(wxEVT_RADIOBUTTON, &ToolCascadePanel::OnRadioStepoffOrder, this);
    else
        radio->Bind(wxEVT_RADIOBUTTON, &ToolCascadePanel::OnRadioArrivalOrder, this);
    _radios[id] = radio;
}

// The ticks and selected radios given here have to agree with the tool's defaults, because
// UpdateToolDisplay does not set them: departure on and by distance, arrival off and matching the
// departure order. Changing a default in the tool means changing it here too.
void ToolCascadePanel::prv_BuildSide(int section, bool departure)
{
    if (departure)
    {
        CreateSection1(_("Departure"));
        _departure = new mySkinCheckBox(this, wxID_ANY, _("Cascade Departure"));
        _departure->SetValue(true);
        _departure->Bind(wxEVT_CHECKBOX, &ToolCascadePanel::OnCheckDeparture, this);
        GetSectionSizer(1)->Add(_departure, 0, wxALL, 2);
        prv_AddSpin(1, ToolCascade::kChangedStepoffInterval, _("Counts Between Stepoffs:"), 100, 1);
        prv_AddSpin(1, ToolCascade::kChangedStepoffFirstCount, _("First Group Leaves on Count:"), 100, 5);
        prv_AddSpin(1, ToolCascade::kChangedStepoffGroupSize, _("Group Size:"), 1000, 4);
        prv_AddSpin(1, ToolCascade::kChangedStepoffGroups, _("Number of Groups:"), 1000, 1);
        GetSectionSizer(1)->Add(new myStaticText(this, wxID_ANY, _("Stepoff Order:")), 0, wxALL, 2);
        prv_AddRadio(1, ToolCascade::kStepoffSelection, _("Selection"), true, false);
        prv_AddRadio(1, ToolCascade::kStepoffReverse, _("Reverse"), false, false);
        prv_AddRadio(1, ToolCascade::kStepoffDistance, _("By Distance"), false, true);
        prv_AddRadio(1, ToolCascade::kStepoffRandom, _("Random"), false, false);
        return;
    }
    CreateSection2(_("Arrival"));
    _arrival = new mySkinCheckBox(this, wxID_ANY, _("Cascade Arrival"));
    _arrival->Bind(wxEVT_CHECKBOX, &ToolCascadePanel::OnCheckArrival, this);
    GetSectionSizer(2)->Add(_arrival, 0, wxALL, 2);
    prv_AddSpin(2, ToolCascade::kChangedArrivalInterval, _("Counts Between Arrival:"), 100, 1);
    prv_AddSpin(2, ToolCascade::kChangedArrivalFirstCount, _("First Group Arrives on Count:"), 100, 5);
    prv_AddSpin(2, ToolCascade::kChangedArrivalGroupSize, _("Group Size:"), 1000, 1);
    prv_AddSpin(2, ToolCascade::kChangedArrivalGroups, _("Number of Groups:"), 1000, 1);
    GetSectionSizer(2)->Add(new myStaticText(this, wxID_ANY, _("Stepoff Order:")), 0, wxALL, 2);
    prv_AddRadio(2, ToolCascade::kArrivalSelection, _("Selection"), true, false);
    prv_AddRadio(2, ToolCascade::kArrivalReverse, _("Reverse"), false, false);
    prv_AddRadio(2, ToolCascade::kArrivalDistance, _("By Distance"), false, false);
    prv_AddRadio(2, ToolCascade::kArrivalRandom, _("Random"), false, false);
    prv_AddRadio(2, ToolCascade::kArrivalMatch, _("Match Stepoff Order"), false, true);
    prv_AddRadio(2, ToolCascade::kArrivalReverseStepoff, _("Reverse Stepoff Order"), false, false);
    // Arrival starts unticked, so its radios start disabled.
    for (int id : kArrivalRadios)
        _radios[id]->EnableButton(false);
}

// Looks the id up with find, so an unknown id gives null and adds no empty entry to the map.
mySpinCtrl* ToolCascadePanel::GetSpin(int id) const
{
    const auto spin = _spins.find(id);
    return spin == _spins.end() ? nullptr : spin->second;
}

void ToolCascadePanel::UpdateSpinValues()
{
    if (!_tool)
        return;
    const std::pair<int, int> values[] = {
        {ToolCascade::kChangedStepoffInterval, _tool->GetStepoffInterval()},
        {ToolCascade::kChangedStepoffFirstCount, _tool->GetStepoffFirstCount()},
        {ToolCascade::kChangedStepoffGroupSize, _tool->GetStepoffGroupSize()},
        {ToolCascade::kChangedStepoffGroups, _tool->GetStepoffGroups()},
        {ToolCascade::kChangedArrivalInterval, _tool->GetArrivalInterval()},
        {ToolCascade::kChangedArrivalFirstCount, _tool->GetArrivalFirstCount()},
        {ToolCascade::kChangedArrivalGroupSize, _tool->GetArrivalGroupSize()},
        {ToolCascade::kChangedArrivalGroups, _tool->GetArrivalGroups()},
    };
    // Each id in the table needs a spin made by prv_AddSpin; for a missing one the index operator
    // would insert a null pointer, which is then used.
    for (const auto& [id, value] : values)
        _spins[id]->SetValue(value);
}

// The tool is refreshed first, because that call can change the settings shown below. Everything
// after it only copies the result into the controls.
void ToolCascadePanel::UpdateToolDisplay()
{
    if (!_tool)
        return;
    // Holds back repainting until the method ends, so the many small changes appear at once.
    wxWindowUpdateLocker freeze(this);
    const CascadeDisplay display = _tool->Refresh();
    // A ticked box enables its section; only unticking it (its handler) or
    // the drill's last subset disables one.
    if (display.checkBoxes)
    {
        if (display.departureSection)
            EnableSection(1, true);
        if (display.arrivalSection)
            EnableSection(2, true);
    }
    else
    {
        EnableSection(1, false);
        EnableSection(2, false);
    }
    // The boxes are set after the sections and apart from them: on leaving the last subset an
    // unticked section is not enabled again, but its box has to be.
    _departure->Enable(display.checkBoxes);
    _arrival->Enable(display.checkBoxes);
    // The limits go in before the values, since a spin can't show a value beyond its range. Going
    // from 8 counts to 16 sets the first arrival to 16, while the old maximum is still 9.
    _spins[ToolCascade::kChangedStepoffFirstCount]->SetMax(display.maxFirstLeave);
    _spins[ToolCascade::kChangedArrivalFirstCount]->SetRange(1, display.maxFirstArrive);
    UpdateSpinValues();
    _previous->Enable(display.previous);
    _next->Enable(display.next);
    _create->Enable(display.create);
    _clear->Enable(display.clear);
    _starting->SetLabel(display.starting);
    _ending->SetLabel(display.ending);
    _total->SetLabel(display.total);
    _selected->SetLabel(display.selected);
    // This is the window's own repaint, without erasing the background, not the tool's Refresh.
    Refresh(false);
}

// The refresh follows the writing, because the tool applies the lists of the previous refresh. It
// also enables Clear, now that holds exist, and draws a random order anew for the next use.
void ToolCascadePanel::OnButtonCreateCascade(wxCommandEvent&)
{
    _tool->CreateCascade();
    UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
}

void ToolCascadePanel::OnButtonClearCascade(wxCommandEvent&)
{
    _tool->ClearCascade();
    UpdateToolDisplay();
    FinishEdit(Shown::Drawing);
}

// No FinishEdit is needed here or in the next handler, because the tool's navigation methods call
// it themselves.
void ToolCascadePanel::OnButtonPreviousSubset(wxCommandEvent&)
{
    _tool->GoToPreviousSubset();
    UpdateToolDisplay();
}

void ToolCascadePanel::OnButtonNextSubset(wxCommandEvent&)
{
    _tool->GoToNextSubset();
    UpdateToolDisplay();
}

// The section is switched here because UpdateToolDisplay only enables ticked sections; it would
// leave an unticked one enabled. The tool gets the flag first, so that the refresh already works
// with it.
void ToolCascadePanel::OnCheckDeparture(wxCommandEvent&)
{
    _tool->SetCascadeDeparture(_departure->GetValue());
    prv_SwitchSection(1, *_departure);
    UpdateToolDisplay();
}

void ToolCascadePanel::OnCheckArrival(wxCommandEvent&)
{
    _tool->SetCascadeArrival(_arrival->GetValue());
    prv_SwitchSection(2, *_arrival);
    UpdateToolDisplay();
}

// The box stays enabled in the section it switches off, so that it can be
// ticked again.
void ToolCascadePanel::prv_SwitchSection(int section, mySkinCheckBox& box)
{
    // The section goes first: done the other way round, disabling it could take the box along and
    // leave no way to tick it again.
    EnableSection(section, box.GetValue());
    box.Enable(true);
}

void ToolCascadePanel::OnRadioStepoffOrder(wxCommandEvent& event)
{
    _tool->SetStepoffOrder(event.GetId());
    UpdateToolDisplay();
}

// No change code is set, yet the settings can still move: with both cascades on, the earliest
// arrival depends on the order. For a first departure on 1, interval 1 and 4 groups it is 2 when
// matching and 5 when reversed, and Recalculate pushes an earlier first arrival up to it.
void ToolCascadePanel::OnRadioArrivalOrder(wxCommandEvent& event)
{
    _tool->SetArrivalOrder(event.GetId());
    UpdateToolDisplay();
}

// The refresh may replace the value just entered. With 10 performers in 4 groups, a departure
// group size of 4 comes back as 2, so that the last group is not empty.
void ToolCascadePanel::OnSpin(wxSpinEvent& event)
{
    if (mySpinCtrl* spin = GetSpin(event.GetId()))
        _tool->ChangeSetting(event.GetId(), spin->GetValue());
    UpdateToolDisplay();
}
