/*
 * Turns the buttons, check box, combo and radios of the follow-the-leader tool into calls on its
 * ToolFollowLeader and shows that tool's state in return. The panel keeps no path of its own:
 * UpdateToolDisplay asks the tool for it each time and picks one of three states, no path, points
 * being set, or a path being edited. The handlers only pass a request on; where an edit changes
 * what the controls should show, the tool calls back into UpdateToolDisplay.
 */
#include "tools/paths/ToolFTLPanel.h"

#include "core/Bezier.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/paths/ToolFollowLeader.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/translation.h>

ToolFTLPanel::ToolFTLPanel(wxWindow* parent, ToolFollowLeader* tool) : ToolPanel(parent, true, true), _tool(tool)
{
    SetName("ToolFTLPanel");
    SetTool(tool);
    CreateSection0(_("Global Properties"));
    wxBoxSizer* global = GetSectionSizer(0);
    _reverse = new myPropertiesButton(this, kReverse, _("Reverse Start Pos"));
    global->Add(_reverse, 0, wxALL, 2);
    // The box sits in the global section, so Build gets false and _segment receives the box
    // afterwards; OnAutoAdjust reads it back through _segment.
    auto* autoAdjust = new mySkinCheckBox(this, SegmentControls::kAutoAdjust, _("Auto Adjust"));
    global->Add(autoAdjust, 0, wxALL, 2);
    _finish = new myPropertiesButton(this, kFinish, _("Finish Setting Points"));
    _finish->SetHighlighted(true);
    global->Add(_finish, 0, wxALL, 2);
    _cancel = new myPropertiesButton(this, kCancel, _("Cancel"));
    global->Add(_cancel, 0, wxALL, 2);
    CreateSection1(_("Segment Properties"));
    _segment.Build(this, GetSectionSizer(1), false);
    _segment.SetAutoAdjustBox(autoAdjust);
    LayoutSections();

    Bind(wxEVT_BUTTON, &ToolFTLPanel::OnFinish, this, kFinish);
    Bind(wxEVT_BUTTON, &ToolFTLPanel::OnCancel, this, kCancel);
    Bind(wxEVT_BUTTON, &ToolFTLPanel::OnReverse, this, kReverse);
    Bind(wxEVT_BUTTON, &ToolFTLPanel::OnAllSegments, this, SegmentControls::kAllSegments);
    Bind(wxEVT_BUTTON, &ToolFTLPanel::OnDelete, this, SegmentControls::kDelete);
    Bind(wxEVT_BUTTON, &ToolFTLPanel::OnSplit, this, SegmentControls::kSplit);
    Bind(wxEVT_CHECKBOX, &ToolFTLPanel::OnAutoAdjust, this, SegmentControls::kAutoAdjust);
    Bind(wxEVT_COMBOBOX, &ToolFTLPanel::OnCombo, this, SegmentControls::kCombo);
    Bind(wxEVT_RADIOBUTTON, &ToolFTLPanel::OnSegmentType, this, SegmentControls::kLine);
    Bind(wxEVT_RADIOBUTTON, &ToolFTLPanel::OnSegmentType, this, SegmentControls::kCurve);
}

void ToolFTLPanel::UpdateToolDisplay()
{
    const Bezier* path = _tool->GetPath();
    if (!path)
    {
        EnableSection(0, false);
        EnableSection(1, false);
        // Reverse belongs to section 0, so it has to be enabled after the section is disabled.
        _reverse->Enable(true);
    }
    else if (_tool->IsDrawing())
    {
        // While points are set only finishing and reversing make sense; a
        // path started over sets its points again.
        EnableSection(0, false);
        EnableSection(1, false);
        _finish->SetLabel(_("Finish Setting Points"));
        // A single node is just the leader's start; a second one is needed before there is a route
        // to finish.
        _finish->Enable(path->GetNumNodes() > 1);
        _reverse->Enable(true);
    }
    else
    {
        EnableSection(0, true);
        EnableSection(1, true);
        _segment.ShowPath(*path);
    }
    Refresh(false);
}

void ToolFTLPanel::OnFinish(wxCommandEvent&)
{
    if (!_tool->GetPath())
        return;
    if (_tool->IsDrawing())
    {
        // The label has to change here, because the editing branch of UpdateToolDisplay does not
        // set it.
        _finish->SetLabel(_("Accept Path"));
        _tool->FinishSettingPoints();
    }
    else
        _tool->AcceptPath();
}

void ToolFTLPanel::OnCancel(wxCommandEvent&)
{
    _tool->Cancel();
}

void ToolFTLPanel::OnReverse(wxCommandEvent&)
{
    _tool->ReverseStartPosition();
}

void ToolFTLPanel::OnAutoAdjust(wxCommandEvent&)
{
    _tool->SetAutoAdjust(_segment.GetAutoAdjust()->GetValue());
}

void ToolFTLPanel::OnCombo(wxCommandEvent&)
{
    _tool->SelectSegment(_segment.GetCombo()->GetSelection());
    // SelectSegment does not refresh the panel, so the radios are brought up to date here.
    if (const Bezier* path = _tool->GetPath())
        _segment.ShowSegmentType(*path);
}

void ToolFTLPanel::OnSegmentType(wxCommandEvent& event)
{
    // The radio's id itself travels down to Bezier as the segment type, so kLine and kCurve must
    // stay equal to the type values Bezier uses.
    _tool->SetSegmentType(event.GetId());
}

void ToolFTLPanel::OnAllSegments(wxCommandEvent&)
{
    _tool->SetAllSegmentsToCurrentType();
}

void ToolFTLPanel::OnDelete(wxCommandEvent&)
{
    _tool->DeleteSegment();
}

void ToolFTLPanel::OnSplit(wxCommandEvent&)
{
    _tool->SplitSegment();
}
