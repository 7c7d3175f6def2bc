#pragma once
// The word wrap of a text box on the printed page: words move to the next
// line when the line would grow wider than the box; a line feed or carriage
// return ends a line; a word wider than the box is cut into pieces that fit.
// Widths come from the measurer (the device context's font on the page).

#include <wx/string.h>

#include <functional>

struct WrappedText
{
    wxString text;
    int lines = 0;
};

using TextMeasure = std::function<int(const wxString&)>;

// Lines separated by line feeds, and their number. Empty for an empty text
// or a width of 0 or less; empty too when the box is too narrow for a single
// character of a word (everything wrapped before that word is dropped).
WrappedText FormatTextBoxString(const wxString& text, int width, const TextMeasure& measure);
