/*
 * Edits the structure of the drill: adds, deletes, splits and merges sets and subsets, and takes
 * performers out of a subset. Each edit reads the current position, builds the undo step while the
 * old state can still be read, changes the drill and then gives the step to FinishEdit. When a
 * split or deletion reports failure, the step is dropped, so undo holds nothing for it. GoToSet
 * only moves the position and records no step.
 */
#include "frame/commands/SetCommands.h"

#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "frame/commands/CommandContext.h"
#include "frame/commands/NavigationCommands.h"
#include "sets/SetStructure.h"
#include "performers/PerformerGroup.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/EditStep.h"
#include "undo/UACreateSubset.h"
#include "undo/UAConvertSetToSubset.h"
#include "undo/UADeleteSet.h"
#include "undo/UAInsertSetAtCount.h"
#include "undo/UARemoveFromSubset.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <memory>

namespace commands
{
namespace
{
// Sets count from 1 and subsets from 0, where subset 0 is the start of the set itself. The count
// runs from the start of the set, not of the subset.
struct Position
{
    int set = 1;
    int subset = 0;
    int count = 0;
};

Position CurrentPosition(DrillSetListSingleton& sets)
{
    Position position;
    position.set = sets.GetCurrentSet(&position.subset);
    position.count = sets.GetCurrentCount();
    return position;
}

// The set goes at the current one: its undo deletes the set added, which is
// named one past the end when the current set is the last.
std::unique_ptr<UndoAction> AddSetAtSetStart(CommandContext& context, const Position& at)
{
    // With 5 sets, adding at set 5 names set 6 for the undo, while adding at set 3 names set 3.
    const int target = at.set == context.sets.GetNumberOfSets() ? at.set + 1 : at.set;
    auto step = std::make_unique<UADeleteSet>(target, -1, 0, true, false);
    AddSetAfterCurrent();
    return step;
}

// Null when the set could not be split at the count.
std::unique_ptr<UndoAction> AddSetAtCount(CommandContext& context, const Position& at)
{
    auto step = std::make_unique<UAInsertSetAtCount>(at.set, at.subset, at.count, true);
    if (!SplitSubset(at.set, at.count))
        return nullptr;
    // Captured between the split and the conversion: the new subset exists by now but has not yet
    // become a set.
    step->CaptureConvert();
    context.sets.ConvertSubsetToSet(-1, -1);
    return step;
}

// The selection for Remove and Crop at a subset other than the first (the
// first subset's data is the set's own and cannot go); null after logging.
PerformerGroup* SelectionInLaterSubset(CommandContext& context, const Position& at, const char* missing)
{
    // The group is borrowed, so callers must not delete it. Null tells them to stop before they
    // build an undo step or touch any data.
    PerformerGroup* selection = context.performers.GetSelectionGroup(false);
    if (!selection)
        wxLogWarning("%s", missing);
    else if (at.subset == 0)
    {
        wxLogWarning("%s: the first subset of set %i belongs to the set", missing, at.set);
        return nullptr;
    }
    return selection;
}
} // namespace

bool AddSet(CommandContext& context)
{
    const Position at = CurrentPosition(context.sets);
    wxLogStatus("DrillFrame::OnAddSet current set=%i, subset=%i, count=%i", at.set, at.subset, at.count);
    // At count 0 there is nothing to split, so a whole set is added; at any other count the
    // current set is divided there. Standing at set 3, count 8, the split-off part becomes set 4,
    // and the position then moves to set 4, count 0.
    std::unique_ptr<UndoAction> step = at.count == 0 ? AddSetAtSetStart(context, at) : AddSetAtCount(context, at);
    if (!step)
        return false;
    context.sets.SetCurrentSetAndCount(at.set + 1, 0);
    FinishEdit(std::move(step));
    return true;
}

bool DeleteSet(CommandContext& context)
{
    if (context.tools.ToolIsMouseExclusive())
    {
        wxLogDebug("DrillFrame::OnDeleteSet: Not deleting, functionality restriction in effect");
        return false;
    }
    // The last remaining set is never deleted.
    if (context.sets.GetNumberOfSets() <= 1)
    {
        wxLogDebug("DrillFrame::OnDeleteSet: Too few sets to delete");
        return false;
    }
    const Position at = CurrentPosition(context.sets);
    // Made before the deletion, which it captures; kept only when the
    // deletion happened, so that no undo re-creates what is still there.
    std::unique_ptr<UndoAction> action;
    if (at.subset != 0)
        action = std::make_unique<UACreateSubset>(at.set, at.subset, at.count, false);
    else
    {
        // The set's time and its number of counts are read now because they are gone after the
        // deletion. Without a timeline the time is stored as 0.
        const TimelineModel* timeline = context.sets.GetTimelineModel();
        const int setTime = timeline ? timeline->GetTimeForSetAndCount(at.set, 1) : 0;
        action = std::make_unique<UADeleteSet>(at.set, context.sets.GetCountsForSet(at.set), setTime, false, true);
    }
    if (!DeleteSetOrSubset(at.set, at.subset, true, true))
        return false;
    FinishEdit(std::move(action));
    return true;
}

void ConvertSetToSubset(CommandContext& context)
{
    const int set = context.sets.GetCurrentSet();
    wxLogStatus("DrillFrame::OnConvertSetToSubset(set=%i)", set);
    // The first set has no set before it to join.
    if (set <= 1)
        return;
    const int previous = set - 1;
    // Subsets count from 0, so the previous set's number of subsets is the index the joined set
    // will get. If set 3 has subsets 0 and 1, set 4 becomes its subset 2, and the undo step names
    // set 3, subset 2. It must be read before the conversion raises it.
    const int subsets = context.sets.GetDrillSetAt(previous)->GetNumberOfSubsets();
    auto step = std::make_unique<UAConvertSetToSubset>(previous, subsets, true, false, nullptr);
    context.sets.ConvertSetToSubset(-1, false);
    FinishEdit(std::move(step));
}

void ConvertSubsetToSet(CommandContext& context)
{
    const Position at = CurrentPosition(context.sets);
    wxLogStatus("DrillFrame::OnConvertSubsetToSet(set=%i, subset=%i)", at.set, at.subset);
    if (at.subset == 0)
        return;
    // The halt flag and the performers holding data for this subset are read before the
    // conversion, for the undo step to use. The new set follows the current one: subset 1 of set 3
    // becomes set 4, subset 0. The group of holders is owned here and freed on return.
    const bool halt = context.sets.GetSubset(at.set, at.subset)->IsHalt();
    const std::unique_ptr<PerformerGroup> holders(context.performers.GetPerformersWithSubset(at.set, at.subset));
    auto step = std::make_unique<UAConvertSetToSubset>(at.set + 1, 0, false, halt, holders.get());
    context.sets.ConvertSubsetToSet(-1, -1);
    FinishEdit(std::move(step));
}

void RemoveSelectedFromSubset(CommandContext& context)
{
    const Position at = CurrentPosition(context.sets);
    PerformerGroup* selection =
        SelectionInLaterSubset(context, at, "DrillFrame::OnRemoveSelectedFromSubset selection is empty.");
    if (!selection)
        return;
    // The step is given the selection before DeleteSubset removes the data it has to restore.
    auto step = std::make_unique<UARemoveFromSubset>(at.set, at.subset, *selection, true);
    context.performers.DeleteSubset(selection, -1, -1);
    FinishEdit(std::move(step));
}

void CropSelectedFromSubset(CommandContext& context)
{
    const Position at = CurrentPosition(context.sets);
    PerformerGroup* selection =
        SelectionInLaterSubset(context, at, "DrillFrame::OnCropSelectedFromSubset selection does not exist");
    if (!selection)
        return;
    // The performers that lose their data are those not selected: their
    // dots are what the undo must put back.
    PerformerGroup others("", false, true);
    // Performers are matched by name. With 10 performers and 3 of them selected, the other 7 go
    // into the undo step.
    for (const auto& performer : PerformerListSingleton::GetPerformers())
        if (!selection->ContainsName(performer->GetName()))
            others.Add(performer);
    auto step = std::make_unique<UARemoveFromSubset>(at.set, at.subset, others, true);
    context.performers.DeleteSubsetExcept(selection, at.set, at.subset);
    FinishEdit(std::move(step));
}

bool InsertSubset(CommandContext& context)
{
    const Position at = CurrentPosition(context.sets);
    // A subset cannot start at the set's first count.
    if (at.count == 0)
        return false;
    // The part after the split becomes the next subset: splitting set 2 in subset 1 at count 12
    // makes subset 2, which is what the undo step names. The current position is not moved here.
    auto action = std::make_unique<UACreateSubset>(at.set, at.subset + 1, at.count, true);
    if (!SplitSubset(at.set, at.count))
        return false;
    FinishEdit(std::move(action));
    return true;
}

void GoToSet(CommandContext& context)
{
    // The user sees numbers that begin at the starting set, while the set list counts from 1. With
    // a starting set of 10 and 5 sets, the range offered is 10 to 14, and choosing 12 goes to set
    // 12 - 10 + 1 = 3.
    const int first = context.sets.GetStartingSet();
    const int last = first + context.sets.GetNumberOfSets() - 1;
    const long chosen =
        SeamSlot<UserPrompts>::Get().AskNumber(wxString(), _("Set Number:"), _("Go to Set"), first, first, last);
    // An answer outside the range leaves the position alone and skips the redraw.
    if (chosen < first || chosen > last)
        return;
    context.sets.SetCurrentSetSubsetAndCount(static_cast<int>(chosen) - first + 1, 0, 0);
    ShowPosition(context);
}
} // namespace commands
