#pragma once
// What a command of the main window works on: the document singletons, the
// tool registry and the window's parts. A command tells the windows what it
// changed through the refresh seam (FinishEdit), so tests install their own
// refresh and run commands without a window.

#include "frame/commands/CommandWindows.h"

class DrillSetListSingleton;
class PerformerListSingleton;
class ToolSingleton;

namespace commands
{
struct CommandContext
{
    DrillSetListSingleton& sets;
    PerformerListSingleton& performers;
    ToolSingleton& tools;
    // The window's parts; none when the command runs without a window.
    CommandWindows* windows = &CommandWindows::Windowless();

    // The process-wide document and registry.
    static CommandContext Current();
};
} // namespace commands
