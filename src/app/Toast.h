#pragma once
// A transient notice: a small dark panel with a message in the bottom right
// corner of a window. It closes itself after 186 ticks of 30 ms (about 5.6 s)
// or at once when its "X" is clicked. The caller keeps no pointer: the notice
// destroys itself, or goes with its parent.

#include <wx/panel.h>
#include <wx/timer.h>

class wxMouseEvent;

class Toast : public wxPanel
{
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 80;
    static constexpr int kMargin = 24;
    static constexpr int kTickMs = 30;

    Toast(wxWindow* parent, const wxString& message);

    void OnTimer(wxTimerEvent& event);
    void OnCloseClicked(wxMouseEvent& event);

    bool IsTimerRunning() const { return _timer.IsRunning(); }

private:
    // Both ends happen inside one of the notice's own handlers; the panel is
    // hidden at once and deleted once the handler has returned.
    void prv_Close();

    wxTimer _timer;
    int _fade = 230;
    int _ticks = 0;
};
