/*
 * Mirrors a curve form in a set of controls and passes edits back to the tool. An edit the tool
 * accepts ends in UpdateToolDisplay, which reloads the controls from the curve, while Auto Adjust
 * and the segment choice skip that reload. The segment edits share _currentSegment, a zero-based
 * index set both by the reload and by the combo box. Until there is a valid curve with at least
 * two nodes, the form controls are switched off and the reload stops early.
 */
#include "tools/forms/ToolBezPanel.h"

#include "core/Bezier.h"
#include "forms/FormBezier.h"
#include "tools/forms/FormToolLocks.h"
#include "tools/forms/SegmentChoice.h"
#include "tools/forms/ToolFormBezier.h"
#include "tools/framework/myLockCheck.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/mySpinCtrlFloat.h"
#include "tools/framework/myStaticText.h"

#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

namespace
{
constexpr int kCurveBorder = 5;
constexpr int kHintWidth = 125;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ToolBezPanel, ToolFormPanel)
    EVT_SPINCTRL(ToolFormPanel::kNumDots, ToolBezPanel::OnSpinNumDots)
    EVT_SPINCTRL(ToolFormPanel::kInterval, ToolBezPanel::OnSpinInterval)
    EVT_CHECKBOX(formlocks::kNumDots, ToolBezPanel::OnLock)
    EVT_CHECKBOX(formlocks::kInterval, ToolBezPanel::OnLock)
    EVT_CHECKBOX(ToolBezPanel::kAutoAdjust, ToolBezPanel::OnAutoAdjust)
    EVT_COMBOBOX(ToolBezPanel::kSegmentChoice, ToolBezPanel::OnSegmentChoice)
    EVT_RADIOBUTTON(ToolBezPanel::kLineSegment, ToolBezPanel::OnSegmentType)
    EVT_RADIOBUTTON(ToolBezPanel::kCurveSegment, ToolBezPanel::OnSegmentType)
    EVT_BUTTON(ToolBezPanel::kSetToAllSegments, ToolBezPanel::OnSetToAll)
    EVT_BUTTON(ToolBezPanel::kSplitSegment, ToolBezPanel::OnSplitSegment)
    EVT_BUTTON(ToolBezPanel::kDeleteSegment, ToolBezPanel::OnDeleteSegment)
wxEND_EVENT_TABLE()
// clang-format on

