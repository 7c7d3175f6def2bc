// The field view's mouse: camera drags, pane toggles at the window's edges,
// input for the current tool, picks and their dispatch, hovering, drags of
// what a press picked and the release that ends them.
#include "core/ToolIds.h"
#include "view/GL_Window.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/InputState.h"
#include "core/SeamSlot.h"
#include "core/WidgetExpand.h"
#include "forms/Form.h"
#include "frame/DrillFrame.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UAMovePerformer.h"
#include "undo/UndoSingleton.h"
#include "view/Camera.h"
#include "view/FieldPicker.h"
#include "performers/GOFunction.h"
#include "view/Gui.h"
#include "view/PanelMain.h"
#include "view/PriorityHitList.h"
#include "view/StrideraSelection.h"

#include <GL/gl.h>

#include <wx/log.h>
#include <wx/translation.h>

#include <stdexcept>

namespace
{
// Tools that take the press for their own drags of form handles, and the
// curve tool, whose presses route nothing further.
bool IsFormHandleTool(int id)
{
    // The curve tool is not tested here; prv_OnLeftDown asks for it by id before it calls this.
    return id == toolid::kFormLine || id == toolid::kFormCircle || id == toolid::kFollowLeader;
}
// Tools whose panels follow the selection shape.
constexpr int kSelectionTools[] = {toolid::kGroups, toolid::kOrdering};
// The draw function is added under this name in prv_EmptyClick and removed by it in prv_OnMouseUp,
// so both must use the same text.
const char* const kSelectionSquare = "DrawSelectionSquare";

// The modifiers come from the shared input state and not from a mouse event, so prv_EmptyClick,
// which is given no event, can ask for them too.
int Modifiers()
{
    return SeamSlot<InputState>::Get().GetKeyModifiers();
}

PerformerListSingleton& Performers()
{
    return *PerformerListSingleton::GetInstance();
}

// Drops the height: the selection shape is kept in the plane of the ground.
VECTOR2 Flat(const VECTOR3& point)
{
    return VECTOR2(point.x, point.y);
}
} // namespace

// The tests run bottom, top, left, right, so a corner belongs to the bottom or top zone. In a view
// of 800 x 600, y = 593 gives 128 and y = 7 gives 64; between those zones x = 7 gives 16 and x =
// 793 gives 240, while (0, 599) is still 128.
int GL_Window::EdgeZoneAt(int x, int y, int width, int height)
{
    if (y >= height - kEdgeZone)
        return 128;
    if (y <= kEdgeZone)
        return 64;
    if (x <= kEdgeZone)
        return 16;
    if (x >= width - kEdgeZone)
        return 240;
    return 0;
}

// Unprojects the window point at two depths and cuts the line through them with the plane z = 0. A
// caller cannot tell the (0, 0, 0) of a ray that misses from a real hit on the origin.
VECTOR3 GL_Window::GetFieldPoint(int x, int y) const
{
    double n[3], f[3];
    _camera->UnProject(x, y, 0.0, n[0], n[1], n[2]);
    _camera->UnProject(x, y, 0.99, f[0], f[1], f[2]);
    // A ray that does not descend never meets the ground.
    if (f[2] >= n[2])
        return VECTOR3(0.0f, 0.0f, 0.0f);
    // d runs from the far point back to the near one, and the test above makes d[2] positive, so
    // the division is defined. With n = (0, 0, 10) and f = (20, 0, -30), d is (-20, 0, 40), t is
    // 0.25 and the ground point is (5, 0, 0).
    const double d[3] = {n[0] - f[0], n[1] - f[1], n[2] - f[2]};
    const double t = n[2] / d[2];
    return VECTOR3(static_cast<float>(n[0] - d[0] * t), static_cast<float>(n[1] - d[1] * t), 0.0f);
}

void GL_Window::Zoom(float amount, int x, int y)
{
    _camera->Zoom(amount, x, y);
    _camera->UpdateAutoFitRatio(prv_IsPlaying());
    // Only asks for a frame; it is painted with a later paint event, so several quick wheel steps
    // can share one.
    Refresh(false);
}

