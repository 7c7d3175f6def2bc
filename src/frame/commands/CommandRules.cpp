#include "frame/commands/CommandRules.h"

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
    const bool lastSet = s.set >= s.numberOfSets;
    const bool subsetStart = s.countInSubset == 0;
    switch (id)
    {
    case 100:
    case 1026:
        return Enabled(!lastSet);
    case 101:
        return Enabled(!AtDrillStart(s));
    case 1027:
        return Enabled(!(AtDrillStart(s) && subsetStart));
    case 302:
        return Enabled(s.set > 1 && !lastSet && s.subset == 0 && subsetStart);
    case 303:
        return Enabled(s.subset > 0 && subsetStart);
    case 315:
    case 316:
        return Enabled(s.selectionCount > 0 && s.subset > 0 && subsetStart);
    default:
        return {};
    }
}

CommandUiState EditCommandRule(int id, const DocumentState& s)
{
    switch (id)
    {
    case 340:
        return Enabled(s.selectionCount != 0);
    case 341:
        return Enabled(s.hiddenPerformers);
    case 5007:
        return Enabled(s.toolHasLocalUndo ? s.toolCanUndo : s.globalUndo);
    case 5008:
        return Enabled(s.toolHasLocalUndo ? s.toolCanRedo : s.globalRedo);
    case 5032:
        if (s.toolMode == ToolSingleton::kPerformerSelection)
            return Enabled(s.selectionCount != 0);
        if (s.toolMode == ToolSingleton::kFormSelection)
            return Enabled(s.formSelected);
        return Enabled(false);
    case 5033:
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
    case 312:
    case 1009:
        return Enabled(s.selectionCount > 0);
    case 824:
        return Enabled(s.selectionCount > 1);
    case 830:
    case 831:
        return Enabled(s.selectionCount > 0 && !AtDrillStart(s));
    case 832:
        return Enabled(s.set < s.numberOfSets);
    default:
        return {};
    }
}

CommandUiState PlaybackCommandRule(int id, const DocumentState& s)
{
    switch (id)
    {
    case 104:
    case 105:
        return Enabled(s.numberOfSets > 1);
    case 1219:
        return Checked(s.playbackSpeed == 1);
    case 1220:
        return Checked(s.playbackSpeed == 2);
    case 1221:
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
    if (Within(id, 1101, 1103))
        return Checked(s.toolMode == id);
    if (Within(id, 1150, 1152))
        return s.selectionType ? Checked(s.selectionType == id) : CommandUiState{};
    if (Within(id, 700, 702))
        return Checked(s.displayMode == id);
    if (Within(id, 413, 415))
        return Checked(s.snapType == id);
    if (id == 1202)
        return Enabled(s.musicLoaded);
    for (auto rule : {&SetCommandRule, &EditCommandRule, &PerformerCommandRule, &PlaybackCommandRule})
    {
        const CommandUiState state = rule(id, s);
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
    s.snapType = Gui::GetInstance()->GetSnapType();
    s.selectionType = Gui::GetInstance()->GetSelectionType();
    s.displayMode = tools->GetViewMode();
    return s;
}
} // namespace commands
