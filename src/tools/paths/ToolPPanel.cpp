/*
 * Shows the performer, set and path segment that ToolPaths is editing and forwards the controls to
 * it. UpdateToolDisplay pulls everything from the tool, and the tool calls it after its own edits
 * and moves; only the combo and smoothing handlers refresh controls themselves. The constructor
 * also switches the timeline's marker range to ordered, and the destructor switches it back, so
 * the panel's lifetime decides how the range behaves.
 */
#include "tools/paths/ToolPPanel.h"

#include "core/Bezier.h"
#include "core/DrillTimeRange.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/myStaticText.h"
#include "tools/paths/PathToolSupport.h"
#include "tools/paths/ToolPaths.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/translation.h>

namespace
{
wxString SmoothingHint()
{
    // Each line is translated as a separate piece and the line breaks are added here, so the
    // pieces must keep this order.
    return "*" + _("Smooth Paths over") + "\n" + _("Multiple Sets.") + "\n" + _("Use the Multi-Range") + "\n" +
           _("Sliders in the Timeline") + "\n" + _("to Set the Begin") + "\n" + _("and End points.");
}
} // namespace

ToolPPanel::ToolPPanel(wxWindow* parent, ToolPaths* tool) : ToolPanel(parent, true, true), _tool(tool)
{
    SetName("ToolPPanel");
    SetTool(tool);
    if (DrillTimeRange* range = pathtools::MarkerRange())
    {
        // The range is normalized before the ordered mode is switched on, so that mode starts from
        // markers already in order.
        range->Normalize();
        range->SetUnordered(false);
    }
    CreateSection0(_("Global Properties"));
    wxBoxSizer* global = GetSectionSizer(0);
    global->Add(new myStaticText(this, wxID_ANY, _("Selection:")), 0, wxALL, 2);
    _performerText = new myStaticText(this, kPerformerText, _("Performer: None"), wxDefaultPosition, wxDefaultSize,
                                      wxALIGN_CENTRE_HORIZONTAL);
    global->Add(_performerText, 0, wxALL | wxEXPAND, 2);
    _setText = new myStaticText(this, kSetText, _("Set: "), wxDefaultPosition, wxSize(100, 18), wxALIGN_CENTRE_HORIZONTAL);
    global->Add(_setText, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2);
    auto* arrows = new wxBoxSizer(wxHORIZONTAL);
    arrows->Add(new myPropertiesButtonHalf(this, kPrevious, "<-"));
    arrows->Add(new myPropertiesButtonHalf(this, kNext, "->"));
    global->Add(arrows, 0, wxALL, 2);

    CreateSection1(_("Segment Properties"));
    // With true the segment controls include their own Auto Adjust box, which OnAutoAdjust reads.
    _segment.Build(this, GetSectionSizer(1), true);

    CreateSection2(_("Smooth Paths"));
    wxBoxSizer* smoothing = GetSectionSizer(2);
    auto* hint = new myStaticText(this, wxID_ANY, SmoothingHint());
    hint->SetFont(hint->GetFont().Bold());
    smoothing->Add(hint, 0, wxALL, 2);
    _setDisplay.Build(this, smoothing, true, true, false);
    auto* smooth = new myPropertiesButton(this, kSmooth, _("Smooth Paths"));
    smoothing->Add(smooth, 0, wxALL, 2);
    LayoutSections();

    Bind(wxEVT_BUTTON, &ToolPPanel::OnPrevious, this, kPrevious);
    Bind(wxEVT_BUTTON, &ToolPPanel::OnNext, this, kNext);
    Bind(wxEVT_BUTTON, &ToolPPanel::OnAllSegments, this, SegmentControls::kAllSegments);
    Bind(wxEVT_BUTTON, &ToolPPanel::OnDelete, this, SegmentControls::kDelete);
    Bind(wxEVT_BUTTON, &ToolPPanel::OnSplit, this, SegmentControls::kSplit);
    Bind(wxEVT_CHECKBOX, &ToolPPanel::OnAutoAdjust, this, SegmentControls::kAutoAdjust);
    Bind(wxEVT_COMBOBOX, &ToolPPanel::OnCombo, this, SegmentControls::kCombo);
    Bind(wxEVT_RADIOBUTTON, &ToolPPanel::OnSegmentType, this, SegmentControls::kLine);
    Bind(wxEVT_RADIOBUTTON, &ToolPPanel::OnSegmentType, this, SegmentControls::kCurve);
    // Bound on the button itself, unlike the others, which the panel catches by control id.
    smooth->Bind(wxEVT_BUTTON, &ToolPPanel::OnSmooth, this);
}

ToolPPanel::~ToolPPanel()
{
    if (DrillTimeRange* range = pathtools::MarkerRange())
        range->SetUnordered(true);
}

void ToolPPanel::ShowSegmentSection(bool show)
{
    // UpdateCurrentPath in the tool calls this as it finds out whether the subset's motion is a
    // curve; enabling the section is left to UpdateToolDisplay.
    if (show)
        ExpandSection1();
    else
        CollapseSection1(true);
}

void ToolPPanel::UpdateToolDisplay()
{
    _setText->SetLabel(_tool->GetSetText());
    // The From and Until rows are refreshed only when there is a marker range to read.
    if (pathtools::MarkerRange())
        _setDisplay.UpdateDisplay();
    const Bezier* path = _tool->GetPath().get();
    // The section can be expanded and still be disabled, since the tool may have no path; ShowPath
    // takes a reference and is skipped then.
    EnableSection(1, path != nullptr);
    _performerText->SetLabel(_tool->GetPerformerText());
    if (path)
        _segment.ShowPath(*path);
    Refresh(false);
}

void ToolPPanel::OnPrevious(wxCommandEvent&)
{
    // The tool moves the whole drill to the other subset and refreshes this panel, so nothing more
    // is needed here.
    _tool->GoToPreviousSubset();
}

void ToolPPanel::OnNext(wxCommandEvent&)
{
    _tool->GoToNextSubset();
}

void ToolPPanel::OnSmooth(wxCommandEvent&)
{
    ToolPaths::SmoothPaths();
    // Smoothing works on the selection's paths and not through the tool's current one, so the tool
    // has to fetch its path again before the panel shows it.
    _tool->UpdateCurrentPath();
    UpdateToolDisplay();
}

void ToolPPanel::OnAutoAdjust(wxCommandEvent&)
{
    _tool->SetAutoAdjust(_segment.GetAutoAdjust()->GetValue());
}

void ToolPPanel::OnCombo(wxCommandEvent&)
{
    _tool->SelectSegment(_segment.GetCombo()->GetSelection());
    // Selecting a segment does not make the tool refresh the panel, so the type radios are updated
    // here. The path may be null.
    if (const Bezier* path = _tool->GetPath().get())
        _segment.ShowSegmentType(*path);
}

void ToolPPanel::OnSegmentType(wxCommandEvent& event)
{
    // The id of the chosen radio doubles as the segment type, so both radios can share this
    // handler.
    _tool->SetSegmentType(event.GetId());
}

void ToolPPanel::OnAllSegments(wxCommandEvent&)
{
    _tool->SetAllSegmentsToCurrentType();
}

void ToolPPanel::OnDelete(wxCommandEvent&)
{
    _tool->DeleteSegment();
}

void ToolPPanel::OnSplit(wxCommandEvent&)
{
    _tool->SplitSegment();
}