void GL_Window::ResetHitState()
{
    // Only the categories are dropped; the owners of the picked or hovered object are not told. A
    // left drag still under way then goes on as one that picked nothing.
    _hitType = kHitNone;
    _hoverType = kHitNone;
}

void GL_Window::prv_Capture()
{
    // A second button pressed during a drag must not capture again, because the toolkit wants each
    // capture matched by one release.
    if (!HasCapture())
        CaptureMouse();
}

void GL_Window::prv_Release()
{
    // A release can arrive without a capture, as after a press that toggled panes, and
    // ReleaseMouse must not be called then.
    if (HasCapture())
        ReleaseMouse();
}

void GL_Window::prv_OnMouseEvent(wxMouseEvent& event)
{
    _pointer = event.Leaving() ? wxPoint(-1, -1) : event.GetPosition();
    // Skipping lets the handlers for the particular kind of mouse event run after the position is
    // noted.
    event.Skip();
}

void GL_Window::prv_OnMouseLeave(wxMouseEvent& event)
{
    // Drawn again only when the pointer was over the view (a busy cursor
    // over a command, an open or a save, makes the pointer leave again, and
    // the command draws the frame itself), and with the next paint: a window
    // opening over the view (the wizard at the start) takes the mouse from it
    // while the view is still drawing.
    if (_pointerInside)
    {
        _pointerInside = false;
        Refresh(false);
    }
    event.Skip();
}

// Begins a camera drag. _pressButton is left alone, so the release of this button does not end a
// gesture of the left one.
void GL_Window::prv_OnOtherDown(wxMouseEvent& event)
{
    wxLogStatus(event.GetButton() == wxMOUSE_BTN_RIGHT ? "GL_Window::rightMouseDown SetFocus()"
                                                       : "GL_Window::middleMouseDown SetFocus()");
    SetFocus();
    prv_Capture();
    // Gives the camera the place of the press, the starting point for the Orbit and Pan calls of
    // prv_OnMotion.
    _camera->SetLastMouse(event.GetX(), event.GetY());
}

void GL_Window::prv_OnLeftDown(wxMouseEvent& event)
{
    wxLogStatus("GL_Window::leftMouseDown SetFocus()");
    SetFocus();
    const wxSize size = GetClientSize();
    const int panes = EdgeZoneAt(event.GetX(), event.GetY(), size.x, size.y);
    DrillFrame* frame = GetDrillFrame();
    // The edge zones work only while the canvas sits in the drill frame itself; in another
    // top-level window a press there is an ordinary one.
    if (panes != 0 && frame && wxGetTopLevelParent(this) == frame)
    {
        // Returns before the capture and before _pressButton is set, so the release of this press
        // ends no gesture and reaches no tool.
        frame->TogglePanes(panes);
        return;
    }

    prv_Capture();
    _pressButton = wxMOUSE_BTN_LEFT;
    // Both points start out equal, so a drag begins with no distance covered.
    const VECTOR3 point = GetFieldPoint(event.GetX(), event.GetY());
    Performers().SetMousePoint(point);
    Performers().SetMouseDownPoint(point);

    ToolSingleton* tools = ToolSingleton::GetInstance();
    if (tools->ToolTakesMouse())
    {
        // The tool gets the point snapped to the grid, while the performer list keeps the exact
        // one.
        const bool consumed = tools->GetTool()->OnMouseDown(GetGui()->SnapToGrid(point));
        const int id = tools->GetToolId();
        // Set even when the tool consumed the press, since prv_LeftDrag and prv_OnMouseUp choose
        // by it: kHitTool sends the drag to the tool, kHitForm drags the form selection, and
        // kHitConsumed does nothing.
        _hitType = id == toolid::kFormCurve ? kHitConsumed : IsFormHandleTool(id) ? kHitForm : kHitTool;
        if (consumed)
            return;
    }
    // Also reached when the tool declined the press; processHits then replaces the category set
    // above.
    prv_Pick(event.GetX(), event.GetY(), false);
}

