#include "frame/TerminateRequest.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <dlfcn.h>

namespace
{
// GTK's own dialogs (message boxes, colour and font choosers) run GTK's
// modal loop, which the toolkit's EndModal does not reach: a response ends
// them. Found in the toolkit's libraries already loaded, as the program
// builds against the toolkit alone.
bool EndNativeDialog(wxDialog* dialog)
{
    using IsA = int (*)(void*, unsigned long);
    using DialogType = unsigned long (*)();
    using Respond = void (*)(void*, int);
    static const auto isA = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    static const auto dialogType = reinterpret_cast<DialogType>(dlsym(RTLD_DEFAULT, "gtk_dialog_get_type"));
    static const auto respond = reinterpret_cast<Respond>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
    void* widget = dialog->GetHandle();
    if (!widget || !isA || !dialogType || !respond || !isA(widget, dialogType()))
        return false;
    constexpr int kGtkResponseCancel = -6;
    respond(widget, kGtkResponseCancel);
    return true;
}
} // namespace

TerminateRequest& TerminateRequest::Get()
{
    static TerminateRequest request;
    return request;
}

TerminateRequest::TerminateRequest()
{
    Register();
    _poll.Bind(wxEVT_TIMER, &TerminateRequest::prv_OnPoll, this);
}

int TerminateRequest::Enter(wxDialog* dialog)
{
    if (_underWay)
    {
        wxLogStatus("TerminateRequest: the program is ending; a dialog is answered Cancel unseen");
        return wxID_CANCEL;
    }
    _open.push_back(dialog);
    return wxID_NONE;
}

void TerminateRequest::Exit(wxDialog* dialog)
{
    const auto last = std::find(_open.rbegin(), _open.rend(), dialog);
    if (last != _open.rend())
        _open.erase(std::next(last).base());
}

void TerminateRequest::OnSignal()
{
    if (_open.empty())
    {
        wxLogStatus("Stridera::OnTerminateSignal closing the main window");
        prv_CloseMainWindow(false);
        return;
    }
    wxLogStatus("Stridera::OnTerminateSignal a dialog is open: it is cancelled and the program ends, "
                "keeping unsaved changes for recovery");
    _underWay = true;
    prv_EndOpenDialogs();
    // The close waits until each dialog has returned to the code that
    // showed it.
    _poll.Start(20);
}

void TerminateRequest::prv_EndOpenDialogs()
{
    // The innermost first: an outer dialog's loop ends only after the loops
    // run inside it.
    for (auto dialog = _open.rbegin(); dialog != _open.rend(); ++dialog)
        if ((*dialog)->IsModal())
            (*dialog)->EndModal(wxID_CANCEL);
        else if (!EndNativeDialog(*dialog))
            wxLogWarning("TerminateRequest: a dialog could not be ended");
}

void TerminateRequest::prv_OnPoll(wxTimerEvent&)
{
    if (!_open.empty())
    {
        prv_EndOpenDialogs();
        return;
    }
    _poll.Stop();
    prv_CloseMainWindow(true);
}

void TerminateRequest::prv_CloseMainWindow(bool force)
{
    if (wxWindow* top = wxTheApp->GetTopWindow())
        top->Close(force);
    else
        wxTheApp->ExitMainLoop();
    // The closed window is deleted, and the loop left, in idle processing;
    // with no other activity on the display nothing would start it.
    wxWakeUpIdle();
}
