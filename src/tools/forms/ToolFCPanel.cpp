/*
 * Puts the current circle's dots, interval, radius and sides on screen and passes the user's
 * changes to the circle tool. The constructor builds the rows, and the event table routes their
 * spins and locks to handlers that read the controls and call the tool. When the tool reports a
 * change, UpdateToolDisplay reads the circle back into the controls, so the form decides what is
 * shown, not the typed value.
 */
#include "tools/forms/ToolFCPanel.h"

#include "forms/FormCircle.h"
#include "tools/forms/FormToolLocks.h"
#include "tools/forms/ToolFormCircle.h"
#include "tools/framework/myLockCheck.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/mySpinCtrlFloat.h"

#include <wx/intl.h>

// clang-format off
wxBEGIN_EVENT_TABLE(ToolFCPanel, ToolFormPanel)
    EVT_SPINCTRL(ToolFormPanel::kNumDots, ToolFCPanel::OnSpinNumDots)
    EVT_SPINCTRL(ToolFormPanel::kInterval, ToolFCPanel::OnSpinInterval)
    EVT_SPINCTRL(ToolFormPanel::kLengthOrRadius, ToolFCPanel::OnSpinRadius)
    EVT_SPINCTRL(ToolFormPanel::kSides, ToolFCPanel::OnSpinSides)
    EVT_CHECKBOX(formlocks::kNumDots, ToolFCPanel::OnLock)
    EVT_CHECKBOX(formlocks::kInterval, ToolFCPanel::OnLock)
    EVT_CHECKBOX(formlocks::kLength, ToolFCPanel::OnLock)
wxEND_EVENT_TABLE()
// clang-format on

ToolFCPanel::ToolFCPanel(wxWindow* parent, ToolFormCircle* tool) : ToolFormPanel(parent, tool, 2), _tool(tool)
{
    SetName("ToolFCPanel");
    CreateSection0(_("Global Properties"));
    _numDots = AddSpinRow(0, _("Number of Dots:"), kNumDots, 0, 1000, 1, formlocks::kNumDots, &_numDotsLock);
    _interval = AddFloatSpinRow(0, _("Interval Paces:"), kInterval, 1.0f, 1000.0f, 3.0f, formlocks::kInterval,
                                &_intervalLock);
    _radius = AddFloatSpinRow(0, _("Radius (feet):"), kLengthOrRadius, 0.0f, 1000.0f, 0.0f, formlocks::kLength,
                              &_radiusLock);
    // The 0 and nullptr at the end leave this row without a lock, unlike the three rows above.
    _sides = AddSpinRow(0, _("Number of Sides:"), kSides, ToolFormCircle::kMinSides, 80, 45, 0, nullptr);
    AddCreateAndDelete(0);
    AddFlips(0, kFlipHorizontal, kFlipVertical);
    CreateSection1(_("Ordering"));
    AddOrdering(1, true);
    LayoutSections();
    Layout();
    // Comes last because it writes to the controls created above.
    UpdateToolDisplay();
}

void ToolFCPanel::UpdateToolDisplay()
{
    // This check comes before GetCircle because the lines below use the circle without a null
    // test.
    if (!_tool->IsFormValid())
    {
        EnableFormControls(false);
        return;
    }
    EnsureFormControlsOn();
    const auto circle = _tool->GetCircle();
    _interval->SetValue(circle->GetInterval());
    _numDots->SetValue(circle->GetNumDots());
    _radius->SetValue(circle->GetRadius() * kFeetPerUnit);
    _sides->SetValue(circle->GetNumOfVertices());
    _intervalLock->SetValue(circle->IsIntervalLocked());
    _numDotsLock->SetValue(circle->IsNumDotsLocked());
    _radiusLock->SetValue(circle->IsLengthLocked());
    // Set after EnsureFormControlsOn, so that the circle's own answer is the one that stays on the
    // button.
    GetReverseLastButton()->Enable(circle->CanReverseLastSelection());
    SyncSlider();
    Refresh(false);
}

void ToolFCPanel::OnSpinNumDots(wxSpinEvent&)
{
    // The interval goes along with the new dot count, so the tool gets both values in one call.
    if (_tool->SetNumDots(_numDots->GetValue(), _interval->GetValue()))
        UpdateToolDisplay();
}

void ToolFCPanel::OnSpinInterval(wxSpinEvent&)
{
    if (_tool->SetInterval(_interval->GetValue(), _numDots->GetValue()))
        UpdateToolDisplay();
}

void ToolFCPanel::OnSpinRadius(wxSpinEvent&)
{
    if (_tool->SetRadiusFeet(_radius->GetValue()))
        UpdateToolDisplay();
}

void ToolFCPanel::OnSpinSides(wxSpinEvent&)
{
    int sides = _sides->GetValue();
    if (_tool->SetSides(sides))
    {
        _sides->SetValue(sides);
        UpdateToolDisplay();
    }
}

void ToolFCPanel::OnLock(wxCommandEvent& event)
{
    // The refresh follows whatever ClickLock did, since the click has already changed the check
    // box and the circle's lock may differ from it.
    _tool->ClickLock(event.GetId());
    UpdateToolDisplay();
}