// Draws what can be picked in the current tool mode. glLoadName replaces the top of the name stack
// and is an error on an empty one, so a name must already be on the stack when this runs.
void GL_Window::prv_SelectionPasses()
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    if (tools->IsToolActive())
        tools->DrawTool(GL_SELECT);
    // In this camera mode only the tool's own objects can be picked.
    if (_camera->GetMode() == Camera::kModePerspectiveFast)
        return;
    PerformerListSingleton& performers = Performers();
    DrillSetListSingleton& sets = GetDrillSetList();
    const auto paths = [&] {
        glLoadName(kHitPerformer);
        // A second level above the category: names loaded while the paths are drawn replace this 0
        // and not kHitPerformer. The pop below restores the depth, so a later glLoadName sets the
        // category again.
        glPushName(0);
        int subset = 0;
        const int set = sets.GetCurrentSet(&subset);
        performers.DrawPaths(GL_SELECT, set, subset, true);
        glPopName();
    };
    // What a mode does not draw here cannot be hit in it: with kFormSelection a press over a
    // performer finds only forms, or nothing.
    switch (tools->GetToolMode())
    {
    case ToolSingleton::kPerformerSelection:
        glLoadName(kHitPerformer);
        // Set -2: the selection variant at the current set and subset.
        performers.DrawAllPerformers(GL_SELECT, -2, -1);
        glLoadName(kHitForm);
        sets.DrawForms(GL_SELECT);
        break;
    case ToolSingleton::kFormSelection:
        glLoadName(kHitForm);
        sets.DrawForms(GL_SELECT);
        break;
    case ToolSingleton::kPaths:
        paths();
        break;
    case ToolSingleton::kGroups:
        // The groups carry their own category; paths() then loads kHitPerformer for itself.
        glLoadName(kHitGroup);
        performers.DrawGroups(GL_SELECT);
        paths();
        break;
    default:
        break;
    }
}

void GL_Window::prv_Pick(int x, int y, bool hover)
{
    // Without a current context nothing is dispatched, and the hit and hover categories stay as
    // they were.
    if (!_context || !SetCurrentContext())
        return;
    const FieldPicker::Hits hits =
        FieldPicker::Pick(*_camera, x, y, kHitTool, [this] { prv_SelectionPasses(); });
    // The result is not needed: prv_OnMotion, which asks for the hover pick, draws a frame
    // afterwards in any case.
    if (hover)
        prv_HoverDispatch(hits.count, hits.buffer.data(), hits.buffer.size());
    else
        processHits(hits.count, hits.buffer.data(), hits.buffer.size());
}

void GL_Window::processHits(int count, const unsigned int* buffer, std::size_t bufferSize)
{
    wxLogDebug("hits = %d", count);
    ToolSingleton* tools = ToolSingleton::GetInstance();
    bool allowEmpty = true;
    bool allowHit = true;
    if (tools->ToolIsMouseExclusive())
    {
        // Only the tool's own objects answer a press.
        allowEmpty = false;
        // In a hit record, element 0 is the number of names, 1 and 2 are the depths and 3 is the
        // first name. A record that begins 2, min, max, 800 passes; one with 204 in that place
        // does not. Only the first record is looked at.
        allowHit = count > 0 && bufferSize > 3 && buffer[0] > 0 && buffer[3] == kHitTool;
    }
    _hitType = kHitNone;
    if (allowEmpty && count == 0 && !prv_EmptyClick())
        return;
    // A negative count fails this test and the one for an empty click, so an overflowed buffer
    // leaves kHitNone and only redraws.
    if (allowHit && count > 0)
    {
        std::vector<int> names;
        bool found = true;
        // A range error is logged and the press goes on to the redraw with kHitNone, so the
        // exception does not escape into the event handling.
        try
        {
            names = PriorityHitList(count, buffer, bufferSize).GetHighestPriorityIndex();
        }
        catch (const std::range_error& error)
        {
            wxLogWarning("Can't get GL hit: %s", error.what());
            found = false;
        }
        // prv_DispatchHit reads names[0], so an empty list must not reach it.
        if (found && names.empty())
            return;
        if (found)
            prv_DispatchHit(names);
    }
    tools->UpdateToolDisplay();
    display();
}

