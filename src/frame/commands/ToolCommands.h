#pragma once
// Commands that open tools: plain tools, the form-drawing tools and the tools
// that work on the performer selection, and the switch of the tool mode.

namespace commands
{
struct CommandContext;

// The tool a command opens (the revert command opens tool 822).
int ToolOfCommand(int commandId);

// Opens the tool of the command and redraws; false when the switch failed.
bool OpenTool(CommandContext& context, int commandId);
// Deselects the forms of the current set and opens the form tool, which then
// waits for a new form; the redraw follows also when the switch failed.
bool OpenFormTool(CommandContext& context, int commandId);
// Follow the leader, rotate path and switch performers: nothing without a
// selection, and the two path tools nothing at the drill's first subset.
// Sent while its path tool is open, the command starts that tool over on
// the selection.
bool OpenSelectionTool(CommandContext& context, int commandId);
// The tool-mode command: a form tool leaving the forms mode drops the form it
// is drawing; leaving the paths mode closes the paths tool, entering it opens
// it; then the mode is set and the view redrawn.
void SetToolMode(CommandContext& context, int mode);
} // namespace commands
