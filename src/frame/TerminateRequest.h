#pragma once
// A terminate request (the session ends, a service manager stops the
// program). With no dialog open the main window is closed as its close
// button does: it asks about unsaved changes, and Cancel keeps the program.
// With a modal dialog open, nobody may be there to answer, and a close
// beneath it would tear the window down under code that waits for the
// dialog. So the open dialogs are ended as if cancelled, the innermost
// first and each once the one inside it has returned, any dialog that
// would open from then on is answered Cancel at once, and when every
// dialog has returned the main window closes without waiting for an
// answer: unsaved work goes into the autosaved copy, offered at the next
// start, and no copy is deleted.

#include <wx/modalhook.h>
#include <wx/timer.h>

#include <cstddef>
#include <vector>

class TerminateRequest : public wxModalDialogHook
{
public:
    // The one request of the run; it follows modal dialogs from its first
    // use, so the program takes it at its start.
    static TerminateRequest& Get();

    // The signal's handler: closes the main window as described above.
    void OnSignal();

    // A terminate request came while a dialog was open and the program is
    // ending without asking.
    bool IsUnderWay() const { return _underWay; }
    bool IsDialogOpen() const { return !_open.empty(); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    static constexpr int kPollMilliseconds = 20;
    // A dialog that has not returned two seconds after it was asked to end
    // is noted once in the log.
    static constexpr int kWaitWarnPolls = 2000 / kPollMilliseconds;

    TerminateRequest();
    void prv_EndInnermostDialog();
    void prv_OnPoll(wxTimerEvent& event);
    void prv_CloseMainWindow(bool force);

    // Open modal dialogs, innermost last; a dialog whose showing passes the
    // hook twice is listed twice.
    std::vector<wxDialog*> _open;
    bool _underWay = false;
    // How many dialogs were open when the innermost was asked to end: fewer
    // once it has returned.
    std::size_t _endAskedAt = 0;
    // Polls since then.
    int _waited = 0;
    wxTimer _poll;
};
