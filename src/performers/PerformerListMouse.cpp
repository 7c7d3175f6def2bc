// Mouse input of the field view on the ensemble: clicks traced back to a
// performer, a path, a widget or a group line; drags of the selection, its
// widgets and path points; hovering.
#include "performers/PerformerList.h"

#include "app/HotKeyRegistry.h"
#include "forms/Form.h"
#include "motion/MotionControl.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerPickNames.h"
#include "performers/PerformerSetData.h"
#include "core/InputState.h"
#include "core/SeamSlot.h"
#include "core/ToolIds.h"
#include "core/ToolState.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "undo/UAChangePath.h"
#include "undo/UndoSingleton.h"
#include "core/ViewServices.h"

#include <wx/log.h>

#include <memory>

namespace
{
// Values of the first number in a list of hit names, which tells what was hit. The switches below
// use them as case labels, so those used together must differ. kHitRotateCentre is the exception:
// it is compared with the second number, the handle of the rotate widget.
constexpr unsigned int kHitPerformer = performerpick::kPerformer;
constexpr unsigned int kHitPathTo = performerpick::kPathTo;
constexpr unsigned int kHitPathFrom = performerpick::kPathFrom;
constexpr unsigned int kHitRotate = WidgetRotate::kNameWidget;
constexpr unsigned int kHitRotateCentre = WidgetRotate::kNameCentre;
constexpr unsigned int kHitExpand = WidgetExpand::kNameWidget;
constexpr unsigned int kHitSlant = WidgetSlant::kNameWidget;
constexpr unsigned int kHitGroup = performerpick::kGroup;
// One standard step, squared: a point this near a form's dot highlights it.
constexpr float kFormProximity = 0.1875f * 0.1875f;

wxString HitPerformerName(const Performer& performer)
{
    return wxString::FromUTF8(performer.GetName().c_str());
}
} // namespace

// Returns true when the paths tool is already active or could be opened. Otherwise it logs the
// caller's text, passed through "%s" so that a percent sign in it is not taken as a format.
bool PerformerListSingleton::prv_EnsurePathsTool(const char* failure)
{
    ToolState& tools = SeamSlot<ToolState>::Get();
    if (tools.GetToolId() == toolid::kPaths)
        return true;
    if (tools.OpenTool(toolid::kPaths))
        return true;
    wxLogWarning("%s", failure);
    return false;
}

// Handles a click on a path. names[1] is the performer's index and whatever follows identifies the
// handle for the motion control. The click is applied first, then the paths tool is shown and an
// undo step recorded; if the tool cannot be opened, the last two are skipped.
void PerformerListSingleton::prv_ProcessPathHit(int category, const std::vector<unsigned int>& names)
{
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    // A missing index becomes the largest unsigned value, so the range check below catches both a
    // short list and a bad index. In the log it appears as -1.
    const unsigned int index = names.size() > 1 ? names[1] : ~0u;
    if (index >= _performers.size())
    {
        if (category == static_cast<int>(kHitPathFrom))
            wxLogError("PLS::ProcessMouseHits PREV_PATH_TOGGLE performer doesn't exist %i", static_cast<int>(index));
        return;
    }
    const boost::shared_ptr<Performer> performer = _performers[index];
    int pathSet = set;
    int pathSubset = subset;
    if (category == static_cast<int>(kHitPathFrom))
    {
        // In the first subset the earlier path belongs to the set before: set 5, subset 0 looks at
        // set 4, while set 5, subset 2 stays in set 5. Set 1, subset 0 gives 0, which the check
        // below rejects.
        pathSet = subset == 0 ? set - 1 : set;
        if (pathSet < 1 || pathSet > performer->GetNumberOfSets())
        {
            wxLogError("PLS::ProcessMouseHits PREV_PATH_TOGGLE set data doesn't exist %i", pathSet);
            return;
        }
        performer->GetPreviousSubset(set, subset, pathSet, pathSubset);
    }
    PerformerSetData* data = performer->GetSetData(pathSet);
    if (!data)
        return;
    // Skipping two entries is valid because the index check has ruled out a list with fewer than
    // two. With exactly two, rest is empty.
    std::vector<unsigned int> rest(names.begin() + 2, names.end());
    data->GetMotionControl()->ClickHandle(static_cast<int>(rest.size()), rest.data(), _mousePoint);
    if (!prv_EnsurePathsTool(category == static_cast<int>(kHitPathTo)
                                 ? "PLS::ProcessMouseHits:Next_Path - Opening PathMode tool failed."
                                 : "PLS::ProcessMouseHits:Previous_Path - Opening PathMode tool failed."))
        return;
    SeamSlot<ToolState>::Get().ShowPathInTool(performer, pathSet, pathSubset);
    // The undo step covers this one performer and is recorded at the click, before MouseInput
    // drags the path.
    PerformerGroup changed("tempUAChangeGroup");
    changed.Add(performer);
    GetUndoSingleton()->AddUndo(std::make_unique<UAChangePath>(pathSet, pathSubset, changed));
}

