#include "files/ProgressDialogSink.h"

#include <wx/app.h>
#include <wx/progdlg.h>

#include <algorithm>

ProgressDialogSink::ProgressDialogSink(wxWindow* parent, const wxString& title)
    : _focus(wxWindow::FindFocus()),
      _dialog(std::make_unique<wxProgressDialog>(title, _("Initializing..."), 1000, parent,
                                                 wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE))
{
}

ProgressDialogSink::~ProgressDialogSink()
{
    Close();
}

bool ProgressDialogSink::Update(int value, const wxString& message)
{
    if (!_dialog)
        return !_cancelled;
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
    if (wxTheApp)
        wxTheApp->Yield(true);
}

void ProgressDialogSink::Close()
{
    if (!_dialog)
        return;
    _dialog.reset();
    if (_focus)
        _focus->SetFocus();
}