// Splits the winning names into category and remainder: {204, 7, 2} sets _hitType to 204 and
// passes a count of 2 with {7, 2} to the performers. The names must not be empty.
void GL_Window::prv_DispatchHit(const std::vector<int>& names)
{
    _hitType = names[0];
    const int count = static_cast<int>(names.size()) - 1;
    const std::vector<int> rest(names.begin() + 1, names.end());
    // The tools take signed names, the forms and performers unsigned ones, hence the two copies.
    const std::vector<unsigned int> unsignedRest(rest.begin(), rest.end());
    switch (_hitType)
    {
    case kHitTool:
        ToolSingleton::GetInstance()->ProcessHits(count, rest.data());
        break;
    case kHitForm:
        GetDrillSetList().ProcessFormHit(count, unsignedRest.data());
        break;
    case kHitPerformer:
        Performers().ProcessMouseHits(count, unsignedRest);
        break;
    case kHitGroup:
        // The groups tool draws its outlines but takes no picks of them.
        wxLogStatus("GL_Window::processHits group hit without a groups tool");
        break;
    default:
        break;
    }
}

// Forms are deselected in every tool mode; what follows depends on the mode. On false, processHits
// returns without updating the tool display or drawing.
bool GL_Window::prv_EmptyClick()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    if (sets.IsAnyFormSelected())
        sets.DeSelectAllForms(wxString());
    ToolSingleton* tools = ToolSingleton::GetInstance();
    switch (tools->GetToolMode())
    {
    case ToolSingleton::kPerformerSelection:
    {
        const int modifiers = Modifiers();
        // A plain press clears the selection. Control keeps it and still begins a new shape below.
        if (!(modifiers & (wxMOD_CONTROL | wxMOD_SHIFT)))
        {
            if (PerformerGroup* selection = Performers().GetSelectionGroup(false))
            {
                selection->Clear();
                Performers().UpdateSelectionWidgets(true, true);
            }
        }
        // Shift keeps the selection for the hover to add to, and starts nothing.
        if (modifiers & wxMOD_SHIFT)
            return false;
        // The shape starts at the point that prv_OnLeftDown stored before the pick.
        GetGui()->GetSelection()->Begin(Flat(Performers().GetMousePoint()));
        break;
    }
    case ToolSingleton::kFormSelection:
        tools->ClearHits();
        // Registers the rectangle to be drawn with the list's functions until the release removes
        // it by name.
        Performers().GetFunctionList().AddToObjectGroup(
            boost::shared_ptr<GroupableObject>(new GOFunction(
                kSelectionSquare, [](PerformerListSingleton* list, int) { list->DrawSelectionSquare(); })),
            "PLS");
        break;
    default:
        break;
    }
    return true;
}

void GL_Window::processHoverHits(int count, const unsigned int* buffer, std::size_t bufferSize)
{
    if (prv_HoverDispatch(count, buffer, bufferSize))
        display();
}

bool GL_Window::prv_HoverDispatch(int count, const unsigned int* buffer, std::size_t bufferSize)
{
    // The old hover is withdrawn before the count is looked at, so it also ends when nothing lies
    // under the pointer or the buffer overflowed.
    switch (_hoverType)
    {
    case kHitForm:
        GetDrillSetList().UnhoverForm();
        break;
    case kHitPerformer:
        Performers().ClearHover();
        break;
    default:
        break;
    }
    _hoverType = kHitNone;
    if (count <= 0)
        return false;
    // The first record under the pointer, not the priority winner.
    const auto stacks = FieldPicker::NameStacks(1, buffer, bufferSize);
    if (stacks.empty() || stacks[0].empty())
        return true;
    const std::vector<unsigned int>& names = stacks[0];
    // Kept for categories without a hover handler too, so GetHoverType can report 800 over a
    // tool's object although no owner is called.
    _hoverType = static_cast<int>(names[0]);
    const std::vector<unsigned int> rest(names.begin() + 1, names.end());
    switch (_hoverType)
    {
    case kHitForm:
        GetDrillSetList().ProcessFormHover(static_cast<int>(rest.size()), rest.data());
        break;
    case kHitPerformer:
        Performers().ProcessHoverHits(static_cast<int>(rest.size()), rest);
        break;
    default:
        break;
    }
    return true;
}

