/*
 * Edits a clone form: its number of clones, offsets and rotation, and the points of its pattern.
 * The spins share one handler from the event table, while the dot list and its two buttons are
 * bound at run time. UpdateToolDisplay rebuilds the panel from the form and keeps _currentDot, a
 * zero-based index, within the list. The create button doubles as the finish button, so its text
 * is refreshed even when there is no form to edit.
 */
#include "tools/forms/ToolFClPanel.h"

#include "forms/FormClone.h"
#include "tools/forms/ToolFormClone.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/mySpinCtrlFloat.h"
#include "tools/framework/myStaticText.h"

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

namespace
{
constexpr int kCloneBorder = 5;
const wxSize kCloneSpinSize(66, 20);

// A short label and the spin control in one row.
mySpinCtrl* AddCloneOffsetRow(wxWindow* panel, wxBoxSizer& section, const wxString& label, int id)
{
    // The row joins the section's sizer, which then owns it, while the label and spin are children
    // of the panel. Offsets run from -100 to 100 and start at 0.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new myStaticText(panel, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    auto* spin = new mySpinCtrl(panel, id, wxEmptyString, wxDefaultPosition, kCloneSpinSize, wxSP_ARROW_KEYS, -100, 100, 0);
    row->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
    section.Add(row, 0, wxLEFT | wxTOP, kCloneBorder);
    return spin;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ToolFClPanel, ToolFormPanel)
    EVT_SPINCTRL(ToolFClPanel::kNumClones, ToolFClPanel::OnSpin)
    EVT_SPINCTRL(ToolFClPanel::kOffsetX, ToolFClPanel::OnSpin)
    EVT_SPINCTRL(ToolFClPanel::kOffsetY, ToolFClPanel::OnSpin)
    EVT_SPINCTRL(ToolFClPanel::kRotationalOffset, ToolFClPanel::OnSpin)
wxEND_EVENT_TABLE()
// clang-format on

ToolFClPanel::ToolFClPanel(wxWindow* parent, ToolFormClone* tool) : ToolFormPanel(parent, tool, 3), _tool(tool)
{
    SetName("ToolFClPanel");
    CreateSection0(_("Create"));
    _dots = AddLabel(0, _("Number of Dots:"));
    _numClones = AddSpinRow(0, _("Number of Clones:"), kNumClones, 1, 100, 1, 0, nullptr);
    AddLabel(0, _("Offset (paces):"));
    // Both rows are appended to section 0 directly, so the order of these calls places them under
    // the offset label.
    _offsetX = AddCloneOffsetRow(this, *GetSectionSizer(0), _("x - "), kOffsetX);
    _offsetY = AddCloneOffsetRow(this, *GetSectionSizer(0), _("y - "), kOffsetY);
    _rotation = AddFloatSpinRow(0, _("Rotational Offset:"), kRotationalOffset, -360.0f, 360.0f, 0.0f, 0, nullptr);
    AddCreateAndDelete(0);

    CreateSection1(_("Dots"));
    AddLabel(1, _("Current Dot:"));
    _dotChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(66, -1));
    GetSectionSizer(1)->Add(_dotChoice, 0, wxLEFT | wxTOP, kCloneBorder);
    _addDots = AddButton(1, wxID_ANY, _("Add New Dots"));
    _deleteDot = AddButton(1, wxID_ANY, _("Delete Dot"));
    // These three controls have wxID_ANY, so the event table has no fixed id to match and they are
    // bound here instead.
    _dotChoice->Bind(wxEVT_CHOICE, &ToolFClPanel::OnDotChoice, this);
    _addDots->Bind(wxEVT_BUTTON, &ToolFClPanel::OnAddNewDots, this);
    _deleteDot->Bind(wxEVT_BUTTON, &ToolFClPanel::OnDeleteDot, this);

    CreateSection2(_("Ordering"));
    AddOrdering(2, false);
    LayoutSections();
    Layout();
    UpdateToolDisplay();
}

ToolFClPanel::~ToolFClPanel()
{
    // The child controls are destroyed by the base window's destructor, after this class's part is
    // gone, so their handlers are removed first.
    _dotChoice->Unbind(wxEVT_CHOICE, &ToolFClPanel::OnDotChoice, this);
    _addDots->Unbind(wxEVT_BUTTON, &ToolFClPanel::OnAddNewDots, this);
    _deleteDot->Unbind(wxEVT_BUTTON, &ToolFClPanel::OnDeleteDot, this);
}

void ToolFClPanel::prv_ShowFinishButton()
{
    GetCreateButton()->SetLabel(_tool->IsDrawing() ? _("Finish Setting Points") : _("Create New Form"));
    GetCreateButton()->SetHighlighted(_tool->IsFinishHighlighted());
}

void ToolFClPanel::UpdateToolDisplay()
{
    // Holds back repainting until the function returns, also on the early return, so that emptying
    // and refilling the list does not flicker.
    wxWindowUpdateLocker freeze(this);
    prv_ShowFinishButton();
    // A form waiting for its first point has nothing to edit yet.
    if (!_tool->IsFormValid() || _tool->GetNumPoints() == 0)
    {
        EnableFormControls(false);
        return;
    }
    EnsureFormControlsOn();
    const auto clone = _tool->GetClone();
    _dots->SetLabel(_("Number of Dots: ") + wxString::Format("%d", clone->GetNumDots()));
    _numClones->SetValue(clone->GetNumClones());
    _offsetX->SetValue(clone->GetOffset(0));
    _offsetY->SetValue(clone->GetOffset(1));
    _rotation->SetValue(clone->GetRotationalOffset());
    SyncSlider();
    // Clearing the list loses its selection, which is set again from _currentDot below. Entries
    // read from 1 while indices count from 0.
    _dotChoice->Clear();
    const int points = _tool->GetNumPoints();
    for (int i = 1; i <= points; ++i)
        _dotChoice->Append(wxString::Format("%d", i));
    // If the last of 4 points was current, _currentDot is 3; with 3 points left that is out of
    // range, so the choice goes back to index 0, shown as "1".
    if (_currentDot >= points)
        _currentDot = 0;
    if (points > 0)
        _dotChoice->SetSelection(_currentDot);
    Refresh(false);
}

void ToolFClPanel::OnCreateNew()
{
    _tool->FinishOrStart();
    UpdateToolDisplay();
}

void ToolFClPanel::OnSpin(wxSpinEvent& event)
{
    bool changed = false;
    switch (event.GetId())
    {
    case kNumClones:
        changed = _tool->SetNumClones(_numClones->GetValue());
        break;
    case kOffsetX:
        changed = _tool->SetOffset(0, _offsetX->GetValue());
        break;
    case kOffsetY:
        changed = _tool->SetOffset(1, _offsetY->GetValue());
        break;
    default:
        // The event table sends four ids here, so the default case is the rotational offset. A new
        // spin routed to this handler needs its own case.
        changed = _tool->SetRotationalOffset(_rotation->GetValue());
        break;
    }
    if (changed)
        UpdateToolDisplay();
}

void ToolFClPanel::OnDotChoice(wxCommandEvent&)
{
    _currentDot = _dotChoice->GetSelection();
}

void ToolFClPanel::OnAddNewDots(wxCommandEvent&)
{
    // Just the create button is refreshed here; the dot list stays as it is.
    if (_tool->AddNewDots())
        prv_ShowFinishButton();
}

void ToolFClPanel::OnDeleteDot(wxCommandEvent&)
{
    _tool->DeletePoint(_currentDot);
    // Rebuilds the list after the deletion and brings _currentDot back into range.
    UpdateToolDisplay();
}
