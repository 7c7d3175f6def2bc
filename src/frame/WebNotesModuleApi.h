#pragma once
// What the web view's module (frame/webview/WebNotesModule.cpp) exports to
// the program, which finds these functions by name once it loaded the
// module (frame/WebNotesView).

#include <wx/string.h>

#include <functional>

class wxWindow;

// Answers whether the view may go to an address (false stops it).
using WebNotesAllow = std::function<bool(const wxString& url)>;

extern "C" {
// Whether the toolkit's web engine can start here.
bool StrideraWebNotesAvailable();
// A web view in the parent showing about:blank, its navigations put to
// `allow` first; null when none can start.
wxWindow* StrideraWebNotesCreate(wxWindow* parent, const WebNotesAllow* allow);
void StrideraWebNotesSetPage(wxWindow* view, const wxString& html);
}
