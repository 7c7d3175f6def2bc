#pragma once
// Copy, paste and select all: on performers in the performer mode, on forms
// in the form mode, nothing in any other mode. Flipping works the same way;
// hiding works on the selected performers. Undo and Redo belong to the
// current tool when it keeps its own undo stack, else to the drill's. The
// online help opens in the browser.

class ToolSingleton;
class wxString;

namespace commands
{
struct CommandContext;

// While the current tool keeps its own undo stack (the editors), Undo and
// Redo and their enabled state belong to that stack, even while it is empty;
// otherwise to the drill's stack.
void Undo(CommandContext& context);
void Redo(CommandContext& context);
bool CanUndo(const ToolSingleton& tools);
bool CanRedo(const ToolSingleton& tools);

void Copy(CommandContext& context);
void Paste(CommandContext& context);
void SelectAll(CommandContext& context);
// Flip Horizontally (16023) mirrors across the vertical axis, Flip
// Vertically (16024) across the horizontal; the tool panel and the views
// follow in every mode.
void Flip(CommandContext& context, int id);
void HideSelected(CommandContext& context);
// The arc tool's Convert to Line (560): the arc of that name in the current
// subset becomes a line with its performers, one undo step; the tool panel
// and the views follow.
void ConvertFormToLine(CommandContext& context, const wxString& name);
// The publisher's help centre in the user's browser.
void OpenOnlineHelp();
} // namespace commands
