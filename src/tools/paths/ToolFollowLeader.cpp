/*
 * Lets the user draw and edit one leader path and turns it into a path and two positions for each
 * performer of the group. Mouse clicks, handle drags and panel edits change _path, after which
 * SetPathToPerformers rebuilds the performers' paths from it. CreateNewPath starts _pending before
 * any of this, so the changes can be kept by AcceptPath or taken back when the tool is destroyed.
 * _drawing separates setting points from editing them, and both the mouse handling and the panel
 * follow it.
 */
#include "tools/paths/ToolFollowLeader.h"

#include "core/Bezier.h"
#include "forms/BullPen.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolFactory.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/paths/PathToolSupport.h"
#include "tools/paths/ToolFTLPanel.h"
#include "undo/EditStep.h"
#include "view/Gui.h"

#include <GL/gl.h>
#include <wx/log.h>

#include <cmath>

namespace
{
ToolRegistration followLeaderRegistration(ToolFollowLeader::kToolId,
                                          [](const ToolCreation&) { return std::make_unique<ToolFollowLeader>(); });

struct Moment
{
    int set = 1;
    int subset = 0;
    int count = 0;
};

Moment Now()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    Moment now;
    now.set = sets.GetCurrentSet(&now.subset);
    now.count = sets.GetCurrentCount();
    return now;
}

VECTOR3 PreviousPosition(const boost::shared_ptr<Performer>& performer, const Moment& now)
{
    return performer->GetPreviousPosition(now.set, now.subset);
}

VECTOR3 Snapped(const VECTOR3& point)
{
    return GetGui()->SnapToGrid(point);
}

// A still path: the performer stays on its dot.
boost::shared_ptr<Bezier> StandingPath(const VECTOR3& at)
{
    return boost::shared_ptr<Bezier>(new Bezier(2, {new VECTOR3(at), new VECTOR3(at)}));
}
} // namespace

ToolFollowLeader::ToolFollowLeader() : Tool(false) {}

ToolFollowLeader::~ToolFollowLeader()
{
    PerformerListSingleton::GetInstance()->SetShowWidgets(true);
    _path.reset();
    // Takes the pending moves back when the tool closes without AcceptPath; after an accept they
    // are already settled.
    _pending.Cancel();
    pathtools::EnableTimeline(true);
}

ToolPanel* ToolFollowLeader::CreateToolPanel(wxWindow* parent)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    // The count goes to 0 before CreateNewPath runs below, because that hands the current count to
    // _pending.
    sets.SetCurrentCountInSubset(0);
    pathtools::EnableTimeline(false);
    auto* panel = new ToolFTLPanel(parent, this);
    _panel = panel;
    panel->UpdateToolDisplay();
    PerformerListSingleton::GetInstance()->SetShowWidgets(false);
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    // Set 1, subset 0 has no earlier position to walk from, so no path starts there. A group that
    // was already given is kept.
    if (!_group && (set > 1 || subset > 0))
        if (PerformerGroup* selection = pathtools::Selection(false))
            CreateNewPath(selection);
    return panel;
}

ToolFTLPanel* ToolFollowLeader::prv_Panel() const
{
    // CreateToolPanel stores a ToolFTLPanel in _panel, which makes the cast valid; before that the
    // result is null and callers must check it.
    return static_cast<ToolFTLPanel*>(_panel);
}

void ToolFollowLeader::CreateNewPath(PerformerGroup* group)
{
    const Moment now = Now();
    _path.reset();
    _group = group;
    _drawing = true;
    SetTakesMouse(true);
    if (!group)
        return;
    // This has to come before the first change to a performer, since a later Cancel returns to the
    // state at this point.
    _pending.Start(*group, now.set, now.subset, now.count);
    VECTOR3 start(0.0f, 0.0f, 0.0f);
    if (const boost::shared_ptr<Performer> leader = group->GetLastPerformer())
        start = PreviousPosition(leader, now);
    else
        wxLogError("ASSERT! ToolFollowLeader::CreateNewPath-End performer does not exist");
    _path = std::make_unique<Bezier>(1, std::vector<VECTOR3*>{new VECTOR3(start)});
    _path->SetAutoAdjust(true);
    if (prv_Panel())
        prv_Panel()->UpdateToolDisplay();
}

