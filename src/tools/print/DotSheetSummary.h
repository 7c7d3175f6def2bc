#pragma once
// The question asked before dot sheets are printed or written as PDF: how
// many performers (all or the selected ones; people and props apart) and
// the range of sets.

#include <wx/string.h>

wxString DotSheetSummary(int people, int props, bool selectedOnly, const wxString& begin, const wxString& end,
                         bool print);
