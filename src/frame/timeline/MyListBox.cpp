/*
 * Reports a choice to the panel and turns focus loss into closing the parent window. The panel
 * also calls FocusLost after a choice, so the one ignored loss can be used up there or by a real
 * focus event.
 */
#include "frame/timeline/MyListBox.h"

#include "frame/timeline/PanelTimeline.h"

#include <wx/log.h>

MyListBox::MyListBox(wxWindow* parent, wxWindowID id, PanelTimeline* timeline, const wxPoint& pos,
                     const wxSize& size)
    : wxListBox(parent, id, pos, size), _timeline(timeline)
{
    Bind(wxEVT_KILL_FOCUS, &MyListBox::OnKillFocus, this);
    Bind(wxEVT_LISTBOX, &MyListBox::OnSelection, this);
}

void MyListBox::FocusLost()
{
    if (_ignoreFocusLoss)
        _ignoreFocusLoss = false;
    else if (GetParent())
        GetParent()->Close();
}

void MyListBox::OnKillFocus(wxFocusEvent& event)
{
    FocusLost();
    event.Skip();
}

void MyListBox::OnSelection(wxCommandEvent& event)
{
    wxLogMessage("MyListBox Selection changed: %d", event.GetSelection());
    if (_timeline)
        _timeline->OnListBoxFocus(*this);
}
