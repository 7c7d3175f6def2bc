/*
 * Shows a block form's intervals, alignment, starting corner, ordering and segments, and forwards
 * edits to the tool. The radio buttons are kept in a list of id and pointer pairs, which lets the
 * reload pick the right one by id. Edits the tool accepts go through UpdateToolDisplay, which
 * reads everything back from the block, while the window box and the segment choice do not reload.
 * The split and delete actions work on _currentSegment, which the reload and the combo box keep up
 * to date.
 */
#include "tools/forms/ToolFBPanel.h"

#include "core/Bezier.h"
#include "forms/FormBlock.h"
#include "tools/forms/SegmentChoice.h"
#include "tools/forms/ToolFormBlock.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/mySpinCtrlFloat.h"
#include "tools/framework/myStaticText.h"

#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

namespace
{
constexpr int kBlockBorder = 5;
const wxSize kBlockSpinSize(66, 20);
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ToolFBPanel, ToolFormPanel)
    EVT_SPINCTRL(ToolFBPanel::kHorizontalInterval, ToolFBPanel::OnSpinInterval)
    EVT_SPINCTRL(ToolFBPanel::kVerticalInterval, ToolFBPanel::OnSpinInterval)
    EVT_RADIOBUTTON(ToolFBPanel::kAlignHorizontal, ToolFBPanel::OnRadio)
    EVT_RADIOBUTTON(ToolFBPanel::kAlignVertical, ToolFBPanel::OnRadio)
    EVT_RADIOBUTTON(ToolFBPanel::kStartLeft, ToolFBPanel::OnRadio)
    EVT_RADIOBUTTON(ToolFBPanel::kStartRight, ToolFBPanel::OnRadio)
    EVT_RADIOBUTTON(ToolFBPanel::kStartTop, ToolFBPanel::OnRadio)
    EVT_RADIOBUTTON(ToolFBPanel::kStartBottom, ToolFBPanel::OnRadio)
    EVT_RADIOBUTTON(ToolFBPanel::kZigZag, ToolFBPanel::OnRadio)
    EVT_RADIOBUTTON(ToolFBPanel::kWeave, ToolFBPanel::OnRadio)
    EVT_CHECKBOX(ToolFBPanel::kWindow, ToolFBPanel::OnWindow)
    EVT_COMBOBOX(ToolFBPanel::kSegmentChoice, ToolFBPanel::OnSegmentChoice)
    EVT_BUTTON(ToolFBPanel::kSplitSegment, ToolFBPanel::OnSplitSegment)
    EVT_BUTTON(ToolFBPanel::kDeleteSegment, ToolFBPanel::OnDeleteSegment)
wxEND_EVENT_TABLE()
// clang-format on

ToolFBPanel::ToolFBPanel(wxWindow* parent, ToolFormBlock* tool) : ToolFormPanel(parent, tool, 3), _tool(tool)
{
    SetName("ToolFBPanel");
    CreateSection0(_("Global Properties"));
    // The label is kept because the dot count is only displayed here: UpdateToolDisplay rewrites
    // its text and there is no control to edit it.
    _dots = AddLabel(0, _("Number of Dots:"));
    AddLabel(0, _("Horizontal Interval:"));
    _horizontal = new mySpinCtrlFloat(this, kHorizontalInterval, wxEmptyString, wxDefaultPosition, kBlockSpinSize,
                                      wxSP_ARROW_KEYS, 1.0f, 1000.0f, 3.0f);
    GetSectionSizer(0)->Add(_horizontal, 0, wxLEFT | wxTOP, kBlockBorder);
    AddLabel(0, _("Vertical Interval:"));
    _vertical = new mySpinCtrlFloat(this, kVerticalInterval, wxEmptyString, wxDefaultPosition, kBlockSpinSize,
                                    wxSP_ARROW_KEYS, 1.0f, 1000.0f, 3.0f);
    GetSectionSizer(0)->Add(_vertical, 0, wxLEFT | wxTOP, kBlockBorder);
    AddLabel(0, _("Block Allignment:"));
    prv_AddRadio(0, kAlignHorizontal, _("Horizontal"), true);
    prv_AddRadio(0, kAlignVertical, _("Vertical"), false);
    _window = new mySkinCheckBox(this, kWindow, _("Window"));
    GetSectionSizer(0)->Add(_window, 0, wxLEFT | wxTOP, kBlockBorder);
    AddLabel(0, _("Starting From:"));
    prv_AddRadio(0, kStartLeft, _("Left"), true);
    prv_AddRadio(0, kStartRight, _("Right"), false);
    // Starts a group of its own under the same heading, so top or bottom is chosen independently
    // of left or right.
    prv_AddRadio(0, kStartTop, _("Top"), true);
    prv_AddRadio(0, kStartBottom, _("Bottom"), false);
    AddCreateAndDelete(0);
    AddFlips(0, kFlipHorizontal, kFlipVertical);

    CreateSection1(_("Segment Properties"));
    AddLabel(1, _("Current Segment:"));
    _segments = segmentchoice::Make(this, kSegmentChoice);
    GetSectionSizer(1)->Add(_segments, 0, wxLEFT | wxTOP, kBlockBorder);
    AddButton(1, kSplitSegment, _("Split Segment"));
    AddButton(1, kDeleteSegment, _("Delete Segment"));

    CreateSection2(_("Ordering"));
    AddReverseButtons(2, false);
    prv_AddRadio(2, kZigZag, _("Zig Zag"), true);
    prv_AddRadio(2, kWeave, _("Weave"), false);
    AddSlideOrder(2);
    LayoutSections();
    Layout();
    // Needs every radio button registered and every control created, so it closes the constructor.
    UpdateToolDisplay();
}

