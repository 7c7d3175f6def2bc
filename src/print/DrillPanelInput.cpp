// The printed-page view's mouse: panning with the right button and zooming
// with the wheel (both undoable), the lock icon, presses that hand a label,
// an arrow node or a text box to its page tool, performer picks and the
// selection square.
#include "print/DrillPanel.h"

#include "core/Bezier.h"
#include "core/InputState.h"
#include "core/SeamSlot.h"
#include "performers/Group.h"
#include "performers/LabelGeometry.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "print/DrillPanelGOFunction.h"
#include "print/PageTools.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolFactory.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UASubsetChange.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/log.h>
#include <wx/timer.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <memory>

namespace
{
// These two name the square's drawing in the view's own _groups. The third names a group in the
// performer list's groups, which holds the performers inside the square during a drag.
const char* const kSquareGroup = "DrillPanel";
const char* const kSquareName = "DrawSelectionSquare";
const char* const kDragGroup = "SELECTION2";

// Left squared so that hit tests can compare it with kHitRadiusSquared without a square root:
// offsets of 3 and 4 give 25.
float DistanceSquared(float x1, float y1, float x2, float y2)
{
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

// The current tool as one of the page tools, when it is one.
template <class PageTool> PageTool* CurrentPageTool()
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    // Both the id and the actual type must match, so callers can use a non-null result without
    // further checks.
    return tools->GetToolId() == PageTool::kToolId ? dynamic_cast<PageTool*>(tools->GetTool()) : nullptr;
}

// Makes the page tool current; null, with the tool left as it was, when it
// cannot be (no such tool, or the current tool's panel refused to close).
template <class PageTool> PageTool* MakePageToolCurrent()
{
    if (!ToolFactory::IsRegistered(PageTool::kToolId))
        return nullptr;
    if (!ToolSingleton::GetInstance()->SetTool(PageTool::kToolId))
        return nullptr;
    // Asks again instead of trusting the switch, so a tool of another type under this id also
    // gives null.
    return CurrentPageTool<PageTool>();
}
} // namespace

void DrillPanel::SetFocus()
{
    wxLogStatus("DrillPanel::SetFocus SetFocus()");
    // The qualified name matters: a plain SetFocus() would call this method again without end.
    wxPanel::SetFocus();
}

VECTOR3 DrillPanel::PageToField(float x, float y) const
{
    return GetTransform().PageToField(x, y);
}

VECTOR3 DrillPanel::MouseEventToField(const wxMouseEvent& event) const
{
    const wxPoint at = event.GetPosition();
    return PageToField(static_cast<float>(at.x), static_cast<float>(at.y));
}

std::pair<double, double> DrillPanel::GetPrintableCenterCanvasPoint() const
{
    return GetTransform().PrintableCenterCanvasPoint(_printableWidth, _printableHeight);
}

// Changes only the stored print origin and repaints nothing; without a drill set it does nothing.
void DrillPanel::CenterCanvasPoint(const std::pair<double, double>& point)
{
    if (_drillSet)
        _drillSet->SetPrintOrigin(GetTransform().OriginCentering(point, _printableWidth, _printableHeight));
}

// The icon's rectangle grown by 10 pixels on each side, so 30 x 30 at (100, 100) becomes 50 x 50
// at (90, 90). It is empty while printing, which prv_RepaintLockIcon takes as a reason to refresh
// the entire view.
wxRect DrillPanel::GetLockIconRefreshRect() const
{
    if (_printing || _printingToPdf)
        return wxRect();
    return wxRect(_lockIconRect).Inflate(10);
}

// Empty unless the square's drawing is in the group, which makes this the test for whether a
// square is being dragged. The drag can go in any direction, so the corners are sorted first, then
// widened by 12 on each side: corners (200, 50) and (100, 90) give position (88, 38) and size 124
// x 64.
wxRect DrillPanel::GetSelectionSquareRect() const
{
    if (_printing)
        return wxRect();
    const Group* group = _groups.GetGroup(kSquareGroup);
    if (!group || !group->GetObjectByName(kSquareName))
        return wxRect();
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    const VECTOR3 a = FieldToCanvasImage(performers->GetSelectionSquareStart());
    const VECTOR3 b = FieldToCanvasImage(performers->GetSelectionSquareEnd());
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    return wxRect(static_cast<int>(left - 12.0f), static_cast<int>(top - 12.0f), static_cast<int>(right - left + 24.0f),
                  static_cast<int>(bottom - top + 24.0f));
}

