#include "frame/WebNotesView.h"

#include <wx/log.h>

#include <dlfcn.h>

#include <string>

struct WebNotesView::Module
{
    decltype(&StrideraWebNotesAvailable) available = nullptr;
    decltype(&StrideraWebNotesCreate) create = nullptr;
    decltype(&StrideraWebNotesSetPage) setPage = nullptr;
};

const WebNotesView::Module* WebNotesView::prv_Module()
{
    static const Module* const module = []() -> const Module* {
        // The module lies beside the library this code is in.
        Dl_info here{};
        if (!dladdr(reinterpret_cast<void*>(&WebNotesView::IsAvailable), &here) || !here.dli_fname)
            return nullptr;
        const std::string library = here.dli_fname;
        const std::string path = library.substr(0, library.find_last_of('/') + 1) + "libstridera_webview.so";
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
        {
            wxLogDebug("WebNotesView: the web view's module does not load: %s", dlerror());
            return nullptr;
        }
        static Module found;
        found.available = reinterpret_cast<decltype(found.available)>(dlsym(handle, "StrideraWebNotesAvailable"));
        found.create = reinterpret_cast<decltype(found.create)>(dlsym(handle, "StrideraWebNotesCreate"));
        found.setPage = reinterpret_cast<decltype(found.setPage)>(dlsym(handle, "StrideraWebNotesSetPage"));
        if (!found.available || !found.create || !found.setPage)
            return nullptr;
        return &found;
    }();
    return module;
}

bool WebNotesView::IsAvailable()
{
    const Module* module = prv_Module();
    return module && module->available();
}

wxWindow* WebNotesView::Create(wxWindow* parent, const WebNotesAllow& allow)
{
    const Module* module = prv_Module();
    return module ? module->create(parent, &allow) : nullptr;
}

void WebNotesView::SetPage(wxWindow* view, const wxString& html)
{
    if (const Module* module = prv_Module())
        module->setPage(view, html);
}