// Passing true for `first` opens a new radio group, and the buttons added after it with false join
// that group. The order of the calls therefore decides which choices exclude each other.
mySkinRadioButton* ToolFBPanel::prv_AddRadio(int section, int id, const wxString& label, bool first)
{
    auto* radio = new mySkinRadioButton(this, id, label, wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
    GetSectionSizer(section)->Add(radio, 0, wxLEFT | wxTOP, kBlockBorder);
    // The list holds plain pointers for lookup; the buttons are child windows of the panel, which
    // destroys them.
    _radios.emplace_back(id, radio);
    return radio;
}

// Gives null for an id that was never added. UpdateToolDisplay uses the result unchecked, so each
// id it asks for must have been passed to prv_AddRadio in the constructor.
mySkinRadioButton* ToolFBPanel::GetRadio(int id) const
{
    for (const auto& [radioId, radio] : _radios)
        if (radioId == id)
            return radio;
    return nullptr;
}

void ToolFBPanel::UpdateToolDisplay()
{
    wxWindowUpdateLocker freeze(this);
    // A block still being drawn counts as not ready even if it is valid, so its values are not
    // read yet.
    if (!_tool->IsFormValid() || _tool->IsDrawing())
    {
        EnableFormControls(false);
        return;
    }
    EnsureFormControlsOn();
    const auto block = _tool->GetBlock();
    // Index 0 is the horizontal direction and 1 the vertical, here and for the starting corner
    // below.
    _horizontal->SetValue(block->GetInterval(0));
    _vertical->SetValue(block->GetInterval(1));
    // The whole text is rebuilt each time, so 48 dots read "Number of Dots: 48" and no old number
    // remains.
    _dots->SetLabel(_("Number of Dots:") + wxString::Format(" %d", block->GetNumDots()));
    // The path's selected segment replaces the panel's index, which may be out of date after a
    // split or a delete.
    _currentSegment = segmentchoice::Fill(*_segments, *block->GetBezier());
    // Turning one button on clears the rest of its group, so the opposite choice needs no call.
    GetRadio(block->GetAlternate() ? kWeave : kZigZag)->SetValue(true);
    _window->SetValue(block->GetWindow());
    GetRadio(block->GetAlignment() == FormBlock::kVertical ? kAlignVertical : kAlignHorizontal)->SetValue(true);
    // Two independent questions fix the corner: a block starting at the right and the top turns on
    // kStartRight and kStartTop.
    GetRadio(block->GetStartingCorner(0) == FormBlock::kLeft ? kStartLeft : kStartRight)->SetValue(true);
    GetRadio(block->GetStartingCorner(1) == FormBlock::kTop ? kStartTop : kStartBottom)->SetValue(true);
    SyncSlider();
    Refresh(false);
}

void ToolFBPanel::OnSpinInterval(wxSpinEvent&)
{
    // Both spins share this handler, and both values are sent whichever one changed.
    if (_tool->SetIntervals(_horizontal->GetValue(), _vertical->GetValue()))
        UpdateToolDisplay();
}

void ToolFBPanel::OnRadio(wxCommandEvent& event)
{
    // Stays false until the tool reports a change, so a choice it does not accept causes no
    // reload.
    bool changed = false;
    switch (event.GetId())
    {
    case kAlignHorizontal:
        changed = _tool->SetAlignment(FormBlock::kHorizontal);
        break;
    case kAlignVertical:
        changed = _tool->SetAlignment(FormBlock::kVertical);
        break;
    case kStartLeft:
        changed = _tool->SetStartingSide(0, FormBlock::kLeft);
        break;
    case kStartRight:
        changed = _tool->SetStartingSide(0, FormBlock::kRight);
        break;
    case kStartTop:
        changed = _tool->SetStartingSide(1, FormBlock::kTop);
        break;
    case kStartBottom:
        changed = _tool->SetStartingSide(1, FormBlock::kBottom);
        break;
    // The event table sends eight ids here and six have a case, which leaves zig zag and weave:
    // weave passes true, zig zag false. A radio button newly bound to this handler needs its own
    // case, or it would set the ordering.
    default:
        changed = _tool->SetAlternate(event.GetId() == kWeave);
        break;
    }
    if (changed)
        UpdateToolDisplay();
}

void ToolFBPanel::OnWindow(wxCommandEvent&)
{
    // No reload follows, as the box already shows the value just sent.
    _tool->SetWindow(_window->GetValue());
}

void ToolFBPanel::OnSegmentChoice(wxCommandEvent&)
{
    // Stored for the split and delete buttons; the item shown as "1" is segment 0.
    _currentSegment = _segments->GetSelection();
    _tool->SelectSegment(_currentSegment);
}

void ToolFBPanel::OnSplitSegment(wxCommandEvent&)
{
    // After a successful split the list is one refill behind the path, and the reload brings it
    // level.
    if (_tool->SplitSegment(_currentSegment))
        UpdateToolDisplay();
}

void ToolFBPanel::OnDeleteSegment(wxCommandEvent&)
{
    // The reload matters here because the index just used may no longer exist in the shorter path.
    if (_tool->DeleteSegment(_currentSegment))
        UpdateToolDisplay();
}