void DrillPanel::ClearSelectionSquare()
{
    _groups.RemoveGroup(kSquareGroup, true);
}

// The view holds its own copy, made on first use and overwritten after that, together with the
// page the box came from.
void DrillPanel::CopyTextBoxSettings(const DrillTextCtrlObj& box, const DrillTime& page)
{
    if (!_copiedTextBox)
        _copiedTextBox.emplace(false);
    _copiedTextBox->CopyFrom(box, true);
    _copiedTextBoxPage = page;
}

void DrillPanel::SetNewTextBoxStyle(const DrillTextCtrlObj& box)
{
    if (!_newTextBoxStyle)
        _newTextBoxStyle.emplace(false);
    _newTextBoxStyle->CopyFrom(box, false);
}

// Must run before the page is changed, since the undo step is built from the subset as it is now.
// If the current subset is not valid, no step is added.
void DrillPanel::prv_RecordPageForUndo()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    if (sets.IsValidSubset(set, subset))
        GetUndoSingleton()->AddUndo(std::make_unique<UASubsetChange>(*sets.GetSubset(set, subset), set, subset));
}

void DrillPanel::prv_RepaintLockIcon()
{
    const wxRect area = GetLockIconRefreshRect();
    if (area.IsEmpty())
        Refresh(true);
    else
        RefreshRect(area, true);
}

// ---- zooming

void DrillPanel::ZoomBy(float step)
{
    if (!_drillSet)
        return;
    // The first step of a burst records the page before it is weighed: a
    // first step that a bound refuses is an undo step all the same.
    const bool first = !_zoomInProgress;
    if (first)
    {
        // Later steps of the same burst skip this, so a quick run of wheel clicks is undone as
        // one.
        prv_RecordPageForUndo();
        _zoomInProgress = true;
    }
    // The new scale and origin are worked out first and reach the drill set only if the step is
    // not refused.
    const ZoomResult zoomed = ZoomPageView(prv_ShownView(), step, _fitScale, CanvasFrame::Of(*GetGui()),
                                           _printableWidth, _printableHeight);
    if (zoomed.refused)
    {
        // A step beyond a bound changes nothing and ends the burst.
        _zoomInProgress = false;
        // The timer is not stopped here, so one started by an earlier step can still fire and
        // place the text box controls. The next step counts as a first one again and records the
        // page anew.
        return;
    }
    _drillSet->SetPrintUserScale(zoomed.view.GetPrintUserScale().first, zoomed.view.GetPrintUserScale().second);
    _drillSet->SetPrintOrigin(zoomed.view.GetPrintOrigin());
    // The controls are placed at the start of a burst, with _zoomInProgress already set, and again
    // by EndZoomBurst once it is cleared, but not for the steps between.
    if (first)
        PlaceTextBoxControls();
    Refresh(false);
    Update();
    // Each accepted step starts the wait afresh, so the burst ends only after kZoomBurstMs without
    // another one.
    _zoomTimer->Stop();
    _zoomTimer->StartOnce(kZoomBurstMs);
}

// Stopping the timer keeps a burst that is ended directly from being ended a second time. The flag
// is cleared before the controls are placed, so that they are laid out for the resting page.
void DrillPanel::EndZoomBurst()
{
    _zoomTimer->Stop();
    _zoomInProgress = false;
    PlaceTextBoxControls();
    Refresh(false);
    Update();
}

void DrillPanel::OnZoomTimer(wxTimerEvent&)
{
    EndZoomBurst();
}

void DrillPanel::MouseWheel(wxMouseEvent& event)
{
    // A wheel delta of 0 would be a division by zero below.
    if (_pageViewLocked || event.GetWheelDelta() == 0)
        return;
    // One notch with rotation 120 and delta 120 gives 1 / 15, about 0.067; with Ctrl it is a
    // twentieth of that, about 0.0033.
    float step = static_cast<float>(event.GetWheelRotation()) / static_cast<float>(event.GetWheelDelta()) / 15.0f;
    if (event.ControlDown())
        step /= 20.0f;
    ZoomBy(step);
}

