// The web view of the notes dialogs, in a module of its own that links the
// toolkit's web view and, through it, the web engine: the program loads it
// only when a dialog first shows a web page (frame/WebNotesView).
#include "frame/WebNotesModuleApi.h"
#include "platform/ProgramModule.h"

#include <wx/webview.h>

extern "C" STRIDERA_MODULE_EXPORT bool StrideraWebNotesAvailable()
{
    return wxWebView::IsBackendAvailable(wxWebViewBackendDefault);
}

extern "C" STRIDERA_MODULE_EXPORT wxWindow* StrideraWebNotesCreate(wxWindow* parent, const WebNotesAllow* allow)
{
    wxWebView* view = wxWebView::New(parent, wxID_ANY, "about:blank", wxDefaultPosition, wxDefaultSize,
                                     wxWebViewBackendDefault, 0, "wxWebView");
    if (!view)
        return nullptr;
    view->Bind(wxEVT_WEBVIEW_NAVIGATING, [allow = *allow](wxWebViewEvent& event) {
        if (!allow(event.GetURL()))
            event.Veto();
    });
    return view;
}

extern "C" STRIDERA_MODULE_EXPORT void StrideraWebNotesSetPage(wxWindow* view, const wxString& html)
{
    if (auto* web = dynamic_cast<wxWebView*>(view))
        web->SetPage(html, wxString());
}
