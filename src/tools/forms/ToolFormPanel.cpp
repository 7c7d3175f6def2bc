/*
 * Builds the controls that form panels share and passes their events to the ToolForm behind
 * _formTool. A derived panel calls the Add methods with a section number; they create a control,
 * put it in that section's sizer and keep a pointer to those needed later. Such a pointer stays
 * null when its Add method was not called, so the enabling and slider code tests it first. A
 * button click goes through the event table to a handler, which asks the tool to act and, for
 * several edits, calls AfterSharedEdit when the tool reports success.
 */
#include "tools/forms/ToolFormPanel.h"

#include "tools/forms/ToolForm.h"
#include "tools/framework/myLockCheck.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySkinSliderHorz.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/mySpinCtrlFloat.h"
#include "tools/framework/myStaticText.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace
{
constexpr int kBorder = 5;
const wxSize kFormSpinSize(66, 20);
const wxSize kFormSliderSize(130, 18);
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ToolFormPanel, ToolPanel)
    EVT_BUTTON(ToolFormPanel::kCreateNewForm, ToolFormPanel::OnButtonCreate)
    EVT_BUTTON(ToolFormPanel::kDeleteForm, ToolFormPanel::OnButtonDelete)
    EVT_BUTTON(ToolFormPanel::kFlipHorizontal, ToolFormPanel::OnButtonFlip)
    EVT_BUTTON(ToolFormPanel::kFlipVertical, ToolFormPanel::OnButtonFlip)
    EVT_BUTTON(ToolFormPanel::kFlipVertical + 1, ToolFormPanel::OnButtonFlip)
    EVT_BUTTON(ToolFormPanel::kReverseAll, ToolFormPanel::OnButtonReverseAll)
    EVT_BUTTON(ToolFormPanel::kReverseLastSelection, ToolFormPanel::OnButtonReverseLast)
    EVT_BUTTON(ToolFormPanel::kExpandToFit, ToolFormPanel::OnButtonExpand)
    EVT_SLIDER(ToolFormPanel::kSlideOrder, ToolFormPanel::OnSliderSlide)
wxEND_EVENT_TABLE()
// clang-format on

ToolFormPanel::ToolFormPanel(wxWindow* parent, ToolForm* tool, int sections)
    : ToolPanel(parent, true, true), _formTool(tool), _sections(sections)
{
    SetTool(tool);
}

myStaticText* ToolFormPanel::AddLabel(int section, const wxString& text)
{
    auto* label = new myStaticText(this, wxID_ANY, text);
    GetSectionSizer(section)->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, kBorder);
    return label;
}

myPropertiesButton* ToolFormPanel::AddButton(int section, int id, const wxString& text)
{
    auto* button = new myPropertiesButton(this, id, text);
    GetSectionSizer(section)->Add(button, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, kBorder);
    return button;
}

namespace
{
// The spin control beside its lock check box, or beside a spacer.
void AddSpinWithLock(ToolPanel& panel, wxBoxSizer& section, wxWindow* spin, int lockId, myLockCheck** lock)
{
    // The row is nested in the section's sizer, which owns it once added. A null lock asks for a
    // spacer; otherwise the new check box is written through lock for the caller to keep.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
    if (lock)
    {
        *lock = new myLockCheck(&panel, lockId);
        row->Add(*lock, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, kBorder);
    }
    else
        row->AddSpacer(ToolFormPanel::kSpacerInPlaceOfLock);
    section.Add(row, 0, wxLEFT | wxTOP, kBorder);
}
} // namespace

mySpinCtrl* ToolFormPanel::AddSpinRow(int section, const wxString& label, int id, int min, int max, int initial,
                                      int lockId, myLockCheck** lock)
{
    AddLabel(section, label);
    // Created before the lock check box, so the Tab key reaches the spin control first: wxWidgets
    // follows the order of creation by default.
    auto* spin = new mySpinCtrl(this, id, wxEmptyString, wxDefaultPosition, kFormSpinSize, wxSP_ARROW_KEYS, min, max,
                                initial);
    AddSpinWithLock(*this, *GetSectionSizer(section), spin, lockId, lock);
    return spin;
}

