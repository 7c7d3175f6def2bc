#pragma once
// The Undo and Redo commands of the main frame: while the current tool keeps
// its own undo stack (the editors), the commands and their enabled state
// belong to that stack; otherwise to the drill's global stack.

class UndoCommands
{
public:
    static void Undo();
    static void Redo();
    static bool CanUndo();
    static bool CanRedo();

private:
    // The current position made current again, the tool, the timeline and
    // the views refreshed.
    static void prv_Refresh();
};
