/*
 * Works out, for one command id, whether its menu item and buttons are enabled or checked, through
 * a chain of small switch functions that look at nothing but a DocumentState. CommandUiRule
 * settles the id ranges and Sync Music itself, then takes the first rule that has an answer; an id
 * no rule knows gets an empty state. CurrentDocumentState is the one place here that reads the
 * live singletons, so the rules can run on a hand-made state.
 */
#include "frame/commands/CommandRules.h"

#include "frame/commands/CommandIds.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/DrillMediaCtrl.h"
#include "timeline/TimelineModel.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

namespace commands
{
namespace
{
// The check side stays empty, so an enable rule never clears a check mark.
CommandUiState Enabled(bool on)
{
    return {on, std::nullopt};
}

CommandUiState Checked(bool on)
{
    return {std::nullopt, on};
}

bool AtDrillStart(const DocumentState& s)
{
    return s.set == 1 && s.subset == 0;
}

CommandUiState SetCommandRule(int id, const DocumentState& s)
{
    // With no sets, CurrentDocumentState leaves set at 1 and numberOfSets at 0; 1 >= 0 still
    // counts as the last set, so Next is off.
    const bool lastSet = s.set >= s.numberOfSets;
    const bool subsetStart = s.countInSubset == 0;
    switch (id)
    {
    case cmd::kNextSet:
    case cmd::kNextCount:
        return Enabled(!lastSet);
    case cmd::kPreviousSet:
        return Enabled(!AtDrillStart(s));
    case cmd::kPreviousCount:
        return Enabled(!(AtDrillStart(s) && subsetStart));
    // The first and the last set stay sets: of 5 sets only 2 to 4 can be converted, and only at
    // count 0 of the set itself.
    case cmd::kConvertSetToSubset:
        return Enabled(s.set > 1 && !lastSet && s.subset == 0 && subsetStart);
    case cmd::kConvertSubsetToSet:
        return Enabled(s.subset > 0 && subsetStart);
    case cmd::kRemoveSelectedFromSubset:
    case cmd::kCropSelectedFromSubset:
        return Enabled(s.selectionCount > 0 && s.subset > 0 && subsetStart);
    default:
        return {};
    }
}

CommandUiState EditCommandRule(int id, const DocumentState& s)
{
    switch (id)
    {
    case cmd::kHideSelected:
        return Enabled(s.selectionCount != 0);
    case cmd::kShowAll:
        return Enabled(s.hiddenPerformers);
    // A tool with its own undo hides the document's stacks: when the tool has nothing to undo, the
    // item is off even if globalUndo is true.
    case cmd::kUndo:
        return Enabled(s.toolHasLocalUndo ? s.toolCanUndo : s.globalUndo);
    case cmd::kRedo:
        return Enabled(s.toolHasLocalUndo ? s.toolCanRedo : s.globalRedo);
    case cmd::kCopy:
        if (s.toolMode == ToolSingleton::kPerformerSelection)
            return Enabled(s.selectionCount != 0);
        if (s.toolMode == ToolSingleton::kFormSelection)
            return Enabled(s.formSelected);
        // In any other mode Copy is switched off, while Paste below returns an empty state and
        // stays as it was.
        return Enabled(false);
    case cmd::kPaste:
        if (s.toolMode == ToolSingleton::kPerformerSelection)
            return Enabled(s.copiedPositions);
        if (s.toolMode == ToolSingleton::kFormSelection)
            return Enabled(s.copiedForms);
        return {};
    default:
        return {};
    }
}

CommandUiState PerformerCommandRule(int id, const DocumentState& s)
{
    switch (id)
    {
    case cmd::kDeleteSelectedPerformers:
    case cmd::kRevertPerformer:
        return Enabled(s.selectionCount > 0);
    case toolid::kSwitchPerformers:
        return Enabled(s.selectionCount > 1);
    case toolid::kFollowLeader:
    case toolid::kRotatePath:
        return Enabled(s.selectionCount > 0 && !AtDrillStart(s));
    case toolid::kCascade:
        return Enabled(s.set < s.numberOfSets);
    default:
        return {};
    }
}

CommandUiState PlaybackCommandRule(int id, const DocumentState& s)
{
    switch (id)
    {
    case cmd::kPlayRange:
    case cmd::kPlayAll:
        return Enabled(s.numberOfSets > 1);
    // Speed 0 unchecks both items, and no speed checks the two together.
    case cmd::kTurtleSpeed:
        return Checked(s.playbackSpeed == 1);
    case cmd::kBunnySpeed:
        return Checked(s.playbackSpeed == 2);
    case cmd::kLoop:
        return Checked(s.looping);
    default:
        return {};
    }
}

bool Within(int id, int first, int last)
{
    return id >= first && id <= last;
}

} // namespace

CommandUiState CommandUiRule(int id, const DocumentState& s)
{
    if (Within(id, cmd::kPerformerMode, cmd::kPathMode))
        return Checked(s.toolMode == id);
    // A selectionType of 0 gives an empty state, so the three shapes keep their marks rather than
    // being cleared.
    if (Within(id, cmd::kRectangleSelection, cmd::kProximitySelection))
        return s.selectionType ? Checked(s.selectionType == id) : CommandUiState{};
    if (Within(id, cmd::kPrintLayout, cmd::kTopView))
        return Checked(s.displayMode == id);
    if (Within(id, cmd::kSnapOnePace, cmd::kSnapQuarterPace))
        return Checked(s.snapType == id);
    if (id == cmd::kSyncMusic)
        return Enabled(s.musicLoaded);
    for (auto rule : {&SetCommandRule, &EditCommandRule, &PerformerCommandRule, &PlaybackCommandRule})
    {
        const CommandUiState state = rule(id, s);
        // The optionals are tested for a value, not for true: Enabled(false) is an answer and ends
        // the search.
        if (state.enabled || state.checked)
            return state;
    }
    return {};
}

DocumentState CurrentDocumentState()
{
    DocumentState s;
    DrillSetListSingleton& sets = GetDrillSetList();
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    ToolSingleton* tools = ToolSingleton::GetInstance();
    const UndoSingleton* undo = GetUndoSingleton();

    s.numberOfSets = sets.GetNumberOfSets();
    // GetCurrentSet returns the set and fills in the subset. With no sets neither is asked for,
    // and the defaults of set 1, subset 0 stand.
    if (s.numberOfSets > 0)
    {
        s.set = sets.GetCurrentSet(&s.subset);
        s.countInSubset = sets.GetCurrentCountInSubset();
        s.formSelected = sets.IsAnyFormSelected();
    }
    s.copiedForms = sets.HasCopiedForms();
    s.selectionCount = performers->GetSelectionCount();
    s.hiddenPerformers = performers->HasHiddenPerformers();
    s.copiedPositions = performers->HasCopiedPositions();
    s.playbackSpeed = performers->GetSpeedMode();
    s.playing = performers->IsPlaying();
    s.toolMode = tools->GetToolMode();
    s.toolHoldsMouse = tools->ToolIsMouseExclusive();
    // Without local undo the three tool fields stay false and the rules use the global stacks read
    // below.
    if (const Tool* tool = tools->GetTool(); tool && tool->HasLocalUndo())
    {
        s.toolHasLocalUndo = true;
        s.toolCanUndo = tool->CanUndo();
        s.toolCanRedo = tool->CanRedo();
    }
    s.globalUndo = undo->HasUndo();
    s.globalRedo = undo->HasRedo();
    if (const TimelineModel* timeline = sets.GetTimelineModel())
        s.looping = timeline->IsLooping();
    // Sync Music needs music to play: the player's, whatever the drill names.
    s.musicLoaded = DrillMediaCtrl::HasInstance() && DrillMediaCtrl::GetInstance()->IsLoaded();
    // The snap and selection-shape commands carry the scene's ids.
    s.snapType = GetGui()->GetSnapType();
    s.selectionType = GetGui()->GetSelectionType();
    s.displayMode = tools->GetViewMode();
    return s;
}
} // namespace commands