mySpinCtrlFloat* ToolFormPanel::AddFloatSpinRow(int section, const wxString& label, int id, float min, float max,
                                                float initial, int lockId, myLockCheck** lock)
{
    AddLabel(section, label);
    auto* spin = new mySpinCtrlFloat(this, id, wxEmptyString, wxDefaultPosition, kFormSpinSize, wxSP_ARROW_KEYS, min,
                                     max, initial);
    AddSpinWithLock(*this, *GetSectionSizer(section), spin, lockId, lock);
    return spin;
}

void ToolFormPanel::AddCreateAndDelete(int section)
{
    _create = AddButton(section, kCreateNewForm, _("Create New Form"));
    _delete = AddButton(section, kDeleteForm, _("Delete Form"));
}

void ToolFormPanel::AddFlips(int section, int horizontalId, int verticalId)
{
    // Kept because a panel may pass its own pair of ids and OnButtonFlip must know which one is
    // horizontal. The event table listens to 3003, 3004 and 3005, so the ids have to come from
    // these to reach the handler.
    _flipHorizontalId = horizontalId;
    AddLabel(section, _("Flip:"));
    AddButton(section, horizontalId, _("Horizontal"));
    AddButton(section, verticalId, _("Vertical"));
}

void ToolFormPanel::AddOrdering(int section, bool withExpand)
{
    AddReverseButtons(section, withExpand);
    AddSlideOrder(section);
}

void ToolFormPanel::AddReverseButtons(int section, bool withExpand)
{
    AddButton(section, kReverseAll, _("Reverse All"));
    _reverseLast = AddButton(section, kReverseLastSelection, _("Reverse Last Selection"));
    if (withExpand)
        AddButton(section, kExpandToFit, _("Expand to Fit"));
}

void ToolFormPanel::AddSlideOrder(int section)
{
    AddLabel(section, _("Slide Order:"));
    _slide = new mySkinSliderHorz(this, kSlideOrder, 0, 100, wxDefaultPosition, kFormSliderSize);
    GetSectionSizer(section)->Add(_slide, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, kBorder);
}

void ToolFormPanel::EnableFormControls(bool on)
{
    // The loop covers sections 0 to _sections - 1. The create button is enabled after it, so it
    // ends up on even when its own section was just turned off.
    for (int section = 0; section < _sections; ++section)
        EnableSection(section, on);
    if (_create)
        _create->Enable(true);
    Refresh(false);
}

void ToolFormPanel::EnsureFormControlsOn()
{
    // The delete button's state stands for that of the sections, which saves enabling and
    // repainting them again. A panel without a delete button is left as it is.
    if (_delete && !_delete->IsEnabled())
        EnableFormControls(true);
}

void ToolFormPanel::SyncSlider()
{
    // SyncSlide stands first in the test, so the tool is asked even when the panel has no slider.
    if (_formTool->SyncSlide() && _slide)
    {
        _slide->SetMax(_formTool->GetSlideCount());
        _slide->SetValue(0);
    }
}

void ToolFormPanel::OnCreateNew()
{
    _formTool->StartNewForm();
}

void ToolFormPanel::OnButtonCreate(wxCommandEvent&)
{
    // Goes through the virtual OnCreateNew, so a derived panel can change what the button does
    // without touching the event table.
    OnCreateNew();
}

void ToolFormPanel::OnButtonDelete(wxCommandEvent&)
{
    if (_formTool->DeleteForm())
        AfterSharedEdit();
}

void ToolFormPanel::OnButtonFlip(wxCommandEvent& event)
{
    // Passes 0 for the horizontal button and 1 for the other. With the default id, 3003 gives 0
    // and 3004 gives 1; after AddFlips with 3004 and 3005, it is 3004 that gives 0.
    if (_formTool->Flip(event.GetId() == _flipHorizontalId ? 0 : 1))
        AfterSharedEdit();
}

void ToolFormPanel::OnButtonReverseAll(wxCommandEvent&)
{
    if (_formTool->ReverseAll())
        AfterSharedEdit();
}

void ToolFormPanel::OnButtonReverseLast(wxCommandEvent&)
{
    _formTool->ReverseLastSelection();
}

void ToolFormPanel::OnButtonExpand(wxCommandEvent&)
{
    if (_formTool->ExpandToFit())
        AfterSharedEdit();
}

void ToolFormPanel::OnSliderSlide(wxCommandEvent& event)
{
    // The event carries the slider's position, between 0 and the maximum last set by SyncSlider,
    // or 100 before that.
    _formTool->SlideOrder(event.GetInt());
}
