#pragma once
// The list of the timeline's focus chooser. The chooser's window closes when
// the list loses the keyboard focus, except the first time (the focus it
// loses while the chooser opens); a choice goes to the timeline panel.

#include <wx/listbox.h>

class PanelTimeline;

class MyListBox : public wxListBox
{
public:
    MyListBox(wxWindow* parent, wxWindowID id, PanelTimeline* timeline, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);

    // Runs the focus-loss rule: the first loss is ignored, a later one
    // closes the chooser.
    void FocusLost();
    bool IgnoresFocusLoss() const { return _ignoreFocusLoss; }

private:
    void OnKillFocus(wxFocusEvent& event);
    void OnSelection(wxCommandEvent& event);

    PanelTimeline* _timeline;
    bool _ignoreFocusLoss = true;
};