// Acts on a mouse press and remembers what was hit. _selectionNames then steers MouseInput during
// the drag, until MouseUp clears it.
void PerformerListSingleton::ProcessMouseHits(int count, const std::vector<unsigned int>& names)
{
    _selectionNames = names;
    if (names.empty())
        return;
    // An exact comparison: Ctrl together with another modifier counts as no Ctrl here.
    const bool ctrl = SeamSlot<InputState>::Get().GetKeyModifiers() == wxMOD_CONTROL;
    switch (names[0])
    {
    case kHitPerformer:
    {
        if (names.size() < 2 || names[1] >= _performers.size())
            break;
        const wxString name = HitPerformerName(*_performers[names[1]]);
        const bool selected = _performers[names[1]]->IsSelected();
        // Ctrl toggles the performer in the selection. Without Ctrl an unselected performer is
        // selected afresh, while a click on a selected one changes nothing, so that a selection of
        // several can be dragged by any of its members.
        if (ctrl)
        {
            // The selection is about to differ from the group picked earlier, so that group's name
            // no longer describes it.
            _pickedGroupName.clear();
            if (selected)
            {
                DeselectPerformerByName(name);
                // A performer taken out of the selection is not dragged.
                _selectionNames.clear();
            }
            else
                SelectPerformerByName(name, false);
            UpdateSelectionWidgets(true, true);
        }
        else if (!selected)
            SelectPerformerByName(name, true);
        break;
    }
    case kHitRotate:
        GetDrillSetList().SetRotateAndExpandText(wxString::Format("Rotate: %4.2f", _rotateWidget.GetAngle()));
        break;
    case kHitExpand:
        // Opens the expand drag that MouseUp closes with EndExpandDrag.
        BeginExpandDrag();
        break;
    case kHitPathTo:
    case kHitPathFrom:
        prv_ProcessPathHit(static_cast<int>(names[0]), names);
        break;
    case kHitGroup:
    {
        // A group hit takes three numbers: the kind, the list and the index in it. List 0 holds
        // the groups of the ensemble, any other value those of the current subset.
        if (names.size() < 3)
            break;
        int subset = 0;
        const int set = GetDrillSetList().GetCurrentSet(&subset);
        // Without a current subset the group list below is empty, so the index check rejects the
        // hit.
        const Subset* current = GetDrillSetList().GetSubset(set, subset);
        const std::vector<Group*> groups = names[1] == 0 ? _performerGroups.GetGroupList()
                                           : current     ? current->GetPerformerGroups().GetGroupList()
                                                         : std::vector<Group*>();
        if (names[2] >= groups.size() || !groups[names[2]])
            break;
        // SelectGroup receives a separate PerformerGroup built from the group, not the group in
        // the list.
        const PerformerGroup copy(*groups[names[2]]);
        SelectGroup(copy, !ctrl);
        _pickedGroupName = groups[names[2]]->GetName();
        _selection->SetTransient(false);
        UpdateSelectionWidgets(true, true);
        break;
    }
    default:
        break;
    }
    // Reached from every case that breaks out of the switch, even one that found its hit invalid;
    // only an empty name list leaves earlier.
    if (count > 0)
        PrepareSelectionMove();
}

