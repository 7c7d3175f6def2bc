#pragma once
// The progress display of long file operations: the toolkit's progress dialog
// with a Cancel button, from 0 to 1000, application-modal. The window that
// had the keyboard focus before has it again once the dialog is gone.

#include "files/ProgressSink.h"

#include <wx/weakref.h>
#include <wx/window.h>

#include <memory>

class wxProgressDialog;

class ProgressDialogSink : public ProgressSink
{
public:
    ProgressDialogSink(wxWindow* parent, const wxString& title);
    ~ProgressDialogSink() override;

    bool Update(int value, const wxString& message) override;
    void Resume() override;
    void Yield() override;
    void Close() override;

private:
    // Made before the dialog: disabling every other window takes the focus
    // away, and nothing gives it back.
    wxWeakRef<wxWindow> _focus;
    std::unique_ptr<wxProgressDialog> _dialog;
    bool _cancelled = false;
};
