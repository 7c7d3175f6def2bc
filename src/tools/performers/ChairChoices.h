#pragma once
// The chairs a performer may hold. The choice shows each chair's key (the
// English text) translated, and a performer stores the text shown. A stored
// chair is matched by its key as well as by its translation, so the chairs
// of a drill written while the program showed English are shown in any
// language.

#include <wx/arrstr.h>
#include <wx/string.h>

namespace ChairChoices
{
// The keys in the choice's order: "Soloist", "1st", "2nd", "3rd", "4th".
const wxArrayString& Keys();
// The keys as the choice shows them, translated.
wxArrayString Shown();
// The index of a stored chair: its key or its translation, ignoring case;
// -1 when it is neither.
int Find(const wxString& stored);
} // namespace ChairChoices