// Carries out one motion of a drag on whatever ProcessMouseHits remembered. The press must come
// first: with no names stored, this logs an error and changes nothing.
void PerformerListSingleton::MouseInput(float x, float y)
{
    const VECTOR3 p(x, y, 0.0f);
    if (_selectionNames.empty())
    {
        wxLogError("PLS::MouseInput selectionNames is empty.");
        return;
    }
    // Performers are placed at the start of a subset only.
    if (GetDrillSetList().GetCurrentCountInSubset() != 0 || _selectionNames[0] == kHitGroup)
        return;
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    // The subset is inserted before anything moves, so that the changes below have a subset at the
    // current count to go to. With nothing selected, only path dragging in the paths tool may
    // continue.
    if (!_selection->IsEmpty())
        InsertSubset(set, subset, GetDrillSetList().GetCurrentCount(), _selection.get());
    else if (SeamSlot<ToolState>::Get().GetToolId() != toolid::kPaths)
        return;
    // With no second number this becomes the largest unsigned value: the performer cases reject it
    // as out of range, and the widgets receive it as handle -1.
    const unsigned int second = _selectionNames.size() > 1 ? _selectionNames[1] : ~0u;
    switch (_selectionNames[0])
    {
    case kHitRotate:
        RotateWidget(p, static_cast<int>(second));
        UpdateSelectionWidgets(false, second != kHitRotateCentre);
        GetDrillSetList().SetRotateAndExpandText(wxString::Format("Rotate: %4.2f", _rotateWidget.GetAngle()));
        break;
    case kHitExpand:
        DragExpandWidget(SeamSlot<ViewServices>::Get().SnapToGrid(p), static_cast<int>(second));
        // A move by zero shifts nothing, but it takes the selected performers out of their forms,
        // which an expanded selection no longer matches.
        MoveSelection(VECTOR3(0.0f, 0.0f, 0.0f));
        UpdateSelectionWidgets(false, true);
        break;
    case kHitSlant:
        SlantSelection(p, static_cast<int>(second));
        UpdateSelectionWidgets(false, false);
        break;
    case kHitPerformer:
    {
        if (second >= _performers.size())
        {
            wxLogError("PLS::MouseInput::PERFORMER performer %i doesn't exist", static_cast<int>(second));
            return;
        }
        // The shift is measured from the grabbed performer to the snapped mouse point, so that
        // performer lands on the grid and the others keep their distance. If it stands at x = 2
        // and the mouse snaps to 5, the shift is 3 and a neighbour at 4 goes to 7.
        const VECTOR3 at = _performers[second]->GetPositionAtSubset(set, subset);
        MoveSelection(SeamSlot<ViewServices>::Get().SnapToGrid(_mousePoint) - at);
        ResolveFormProximity(p);
        break;
    }
    case kHitPathTo:
    case kHitPathFrom:
    {
        if (second >= _performers.size())
            return;
        Performer& performer = *_performers[second];
        // The same choice of set as in prv_ProcessPathHit. The range check on second also
        // guarantees two names, so skipping two entries below is valid.
        const int pathSet = _selectionNames[0] == kHitPathFrom && subset == 0 ? set - 1 : set;
        std::vector<int> rest(_selectionNames.begin() + 2, _selectionNames.end());
        performer.MouseInput(pathSet, static_cast<int>(rest.size()), rest, p);
        // Uses the current set, not pathSet: the path may belong to the set before, but the
        // performer is shown where the current subset puts it.
        performer.SetPositionToSubset(set, subset);
        break;
    }
    default:
        break;
    }
}

void PerformerListSingleton::MouseUp()
{
    if (_selectionNames.empty() || GetDrillSetList().GetCurrentCountInSubset() != 0)
        return;
    // The remembered names tell which drag is ending, so they are cleared last.
    if (_selectionNames[0] == kHitExpand)
        EndExpandDrag();
    _selectionNames.clear();
}