ToolBezPanel::ToolBezPanel(wxWindow* parent, ToolFormBezier* tool) : ToolFormPanel(parent, tool, 3), _tool(tool)
{
    SetName("ToolBezPanel");
    CreateSection0(_("Global Properties"));
    _numDots = AddSpinRow(0, _("Number of Dots:"), kNumDots, 1, 1000, 1, formlocks::kNumDots, &_numDotsLock);
    _interval = AddFloatSpinRow(0, _("Interval Paces:"), kInterval, 1.0f, 1000.0f, 1.0f, formlocks::kInterval,
                                &_intervalLock);
    _autoAdjust = new mySkinCheckBox(this, kAutoAdjust, _("Auto Adjust"));
    _autoAdjust->SetValue(true);
    GetSectionSizer(0)->Add(_autoAdjust, 0, wxLEFT | wxTOP, kCurveBorder);
    AddCreateAndDelete(0);
    _hint = new myStaticText(this, wxID_ANY, _("You are in Form Creation mode - Click in main panel to add points"),
                             wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    _hint->SetFont(_hint->GetFont().Bold());
    // Wrapping measures the text in the current font, so the bold font has to be set first.
    _hint->Wrap(kHintWidth);
    // Goes in just ahead of the section's last item so far: with 6 items the hint takes index 5
    // and the last one moves to 6. Adding the flips first would change which item that is.
    GetSectionSizer(0)->Insert(GetSectionSizer(0)->GetItemCount() - 1, _hint, 0,
                               wxALIGN_CENTER_HORIZONTAL | wxTOP, kCurveBorder);
    AddFlips(0, kFlipHorizontal, kFlipVertical);

    CreateSection1(_("Segment Properties"));
    AddLabel(1, _("Current Segment:"));
    _segments = segmentchoice::Make(this, kSegmentChoice);
    GetSectionSizer(1)->Add(_segments, 0, wxLEFT | wxTOP, kCurveBorder);
    // wxRB_GROUP starts a group which the next radio button joins, so choosing one clears the
    // other.
    _line = new mySkinRadioButton(this, kLineSegment, _(" Line"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    _curve = new mySkinRadioButton(this, kCurveSegment, _(" Curve"));
    GetSectionSizer(1)->Add(_line, 0, wxLEFT | wxTOP, kCurveBorder);
    GetSectionSizer(1)->Add(_curve, 0, wxLEFT | wxTOP, kCurveBorder);
    AddButton(1, kSetToAllSegments, _("Set to All Segments"));
    AddButton(1, kSplitSegment, _("Split Segment"));
    AddButton(1, kDeleteSegment, _("Delete Segment"));

    CreateSection2(_("Ordering"));
    AddOrdering(2, true);
    LayoutSections();
    Layout();
    // Has to come last, since it writes to the controls created above.
    UpdateToolDisplay();
}

// Lays the panel out again only when the hint appears or disappears, which spares the work on
// ordinary refreshes. UpdateToolDisplay calls this after EnableFormControls, so the hint's enabled
// state is the one set here.
void ToolBezPanel::prv_ShowHint()
{
    const bool drawing = _tool->IsDrawing();
    if (_hint->IsShown() != drawing)
    {
        _hint->Show(drawing);
        Layout();
    }
    _hint->Enable(drawing);
}

// The radio button ids double as the segment type values, 2 for a line and 3 for a curve, so the
// type is compared with them directly. Changing either id would break this and OnSegmentType.
// Another type leaves both buttons as they were.
void ToolBezPanel::prv_ShowSegmentType()
{
    const auto curve = _tool->GetCurve();
    if (!curve)
        return;
    const int type = curve->GetBezier()->GetSegmentType(_currentSegment);
    if (type == kCurveSegment || type == kLineSegment)
    {
        _curve->SetValue(type == kCurveSegment);
        _line->SetValue(type == kLineSegment);
    }
}

void ToolBezPanel::UpdateToolDisplay()
{
    wxWindowUpdateLocker freeze(this);
    // The button texts are set before the early return because they must also be right while a
    // curve is being drawn.
    GetDeleteButton()->SetLabel(_tool->IsDrawing() ? _("Cancel") : _("Delete Form"));
    GetCreateButton()->SetLabel(_tool->IsFinishing() ? _("Finish Setting Points") : _("Create New Form"));
    GetCreateButton()->SetHighlighted(_tool->IsFinishing());
    const bool valid = _tool->IsFormValid();
    const int nodes = _tool->GetNumNodes();
    if (!valid || nodes < 2)
    {
        EnableFormControls(false);
        prv_ShowHint();
        // A valid form in this branch has one node or none; its delete button is turned back on
        // after the general switch-off so the unfinished curve can still be dropped.
        if (valid && nodes <= 1)
            GetDeleteButton()->Enable(true);
        return;
    }
    EnableFormControls(true);
    prv_ShowHint();
    const auto curve = _tool->GetCurve();
    const boost::shared_ptr<Bezier> path = curve->GetBezier();
    // Follows the general enabling, which would otherwise override this button's own condition.
    GetReverseLastButton()->Enable(curve->CanReverseLastSelection());
    _interval->SetValue(curve->GetInterval());
    _numDots->SetValue(curve->GetNumDots());
    _intervalLock->SetValue(curve->IsIntervalLocked());
    _numDotsLock->SetValue(curve->IsNumDotsLocked());
    // Sets _currentSegment, which prv_ShowSegmentType reads next, so the two calls cannot change
    // places.
    _currentSegment = segmentchoice::Fill(*_segments, *path);
    prv_ShowSegmentType();
    _autoAdjust->SetValue(path->GetAutoAdjust());
    SyncSlider();
    Refresh(false);
}

void ToolBezPanel::ShowNewCurveDots(int dots)
{
    // Writes the one control directly, because UpdateToolDisplay returns before it reaches the dot
    // count while the curve has fewer than two nodes.
    _numDots->SetValue(dots);
}

void ToolBezPanel::OnCreateNew()
{
    _tool->CreateOrFinish();
    // Reloads without asking for a result, as the labels and the highlight depend on the tool's
    // drawing and finishing states.
    UpdateToolDisplay();
}

void ToolBezPanel::OnSpinNumDots(wxSpinEvent&)
{
    // When the tool answers false there is no reload, and the control keeps what was entered.
    if (_tool->SetNumDots(_numDots->GetValue()))
        UpdateToolDisplay();
}

void ToolBezPanel::OnSpinInterval(wxSpinEvent&)
{
    // The value is read from the control, since the spin event carries an integer and the interval
    // is a float.
    if (_tool->SetInterval(_interval->GetValue()))
        UpdateToolDisplay();
}

void ToolBezPanel::OnLock(wxCommandEvent& event)
{
    // Both lock boxes arrive here and are told apart by the event's id.
    if (_tool->ClickLock(event.GetId()))
        UpdateToolDisplay();
}

void ToolBezPanel::OnAutoAdjust(wxCommandEvent&)
{
    _tool->SetAutoAdjust(_autoAdjust->GetValue());
}

void ToolBezPanel::OnSegmentChoice(wxCommandEvent&)
{
    // The index is zero-based: the item shown as "3" gives segment 2.
    _currentSegment = _segments->GetSelection();
    _tool->SelectSegment(_currentSegment);
    prv_ShowSegmentType();
}

void ToolBezPanel::OnSegmentType(wxCommandEvent& event)
{
    // The id of the clicked radio button is passed on as the segment type.
    if (_tool->SetSegmentType(_currentSegment, event.GetId()))
        UpdateToolDisplay();
}

void ToolBezPanel::OnSetToAll(wxCommandEvent&)
{
    if (_tool->SetAllSegmentsLike(_currentSegment))
        UpdateToolDisplay();
}

void ToolBezPanel::OnSplitSegment(wxCommandEvent&)
{
    // The reload refills the list with the new number of segments and takes over the path's
    // selected one.
    if (_tool->SplitSegment(_currentSegment))
        UpdateToolDisplay();
}

void ToolBezPanel::OnDeleteSegment(wxCommandEvent&)
{
    if (_tool->DeleteSegment(_currentSegment))
        UpdateToolDisplay();
}
