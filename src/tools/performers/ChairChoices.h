#pragma once
// The chairs a performer may hold. A performer stores the chair's key, the
// English text, whatever language the program shows; the choice shows the
// key translated. Drills written while the choice stored the shown text hold
// a translated chair, which is matched too.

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
