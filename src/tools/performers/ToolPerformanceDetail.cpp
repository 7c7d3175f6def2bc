/*
 * Lets the user turn the selected performers' upper bodies by dragging a rotate widget. A press
 * opens an undo group, each move undoes the previous group and places the events anew, and the
 * release hands the last group to the undo list. While the tool exists, it also changes how the
 * timeline's marked range behaves, and its destructor sets that back.
 */
#include "tools/performers/ToolPerformanceDetail.h"

#include "core/DrillTimeRange.h"
#include "motion/CEAngleUpperBody.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/ToolFactory.h"
#include "tools/performers/PerformanceDetailEdits.h"
#include "tools/performers/ToolPDPanel.h"
#include "undo/UAMultipleUndos.h"
#include "undo/UndoSingleton.h"

#include <GL/gl.h>

namespace
{
// Constructed during static initialisation, which registers the factory function under kToolId.
ToolRegistration performanceDetailRegistration(
    ToolPerformanceDetail::kToolId, [](const ToolCreation&) { return std::make_unique<ToolPerformanceDetail>(); });

// Returns null when there is no timeline model, so callers must test it. The range belongs to the
// model and is looked up anew for each use.
DrillTimeRange* MarkedRange()
{
    TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
    return timeline ? &timeline->GetToolRange() : nullptr;
}
} // namespace

// Collapses the marked range to the current moment: at set 3, count 4, subset 0, both ends become
// that same time. GetCurrentSet also fills in the subset through its pointer.
ToolPerformanceDetail::ToolPerformanceDetail() : Tool(false)
{
    UpdateRotateWidget(true);
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    if (DrillTimeRange* range = MarkedRange())
    {
        range->SetSnapToSubsets(false);
        range->SetStart(DrillTime(set, sets.GetCurrentCount(), subset));
        range->SetEnd(DrillTime(set, sets.GetCurrentCount(), subset));
        range->SetUnordered(false);
    }
    sets.RefreshTimeline();
}

// Commits a drag still under way, so its changes can be undone after the tool is gone. The range
// flags are set to fixed values, not to those found by the constructor.
ToolPerformanceDetail::~ToolPerformanceDetail()
{
    prv_CommitPending();
    PerformerListSingleton::GetInstance()->SetShowWidgets(true);
    if (DrillTimeRange* range = MarkedRange())
    {
        range->SetSnapToSubsets(true);
        range->SetUnordered(true);
    }
}

ToolPanel* ToolPerformanceDetail::CreateToolPanel(wxWindow* frame)
{
    auto* panel = new ToolPDPanel(frame, this);
    _panel = panel;
    panel->UpdateToolDisplay();
    // The widgets stay hidden until the destructor shows them again.
    PerformerListSingleton::GetInstance()->SetShowWidgets(false);
    panel->UpdateToolDisplay();
    return _panel;
}

ToolPDPanel* ToolPerformanceDetail::GetPDPanel() const
{
    // The cast relies on _panel holding what CreateToolPanel stored there; callers test the result
    // for null.
    return static_cast<ToolPDPanel*>(_panel);
}

void ToolPerformanceDetail::UpdateToolDisplay()
{
    if (ToolPDPanel* panel = GetPDPanel())
        panel->UpdateToolDisplay();
}

void ToolPerformanceDetail::Draw(unsigned int renderMode)
{
    // Returns before glPushName, so each push is matched by its pop.
    if (PerformerListSingleton::GetInstance()->IsPlaying() || !PerformanceDetailEdits::GetSelection())
        return;
    glPushName(kToolId);
    _rotateWidget.Draw(renderMode, true);
    glPopName();
}

// Starts with an empty group, so a click without a move commits nothing.
bool ToolPerformanceDetail::OnMouseDown(const VECTOR3&)
{
    if (PerformanceDetailEdits::GetSelection())
        _pendingUndos = std::make_unique<UAMultipleUndos>();
    return true;
}

void ToolPerformanceDetail::OnMouseMotion(const VECTOR3& fieldPosition)
{
    // The step before is taken back first, so that this step's actions keep
    // the events the drag replaced, not those of the step before.
    if (_pendingUndos)
        _pendingUndos->HandleUndo();
    // A drag through 10, 20 and 30 degrees therefore leaves one group, for 30, and undoing it
    // restores the events from before the drag.
    _pendingUndos = std::make_unique<UAMultipleUndos>();
    _rotateWidget.Drag(fieldPosition, WidgetRotate::kNameHandle, nullptr);
    const auto angle = static_cast<float>(_rotateWidget.GetAngle());
    if (const PerformerGroup* selection = PerformanceDetailEdits::GetSelection())
    {
        PerformanceDetailEdits::PlaceEvents(*selection, CEAngleUpperBody(angle, 0), PerformanceDetailEdits::Members::All,
                                            *_pendingUndos);
        GetDrillSetList().RefreshTimeline();
        PerformerListSingleton::GetInstance()->UpdatePerformerAnimations(-1);
    }
    if (ToolPDPanel* panel = GetPDPanel())
        panel->UpdateToolDisplay();
}

void ToolPerformanceDetail::OnMouseUp(const VECTOR3&)
{
    prv_CommitPending();
}

// Moving the pointer out leaves the member null, so a release followed by the destructor commits
// only once. An empty group is dropped, which avoids an undo step that does nothing.
void ToolPerformanceDetail::prv_CommitPending()
{
    std::unique_ptr<UAMultipleUndos> pending = std::move(_pendingUndos);
    if (pending && pending->GetCount() > 0)
        GetUndoSingleton()->AddUndo(std::move(pending));
}

// Centres the widget on the selection's first performer, or on the origin when there is none. The
// angle is kept unless resetAngle is true.
void ToolPerformanceDetail::UpdateRotateWidget(bool resetAngle)
{
    const PerformerGroup* selection = PerformanceDetailEdits::GetSelection();
    const boost::shared_ptr<Performer> first = selection ? selection->GetPerformerAt(0) : nullptr;
    _rotateWidget.SetCenter(first ? VECTOR2(first->GetPosition()) : VECTOR2(0.0f, 0.0f));
    if (resetAngle)
        _rotateWidget.SetAngle(0.0);
}
