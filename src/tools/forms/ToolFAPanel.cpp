/*
 * Shows an arc form's values and forwards edits to the tool. Handlers for the dots, interval,
 * sides and locks reload the controls only if the tool reports success; converting to a line
 * leaves the panel as it is. The constructor creates the controls before the first reload, which
 * needs them.
 */
#include "tools/forms/ToolFAPanel.h"

#include "forms/FormArc.h"
#include "tools/forms/FormToolLocks.h"
#include "tools/forms/ToolFormArc.h"
#include "tools/framework/myLockCheck.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/mySpinCtrlFloat.h"

#include <wx/intl.h>

// clang-format off
wxBEGIN_EVENT_TABLE(ToolFAPanel, ToolFormPanel)
    EVT_SPINCTRL(ToolFormPanel::kNumDots, ToolFAPanel::OnSpinNumDots)
    EVT_SPINCTRL(ToolFormPanel::kInterval, ToolFAPanel::OnSpinInterval)
    EVT_SPINCTRL(ToolFormPanel::kSides, ToolFAPanel::OnSpinSides)
    EVT_CHECKBOX(formlocks::kNumDots, ToolFAPanel::OnLock)
    EVT_CHECKBOX(formlocks::kInterval, ToolFAPanel::OnLock)
    EVT_BUTTON(ToolFormArc::kConvertToLine, ToolFAPanel::OnConvertToLine)
wxEND_EVENT_TABLE()
// clang-format on

ToolFAPanel::ToolFAPanel(wxWindow* parent, ToolFormArc* tool) : ToolFormPanel(parent, tool, 2), _tool(tool)
{
    SetName("ToolFAPanel");
    CreateSection0(_("Global Properties"));
    _numDots = AddSpinRow(0, _("Number of Dots:"), kNumDots, 1, 1000, 1, formlocks::kNumDots, &_numDotsLock);
    _interval = AddFloatSpinRow(0, _("Interval Paces:"), kInterval, 1.0f, 1000.0f, 3.0f, formlocks::kInterval,
                                &_intervalLock);
    // The trailing 0 and null stand where the two rows above pass a lock id and a lock pointer;
    // the sides have no lock.
    _sides = AddSpinRow(0, _("Number of Sides:"), kSides, ToolFormArc::kMinSides, 80, 45, 0, nullptr);
    AddCreateAndDelete(0);
    AddButton(0, ToolFormArc::kConvertToLine, _("Convert to Line"));
    AddFlips(0, kArcFlipHorizontal, kArcFlipVertical);
    CreateSection1(_("Ordering"));
    AddOrdering(1, true);
    LayoutSections();
    Layout();
    UpdateToolDisplay();
}

void ToolFAPanel::UpdateToolDisplay()
{
    // The return keeps the code below from reading an arc when the form is not valid.
    if (!_tool->IsFormValid())
    {
        EnableFormControls(false);
        return;
    }
    EnsureFormControlsOn();
    const auto arc = _tool->GetArc();
    _interval->SetValue(arc->GetInterval());
    _numDots->SetValue(arc->GetNumDots());
    // The sides are the gaps between neighbouring vertices: 46 vertices make 45 sides.
    _sides->SetValue(arc->GetNumOfVertices() - 1);
    _intervalLock->SetValue(arc->IsIntervalLocked());
    _numDotsLock->SetValue(arc->IsNumDotsLocked());
    // Comes after the controls are switched on, so the button can still be turned off on its own.
    GetReverseLastButton()->Enable(arc->CanReverseLastSelection());
    SyncSlider();
    Refresh(false);
    // Repaints at once instead of waiting for the next paint event.
    Update();
}

void ToolFAPanel::OnSpinNumDots(wxSpinEvent&)
{
    if (_tool->SetNumDots(_numDots->GetValue()))
        UpdateToolDisplay();
}

void ToolFAPanel::OnSpinInterval(wxSpinEvent&)
{
    if (_tool->SetInterval(_interval->GetValue()))
        UpdateToolDisplay();
}

void ToolFAPanel::OnSpinSides(wxSpinEvent&)
{
    int sides = _sides->GetValue();
    if (_tool->SetSides(sides))
    {
        _sides->SetValue(sides);
        // With a valid form this sets the spin again from the arc's vertex count, so the arc has
        // the last word over the line above.
        UpdateToolDisplay();
    }
}

void ToolFAPanel::OnLock(wxCommandEvent& event)
{
    // One handler serves both locks; the id says which was clicked.
    if (_tool->ClickLock(event.GetId()))
        UpdateToolDisplay();
}

void ToolFAPanel::OnConvertToLine(wxCommandEvent&)
{
    _tool->ConvertToLine();
}
