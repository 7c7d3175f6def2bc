#pragma once
// The product's full name, as captions and the about box show it.

#include <wx/translation.h>

inline wxString ProductFullName()
{
    return _("Stridera Drill Designer");
}