void GL_Window::prv_OnMotion(wxMouseEvent& event)
{
    _pointerInside = true;
    if (event.RightIsDown())
    {
        const DisplaySettings* settings = GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
        // While playback fits the camera by itself, a right drag orbits even without Alt; panning
        // is left to the other cases.
        const bool fitting = prv_IsPlaying() && settings && settings->GetAutoFitCamera();
        if (event.AltDown() || fitting)
            _camera->Orbit(event.GetX(), event.GetY());
        else
            _camera->Pan(event.GetX(), event.GetY());
        // One repaint at a time: drags come faster than frames.
        if (s_pendingRefreshes < 1)
        {
            // The camera has already moved for this event, so a skipped repaint loses nothing: the
            // next frame shows all the steps together. Update paints at once instead of waiting
            // for the queue.
            ++s_pendingRefreshes;
            Refresh(false);
            Update();
        }
        return;
    }
    // During playback the pointer neither hovers, drags nor updates the position text; only the
    // camera drag above works.
    if (prv_IsPlaying())
        return;

    PerformerListSingleton& performers = Performers();
    const VECTOR3 point = GetFieldPoint(event.GetX(), event.GetY());
    // Must be read before SetMousePoint overwrites it; prv_LeftDrag needs it as the start of this
    // step.
    const VECTOR3 previous = performers.GetMousePoint();
    performers.SetMousePoint(point);
    wxString vertical;
    const wxString horizontal = GetGui()->GetFieldPositionText(point, vertical, true);
    GetDrillSetList().SetPositionText(horizontal, vertical);

    // With an exclusive tool only a drag of the tool's own object goes on; hovering stops here as
    // well.
    if (ToolSingleton::GetInstance()->ToolIsMouseExclusive() && _hitType != kHitTool)
        return;
    // With Shift held, a motion counts as hovering even while the left button is down.
    if (!event.LeftIsDown() || (Modifiers() & wxMOD_SHIFT))
    {
        prv_Pick(event.GetX(), event.GetY(), true);
        GetGui()->GetSelection()->Update(Flat(point));
    }
    else
        prv_LeftDrag(point, previous);
    display();
}

// Routes one step of a drag by the category its press left in _hitType; kHitNone means the press
// picked nothing and spans a selection.
void GL_Window::prv_LeftDrag(const VECTOR3& point, const VECTOR3& previous)
{
    PerformerListSingleton& performers = Performers();
    ToolSingleton* tools = ToolSingleton::GetInstance();
    switch (_hitType)
    {
    case kHitNone:
        if (tools->GetToolMode() == ToolSingleton::kPerformerSelection)
        {
            GetGui()->GetSelection()->Update(Flat(point));
            for (int id : kSelectionTools)
                if (tools->IsCurrentTool(id))
                    tools->GetTool()->UpdateToolDisplay();
        }
        else if (tools->GetToolMode() == ToolSingleton::kFormSelection)
        {
            // The mouse-down point is not moved in this case, so it remains the fixed corner of
            // the rectangle for the whole drag.
            const VECTOR3& start = performers.GetMouseDownPoint();
            performers.SetSelectionSquare(start, point);
            WidgetExpand box;
            box.SetMin(start.x, start.y);
            box.SetMax(point.x, point.y);
            GetDrillSetList().SelectFormsInRect(box);
        }
        break;
    case kHitForm:
        // Moves the mouse-down point along, so that it and the new point span just the last step.
        // After a press at x = 0 and motions to 2 and 5, the second motion has 2 as its start and
        // covers 3, not 5. The two cases below do the same.
        performers.SetMouseDownPoint(previous);
        GetDrillSetList().DragSelection(point.x, point.y);
        break;
    case kHitPerformer:
        performers.SetMouseDownPoint(previous);
        performers.MouseInput(point.x, point.y);
        break;
    case kHitTool:
        performers.SetMouseDownPoint(previous);
        tools->OnMouseMotion(point.x, point.y);
        break;
    default:
        break;
    }
}

