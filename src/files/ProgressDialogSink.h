#pragma once
// The progress display of long file operations: the toolkit's progress dialog
// with a Cancel button, from 0 to 1000, application-modal. The dialog shows
// only once an operation has run for a while, and follows it a few times a
// second: a short open or save shows no dialog at all, so the window under
// it is not repainted after it, and no operation waits on the dialog
// repainting itself at every step. The window that had the keyboard focus
// before has it again once a dialog that showed is gone.

#include "files/ProgressSink.h"

#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <chrono>
#include <functional>
#include <memory>

class wxProgressDialog;

class ProgressDialogSink : public ProgressSink
{
public:
    using Clock = std::chrono::steady_clock;
    // How long an operation runs before its dialog shows.
    static constexpr std::chrono::milliseconds kShowAfter{400};
    // The shortest time between two updates of the dialog.
    static constexpr std::chrono::milliseconds kUpdateEvery{50};

    // `now` tells the time (the steady clock unless a test gives its own).
    ProgressDialogSink(wxWindow* parent, const wxString& title,
                       std::function<Clock::time_point()> now = &Clock::now);
    ~ProgressDialogSink() override;

    bool Update(int value, const wxString& message) override;
    void Resume() override;
    // Runs the event loop, at most once in the time between two updates.
    void Yield() override;
    void Close() override;

    // The dialog, once shown; null before and after.
    wxProgressDialog* GetDialog() const { return _dialog.get(); }

private:
    // Noted before the dialog: disabling every other window takes the focus
    // away, and nothing gives it back.
    wxWeakRef<wxWindow> _focus;
    wxWindow* _parent;
    wxString _title;
    std::function<Clock::time_point()> _now;
    Clock::time_point _started;
    Clock::time_point _updated;
    Clock::time_point _yielded;
    bool _hasYielded = false;
    std::unique_ptr<wxProgressDialog> _dialog;
    bool _closed = false;
    bool _cancelled = false;
};