// ---- buttons

void DrillPanel::MiddleMouseDown(wxMouseEvent& event)
{
    _lastMousePos = event.GetPosition();
    wxLogStatus("DrillPanel::MiddleMouseDown SetFocus()");
    SetFocus();
}

void DrillPanel::RightMouseDown(wxMouseEvent& event)
{
    // Every right press is an undo step of the page, made before any pan,
    // also on a locked page that the drag will not move.
    prv_RecordPageForUndo();
    // The first motion of the drag measures its pan from this point.
    _lastMousePos = event.GetPosition();
    wxLogStatus("DrillPanel::RightMouseDown SetFocus()");
    SetFocus();
}

void DrillPanel::RightMouseUp(wxMouseEvent&)
{
    RequestRedraw();
}

// Offers the press to one candidate after another: the lock icon, an arrow being placed, labels,
// arrow nodes, text boxes, performers, and at last a new selection square. The order decides what
// is picked where things overlap. Motion and release then find out from the current tool and the
// square's group what was started.
void DrillPanel::LeftMouseDown(wxMouseEvent& event)
{
    wxLogStatus("DrillPanel::LeftMouseDown SetFocus()");
    SetFocus();
    SetDrillSet(-1);
    if (IsPointInLockIcon(event.GetPosition()))
    {
        // The press only arms the icon; LeftMouseUp toggles the lock if the pointer is still on
        // it.
        _lockIconPressed = true;
        prv_RepaintLockIcon();
        return;
    }
    const VECTOR3 p = MouseEventToField(event);
    PerformerListSingleton::GetInstance()->SetSelectionSquareStart(p);
    // A label drag starts from the press point.
    PerformerListSingleton::GetInstance()->SetMouseDownPoint(p);
    // Set before the tools and prv_PressOnTextBox, which work with this page position instead of
    // the field point.
    _lastMousePos = event.GetPosition();

    if (PageTextBoxTool* textBoxes = CurrentPageTool<PageTextBoxTool>())
    {
        // Any press past the lock icon drops the text box selection; a box under the pointer is
        // selected again further down.
        if (textBoxes->HasSelection())
        {
            textBoxes->SetCurrentSelection(nullptr, 0);
            wxLogStatus("DrillPanel::LeftMouseDown 2 SetFocus()");
            SetFocus();
        }
        if (textBoxes->IsPlacing())
            textBoxes->BeginNewTextBox(_lastMousePos, p);
    }
    if (PageArrowTool* arrows = CurrentPageTool<PageArrowTool>(); arrows && arrows->IsPlacing())
    {
        arrows->PlaceNewArrow(_lastMousePos, p);
        return;
    }
    // A label hit does not end the press. An arrow node or text box at the same point is still
    // tried and, switching last, takes over as the current tool. Performers are not tried after a
    // label hit.
    const bool label = prv_PressOnLabel(p);
    if (prv_PressOnArrowNode(p) || prv_PressOnTextBox())
        return;
    if (label || prv_PressOnPerformer(p))
    {
        Refresh(false);
        Update();
        return;
    }
    // The selection square: without Ctrl alone it starts a new selection.
    if (SeamSlot<InputState>::Get().GetKeyModifiers() != wxMOD_CONTROL)
        PerformerListSingleton::GetInstance()->GetSelectionGroup(true)->Clear();
    // From here on GetSelectionSquareRect finds the square and it counts as being dragged, until
    // LeftMouseUp takes the drawing out again. Its start was set above, and its end follows in
    // MouseMotion.
    _groups.AddToObjectGroup(boost::make_shared<DrillPanelGOFunction>(&DrillPanel::DrawSelectionSquare, kSquareName),
                             kSquareGroup);
    Refresh(false);
    Update();
}

