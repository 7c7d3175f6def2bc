#pragma once
// The chooser that a click on a focus row of the timeline strip opens: a
// list of "None", the instrument names and the performer groups, over the
// subset whose focus it edits. It is a transient popup, so a click anywhere
// else closes it also where no window manager moves the focus.

#include <wx/arrstr.h>
#include <wx/popupwin.h>

class MyListBox;
class PanelTimeline;
class PerformerFocus;

class FocusChooser : public wxPopupTransientWindow
{
public:
    // id is the focus row's command: the primary or the secondary focus.
    FocusChooser(PanelTimeline* timeline, int id, PerformerFocus* focus);

    // "None", one name per instrument, then the performer groups with the
    // current subset's groups copied in, but no group named "COPY".
    static wxArrayString Choices();

    MyListBox* GetList() const { return _list; }
    PerformerFocus* GetFocus() const { return _focus; }

private:
    void OnDismiss() override;

    MyListBox* _list;
    PerformerFocus* _focus;
};
