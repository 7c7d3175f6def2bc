#pragma once
// What a command of the main window works on: the document singletons, the
// tool registry and the two redraws. The frame gives the real ones; tests
// give their own redraws and run commands without a window.

#include "frame/commands/CommandWindows.h"

#include <functional>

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
    // Redraws the view the main panel shows.
    std::function<void()> redraw;
    // Redraws and marks the printed-page view for repainting too.
    std::function<void()> frameRedraw;
    // The window's parts; none when the command runs without a window.
    CommandWindows* windows = &CommandWindows::Windowless();

    // The process-wide document and registry with the given redraws.
    static CommandContext Current(std::function<void()> redraw, std::function<void()> frameRedraw);
};
} // namespace commands
