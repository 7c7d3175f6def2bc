/*
 * Shows the current line's dots, interval and length with their locks, and passes changes to the
 * line tool. Each spin handler reads its control and refreshes the panel when the tool answers
 * true; the lock handler refreshes in any case. UpdateToolDisplay copies the line's state into the
 * controls, or turns them off when no valid line is current.
 */
#include "tools/forms/ToolFLPanel.h"

#include "forms/FormLine.h"
#include "tools/forms/FormToolLocks.h"
#include "tools/forms/ToolFormLine.h"
#include "tools/framework/myLockCheck.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/mySpinCtrlFloat.h"

#include <wx/intl.h>

// clang-format off
wxBEGIN_EVENT_TABLE(ToolFLPanel, ToolFormPanel)
    EVT_SPINCTRL(ToolFormPanel::kNumDots, ToolFLPanel::OnSpinNumDots)
    EVT_SPINCTRL(ToolFormPanel::kInterval, ToolFLPanel::OnSpinInterval)
    EVT_SPINCTRL(ToolFormPanel::kLengthOrRadius, ToolFLPanel::OnSpinLength)
    EVT_CHECKBOX(formlocks::kNumDots, ToolFLPanel::OnLock)
    EVT_CHECKBOX(formlocks::kInterval, ToolFLPanel::OnLock)
    EVT_CHECKBOX(formlocks::kLength, ToolFLPanel::OnLock)
wxEND_EVENT_TABLE()
// clang-format on

ToolFLPanel::ToolFLPanel(wxWindow* parent, ToolFormLine* tool) : ToolFormPanel(parent, tool, 2), _tool(tool)
{
    SetName("ToolFLPanel");
    CreateSection0(_("Global Properties"));
    _numDots = AddSpinRow(0, _("Number of Dots:"), kNumDots, 0, 1000, 0, formlocks::kNumDots, &_numDotsLock);
    _interval = AddFloatSpinRow(0, _("Interval Paces:"), kInterval, 1.0f, 1000.0f, 3.0f, formlocks::kInterval,
                                &_intervalLock);
    _length = AddFloatSpinRow(0, _("Length in Feet:"), kLengthOrRadius, 0.0f, 1000.0f, 0.0f, formlocks::kLength,
                              &_lengthLock);
    AddCreateAndDelete(0);
    AddFlips(0, kFlipHorizontal, kFlipVertical);
    CreateSection1(_("Ordering"));
    AddOrdering(1, true);
    LayoutSections();
    Layout();
    UpdateToolDisplay();
}

myLockCheck* ToolFLPanel::GetLock(int id) const
{
    // An id other than the dots or interval lock gives the length lock, so callers should pass one
    // of the three lock ids.
    return id == formlocks::kNumDots ? _numDotsLock : id == formlocks::kInterval ? _intervalLock : _lengthLock;
}

void ToolFLPanel::UpdateToolDisplay()
{
    // Must come before GetLine, whose result is used below without a null test.
    if (!_tool->IsFormValid())
    {
        EnableFormControls(false);
        return;
    }
    // The line sets "Reverse Last Selection" only as it turns the panel on.
    if (!GetDeleteButton()->IsEnabled())
    {
        // The delete button's state stands for the whole panel: while it is enabled this block is
        // skipped, and "Reverse Last Selection" keeps the state it had.
        EnableFormControls(true);
        GetReverseLastButton()->Enable(_tool->GetLine()->CanReverseLastSelection());
    }
    const auto line = _tool->GetLine();
    _interval->SetValue(line->GetInterval());
    _numDots->SetValue(line->GetNumDots());
    // The line's length is in drawing units and the spin's in feet, so it is converted on the way
    // out.
    _length->SetValue(line->GetLength() * kFeetPerUnit);
    _intervalLock->SetValue(line->IsIntervalLocked());
    _numDotsLock->SetValue(line->IsNumDotsLocked());
    _lengthLock->SetValue(line->IsLengthLocked());
    SyncSlider();
    Refresh(false);
    // Paints the area marked by Refresh at once instead of waiting for the next paint event.
    Update();
}

void ToolFLPanel::OnSpinNumDots(wxSpinEvent&)
{
    if (_tool->SetNumDots(_numDots->GetValue(), _interval->GetValue()))
        UpdateToolDisplay();
}

void ToolFLPanel::OnSpinInterval(wxSpinEvent&)
{
    // Here the interval is the value changed and the dot count goes along as its companion.
    if (_tool->SetInterval(_interval->GetValue(), _numDots->GetValue()))
        UpdateToolDisplay();
}

void ToolFLPanel::OnSpinLength(wxSpinEvent&)
{
    if (_tool->SetLengthFeet(_length->GetValue()))
        UpdateToolDisplay();
}

void ToolFLPanel::OnLock(wxCommandEvent& event)
{
    _tool->ClickLock(event.GetId());
    // The check boxes show the form's locks again, also after a refusal.
    UpdateToolDisplay();
}
