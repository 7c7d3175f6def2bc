#include "files/ProgressDialogSink.h"

#include <wx/app.h>
#include <wx/progdlg.h>

#include <algorithm>
#include <utility>

ProgressDialogSink::ProgressDialogSink(wxWindow* parent, const wxString& title,
                                       std::function<Clock::time_point()> now)
    : _focus(wxWindow::FindFocus()), _parent(parent), _title(title), _now(std::move(now)), _started(_now())
{
}

ProgressDialogSink::~ProgressDialogSink()
{
    Close();
}

bool ProgressDialogSink::Update(int value, const wxString& message)
{
    if (_closed || _cancelled)
        return !_cancelled;
    const Clock::time_point now = _now();
    if (!_dialog)
    {
        if (now - _started < kShowAfter)
            return true;
        _dialog = std::make_unique<wxProgressDialog>(_title, _("Initializing..."), 1000, _parent,
                                                     wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    }
    else if (now - _updated < kUpdateEvery)
        return true;
    _updated = now;
    // The dialog hides itself at its maximum; the last steps stay below it.
    if (!_dialog->Update(std::min(value, 999), message))
        _cancelled = true;
    return !_cancelled;
}

void ProgressDialogSink::Resume()
{
    _cancelled = false;
    if (_dialog)
        _dialog->Resume();
}

void ProgressDialogSink::Yield()
{
    // An operation calls this at every step, and a run of the event loop
    // cost more than most steps: it runs as often as the dialog may be
    // updated, which keeps the dialog (or, before it shows, the window)
    // answering all the same.
    if (!wxTheApp)
        return;
    const Clock::time_point now = _now();
    if (_hasYielded && now - _yielded < kUpdateEvery)
        return;
    _hasYielded = true;
    _yielded = now;
    wxTheApp->Yield(true);
}

void ProgressDialogSink::Close()
{
    _closed = true;
    if (!_dialog)
        return;
    _dialog.reset();
    if (_focus)
        _focus->SetFocus();
}
