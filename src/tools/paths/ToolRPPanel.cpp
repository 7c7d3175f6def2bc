/*
 * Builds a one-section panel that hands an angle from the spin control to the rotate path tool and
 * then reads the widget's angle back into the spin. The tool's widget holds the angle, so the
 * panel keeps no copy of its own. The button performs the rotation and queues the change away from
 * the tool.
 */
#include "tools/paths/ToolRPPanel.h"

#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/paths/ToolRotatePath.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/translation.h>

ToolRPPanel::ToolRPPanel(wxWindow* parent, ToolRotatePath* tool) : ToolPanel(parent, true, true), _tool(tool)
{
    SetName("ToolRPPanel");
    SetTool(tool);
    CreateSection0(_("Rotate"));
    wxBoxSizer* sizer = GetSectionSizer(0);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Rotate Selection:")), 0, wxALL, 2);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    _angle = new mySpinCtrl(this, kAngleSpin, wxEmptyString, wxDefaultPosition, wxSize(60, 20),
                            wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, -1080, 1080, 0, "mySpinCtrl");
    row->Add(_angle, 0, wxRIGHT, 4);
    row->Add(new myStaticText(this, wxID_ANY, _("Degrees")), 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(row, 0, wxALL, 2);
    sizer->Add(new myPropertiesButton(this, kPerform, _("Perform Rotation")), 0, wxALL, 2);
    LayoutSections();
    Bind(wxEVT_SPINCTRL, &ToolRPPanel::OnAngle, this, kAngleSpin);
    Bind(wxEVT_TEXT_ENTER, &ToolRPPanel::OnAngleEnter, this, kAngleSpin);
    Bind(wxEVT_BUTTON, &ToolRPPanel::OnPerform, this, kPerform);
}

void ToolRPPanel::UpdateToolDisplay()
{
    const bool rotating = _tool->IsRotating();
    EnableSection(0, rotating);
    if (rotating)
    {
        // The cast drops the fraction: a handle dragged to 44.9 shows 44, and -44.9 shows -44. The
        // widget keeps the exact angle until the spin sends a value.
        _angle->SetValue(static_cast<int>(_tool->GetWidget().GetAngle()));
        Refresh(false);
    }
}

void ToolRPPanel::OnAngle(wxSpinEvent&)
{
    _tool->SetAngle(static_cast<float>(_angle->GetValue()));
    UpdateToolDisplay();
}

void ToolRPPanel::OnAngleEnter(wxCommandEvent& event)
{
    event.StopPropagation();
    _tool->SetAngle(static_cast<float>(_angle->GetValue()));
    UpdateToolDisplay();
}

void ToolRPPanel::OnPerform(wxCommandEvent&)
{
    _tool->PerformRotation();
    // PerformRotation queues this itself when it succeeds; queuing here also leaves the tool when
    // it returned early.
    ToolSingleton::GetInstance()->QueueSetTool(0);
}