// Removes the old group highlight first, so that it disappears when the mouse is over nothing or
// over something else.
void PerformerListSingleton::ProcessHoverHits(int, const std::vector<unsigned int>& names)
{
    _hoverNames = names;
    SetHighlightedGroup(-1, -1);
    if (names.empty())
        return;
    if (names[0] == kHitPerformer && names.size() > 1 && names[1] < _performers.size())
    {
        const Performer& performer = *_performers[names[1]];
        // Tests the Ctrl bit alone, so other modifiers may be held too, unlike the exact
        // comparison in ProcessMouseHits. Performers passed over are added to the selection; one
        // already in it stays there.
        if (SeamSlot<InputState>::Get().GetKeyModifiers() & wxMOD_CONTROL && SeamSlot<InputState>::Get().IsLeftButtonDown())
        {
            // Ctrl-drag paints a selection.
            if (!performer.IsSelected())
            {
                SelectPerformerByName(HitPerformerName(performer), false);
                UpdateSelectionWidgets(true, true);
            }
        }
        else
            HotKeyRegistry::GetInstance()->SetContext("Performer", wxString::FromUTF8(performer.GetTag().c_str()));
    }
    else if (names[0] == kHitGroup && names.size() > 2 &&
             SeamSlot<ToolState>::Get().GetToolMode() != ToolState::kGroups)
        SetHighlightedGroup(static_cast<short>(names[1]), static_cast<short>(names[2]));
}

void PerformerListSingleton::ClearHover()
{
    _hoverNames.clear();
    SetHighlightedGroup(-1, -1);
}

// Entry i of both lists belongs together, and the loop stops at the shorter one. The point is
// stored in the current subset first, because the second call then places the performer from that
// subset.
void PerformerListSingleton::prv_StoreAndShow(const std::vector<boost::shared_ptr<Performer>>& performers,
                                              const std::vector<VECTOR3>& points)
{
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    for (size_t i = 0; i < performers.size() && i < points.size(); ++i)
    {
        performers[i]->SetPositionFromVector(points[i], set, subset);
        performers[i]->SetPositionToSubset(set, subset);
    }
}

// The centre handle moves the widget, with or without the selection; any other handle turns the
// selected performers about it. Only the centre is snapped to the grid, so turning stays smooth.
void PerformerListSingleton::RotateWidget(const VECTOR3& point, int handle)
{
    if (handle == static_cast<int>(kHitRotateCentre))
    {
        const VECTOR3 p = SeamSlot<ViewServices>::Get().SnapToGrid(point);
        ResolveFormProximity(p);
        // With Ctrl only the centre moves; otherwise it carries the selection.
        if (SeamSlot<InputState>::Get().GetKeyModifiers() != wxMOD_CONTROL)
        {
            // The shift leads from the old centre to the new one: from (1, 2) to (4, 2) it is (3,
            // 0). MoveSelection also offsets the widget's centre by it.
            const VECTOR2 centre = _rotateWidget.GetCenter();
            MoveSelection(VECTOR3(p.x - centre.x, p.y - centre.y, 0.0f));
        }
        // No points are passed, since moving the centre turns nobody.
        _rotateWidget.Drag(p, handle, nullptr);
        return;
    }
    // The lambda captures by reference, which is sound because prv_DragSelectionPoints calls it
    // before returning.
    prv_DragSelectionPoints("PLS::RotateWidget performer doesn't exist: %i",
                            [&](std::vector<VECTOR3*>* points) { _rotateWidget.Drag(point, handle, points); });
}

// Takes the same route as turning, with the slant widget changing the points. The mouse point is
// not snapped.
void PerformerListSingleton::SlantSelection(const VECTOR3& point, int handle)
{
    prv_DragSelectionPoints("PLS::SlantSelection performer doesn't exist: %i",
                            [&](std::vector<VECTOR3*>* points) { _slantWidget.Drag(point, handle, points); });
}

