#pragma once
// The hint the print panels show under "Print Pages:": the timeline's
// range markers choose what is printed.

#include <wx/string.h>

wxString PrintRangeHint();
