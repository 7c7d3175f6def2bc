/*
 * Turns the navigation and playback commands into calls on the set list, timeline and performer
 * list held by the CommandContext. Moves by subset or to either end finish in ShowPosition, which
 * scrolls the timeline before redrawing; moves by one count only redraw. PlayAll prepares the
 * range and then runs PlayRange, which relies on StartOrStopPlayback for the choice between
 * starting and stopping. The timeline may be null, so each use of it is guarded and the rest of
 * the command still runs.
 */
#include "frame/commands/NavigationCommands.h"

#include "core/DrillTime.h"
#include "frame/commands/CommandContext.h"
#include "frame/commands/CommandIds.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/EditStep.h"
#include "undo/UAPrependSet.h"

#include <memory>

namespace commands
{
namespace
{
// What the timeline's speed toggles show.
constexpr int kSlowToggleOn = 0;
constexpr int kFastToggleOn = 1;
constexpr int kBothSpeedTogglesOff = 2;
} // namespace

// The timeline follows the new position, then the views.
void ShowPosition(CommandContext& context)
{
    if (TimelineModel* timeline = context.sets.GetTimelineModel())
        timeline->ScrollToPlayhead();
    FinishEdit(Shown::Drawing);
}

namespace
{
using SubsetStep = void (DrillSetListSingleton::*)(int, int, int*, int*);

// The target starts as the current position, so a step that writes nothing leaves the set and
// subset as they were. The count always returns to 0: from set 2, subset 1, count 5, a step that
// answers set 3, subset 0 ends at set 3, subset 0, count 0.
void StepSubset(CommandContext& context, SubsetStep step)
{
    int subset = 0;
    const int set = context.sets.GetCurrentSet(&subset);
    int toSet = set;
    int toSubset = subset;
    (context.sets.*step)(set, subset, &toSet, &toSubset);
    context.sets.SetCurrentSetSubsetAndCount(toSet, toSubset, 0);
    ShowPosition(context);
}
} // namespace

void NextSet(CommandContext& context)
{
    StepSubset(context, &DrillSetListSingleton::GetNextSubset);
}

void PreviousSet(CommandContext& context)
{
    StepSubset(context, &DrillSetListSingleton::GetPreviousSubset);
}

void GoToStart(CommandContext& context)
{
    context.sets.SetCurrentSetAndCount(1, 0);
    ShowPosition(context);
}

void GoToEnd(CommandContext& context)
{
    // Sets are numbered from 1, so the number of sets is also the number of the last set.
    context.sets.SetCurrentSetAndCount(context.sets.GetNumberOfSets(), 0);
    ShowPosition(context);
}

void NextCount(CommandContext& context)
{
    context.sets.GoToNextCount();
    FinishEdit(Shown::Drawing);
}

void PreviousCount(CommandContext& context)
{
    context.sets.GoToPreviousCount();
    FinishEdit(Shown::Drawing);
}

void PlayRange(CommandContext& context)
{
    StartOrStopPlayback(context);
    FinishEdit(Shown::Field);
}

void PlayAll(CommandContext& context)
{
    if (TimelineModel* timeline = context.sets.GetTimelineModel())
    {
        // The range is pushed before it is overwritten, because the reference taken next changes
        // the timeline's own range. With 8 sets it then runs from set 1, count 0 to set 8, count
        // 0.
        timeline->PushPlaybackRange();
        DrillTimeRange& range = timeline->GetPlaybackRange();
        range.SetStart(DrillTime(1, 0, 0));
        range.SetEnd(DrillTime(context.sets.GetNumberOfSets(), 0, 0));
        timeline->LockPlaybackRange(0, true);
        timeline->LockPlaybackRange(1, true);
    }
    PlayRange(context);
}

void StartOrStopPlayback(CommandContext& context)
{
    if (context.performers.IsPlaying())
    {
        context.performers.StopPlayback();
        return;
    }
    // Nothing is autosaved while the drill plays: a crash during playback
    // is to lose nothing made before it.
    context.windows->KeepEditsBeforePlayback();
    context.performers.StartPlayback();
}

void SetPlaybackSpeed(CommandContext& context, int id, bool checked)
{
    // The id matters only when the item is checked: unchecking either one gives normal speed with
    // both toggles off.
    const int mode = !checked ? PlaybackSpeedMode::Normal
                              : id == cmd::kTurtleSpeed ? PlaybackSpeedMode::Turtle : PlaybackSpeedMode::Hare;
    const int toggles = !checked ? kBothSpeedTogglesOff : id == cmd::kTurtleSpeed ? kSlowToggleOn : kFastToggleOn;
    context.windows->ShowSpeedToggles(toggles);
    context.performers.SetSpeedMode(mode);
}

void SetLooping(CommandContext& context, bool loop)
{
    if (TimelineModel* timeline = context.sets.GetTimelineModel())
        timeline->SetLoopPlayback(loop);
    // The timeline's loop toggle shows what the menu item set.
    context.windows->ShowLooping(loop);
}

bool PrependSet(CommandContext& context)
{
    if (context.tools.ToolIsMouseExclusive())
        return false;
    // The undo step is made before the drill changes and handed to FinishEdit once the set is in.
    auto step = std::make_unique<UAPrependSet>();
    context.sets.SetCurrentSetAndCount(1, 0);
    if (TimelineModel* timeline = context.sets.GetTimelineModel())
        timeline->PrependSetTime();
    context.sets.InsertFirstSet();
    FinishEdit(std::move(step));
    return true;
}
} // namespace commands