// Shared frame for turning and slanting: collect the positions, take the performers out of their
// forms, let the widget change the local copies, then store them. The positions are read before
// the forms are left, so any new layout this causes does not alter the starting points.
void PerformerListSingleton::prv_DragSelectionPoints(const char* missing,
                                                     const std::function<void(std::vector<VECTOR3*>*)>& drag)
{
    std::vector<boost::shared_ptr<Performer>> performers;
    std::vector<VECTOR3> points;
    prv_CollectSelectionPoints(performers, points, missing);
    // Turned or slanted, the performers leave their forms.
    MoveSelection(VECTOR3(0.0f, 0.0f, 0.0f));
    // Pointers into points stay valid only while that vector does not grow, so they are taken
    // after collecting is finished.
    std::vector<VECTOR3*> pointers;
    for (VECTOR3& p : points)
        pointers.push_back(&p);
    drag(&pointers);
    prv_StoreAndShow(performers, points);
}

// Fills two parallel lists. A missing performer is skipped in both, so the indexes still match.
// The text in missing is used as a format string and must hold one %i for the position in the
// selection.
void PerformerListSingleton::prv_CollectSelectionPoints(std::vector<boost::shared_ptr<Performer>>& performers,
                                                        std::vector<VECTOR3>& points, const char* missing) const
{
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    for (int i = 0; i < _selection->GetCount(); ++i)
    {
        auto performer = _selection->GetPerformerAt(i);
        if (!performer)
        {
            wxLogWarning(missing, i);
            continue;
        }
        performers.push_back(performer);
        points.push_back(performer->GetPositionAtSubset(set, subset));
    }
}

// Shifts the selected performers and the three widgets together, and takes the performers out of
// their forms. Callers pass a zero shift when they want only the latter. With an empty selection
// the widgets stay put too.
void PerformerListSingleton::MoveSelection(const VECTOR3& delta)
{
    if (_selection->IsEmpty())
        return;
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    // Rows of the bull pen are laid out again only when someone left them:
    // a drag moves the selection on every motion of the mouse.
    const bool leftBullPen = prv_RemoveFromForms(_selection.get(), set, subset);
    for (int i = 0; i < _selection->GetCount(); ++i)
        if (auto performer = _selection->GetPerformerAt(i))
            performer->MoveBy(delta, set, subset);
    _rotateWidget.OffsetCenter(VECTOR2(delta.x, delta.y));
    // Both corners move by the same amount, so the frame keeps its size: edges at 0 and 4 with a
    // shift of 3 become 3 and 7.
    const VECTOR3 max = _expandWidget.GetMax();
    const VECTOR3 min = _expandWidget.GetMin();
    _expandWidget.SetMax(max.x + delta.x, max.y + delta.y);
    _expandWidget.SetMin(min.x + delta.x, min.y + delta.y);
    _slantWidget.Offset(delta);
    // The rows are tidied last, after the performers have reached their new places.
    if (leftBullPen)
        prv_TidyBullPen();
}

// Highlights a form when the point comes near one of its dots and removes the highlight from forms
// it has left. A call newly highlights one form at most and then returns; forms later in the list
// are looked at on the next call.
void PerformerListSingleton::ResolveFormProximity(const VECTOR3& point)
{
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    const Subset* current = GetDrillSetList().GetSubset(set, subset);
    if (!current)
        return;
    const int dragged = _selection->GetCount();
    for (const FormPtr& form : current->GetForms())
    {
        if (!form)
            continue;
        const VECTOR3 dot = form->GetNearestDotPosition(point, dragged);
        const float dx = point.x - dot.x;
        const float dy = point.y - dot.y;
        // Comparing squares avoids a root. The limit is 0.03515625: offsets of 0.1 and 0.1 give
        // 0.02 and are near, while 0.2 and 0 give 0.04 and are not.
        if (dx * dx + dy * dy < kFormProximity)
        {
            if (!form->IsHighlighted())
            {
                form->Highlight();
                return;
            }
        }
        else if (form->IsHighlighted())
            form->Unhighlight();
    }
}