void GL_Window::prv_OnMouseUp(wxMouseEvent& event)
{
    prv_Release();
    PerformerListSingleton& performers = Performers();
    const VECTOR3 point = GetFieldPoint(event.GetX(), event.GetY());
    // Only the left button begins picks and drags; the release of another
    // button ends nothing (a tool hears one release for its one press).
    const bool endsGesture = event.GetButton() == wxMOUSE_BTN_LEFT && _pressButton == wxMOUSE_BTN_LEFT;
    // Cleared only after endsGesture has been worked out from it.
    if (event.GetButton() == wxMOUSE_BTN_LEFT)
        _pressButton = wxMOUSE_BTN_NONE;
    // _hitType still holds what the press picked; it is not reset on release, and the next pick
    // sets it anew.
    if (endsGesture && _hitType == kHitNone)
    {
        GetGui()->GetSelection()->End(VECTOR2(0.0f, 0.0f));
        performers.GetFunctionList().RemoveFromGroup(kSelectionSquare, "PLS", true);
    }
    performers.SetMouseDownPoint(point);

    DrillSetListSingleton& sets = GetDrillSetList();
    DrillSet* set = sets.GetDrillSetAt(-1);
    if (!set)
    {
        wxLogError("GL_Window::mouseUp drillSet does not exist: %i(-1)", sets.GetCurrentSet());
        return;
    }
    if (endsGesture && _hitType == kHitPerformer)
    {
        const bool joinedForm = prv_DropOntoForm(*set);
        performers.MouseUp();
        // The performers stand on the form's dots now: they are drawn there
        // at once, not where they were let go.
        if (joinedForm)
        {
            performers.SetAllPositionsToCurrentCount();
            performers.UpdateSelectionWidgets(true, true);
        }
    }
    else if (endsGesture && _hitType == kHitTool)
    {
        // The tool may be gone by the time the button is released, so it is tested. It gets the
        // exact point, not the snapped one its press received.
        if (Tool* tool = ToolSingleton::GetInstance()->GetTool())
            tool->OnMouseUp(point);
    }

    sets.SetSelectedText(_("# Selected: ") + wxString::Format("%d", performers.GetSelectionCount()));
    sets.RefreshTimeline();
    ToolSingleton::GetInstance()->UpdateToolDisplay();
    display();
}

// Puts the selected performers into the form highlighted in the set; without a highlighted form or
// a selection group nothing changes and the result is false.
bool GL_Window::prv_DropOntoForm(DrillSet& set)
{
    const FormPtr form = set.GetHighlightedForm();
    PerformerGroup* selection = Performers().GetSelectionGroup(false);
    if (!form || !selection)
        return false;
    // The drag recorded its move at the press; dropping into the form joins
    // that step, so one undo puts the form back too.
    UndoSingleton* undo = GetUndoSingleton();
    UAMovePerformer* move = nullptr;
    // The last action is looked up only when there is one, so the index never becomes -1. Unless
    // it is a performer move, move stays null and the performers join the form without an undo
    // step being extended.
    const int count = undo->GetUndoCount();
    if (count == 0)
        wxLogError("GL_Window::mouseUp undo list is empty");
    else if (UndoAction* last = undo->GetUndo(count - 1); !last)
        wxLogError("GL_Window::mouseUp Last undo is NULL");
    else if (last->GetName() == "UAMovePerformer")
        move = dynamic_cast<UAMovePerformer*>(last);
    // The form is handed over before InsertGroup changes it, and the new dots are taken after the
    // insertion, once the performers have their places.
    if (move)
        move->SetChangeForm(form);
    form->InsertGroup(selection);
    // A single performer dropped into the form leaves the form's selection as it is.
    if (selection->GetCount() > 1)
        form->Select(true);
    if (move)
        move->SetNewDotData(*selection);
    return true;
}

void GL_Window::prv_OnWheel(wxMouseEvent& event)
{
    // The delta is the divisor below.
    if (event.GetWheelDelta() == 0)
        return;
    // One notch, with rotation equal to delta, gives 0.5, the fine step used with Control; without
    // Control it becomes 2.0. Turning the other way gives negative amounts, which zoom out.
    float amount = static_cast<float>(event.GetWheelRotation()) / static_cast<float>(event.GetWheelDelta()) / 2.0f;
    if (!event.ControlDown())
        amount *= 4.0f;
    // During playback the zoom ignores the pointer and keeps to the view centre, which -1 selects.
    if (prv_IsPlaying())
        Zoom(amount, -1, -1);
    else
        Zoom(amount, event.GetX(), event.GetY());
}
