/*
 * Builds caption and value rows, and arrow buttons if asked, into a tool panel's sizer, and later
 * writes the timeline's tool range into them. The rows come from the constructor or from a Build
 * call on an object made empty. The controls are children of the window passed in, which destroys
 * them; this object keeps plain pointers to them and the buttons' event bindings.
 */
#include "view/PlugSetDisplay.h"

#include "core/DrillTimeRange.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/myStaticText.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace
{
const char* const kPlaceholder = "Set: x  Subset: y";
constexpr int kSetTextWidth = 145;
constexpr int kBorder = 5;
} // namespace

PlugSetDisplay::PlugSetDisplay(wxWindow* window, wxSizer* sizer, bool withFrom, bool withUntil, bool withArrows)
{
    Build(window, sizer, withFrom, withUntil, withArrows);
}

// Unbind finds a binding by event, method and object, so these must match what prv_AddArrowRow
// bound.
PlugSetDisplay::~PlugSetDisplay()
{
    // The buttons outlive this block when the panel keeps them.
    for (myPropertiesButtonHalf* button : {_previousButton, _nextButton})
        if (button)
            button->Unbind(wxEVT_BUTTON, &PlugSetDisplay::prv_OnArrow, this);
}

void PlugSetDisplay::Build(wxWindow* window, wxSizer* sizer, bool withFrom, bool withUntil, bool withArrows)
{
    if (withFrom)
        prv_AddSetRow(window, sizer, _("From:"), _fromLabel, _fromSetText);
    if (withUntil)
        prv_AddSetRow(window, sizer, _("Until:"), _untilLabel, _untilSetText);
    if (withArrows)
        prv_AddArrowRow(window, sizer);
}

// The label and text come back through references to the member pointers, so one method serves
// both rows.
void PlugSetDisplay::prv_AddSetRow(wxWindow* window, wxSizer* sizer, const wxString& caption, myStaticText*& label,
                                   myStaticText*& setText)
{
    label = new myStaticText(window, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    // A width of -1 turns wrapping off.
    label->Wrap(-1);
    sizer->Add(label, 0, wxTOP | wxBOTTOM | wxRIGHT, kBorder);
    setText = new myStaticText(window, wxID_ANY, _(kPlaceholder), wxDefaultPosition, wxSize(kSetTextWidth, -1),
                               wxALIGN_CENTRE_HORIZONTAL, "staticText");
    setText->Wrap(-1);
    sizer->Add(setText, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kBorder);
}

void PlugSetDisplay::prv_AddArrowRow(wxWindow* window, wxSizer* sizer)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    _previousButton = new myPropertiesButtonHalf(window, kPreviousButtonId, _("<-"), wxDefaultPosition, 0,
                                                 "wxSkinButton");
    row->Add(_previousButton, 0, wxTOP | wxBOTTOM | wxLEFT, kBorder);
    _nextButton = new myPropertiesButtonHalf(window, kNextButtonId, _("->"), wxDefaultPosition, 0, "wxSkinButton");
    row->Add(_nextButton, 0, wxTOP | wxBOTTOM | wxRIGHT, kBorder);
    sizer->Add(row, 0, wxEXPAND, kBorder);
    _previousButton->Bind(wxEVT_BUTTON, &PlugSetDisplay::prv_OnArrow, this);
    _nextButton->Bind(wxEVT_BUTTON, &PlugSetDisplay::prv_OnArrow, this);
}

// Without a call to Skip the click does not travel on to the parent window.
void PlugSetDisplay::prv_OnArrow(wxCommandEvent&) {}

// A subset of 0 gives the set's label alone; a subset of 2 adds its label only if the set still
// has it.
wxString PlugSetDisplay::RangeEndText(int set, int subset)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    wxString text = _("Set ") + sets.GetSetLabel(set, 0);
    // A range end left behind by a deleted subset shows its set alone.
    if (subset > 0 && sets.IsValidSubset(set, subset))
        text += sets.GetSubsetLabel(set, subset, true);
    return text;
}

void PlugSetDisplay::UpdateDisplay()
{
    const TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
    // With just one of the two rows built nothing is written, not even to the row that exists.
    if (!timeline || !_fromSetText || !_untilSetText)
        return;
    const DrillTimeRange& range = timeline->GetToolRange();
    _fromSetText->SetLabel(RangeEndText(range.GetStart().GetSet(), range.GetStart().GetSubset()));
    _untilSetText->SetLabel(RangeEndText(range.GetEnd().GetSet(), range.GetEnd().GetSubset()));
}
