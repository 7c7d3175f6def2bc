/*
 * Builds the controls for switching performers over a span and keeps the tool's span open for as
 * long as the panel lives. Construction calls OpenSpan and destruction calls CloseSpan, so the
 * marker range's start stays locked in between. Button clicks all arrive in OnButton, which calls
 * the tool and then refreshes the panel from it.
 */
#include "tools/paths/ToolSwPPanel.h"

#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"
#include "tools/paths/ToolSwitchPerformer.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/translation.h>

#include <algorithm>

namespace
{
// Creates the button as a child of the panel, so its click travels up to the handlers bound there
// by id.
void AddHalfButton(wxWindow* panel, wxSizer* row, int id, const wxString& label, const wxString& tip)
{
    auto* button = new myPropertiesButtonHalf(panel, id, label);
    button->SetToolTip(tip);
    row->Add(button);
}
} // namespace

ToolSwPPanel::ToolSwPPanel(wxWindow* parent, ToolSwitchPerformer* tool) : ToolPanel(parent, true, true), _tool(tool)
{
    SetName("ToolSwPPanel");
    SetTool(tool);
    // Opened before any label exists; the labels get their real positions at the first
    // UpdateToolDisplay.
    _tool->OpenSpan();
    CreateSection0(_("Global Properties"));
    wxBoxSizer* sizer = GetSectionSizer(0);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Swap Selection")), 0, wxALL, 2);
    // Pairs each caption with the address of the member to fill, so both labels are created by the
    // same code and stored through the pointer.
    for (auto [caption, label] : {std::make_pair(_("From:"), &_from), std::make_pair(_("Until:"), &_until)})
    {
        sizer->Add(new myStaticText(this, wxID_ANY, caption), 0, wxALL, 2);
        *label = new myStaticText(this, wxID_ANY, _("Set: x  Subset: y"), wxDefaultPosition, wxSize(145, -1),
                                  wxALIGN_CENTRE_HORIZONTAL);
        sizer->Add(*label, 0, wxALL, 2);
    }
    auto* steps = new wxBoxSizer(wxHORIZONTAL);
    AddHalfButton(this, steps, kPrevious, "<-", _("Go to previous subset"));
    AddHalfButton(this, steps, kNext, "->", _("Go to next subset"));
    sizer->Add(steps, 0, wxALL, 2);
    auto* ends = new wxBoxSizer(wxHORIZONTAL);
    AddHalfButton(this, ends, kFirst, "|<-", _("Go to first set"));
    AddHalfButton(this, ends, kLast, "->|", _("Go to last set"));
    sizer->Add(ends, 0, wxALL, 2);
    sizer->Add(new myStaticText(this, wxID_ANY, _("Rotate By:")), 0, wxALL, 2);
    _rotation = new mySpinCtrl(this, kRotation, wxEmptyString, wxDefaultPosition, wxSize(66, 20), wxSP_ARROW_KEYS, 1,
                               1000, 1);
    sizer->Add(_rotation, 0, wxALL, 2);
    _perform = new myPropertiesButton(this, kPerform, _("Perform Switch"));
    sizer->Add(_perform, 0, wxALL, 2);
    LayoutSections();
    // One handler serves five ids. The rotation spin is not among them: its value is read only
    // when Perform Switch is clicked.
    for (int id : {kPrevious, kNext, kFirst, kLast, kPerform})
        Bind(wxEVT_BUTTON, &ToolSwPPanel::OnButton, this, id);
}

// Undoes the start lock taken by OpenSpan in the constructor.
ToolSwPPanel::~ToolSwPPanel()
{
    ToolSwitchPerformer::CloseSpan();
}

void ToolSwPPanel::UpdateToolDisplay()
{
    const SwitchDisplay display = _tool->Refresh();
    _from->SetLabel(display.from);
    _until->SetLabel(display.until);
    // The range is set before the value. With 8 performers selected, rotation 7 is allowed; with 4
    // left, the range becomes 1 to 3 and the value 3. The tool never reports a maximum below 1, so
    // the clamp's bounds stay in order even with nothing selected.
    _rotation->SetRange(1, display.maxRotation);
    // A smaller selection than the value was chosen for: the largest
    // rotation it allows.
    _rotation->SetValue(std::clamp(_rotation->GetValue(), 1, display.maxRotation));
    _rotation->Enable(display.enabled);
    _perform->Enable(display.enabled);
    Refresh(false);
    // Repaints at once instead of waiting for the next paint event.
    Update();
}

void ToolSwPPanel::OnButton(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case kFirst:
        _tool->UntilFirstSet();
        break;
    case kLast:
        _tool->UntilLastSet();
        break;
    case kNext:
        _tool->UntilNextSubset();
        break;
    case kPrevious:
        _tool->UntilPreviousSubset();
        break;
    case kPerform:
        _tool->PerformSwitch(_rotation->GetValue());
        break;
    default:
        // An unknown id changes nothing, so it skips the refresh below.
        return;
    }
    UpdateToolDisplay();
}
