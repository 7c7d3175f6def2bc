#pragma once
// Undo of an arc turned into a line: the line leaves, the arc comes back,
// and the performers the line took stand on the arc's dots where they stood.
// Redo does the same the other way. The forms are exchanged before the
// performers in both directions, so the performers always find the form
// they are put back into.

#include "forms/FormTypes.h"
#include "undo/UndoAction.h"

#include <memory>

class PerformerGroup;
class UAMovePerformer;
class UAPasteForms;

class UAConvertForm : public UndoAction
{
public:
    // Before the conversion: the arc as it is, and where its performers stand.
    UAConvertForm(int set, int subset, const FormPtr& arc, const PerformerGroup& performers);
    ~UAConvertForm() override;

    // After the conversion: the line that took the arc's place and its performers.
    void SetLine(const FormPtr& line, const PerformerGroup& performers);
    void HandleUndo() override;

private:
    static void prv_TakeBack(UndoAction* done);

    int _set;
    int _subset;
    std::unique_ptr<UAPasteForms> _arc;
    std::unique_ptr<UAPasteForms> _line;
    std::unique_ptr<UAMovePerformer> _performers;
};
