#pragma once
// The base of every form: a parametric formation that places performer dots
// on the field. Form names tie a form to its set and subset:
// "Form <n> Set <set> Subset <subset>", or "BullPen <n> Set 1 Subset 0" for
// the forms of the bull pen.

#include <wx/string.h>

class Form
{
public:
    virtual ~Form() = default;

    // Reads the form number, set and subset from a form name. False, with
    // the three numbers unchanged, for any other name (callers start with
    // set 1, subset 0).
    static bool ParseFormName(const wxString& name, int& set, int& subset, int& formNumber);
};