bool DrillPanel::prv_PressOnLabel(const VECTOR3& p)
{
    // Without the label tool a label is no handle of its own.
    if (!ToolFactory::IsRegistered(PageLabelTool::kToolId))
        return false;
    const std::vector<boost::shared_ptr<Performer>>& performers = PerformerListSingleton::GetPerformers();
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    // The first hit in list order wins when labels overlap.
    for (std::size_t i = 0; i < performers.size(); ++i)
    {
        if (!LabelGeometry::Hits(performers[i]->GetPosition(), performers[i]->GetLabelOffset(set, subset), p))
            continue;
        // A shared pointer of its own keeps the performer alive across the tool switch.
        const boost::shared_ptr<Performer> performer = performers[i];
        if (PageLabelTool* labels = MakePageToolCurrent<PageLabelTool>())
            labels->SetDraggedPerformer(performer, static_cast<int>(i));
        else
            wxLogWarning("DrillPanel::LeftMouseDown - setting tool performer label failed.");
        // The press is used up even if the tool could not be made current, so it does not go on to
        // pick a performer.
        return true;
    }
    return false;
}

bool DrillPanel::prv_PressOnArrowNode(const VECTOR3& p)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    if (!sets.IsValidSubset(set, subset))
        return false;
    // A copy: the arrows may change while the tool switches.
    const std::vector<boost::shared_ptr<Bezier>> arrows = sets.GetSubset(set, subset)->GetPrintArrows();
    for (const boost::shared_ptr<Bezier>& arrow : arrows)
        for (int node = 0; arrow && node < arrow->GetNumNodes(); ++node)
        {
            const VECTOR3* at = arrow->GetNodePoint(node);
            // Nodes and press point are both in field coordinates; a distance equal to the radius
            // is already a miss.
            if (!at || DistanceSquared(at->x, at->y, p.x, p.y) >= kHitRadiusSquared)
                continue;
            // Recorded before the tool gets the node, so the undo step holds the arrow as it was
            // before the drag.
            prv_RecordPageForUndo();
            if (PageArrowTool* tool = MakePageToolCurrent<PageArrowTool>())
                tool->SelectArrowNode(arrow, node);
            else
                wxLogWarning("DrillPanel::LeftMouseDown - setting tool print arrow failed.");
            return true;
        }
    return false;
}

// Tests the boxes in page pixels. A handle hit starts a resize or rotation with its part code,
// while a hit inside the box selects it with code 0.
bool DrillPanel::prv_PressOnTextBox()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    if (!sets.IsValidSubset(set, subset))
        return false;
    std::vector<DrillTextCtrlObj>& boxes = sets.GetSubset(set, subset)->GetTextCtrls();
    for (std::size_t j = 0; j < boxes.size(); ++j)
    {
        int code = 0;
        // The rotate handle is tried only if the expand handles are missed, so the code comes from
        // the widget that was hit.
        const bool handle = boxes[j].GetExpandWidget().HitTestPage(_lastMousePos, code, this) ||
                            boxes[j].GetRotateWidget().HitTestPage(_lastMousePos, code, this, false);
        const VECTOR3 max = boxes[j].GetExpandWidget().GetMax();
        const VECTOR3 min = boxes[j].GetExpandWidget().GetMin();
        const wxRect area = FieldRectToPage(min.x, max.y, max.x, min.y);
        if (!handle && !area.Contains(_lastMousePos))
            continue;
        if (handle)
        {
            // Remembered only for a handle press and set back to -1 on release.
            _selectedTextBox = static_cast<int>(j);
            _textBoxGrabPart = code;
        }
        else
        {
            // Brings the box, and its control if it has one, to the area the page shows it in
            // before it is selected.
            if (wxTextCtrl* control = boxes[j].GetTextControl())
                control->SetSize(area, wxSIZE_AUTO);
            boxes[j].SetRect(area);
        }
        PageTextBoxTool* tool = MakePageToolCurrent<PageTextBoxTool>();
        if (!tool)
        {
            wxLogWarning("DrillPanel::LeftMouseDown - setting tool text box failed.");
            return true;
        }
        // Looked up again: switching tools may have moved the boxes.
        std::vector<DrillTextCtrlObj>& now = sets.GetSubset(set, subset)->GetTextCtrls();
        // The index is checked again because the list may be shorter after the switch. The tool
        // gets a pointer into the vector, which holds only until boxes are added or removed.
        if (j < now.size())
            tool->SetCurrentSelection(&now[j], handle ? code : 0);
        Refresh(false);
        Update();
        return true;
    }
    return false;
}

