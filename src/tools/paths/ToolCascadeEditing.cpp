// The cascade tool's part that works on the document and the marker range
// for its panel.
#include "tools/paths/ToolCascade.h"

#include "core/DrillTimeRange.h"
#include "performers/PerformerGroup.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/paths/PathToolSupport.h"
#include "undo/EditStep.h"
#include "undo/UAChangePath.h"
#include "undo/UndoSingleton.h"

#include <wx/translation.h>

namespace
{
// The subsets' labels and count texts of the display.
void WriteTexts(CascadeDisplay& display, int set, int subset, int nextSet, int nextSubset, int counts, int n)
{
    // Refresh replaces some of these texts with a dash afterwards, so this has to run before its
    // special cases.
    DrillSetListSingleton& sets = GetDrillSetList();
    display.starting = sets.GetSetLabel(set, subset);
    display.ending = sets.GetSetLabel(nextSet, nextSubset);
    display.total = wxString::Format("%d", counts);
    display.selected = wxString::Format("%d", n);
}
} // namespace

// Works in a fixed order: markers are pulled into the subset, then compared with the settings,
// then the settings are reconciled, and only then are the markers written back. Writing them
// earlier would lose a drag by the user.
CascadeDisplay ToolCascade::Refresh()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    const int counts = sets.GetCountsForSubset(set, subset);
    PerformerGroup* selection = pathtools::Selection(false);
    const int n = selection ? selection->GetCount() : 0;
    int nextSet = set;
    int nextSubset = subset;
    sets.GetNextSubset(set, subset, &nextSet, &nextSubset);
    // The outputs start as the current subset, so finding them unchanged means there is no later
    // one.
    const bool lastSubset = nextSet == set && nextSubset == subset;

    DrillTime firstCount = DrillTime::FromSubsetCount(set, 1, subset);
    DrillTime nextStart = DrillTime::FromSubsetCount(nextSet, 0, nextSubset);
    const DrillTime lastCount = DrillTime::FromSubsetCount(set, counts - 1, subset);
    if (lastSubset)
    {
        // The last subset has no span to cascade in, so both limits fall to count 0 and the
        // markers collapse onto it further down.
        firstCount.count = 0;
        nextStart.count = 0;
    }

    bool changed = false;
    DrillTimeRange* range = pathtools::MarkerRange();
    int startCount = _stepoffFirstCount;
    int endCount = _arrivalFirstCount;
    if (range)
    {
        // Markers dragged out of the subset come back to it.
        bool endAtNext = false;
        if (range->GetStart() < firstCount)
            range->SetStart(firstCount), changed = true;
        else if (range->GetStart() > lastCount)
            range->SetStart(nextStart), changed = true;
        if (range->GetEnd() < firstCount)
            range->SetEnd(firstCount), changed = true;
        else if (range->GetEnd() >= nextStart)
            range->SetEnd(nextStart), changed = true, endAtNext = true;
        startCount = sets.ConvertCountToSubset(set, range->GetStart().count, nullptr);
        // An end marker placed on the next subset's start is taken as this subset's count total
        // rather than converted, because it belongs to another subset.
        endCount = endAtNext ? counts : sets.ConvertCountToSubset(set, range->GetEnd().count, nullptr);
    }

    // The settings expressed as drill times, so that they can be compared directly with the
    // markers.
    const DrillTime departureTime = DrillTime::FromSubsetCount(set, _stepoffFirstCount, subset);
    const DrillTime arrivalTime = DrillTime::FromSubsetCount(set, _arrivalFirstCount, subset);
    // A change in the number selected wins over a moved marker: the marker's count is not read,
    // and the groups start over. Only the number is compared, so another selection of the same
    // size keeps the group settings.
    if (n != _selectionCount)
    {
        _selectionCount = n;
        _changedControl = kChangedSelection;
    }
    else if (range && (range->GetStart() != departureTime || range->GetEnd() != arrivalTime))
    {
        // Both counts are taken over even if both markers moved, but only one change code can be
        // kept, and the start marker has priority.
        _changedControl = range->GetStart() != departureTime ? kChangedStepoffFirstCount : kChangedArrivalFirstCount;
        _stepoffFirstCount = startCount;
        _arrivalFirstCount = endCount;
        changed = true;
    }

    CascadeDisplay display;
    display.departureSection = _cascadeDeparture;
    display.arrivalSection = _cascadeArrival;
    display.maxFirstLeave = counts;
    // Arriving on counts + 1 means no end hold, so the arrival limit is one above the departure
    // limit.
    display.maxFirstArrive = counts + 1;
    if (_arrivalFirstCount > counts + 1)
        _arrivalFirstCount = counts + 1;
    WriteTexts(display, set, subset, nextSet, nextSubset, counts, n);
    if (lastSubset)
    {
        display.next = display.create = display.clear = false;
        display.ending = display.total = "-";
        display.checkBoxes = display.departureSection = display.arrivalSection = false;
    }
    else if (set == 1 && subset == 0)
        display.previous = false;
    if (n == 0)
    {
        display.selected = "-";
        // Create has to be off here, because the lists are rebuilt only for n > 0 and would still
        // hold the performers of an earlier refresh.
        display.create = display.clear = false;
    }
    else if (!SelectionHasHolds(selection, set, subset))
        display.clear = false;

    if (n > 0)
    {
        BuildStepoffList(selection, set, subset);
        // Recalculate may move the first arrival, so the markers are rewritten after it even if
        // nobody dragged them.
        Recalculate(n, counts);
        changed = true;
    }
    if (changed && range)
    {
        range->SetStart(DrillTime::FromSubsetCount(set, _stepoffFirstCount, subset));
        // A first arrival past the last count has no place in this subset, so its marker goes to
        // the start of the next.
        range->SetEnd(_arrivalFirstCount > counts ? nextStart : DrillTime::FromSubsetCount(set, _arrivalFirstCount, subset));
        if (lastSubset)
        {
            range->SetStart(firstCount);
            range->SetEnd(firstCount);
        }
        sets.RefreshTimeline();
        FinishEdit(Shown::Drawing);
    }
    // Comes after BuildStepoffList because matching and reversed arrival orders are made from that
    // list.
    if (n > 0)
        BuildArrivalList(selection, set, subset);
    if (!_cascadeArrival && !_cascadeDeparture)
        display.create = false;
    return display;
}