void ToolFollowLeader::SetPathToPerformers()
{
    if (!_path || !_group)
        return;
    const Moment now = Now();
    if (now.set < 1 || (now.set == 1 && now.subset == 0))
        return;
    // The followers' nodes go into a copy, so the path the user edits keeps only the leader's own
    // nodes.
    Bezier route(*_path);
    route.SetAutoAdjust(false);
    std::vector<boost::shared_ptr<Performer>> members;
    for (int i = 0; i < _group->GetCount(); ++i)
        if (boost::shared_ptr<Performer> performer = _group->GetPerformerAt(i))
            members.push_back(performer);
    if (members.empty())
    {
        wxLogError("ASSERT! ToolFollowLeader::SetPathToPerformers: First performer does not exist");
        return;
    }
    // The route runs from the tail through every performer ahead of it to
    // the leader's previous position, then along the leader's path.
    std::vector<VECTOR3> starts{PreviousPosition(members.front(), now)};
    for (std::size_t i = 1; i < members.size(); ++i)
    {
        starts.push_back(PreviousPosition(members[i], now));
        if (route.GetNumNodes() == 0)
            route.AddNode(starts.back(), -1);
        // Each start goes in behind the one before it. With a tail, a middle performer and a
        // leader whose path ends at a point P, the nodes grow from leader, P to leader, middle, P
        // and then leader, middle, leader, P. Moving node 0 to the tail's start below makes node k
        // the start of member k.
        route.AddNode(starts.back(), static_cast<int>(i) - 1);
    }
    route.MoveNodeTo(starts.front(), 0, true);

    const int n = static_cast<int>(members.size());
    const float length = route.GetLength();
    // The negated comparison also catches a NaN length. Without this case the node percentages of
    // a route without length would be used for the splits below.
    const bool still = !(length > 0.0f) || !std::isfinite(length);
    const float lead = still ? 0.0f : route.GetNodePercent(n - 1);
    for (int k = 0; k < n; ++k)
    {
        const boost::shared_ptr<Performer>& performer = members[static_cast<std::size_t>(k)];
        boost::shared_ptr<Bezier> part;
        if (still)
            part = StandingPath(starts[static_cast<std::size_t>(k)]);
        else
        {
            // Every performer covers the leader's share of the route.
            const float f = route.GetNodePercent(k);
            // The leader covers 1 - lead of the route, and so must everyone. With lead 0.4 and a
            // follower at f 0.1, e is 0.7, so the follower walks from 0.1 to 0.7, which is the
            // same 0.6 the leader walks from 0.4 to 1.
            const float e = 1.0f - (lead - f);
            Bezier copy(route);
            part = copy.SplitAt(e);
            // SplitAt returns the front piece and leaves the rest in the object, so part first
            // spans 0 to e and now loses its stretch up to f. The fraction is relative to part:
            // 0.1 of the route is 0.1 / 0.7, about 0.143, of it. The test avoids dividing by zero
            // when the tail's e is 0.
            part->SplitAt(e != 0.0f ? f / e : 0.0f);
        }
        int previousSet = 1;
        int previousSubset = 0;
        performer->GetPreviousSubset(now.set, now.subset, previousSet, previousSubset);
        part->SetStateNormal();
        const VECTOR3 end = part->GetPointAt(1.0f);
        // The path and its starting dot are stored under the previous subset, while the dot it
        // leads to belongs to the current one.
        performer->SetStraightPath(previousSet, previousSubset, part);
        performer->SetPositionFromVector(starts[static_cast<std::size_t>(k)], previousSet, previousSubset);
        performer->SetPositionFromVector(end, now.set, now.subset);
        performer->SetPositionToCount(now.set, now.count);
    }
    PerformerListSingleton::GetInstance()->UpdateSelectionWidgets(true, true);
}

bool ToolFollowLeader::OnMouseDown(const VECTOR3& fieldPosition)
{
    if (!_drawing || !_path)
        return true;
    _path->AddNode(Snapped(fieldPosition), -1);
    // Segment k joins nodes k and k + 1, so the newest segment is two below the node count: with 3
    // nodes it is segment 1.
    _path->SetSegmentTypeAfter(3, _path->GetNumNodes() - 2);
    _path->Recalculate();
    SetPathToPerformers();
    FinishEdit(Shown::Drawing);
    UpdateToolDisplay();
    return true;
}

void ToolFollowLeader::OnMouseMotion(const VECTOR3& fieldPosition)
{
    if (!_path || _hits.size() < 2)
        return;
    // Node 0 is the leader's previous position and must stay there. The size check above makes
    // reading both names valid.
    if (_hits[0] == Bezier::kPickNode && _hits[1] == 0)
        return;
    _path->MoveHandle(static_cast<int>(_hits.size()), _hits, Snapped(fieldPosition), true);
    SetPathToPerformers();
    UpdateToolDisplay();
}