bool DrillPanel::prv_PressOnPerformer(const VECTOR3& p)
{
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    const std::vector<boost::shared_ptr<Performer>>& performers = list->GetPerformers();
    for (std::size_t k = 0; k < performers.size(); ++k)
    {
        // Only the performers the page shows can be picked on it.
        const Performer& performer = *performers[k];
        const VECTOR3 at = performer.GetPosition();
        if (!performer.IsShown() || !performer.HasSubset(set, subset) ||
            DistanceSquared(at.x, at.y, p.x, p.y) >= kHitRadiusSquared)
            continue;
        // The performer is passed on as an index into the list, so k must come from this same
        // list.
        list->ProcessMouseHits(2, {200u, static_cast<unsigned int>(k)});
        return true;
    }
    return false;
}

// Ends whatever the press or drag began. A release on the lock icon does not return early: the
// clean-up below runs for every release.
void DrillPanel::LeftMouseUp(wxMouseEvent& event)
{
    if (_lockIconPressed)
    {
        if (IsPointInLockIcon(event.GetPosition()))
            ToggleLockPageView();
        _lockIconPressed = false;
        prv_RepaintLockIcon();
    }
    if (_groups.GetGroup(kSquareGroup))
        _groups.RemoveFromGroup(kSquareName, kSquareGroup, true);
    // Only the group goes. The performers are not deselected, so what the square caught stays
    // selected.
    PerformerListSingleton::GetInstance()->GetPerformerGroups().RemoveGroup(kDragGroup, false);
    _selectedTextBox = -1;

    const VECTOR3 p = MouseEventToField(event);
    ToolSingleton* tools = ToolSingleton::GetInstance();
    // The label tool gets a default point, not the place of release, unlike the two tools below.
    if (tools->GetToolId() == PageLabelTool::kToolId && tools->GetTool())
        tools->GetTool()->OnMouseUp(VECTOR3());
    if (PageTextBoxTool* textBoxes = CurrentPageTool<PageTextBoxTool>();
        textBoxes && (textBoxes->IsPlacing() || textBoxes->IsDragging()))
        textBoxes->OnMouseUp(event.GetPosition(), p);
    // The current tool is looked up again, since the release handled above may have changed it.
    if (PageArrowTool* arrows = CurrentPageTool<PageArrowTool>(); arrows && (arrows->IsPlacing() || arrows->IsDragging()))
        arrows->OnMouseUp(event.GetPosition(), p);
    tools->UpdateToolDisplay();
    // Not empty only if the drag showed a square.
    if (!_lastSelectionSquareRect.IsEmpty())
    {
        // The square was drawn in the field's coordinates: the whole page
        // is repainted so that no trace of it remains.
        Refresh(false);
        _lastSelectionSquareRect = wxRect();
    }
}

// ---- motion

void DrillPanel::MouseMotion(wxMouseEvent& event)
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    if (performers->IsPlaying())
        return;
    const wxPoint at = event.GetPosition();
    const bool hover = IsPointInLockIcon(at);
    // Cursor and icon are touched only when the pointer enters or leaves the icon, not on every
    // motion.
    if (hover != _lockIconHover)
    {
        _lockIconHover = hover;
        SetCursor(wxCursor(hover ? wxCURSOR_HAND : wxCURSOR_ARROW));
        prv_RepaintLockIcon();
    }
    if (_lockIconPressed && !hover)
        prv_RepaintLockIcon();

    const VECTOR3 p = MouseEventToField(event);
    // Kept up to date on every motion, with or without a button, so a new square already has an
    // end point at the press.
    performers->SetSelectionSquareEnd(p);
    wxString depth;
    const wxString width = GetGui()->GetFieldPositionText(p, depth, true);
    GetDrillSetList().SetPositionText(width, depth);

    if (event.RightIsDown())
    {
        if (_pageViewLocked || !_drillSet)
            return;
        // A selected text box that is not being dragged blocks panning.
        if (PageTextBoxTool* textBoxes = CurrentPageTool<PageTextBoxTool>();
            textBoxes && textBoxes->HasSelection() && !textBoxes->IsDragging())
            return;
        const VECTOR2 origin = GetTransform().PannedOrigin(at.x - _lastMousePos.x, at.y - _lastMousePos.y);
        // Moved along each time so that only the new distance is added: positions 100, 107 and 110
        // pan by 7 and then by 3.
        _lastMousePos = at;
        if (origin == _drillSet->GetPrintOrigin())
            return;
        _drillSet->SetPrintOrigin(origin);
        RequestRedraw();
        return;
    }
    if (event.LeftIsDown())
    {
        ToolSingleton* tools = ToolSingleton::GetInstance();
        const auto* labels = CurrentPageTool<PageLabelTool>();
        const auto* textBoxes = CurrentPageTool<PageTextBoxTool>();
        const auto* arrows = CurrentPageTool<PageArrowTool>();
        // A page tool in the middle of its own drag gets the motion; otherwise the motion
        // stretches the selection square. With both buttons down the pan above comes first.
        if ((labels && labels->HasPerformer()) || (textBoxes && textBoxes->IsDragging()) ||
            (arrows && (arrows->IsPlacing() || arrows->IsDragging())))
        {
            tools->GetTool()->OnMouseMotion(p);
            Refresh(false);
            Update();
            return;
        }
        prv_DragSelectionSquare(p);
        return;
    }
    // Reached only with neither the left nor the right button down.
    prv_HoverTextBoxes(at);
}

