#pragma once
// The progress display of long file operations: the toolkit's progress dialog
// with a Cancel button, from 0 to 1000, application-modal.

#include "files/ProgressSink.h"

#include <memory>

class wxProgressDialog;
class wxWindow;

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
    std::unique_ptr<wxProgressDialog> _dialog;
    bool _cancelled = false;
};
