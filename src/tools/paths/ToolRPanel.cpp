/*
 * Shows the revert tool's target and turns button clicks into calls on the tool. The panel's
 * lifetime frames the lock on the marker range: the constructor opens the span and the destructor
 * releases its end. A target button changes the tool's target and then refreshes the panel, which
 * takes its text and the perform button's state from the tool's Refresh. The revert type stays in
 * the radio buttons and is read only when the revert is performed.
 */
#include "tools/paths/ToolRPanel.h"

#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/myStaticText.h"
#include "tools/paths/ToolRevert.h"

#include <wx/sizer.h>
#include <wx/translation.h>
#include <wx/wupdlock.h>

namespace
{
// The buttons get the panel as their parent, which destroys them; the caller must add the returned
// sizer to another one, which then owns it.
wxBoxSizer* ButtonRow(wxWindow* panel, int leftId, const wxString& left, int rightId, const wxString& right)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new myPropertiesButtonHalf(panel, leftId, left));
    row->Add(new myPropertiesButtonHalf(panel, rightId, right));
    return row;
}
} // namespace

ToolRPanel::ToolRPanel(wxWindow* parent, ToolRevert* tool) : ToolPanel(parent, true, true), _tool(tool)
{
    SetName("ToolRPanel");
    SetTool(tool);
    // This must precede the first refresh, which CreateToolPanel makes once the panel is built:
    // Refresh reads the target back from the range that is set here.
    ToolRevert::OpenSpan();
    CreateSection0(_("Global Properties"));
    wxBoxSizer* sizer = GetSectionSizer(0);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Revert Selection to:")), 0, wxALL, 2);
    _target = new myStaticText(this, wxID_ANY, _("Set: x  Subset: y"), wxDefaultPosition, wxSize(145, -1),
                               wxALIGN_CENTRE_HORIZONTAL);
    sizer->Add(_target, 0, wxALL, 2);
    sizer->Add(ButtonRow(this, kPrevious, "<-", kNext, "->"), 0, wxALL, 2);
    wxBoxSizer* ends = ButtonRow(this, kFirst, "|<-", kLast, "->|");
    sizer->Add(ends, 0, wxALL, 2);
    FindWindow(kFirst)->SetToolTip(_("Go to first set"));
    FindWindow(kLast)->SetToolTip(_("Go to last set"));
    sizer->Add(new myStaticText(this, wxID_ANY, _("Revert Type:")), 0, wxALL, 2);
    auto* skip = new mySkinRadioButton(this, kSkipOver, _("Skip Over"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    _stepThrough = new mySkinRadioButton(this, kStepThrough, _("Step Through"));
    _stepThrough->SetValue(true);
    sizer->Add(skip, 0, wxALL, 1);
    sizer->Add(_stepThrough, 0, wxALL, 1);
    _perform = new myPropertiesButton(this, kPerform, _("Perform Revert"));
    sizer->Add(_perform, 0, wxALL, 2);
    LayoutSections();
    for (int id : {kPrevious, kNext, kFirst, kLast, kPerform})
        Bind(wxEVT_BUTTON, &ToolRPanel::OnButton, this, id);
}

ToolRPanel::~ToolRPanel()
{
    ToolRevert::CloseSpan();
}

void ToolRPanel::UpdateToolDisplay()
{
    // Holds back repainting until the method returns, so the button and the label change together.
    wxWindowUpdateLocker freeze(this);
    const RevertDisplay display = _tool->Refresh();
    _perform->Enable(display.performEnabled);
    _target->SetLabel(display.target);
}

void ToolRPanel::OnButton(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case kPrevious:
        _tool->TargetPreviousSubset();
        break;
    case kNext:
        _tool->TargetNextSubset();
        break;
    case kFirst:
        _tool->TargetFirstSet();
        break;
    case kLast:
        _tool->TargetLastSet();
        break;
    case kPerform:
        _tool->PerformRevert(_stepThrough->GetValue());
        // Skips the refresh below, since a performed revert has already queued the change away
        // from this tool.
        return;
    default:
        return;
    }
    UpdateToolDisplay();
}
