/*
 * Forwards each call to a function looked up in the loaded module. When the module or one of its
 * functions is not there, IsAvailable answers false, Create returns null and SetPage does nothing.
 */
#include "frame/WebNotesView.h"

#include "platform/ProgramModule.h"

struct WebNotesView::Module
{
    // decltype takes the signatures from the declarations in WebNotesModuleApi.h without linking
    // to the functions.
    decltype(&StrideraWebNotesAvailable) available = nullptr;
    decltype(&StrideraWebNotesCreate) create = nullptr;
    decltype(&StrideraWebNotesSetPage) setPage = nullptr;
};

const WebNotesView::Module* WebNotesView::prv_Module()
{
    // The initialiser runs once, so a failed load is remembered too and not tried again in this
    // run.
    static const Module* const module = []() -> const Module* {
        void* handle = ProgramModule::Load("libstridera_webview.so");
        static Module found;
        found.available = ProgramModule::Find<decltype(found.available)>(handle, "StrideraWebNotesAvailable");
        found.create = ProgramModule::Find<decltype(found.create)>(handle, "StrideraWebNotesCreate");
        found.setPage = ProgramModule::Find<decltype(found.setPage)>(handle, "StrideraWebNotesSetPage");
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
