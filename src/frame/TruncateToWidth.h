#pragma once
// Fits a docked pane's caption into the room its caption bar leaves.

#include <wx/string.h>

#include <functional>

class wxDC;

// The text itself when it is at most maxWidth pixels wide on the context
// (with its current font); else its longest leading part that fits followed
// by "..." in the interface language, which always stands at the end even
// when it alone is too wide.
wxString TruncateToWidth(wxDC& dc, const wxString& text, int maxWidth);

// The same with the width of a text measured by the given function.
wxString TruncateToWidth(const std::function<int(const wxString&)>& measure, const wxString& text, int maxWidth);
