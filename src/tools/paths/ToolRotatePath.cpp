/*
 * Previews and performs a turn of the selected performers about one centre. StartRotation begins
 * the pending change and makes the turns; panel input and widget drags then go through
 * ApplyRotation, which recomputes the turns and moves the dots. PerformRotation gives the turns to
 * the performers and accepts the change, while the destructor cancels one still pending. The turns
 * and the group are matched by index, so the group's order must not change in between, and an
 * empty list of turns means no rotation is prepared.
 */
#include "tools/paths/ToolRotatePath.h"

#include "core/BoundingBox.h"
#include "motion/MORotate.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolFactory.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/paths/PathToolSupport.h"
#include "tools/paths/ToolRPPanel.h"
#include "undo/EditStep.h"
#include "view/Gui.h"

#include <GL/gl.h>

namespace
{
ToolRegistration rotatePathRegistration(ToolRotatePath::kToolId,
                                        [](const ToolCreation&) { return std::make_unique<ToolRotatePath>(); });
} // namespace

ToolRotatePath::ToolRotatePath() : Tool(false) {}

ToolRotatePath::~ToolRotatePath()
{
    _rotations.clear();
    PerformerListSingleton::GetInstance()->SetShowWidgets(true);
    // After PerformRotation the change has been accepted, so only a rotation that was not
    // performed is put back here.
    _pending.Cancel();
    pathtools::EnableTimeline(true);
}

ToolPanel* ToolRotatePath::CreateToolPanel(wxWindow* parent)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetCurrentCountInSubset(0);
    pathtools::EnableTimeline(false);
    _panel = new ToolRPPanel(parent, this);
    PerformerListSingleton::GetInstance()->SetShowWidgets(false);
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    // The first subset of set 1 has no earlier position to turn from, so no rotation starts there.
    if (!_group && (set > 1 || subset > 0))
        StartRotation(pathtools::Selection(false));
    // Needed for the cases where StartRotation was not called or returned early; the panel then
    // shows its section disabled.
    prv_RefreshPanel();
    return _panel;
}

void ToolRotatePath::prv_RefreshPanel()
{
    if (_panel)
        _panel->UpdateToolDisplay();
}

void ToolRotatePath::StartRotation(PerformerGroup* group)
{
    if (!group || group->GetCount() == 0)
        return;
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    _group = group;
    // A second start turns the group anew from its previous positions: the
    // earlier change is undone and recorded again for the group as it is
    // now, the earlier turns go and the angle is 0 again.
    _pending.Start(*group, set, subset, sets.GetCurrentCount());
    _rotations.clear();
    _widget.SetAngle(0.0);
    BoundingBox box(false);
    for (int j = 0; j < group->GetCount(); ++j)
    {
        // A turn is added even for a slot without a performer, so that turn i keeps belonging to
        // performer i; the later loops skip such slots.
        _rotations.push_back(boost::shared_ptr<MORotate>(new MORotate));
        if (const boost::shared_ptr<Performer> performer = group->GetPerformerAt(j))
            box.AddPoint(performer->GetPreviousPosition(set, subset));
    }
    // The centre is the middle of the bounding box, not the average: previous positions at x 0, 2
    // and 10 give 5, not 4.
    _widget.SetCenter(VECTOR2(box.GetCentre()));
    // A turn of 0 degrees ends where it starts, so the dots go to their previous positions as soon
    // as a rotation is prepared.
    ApplyRotation(0.0f);
    prv_RefreshPanel();
}

void ToolRotatePath::ApplyRotation(float angle)
{
    if (!_group || _group->GetCount() == 0)
        return;
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    const int count = sets.GetCurrentCount();
    const VECTOR2 centre = _widget.GetCenter();
    for (std::size_t i = 0; i < _rotations.size(); ++i)
    {
        const boost::shared_ptr<Performer> performer = _group->GetPerformerAt(static_cast<int>(i));
        if (!performer)
            continue;
        MORotate& turn = *_rotations[i];
        turn.SetAngle(angle);
        turn.SetCenters(centre, centre);
        // Each call starts again from the previous position, so angles replace one another: 30
        // followed by 45 leaves the dot at 45 degrees, not 75.
        turn.SetFirstPoint(performer->GetPreviousPosition(set, subset));
        performer->SetPositionFromVector(turn.GetPointAt(1.0f), set, subset);
        performer->SetPositionToCount(set, count);
    }
}

void ToolRotatePath::SetAngle(float angle)
{
    _widget.SetAngle(angle);
    ApplyRotation(angle);
    prv_RefreshPanel();
    FinishEdit(Shown::Drawing);
}

void ToolRotatePath::OnMouseMotion(const VECTOR3& fieldPosition)
{
    if (_hits.empty())
        return;
    const int name = _hits.front();
    // Only the centre snaps to the grid; the handle follows the mouse freely, so the angle can
    // take fractions of a degree.
    const VECTOR3 point = name == WidgetRotate::kNameCentre ? GetGui()->SnapToGrid(fieldPosition) : fieldPosition;
    _widget.Drag(point, name, nullptr);
    ApplyRotation(static_cast<float>(_widget.GetAngle()));
    prv_RefreshPanel();
}

void ToolRotatePath::Draw(unsigned int renderMode)
{
    glPushName(kToolId);
    // The turns are drawn for display only. In selection mode just the widget is drawn, under the
    // tool's name, so the paths cannot be picked in its place.
    if (renderMode == GL_RENDER)
        for (const auto& turn : _rotations)
            turn->Draw(renderMode, false);
    _widget.Draw(renderMode, true);
    glPopName();
}

void ToolRotatePath::PerformRotation()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    if ((set <= 1 && subset == 0) || !_group)
        return;
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    performers->RemoveFromForms(_group, set, subset);
    for (std::size_t i = 0; i < _rotations.size(); ++i)
    {
        const boost::shared_ptr<Performer> performer = _group->GetPerformerAt(static_cast<int>(i));
        if (!performer)
            continue;
        _rotations[i]->SetMovesWithStart(true);
        int previousSet = 1;
        int previousSubset = 0;
        // The turn is stored on the subset the performer leaves, because a subset's motion leads
        // to the next dot. The performer itself is asked for it, so the answer may differ within
        // the group.
        performer->GetPreviousSubset(set, subset, previousSet, previousSubset);
        performer->SetMOForSubset(previousSet, _rotations[i], previousSubset);
    }
    _rotations.clear();
    // Must come before the tool is destroyed, as the destructor's Cancel would otherwise undo the
    // rotation.
    _pending.Accept();
    performers->UpdateSelectionWidgets(true, true);
    FinishEdit(Shown::Drawing);
    ToolSingleton::GetInstance()->QueueSetTool(0);
}
