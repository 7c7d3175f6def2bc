#pragma once
// A web view for the notes the web service sends, made by a module of its
// own (libstridera_webview.so, beside the program's library) that is loaded
// the first time a dialog asks for one: the web engine and the hundred
// libraries under it stay out of the program's start, which does not need
// them.

#include "frame/WebNotesModuleApi.h"

class WebNotesView
{
public:
    // Whether the module loads and its web engine can start here.
    static bool IsAvailable();
    // A web view in the parent showing about:blank; every navigation it is
    // asked to make is first put to `allow`. Null where none can start.
    static wxWindow* Create(wxWindow* parent, const WebNotesAllow& allow);
    // Shows the page in a view Create made.
    static void SetPage(wxWindow* view, const wxString& html);

private:
    struct Module;
    // The module's functions; null when it cannot be loaded.
    static const Module* prv_Module();
};