// Rebuilds the selection from scratch on each motion: what the previous square caught is
// deselected, then the performers inside the new one are selected. A shrinking square therefore
// lets performers go again.
void DrillPanel::prv_DragSelectionSquare(const VECTOR3& p)
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    const VECTOR3& start = list->GetSelectionSquareStart();
    const float loX = std::min(start.x, p.x), hiX = std::max(start.x, p.x);
    const float loY = std::min(start.y, p.y), hiY = std::max(start.y, p.y);
    Groups& groups = list->GetPerformerGroups();
    if (const Group* dragged = groups.GetGroup(kDragGroup))
    {
        // Must come before RemoveGroup, as the group is still needed to know whom to deselect.
        list->DeselectGroup(dynamic_cast<const PerformerGroup*>(dragged));
        groups.RemoveGroup(kDragGroup, false);
    }
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    for (const boost::shared_ptr<Performer>& performer : list->GetPerformers())
    {
        const VECTOR3 at = performer->GetPosition();
        // The bounds are strict: from (10, 5) to (4, 9) a performer at (7, 6) is caught, but one
        // at (10, 7) on the edge is not.
        if (performer->IsShown() && performer->HasSubset(set, subset) && loX < at.x && at.x < hiX && loY < at.y &&
            at.y < hiY)
            groups.AddToPerformerGroup(performer, kDragGroup);
    }
    // The old group was removed, so with nobody inside there is no group and nothing to select.
    if (const auto* inside = dynamic_cast<const PerformerGroup*>(groups.GetGroup(kDragGroup)))
        list->SelectGroup(*inside, false);
    const wxRect square = GetSelectionSquareRect();
    if (!square.IsEmpty())
        _lastSelectionSquareRect = square;
    // Also true once after the square has gone, so that its last trace is painted over. The
    // remembered rectangle is then cleared and later motions do not repaint for it.
    if (!square.IsEmpty() || !_lastSelectionSquareRect.IsEmpty())
    {
        Refresh(false);
        Update();
    }
    if (square.IsEmpty())
        _lastSelectionSquareRect = wxRect();
}

void DrillPanel::prv_HoverTextBoxes(const wxPoint& at)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    if (!sets.IsValidSubset(set, subset))
        return;
    bool changed = false;
    // Goes through all boxes without stopping at a hit, because the box the pointer has just left
    // must lose its handles too.
    for (DrillTextCtrlObj& box : sets.GetSubset(set, subset)->GetTextCtrls())
    {
        const VECTOR3 max = box.GetExpandWidget().GetMax();
        const VECTOR3 min = box.GetExpandWidget().GetMin();
        const bool over = FieldRectToPage(min.x, max.y, max.x, min.y).Contains(at);
        // Compared before the new state is stored; the other way round no change would ever be
        // seen.
        changed = changed || over != box.GetShowHandles();
        box.SetShowHandles(over);
    }
    // The page repaints only when a box's handles appear or go.
    if (changed)
        RequestRedraw();
}
