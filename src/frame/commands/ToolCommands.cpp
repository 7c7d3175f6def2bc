/*
 * Turns command ids into tool switches: the id goes to the tool singleton as the id of the tool to
 * open, and the edit step is finished afterwards so that the result is shown. The functions differ
 * in what surrounds the switch: form selections are cleared first, a performer selection is
 * demanded, or a tool that does not fit the new mode is closed.
 */
#include "frame/commands/ToolCommands.h"

#include "core/ToolIds.h"
#include "frame/commands/CommandContext.h"
#include "frame/commands/CommandIds.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/forms/ToolForm.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/paths/ToolFollowLeader.h"
#include "tools/paths/ToolRotatePath.h"
#include "undo/EditStep.h"

namespace commands
{
namespace
{
} // namespace

CommandContext CommandContext::Current()
{
    return {GetDrillSetList(), *PerformerListSingleton::GetInstance(), *ToolSingleton::GetInstance()};
}

int ToolOfCommand(int commandId)
{
    // For the other commands the command and tool ids are the same number, so the id passes
    // through unchanged.
    return commandId == cmd::kRevertPerformer ? toolid::kRevert : commandId;
}

bool OpenTool(CommandContext& context, int commandId)
{
    const bool opened = context.tools.SetTool(ToolOfCommand(commandId));
    FinishEdit(Shown::Drawing);
    return opened;
}

bool OpenFormTool(CommandContext& context, int commandId)
{
    context.sets.DeSelectAllForms(wxString());
    const bool opened = context.tools.SetTool(commandId);
    // A failed switch or a tool that is no ToolForm gives null here, and no form is started.
    if (auto* formTool = opened ? dynamic_cast<ToolForm*>(context.tools.GetTool()) : nullptr)
        formTool->StartNewForm();
    FinishEdit(Shown::Field);
    return opened;
}

bool OpenSelectionTool(CommandContext& context, int commandId)
{
    PerformerGroup* selection = context.performers.GetSelectionGroup(false);
    if (!selection)
        return false;
    if (commandId != toolid::kSwitchPerformers)
    {
        // Set 1 with subset 0 is refused; set 1 with subset 1, or set 2 with subset 0, passes.
        int subset = 0;
        if (context.sets.GetCurrentSet(&subset) == 1 && subset == 0)
            return false;
    }
    // A tool opened now starts on the selection by itself; one already open
    // starts over, its pending change undone.
    const bool wasOpen = context.tools.IsCurrentTool(commandId) && context.tools.GetTool();
    // wasOpen has to be read before this call, since afterwards the tool is current in either
    // case.
    const bool opened = context.tools.SetTool(commandId);
    if (opened && wasOpen)
    {
        if (auto* leader = dynamic_cast<ToolFollowLeader*>(context.tools.GetTool()))
            leader->CreateNewPath(selection);
        else if (auto* rotation = dynamic_cast<ToolRotatePath*>(context.tools.GetTool()))
            rotation->StartRotation(selection);
    }
    FinishEdit(Shown::Field);
    return opened;
}

void SetToolMode(CommandContext& context, int mode)
{
    ToolSingleton& tools = context.tools;
    // A form tool leaving the forms mode drops the form it is drawing.
    if (auto* formTool = dynamic_cast<ToolForm*>(tools.GetTool()))
        if (mode != ToolSingleton::kFormSelection && formTool->IsDrawing())
            formTool->ClearCurrentForm();
    if (mode != ToolSingleton::kPaths && tools.IsCurrentTool(ToolSingleton::kPathsTool))
        tools.SetTool(ToolSingleton::kWelcomeTool);
    else if (mode == ToolSingleton::kPaths)
        tools.SetTool(ToolSingleton::kPathsTool);
    // Set last, so the requested mode stands whatever the tool switch above did to it.
    tools.SetToolMode(mode);
    FinishEdit(Shown::Field);
}
} // namespace commands
