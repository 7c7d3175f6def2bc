#pragma once
// The commands on the current selection from the keyboard: deleting the
// selected performers after a question, the window-wide key hook that makes
// the space bar play or stop and the arrow keys nudge, and the nudge itself.

namespace commands
{
struct CommandContext;

// Asks, then deletes the selected performers; nothing is recorded for undo,
// as the question says. False without a selection or when the answer is No.
bool DeleteSelectedPerformers(CommandContext& context);

// What the window-wide key hook does with a key.
enum class KeyHookAction
{
    // The key goes on to the focused control and the accelerators.
    PassOn,
    PlayOrStop,
    Nudge
};
// Space and the four arrow keys, without modifiers and while no text entry
// has the focus; everything else is passed on.
KeyHookAction KeyHookActionFor(int keyCode, bool anyModifier, bool focusEditsText);
// Runs the hook's action for a key it handles.
void RunKeyHook(CommandContext& context, int keyCode);

// Moves the selected performers (performer mode) or forms (form mode) a
// tenth of the grid's minor step in the arrow key's direction, one undo step
// per call. Away from a subset's first count it beeps and moves nothing; in
// the printed-page view it does nothing. False when nothing was moved.
bool MoveSelected(CommandContext& context, int keyCode);
} // namespace commands
