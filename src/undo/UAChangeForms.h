#pragma once
// Undo of an edit of several forms at once: one change-form action each.

#include "undo/UAMultipleUndos.h"

class FormPod;

class UAChangeForms : public UndoAction
{
public:
    explicit UAChangeForms(const FormPod& pod);
    void HandleUndo() override { HandleHeld(_changes); }
    int GetCount() const { return _changes.GetCount(); }

private:
    UAMultipleUndos _changes;
};
