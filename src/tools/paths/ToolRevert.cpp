/*
 * Lets the user choose a target subset and gives the selected performers their positions from it.
 * The target is kept twice, as the start of the marker range and in the tool's own set and subset;
 * the target buttons write both, and Refresh copies the range's start into the members. The panel
 * opens the span before the first refresh and closes it when destroyed. PerformRevert works from
 * the members, not from the range.
 */
#include "tools/paths/ToolRevert.h"

#include "core/DrillTimeRange.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolFactory.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/paths/PathToolSupport.h"
#include "tools/paths/ToolRPanel.h"
#include "undo/EditStep.h"
#include "undo/UARevert.h"
#include "undo/UndoSingleton.h"
#include "view/PlugSetDisplay.h"

#include <wx/log.h>
#include <wx/utils.h>

namespace
{
ToolRegistration revertRegistration(ToolRevert::kToolId, [](const ToolCreation&) { return std::make_unique<ToolRevert>(); });

// The first count of a subset.
DrillTime StartOf(int set, int subset)
{
    // The subset's count 0 is turned into a count within the set: a subset that begins 8 counts
    // into set 4 gives set 4, count 8. The constructor takes the count before the subset.
    return DrillTime(set, GetDrillSetList().GetCountInSet(set, subset, 0), subset);
}

DrillTime CurrentStart()
{
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    return StartOf(set, subset);
}
} // namespace

ToolRevert::ToolRevert() : Tool(false) {}

ToolPanel* ToolRevert::CreateToolPanel(wxWindow* parent)
{
    auto* panel = new ToolRPanel(parent, this);
    _panel = panel;
    UpdateToolDisplay();
    return panel;
}

void ToolRevert::OpenSpan()
{
    DrillTimeRange* range = pathtools::MarkerRange();
    if (!range)
        return;
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    range->SetEndLocked(true);
    range->SetEnd(StartOf(set, subset));
    // The target starts out as the current subset, so the range's start is defined even if the
    // search below leaves these values alone.
    int targetSet = set;
    int targetSubset = subset;
    sets.GetPreviousSubset(set, subset, &targetSet, &targetSubset);
    range->SetStart(StartOf(targetSet, targetSubset));
    pathtools::RecalculateTimeline();
    pathtools::UpdatePlaybackRange();
}

void ToolRevert::CloseSpan()
{
    if (DrillTimeRange* range = pathtools::MarkerRange())
        range->SetEndLocked(false);
}

RevertDisplay ToolRevert::Refresh()
{
    RevertDisplay display;
    DrillTimeRange* range = pathtools::MarkerRange();
    const DrillTime current = CurrentStart();
    // Only the end is moved. With the target at set 2, going from set 5 to set 7 stretches the
    // range to set 7 and keeps the target.
    if (range && range->GetEnd() != current)
    {
        // The current position moved: the range's end follows it.
        range->SetEnd(current);
        pathtools::UpdateRangeCounts();
    }
    if (range)
    {
        _targetSet = range->GetStart().set;
        _targetSubset = range->GetStart().subset;
    }
    // Rebuilt through StartOf so that both sides of the comparison below carry a subset's first
    // count, whatever count the range's start holds.
    const DrillTime target = StartOf(_targetSet, _targetSubset);
    display.performEnabled = pathtools::Selection(false) != nullptr && target != current;
    display.target = PlugSetDisplay::RangeEndText(_targetSet, _targetSubset);
    return display;
}

void ToolRevert::prv_SetTarget(int set, int subset)
{
    // The members are set even when there is no marker range; Refresh then has nothing to read
    // back and keeps them.
    _targetSet = set;
    _targetSubset = subset;
    if (DrillTimeRange* range = pathtools::MarkerRange())
        range->SetStart(DrillTime(set, 0, subset));
    pathtools::UpdateRangeCounts();
    FinishEdit(Shown::Drawing);
}

void ToolRevert::TargetPreviousSubset()
{
    int set = _targetSet;
    int subset = _targetSubset;
    GetDrillSetList().GetPreviousSubset(_targetSet, _targetSubset, &set, &subset);
    prv_SetTarget(set, subset);
}

void ToolRevert::TargetNextSubset()
{
    int set = _targetSet;
    int subset = _targetSubset;
    GetDrillSetList().GetNextSubset(_targetSet, _targetSubset, &set, &subset);
    prv_SetTarget(set, subset);
}

void ToolRevert::TargetFirstSet()
{
    // Sets count from 1 and subsets from 0, so this is the opening position of the drill.
    prv_SetTarget(1, 0);
}

void ToolRevert::TargetLastSet()
{
    // This is the first subset of the last set, not the last subset of the drill.
    prv_SetTarget(GetDrillSetList().GetNumberOfSets(), 0);
}

void ToolRevert::PerformRevert(bool stepThrough)
{
    wxBusyCursor busy;
    DrillSetListSingleton& sets = GetDrillSetList();
    const DrillTime target = StartOf(_targetSet, _targetSubset);
    const DrillTime current = sets.GetCurrentDrillTime();
    if (target == current)
    {
        wxLogDebug("ToolRPanel::OnButtonRevertOk: Begin and end set are the same, not reverting");
        return;
    }
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    // The record is built while the performers still have their old positions and is handed over
    // only after the revert has run.
    auto record = std::make_unique<UARevert>(target, current, *performers->GetSelectionGroup(true), stepThrough);
    performers->RevertSelectionTo(_targetSet, _targetSubset, stepThrough);
    FinishEdit(std::move(record), Shown::Drawing);
    ToolSingleton::GetInstance()->QueueSetTool(0);
}