void ToolFollowLeader::SetHits(int count, const int* names)
{
    // The base class takes the names first, because ClickHandle works from _hits.
    Tool::SetHits(count, names);
    if (_path)
        _path->ClickHandle(count, _hits, PerformerListSingleton::GetInstance()->GetMousePoint());
}

void ToolFollowLeader::Draw(unsigned int renderMode)
{
    if (!_group || !_path)
        return;
    // The diamond is left out of picking passes, so it cannot be hit.
    if (renderMode == GL_RENDER)
        if (const boost::shared_ptr<Performer> leader = _group->GetLastPerformer())
        {
            glPushMatrix();
            const VECTOR3 at = leader->GetPosition();
            glTranslatef(at.x, at.y, at.z);
            GetGui()->DrawDiamondHighlighter();
            glPopMatrix();
        }
    // These two names lead each hit record, and both have to be popped again below.
    glPushName(kToolId);
    glPushName(0);
    BullPen::DrawBezierNodes(*_path, renderMode, true);
    BullPen::DrawBezierControlPoints(*_path, true, renderMode);
    glPopName();
    glPopName();
}

void ToolFollowLeader::FinishSettingPoints()
{
    // Cleared before the refresh, since UpdateToolDisplay chooses the panel's state by it.
    _drawing = false;
    SetTakesMouse(false);
    if (_path)
        _path->SetStateEditing();
    UpdateToolDisplay();
    SetPathToPerformers();
    FinishEdit(Shown::Drawing);
}

void ToolFollowLeader::AcceptPath()
{
    SetPathToPerformers();
    // Must happen before the tool closes, as the destructor cancels whatever is still pending.
    _pending.Accept();
    FinishEdit(Shown::Drawing);
    ToolSingleton::GetInstance()->QueueSetTool(0);
}

void ToolFollowLeader::Cancel()
{
    // Nothing is put back here; that happens in the destructor once the tool is replaced.
    ToolSingleton::GetInstance()->QueueSetTool(0);
}

void ToolFollowLeader::prv_Changed(bool passOn)
{
    // SplitSegment passes false, so the performers keep the paths they have and only the drawing
    // and the panel are refreshed.
    if (passOn)
        SetPathToPerformers();
    FinishEdit(Shown::Drawing);
    UpdateToolDisplay();
}

void ToolFollowLeader::ReverseStartPosition()
{
    if (!_group)
        return;
    _group->Reverse();
    // Reversing makes the former tail the leader, so the path's first node moves to that
    // performer's previous position while the drawn points remain.
    if (_path && _path->GetNumNodes() > 0)
        if (const boost::shared_ptr<Performer> leader = _group->GetLastPerformer())
            _path->MoveNodeTo(PreviousPosition(leader, Now()), 0, true);
    UpdateToolDisplay();
    if (_path && _path->GetNumNodes() > 1)
        SetPathToPerformers();
    FinishEdit(Shown::Drawing);
}

void ToolFollowLeader::SetAutoAdjust(bool on)
{
    if (!_path)
        return;
    _path->SetAutoAdjust(on);
    SetPathToPerformers();
}

void ToolFollowLeader::SelectSegment(int segment)
{
    if (!_path)
        return;
    _path->SetSelectedSegment(segment);
    SetPathToPerformers();
    FinishEdit(Shown::Drawing);
}

void ToolFollowLeader::SetSegmentType(int type)
{
    if (!_path)
        return;
    _path->SetSegmentTypeAfter(type, _path->GetSelectedSegment());
    prv_Changed(true);
}

void ToolFollowLeader::SetAllSegmentsToCurrentType()
{
    if (!_path)
        return;
    _path->SetAllSegmentTypes(_path->GetSegmentType(_path->GetSelectedSegment()));
    prv_Changed(true);
}

void ToolFollowLeader::DeleteSegment()
{
    if (!_path)
        return;
    // Removes the node at the segment's far end: deleting segment 0 of nodes 0, 1, 2 joins node 0
    // to node 2. The leader's start is therefore not the node removed.
    _path->RemoveNode(_path->GetSelectedSegment() + 1);
    prv_Changed(true);
}

void ToolFollowLeader::SplitSegment()
{
    if (!_path)
        return;
    _path->SplitSegment(_path->GetSelectedSegment());
    prv_Changed(false);
}
