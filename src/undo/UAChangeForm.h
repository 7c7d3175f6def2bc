#pragma once
// Undo of an edit of one form: the form's name, the set and subset it lives
// in and a copy of it; each call exchanges the copy with the live form.

#include "forms/FormTypes.h"
#include "undo/UndoAction.h"

class UAChangeForm : public UndoAction
{
public:
    explicit UAChangeForm(const FormPtr& form);
    void HandleUndo() override;

    const wxString& GetFormName() const { return _formName; }

private:
    wxString _formName;
    FormPtr _formCopy;
    int _set = 1;
    int _subset = 0;
};
