#pragma once
// Undo of forms added to or removed from a subset: pasted, drawn with a form
// tool, or deleted. While the forms are present the next call removes them;
// while absent, it adds copies of them back under their names.

#include "forms/FormPod.h"
#include "undo/UndoAction.h"

class UAPasteForms : public UndoAction
{
public:
    UAPasteForms(int set, int subset, const FormPod& pod, bool present);
    ~UAPasteForms() override;

    // The kept forms become duplicates of the pod's forms.
    void SetForms(const FormPod& pod);
    const FormPod& GetForms() const { return _forms; }
    bool IsPresent() const { return _present; }
    void HandleUndo() override;

private:
    int _set;
    int _subset;
    bool _present;
    FormPod _forms;

    void prv_Remove();
    void prv_Add();
};