// Uses the lists from the last Refresh instead of building new ones, so a random order is the one
// drawn then.
void ToolCascade::CreateCascade()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    PerformerGroup* selection = pathtools::Selection(false);
    if (!selection)
        return;
    // The undo step is added before the paths are touched, so that it is made from their old
    // state.
    GetUndoSingleton()->AddUndo(std::make_unique<UAChangePath>(set, subset, *selection));
    // ApplyCascade writes only the sides that are switched on; without this, old end holds would
    // survive a cascade of departures alone.
    if (SelectionHasHolds(selection, set, subset))
        ClearSelectionHolds(set, subset, selection);
    ApplyCascade(set, subset, sets.GetCountsForSubset(set, subset));
}

void ToolCascade::ClearCascade()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    PerformerGroup* selection = pathtools::Selection(false);
    // Leaves before adding an undo step when there is nothing to remove, so no empty step lands on
    // the undo stack.
    if (!selection || !SelectionHasHolds(selection, set, subset))
        return;
    GetUndoSingleton()->AddUndo(std::make_unique<UAChangePath>(set, subset, *selection));
    ClearSelectionHolds(set, subset, selection);
}

void ToolCascade::GoToNextSubset()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    int set = sets.GetCurrentSet(&subset);
    sets.GetNextSubset(set, subset, &set, &subset);
    sets.SetCurrentSetSubsetAndCount(set, subset, 0);
    DrillTime start = DrillTime::FromSubsetCount(set, 1, subset);
    int set2 = set;
    int subset2 = subset;
    // The second lookup finds where the new subset ends. If it doesn't move, this is the last
    // subset and the start marker goes to count 0 instead of 1.
    sets.GetNextSubset(set, subset, &set2, &subset2);
    const DrillTime end = DrillTime::FromSubsetCount(set2, 0, subset2);
    if (set2 == set && subset2 == subset)
        start.count = 0;
    if (DrillTimeRange* range = pathtools::MarkerRange())
    {
        range->SetStart(start);
        range->SetEnd(end);
    }
    // The first arrival goes to the new subset's last count, for example 8 of 8, which is an end
    // hold of 1. The first departure is not set here; Refresh can read it back from the start
    // marker.
    _arrivalFirstCount = sets.GetCountsForSubset(set, subset);
    sets.RefreshTimeline();
    FinishEdit(Shown::Drawing);
}

void ToolCascade::GoToPreviousSubset()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    int set = sets.GetCurrentSet(&subset);
    // The current subset's start is the end of the previous one, so it is taken before the lookup
    // overwrites set and subset.
    const DrillTime end = DrillTime::FromSubsetCount(set, 0, subset);
    sets.GetPreviousSubset(set, subset, &set, &subset);
    sets.SetCurrentSetSubsetAndCount(set, subset, 0);
    if (DrillTimeRange* range = pathtools::MarkerRange())
    {
        range->SetStart(DrillTime::FromSubsetCount(set, 1, subset));
        range->SetEnd(end);
    }
    _arrivalFirstCount = sets.GetCountsForSubset(set, subset);
    sets.RefreshTimeline();
    FinishEdit(Shown::Drawing);
}

// Stores the value as given and notes which setting changed; limits and dependent settings are
// left to Recalculate in the next Refresh. An unknown id changes nothing, not even the change
// code.
void ToolCascade::ChangeSetting(int id, int value)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    DrillTimeRange* range = pathtools::MarkerRange();
    switch (id)
    {
    case kChangedStepoffFirstCount:
        // The marker moves along with the setting because Refresh reads a first count back from a
        // marker that disagrees with it; left behind, it would bring the old value back.
        if (range)
        {
            range->SetStart(DrillTime::FromSubsetCount(set, value, subset));
            range->Normalize();
        }
        _stepoffFirstCount = value;
        break;
    case kChangedArrivalFirstCount:
        if (range)
        {
            range->SetEnd(DrillTime::FromSubsetCount(set, value, subset));
            range->Normalize();
        }
        _arrivalFirstCount = value;
        break;
    case kChangedStepoffInterval:
        _stepoffInterval = value;
        break;
    case kChangedArrivalInterval:
        _arrivalInterval = value;
        break;
    case kChangedStepoffGroupSize:
        _stepoffGroupSize = value;
        break;
    case kChangedStepoffGroups:
        _stepoffGroups = value;
        break;
    case kChangedArrivalGroupSize:
        _arrivalGroupSize = value;
        break;
    case kChangedArrivalGroups:
        _arrivalGroups = value;
        break;
    default:
        return;
    }
    _changedControl = id;
}
