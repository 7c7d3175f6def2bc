#pragma once
// A step of the drill's own undo stack, as the Undo and Redo commands take
// it: the newest action is undone or redone, the drill is shown at the start
// of the current subset, the read-out of a handle drag is cleared and the
// windows are told its structure changed.

class DrillUndo
{
public:
    static void Undo();
    static void Redo();

    // What follows every step of the Undo and Redo commands, also one an
    // editor took on its own stack: the drill at the start of the current
    // subset, and the windows told its structure changed.
    static void ShowChange();
};
