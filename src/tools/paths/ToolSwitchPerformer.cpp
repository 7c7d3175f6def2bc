/*
 * Moves a span's Until position through the drill and switches the selected performers' drill over
 * that span. The Until position lives both in the two members and as the end of the marker range;
 * Refresh copies the range's end into the members, so each move has to write both, which
 * prv_ApplyUntil does. OpenSpan sets the span up, Refresh keeps its start on the current position,
 * and PerformSwitch uses the result. When there is no marker range, the members alone carry the
 * position.
 */
#include "tools/paths/ToolSwitchPerformer.h"

#include "core/DrillTimeRange.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolFactory.h"
#include "tools/paths/PathToolSupport.h"
#include "tools/paths/ToolSwPPanel.h"
#include "undo/EditStep.h"
#include "undo/UASwitchPerformers.h"
#include "undo/UndoSingleton.h"
#include "view/PlugSetDisplay.h"

namespace
{
// Registers the factory under kToolId during static initialisation.
ToolRegistration switchRegistration(ToolSwitchPerformer::kToolId,
                                    [](const ToolCreation&) { return std::make_unique<ToolSwitchPerformer>(); });

// Returns the current subset's start as a DrillTime and also hands back its set and subset through
// the references, which Refresh needs for the From text.
DrillTime CurrentStart(int& set, int& subset)
{
    set = GetDrillSetList().GetCurrentSet(&subset);
    return DrillTime(set, GetDrillSetList().GetCountInSet(set, subset, 0), subset);
}
} // namespace

ToolSwitchPerformer::ToolSwitchPerformer() : Tool(false) {}

ToolPanel* ToolSwitchPerformer::CreateToolPanel(wxWindow* parent)
{
    _panel = new ToolSwPPanel(parent, this);
    // The first refresh may align the range with the current subset.
    UpdateToolDisplay();
    UpdateToolDisplay();
    return _panel;
}

// Makes an empty span: both ends sit on the current subset until a button moves Until.
void ToolSwitchPerformer::OpenSpan()
{
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    _untilSet = set;
    _untilSubset = subset;
    if (DrillTimeRange* range = pathtools::MarkerRange())
    {
        range->SetStartLocked(true);
        range->SetStart(DrillTime(set, 0, subset));
        range->SetEnd(DrillTime(set, 0, subset));
    }
    pathtools::RecalculateTimeline();
    pathtools::UpdatePlaybackRange();
}

void ToolSwitchPerformer::CloseSpan()
{
    if (DrillTimeRange* range = pathtools::MarkerRange())
        range->SetStartLocked(false);
}

SwitchDisplay ToolSwitchPerformer::Refresh()
{
    int set = 1;
    int subset = 0;
    const DrillTime start = CurrentStart(set, subset);
    if (DrillTimeRange* range = pathtools::MarkerRange())
    {
        // OpenSpan places the start at count 0, while CurrentStart asks the set list for the
        // count. If that is 8 for the current subset, the two differ and the start is moved here.
        // The counts are recalculated only after such a move.
        if (range->GetStart() != start)
        {
            // From follows the current position.
            range->SetStart(start);
            pathtools::UpdateRangeCounts();
        }
        _untilSet = range->GetEnd().set;
        _untilSubset = range->GetEnd().subset;
    }
    SwitchDisplay display;
    display.from = PlugSetDisplay::RangeEndText(set, subset);
    display.until = PlugSetDisplay::RangeEndText(_untilSet, _untilSubset);
    const PerformerGroup* selection = pathtools::Selection(false);
    const int n = selection ? selection->GetCount() : 0;
    display.enabled = n > 1;
    // Rotating n performers by n would give each their own drill back, so the limit is n - 1: 3
    // for 4 performers. Below two performers it stays 1 to give the spin a valid range.
    display.maxRotation = n > 1 ? n - 1 : 1;
    return display;
}

// Common end of the four Until moves. Without the write to the range, the next Refresh would read
// the old end back over the members.
void ToolSwitchPerformer::prv_ApplyUntil(int set, int subset)
{
    _untilSet = set;
    _untilSubset = subset;
    if (DrillTimeRange* range = pathtools::MarkerRange())
        range->SetEnd(DrillTime(set, 0, subset));
    pathtools::UpdateRangeCounts();
    FinishEdit(Shown::Drawing);
}

void ToolSwitchPerformer::UntilFirstSet()
{
    prv_ApplyUntil(1, 0);
}

void ToolSwitchPerformer::UntilLastSet()
{
    // Sets count from 1, so the number of sets is also the last set's number.
    prv_ApplyUntil(GetDrillSetList().GetNumberOfSets(), 0);
}

void ToolSwitchPerformer::UntilNextSubset()
{
    // Steps from the Until position, not the current one. The locals start as that position, so it
    // stays put if the call leaves them unwritten.
    int set = _untilSet;
    int subset = _untilSubset;
    GetDrillSetList().GetNextSubset(_untilSet, _untilSubset, &set, &subset);
    prv_ApplyUntil(set, subset);
}

void ToolSwitchPerformer::UntilPreviousSubset()
{
    int set = _untilSet;
    int subset = _untilSubset;
    GetDrillSetList().GetPreviousSubset(_untilSet, _untilSubset, &set, &subset);
    prv_ApplyUntil(set, subset);
}

bool ToolSwitchPerformer::PerformSwitch(int rotation)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    PerformerGroup* selection = pathtools::Selection(false);
    const int n = selection ? selection->GetCount() : 0;
    // Checks again what the panel already limits, since the selection or the set list may have
    // changed after its last refresh. A false return means nothing was changed or recorded.
    if (n < 2 || rotation < 1 || rotation > n - 1 || !sets.IsValidSubset(_untilSet, _untilSubset))
        return false;
    // Built before the switch, while the performers still hold their old drill, and handed to
    // FinishEdit afterwards.
    auto record = std::make_unique<UASwitchPerformers>(sets.GetCurrentDrillTime(),
                                                       DrillTime(_untilSet, 0, _untilSubset), *selection, rotation);
    PerformerListSingleton::GetInstance()->SwitchPerformers(selection, rotation, _untilSet, _untilSubset);
    FinishEdit(std::move(record), Shown::Drawing);
    return true;
}
