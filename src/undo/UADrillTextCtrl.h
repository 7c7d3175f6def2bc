#pragma once
// A text box of a printed page created or deleted (structural), or its
// position, size, widgets and font changed (settings). The box is found
// again by its id within the page of its set and subset.

#include "sets/DrillTextCtrlObj.h"
#include "undo/UndoAction.h"

class DrillTime;

class UADrillTextCtrl : public UndoAction
{
public:
    // absent: the box is not in its page when the next call runs.
    UADrillTextCtrl(const DrillTextCtrlObj& textBox, int set, int subset, bool structural, bool absent);
    UADrillTextCtrl(const DrillTextCtrlObj& textBox, const DrillTime& time, bool structural, bool absent);
    void HandleUndo() override;

private:
    void prv_Capture(const DrillTextCtrlObj& textBox);
    void prv_AddOrDelete();
    void prv_SwapSettings();

    DrillTextCtrlObj _textBox;
    int _set;
    int _subset;
    bool _structural;
    bool _absent;
};
