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
    if (_underWay)
        return;
    wxLogStatus("Stridera::OnTerminateSignal a dialog is open: it is cancelled and the program ends, "
                "keeping unsaved changes for recovery");
    _underWay = true;
    prv_EndInnermostDialog();
    // The next dialog is ended, and at last the main window closed, once
    // each dialog has returned to the code that showed it.
    _poll.Start(kPollMilliseconds);
}

void TerminateRequest::prv_EndInnermostDialog()
{
    // One at a time, the innermost first. The toolkit's modal loops are
    // nested, and an end reaches only the innermost loop: an outer dialog
    // ended together with an inner one would be marked as ended while its
    // loop, whose end the inner loop took, runs on for good.
    wxDialog* dialog = _open.back();
    _endAskedAt = _open.size();
    _waited = 0;
    if (dialog->IsModal())
        dialog->EndModal(wxID_CANCEL);
    else if (!EndNativeDialog(dialog))
        wxLogWarning("TerminateRequest: a dialog could not be ended");
}

void TerminateRequest::prv_OnPoll(wxTimerEvent&)
{
    if (_open.empty())
    {
        _poll.Stop();
        prv_CloseMainWindow(true);
        return;
    }
    // The dialog asked to end has returned: the next one is the innermost.
    if (_open.size() < _endAskedAt)
    {
        prv_EndInnermostDialog();
        return;
    }
    if (++_waited == kWaitWarnPolls)
        wxLogWarning("TerminateRequest: a dialog asked to end has not returned yet");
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
