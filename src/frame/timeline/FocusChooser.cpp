/*
 * Fills a popup with focus names when it is built and ends it in two steps: closing the window
 * dismisses it, and the dismissal queues its destruction.
 */
#include "frame/timeline/FocusChooser.h"

#include "performers/Group.h"
#include "performers/Groups.h"
#include "performers/PerformerList.h"
#include "frame/timeline/MyListBox.h"
#include "frame/timeline/PanelTimeline.h"

#include <wx/sizer.h>

#include <memory>

FocusChooser::FocusChooser(PanelTimeline* timeline, int id, PerformerFocus* focus)
    : wxPopupTransientWindow(timeline, wxBORDER_SIMPLE), _focus(focus)
{
    _list = new MyListBox(this, id, timeline, wxDefaultPosition, wxSize(148, 198));
    _list->Set(Choices());
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(_list, 1, wxEXPAND);
    SetSizer(sizer);
    SetSize(150, 200);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        DismissAndNotify();
    });
}

wxArrayString FocusChooser::Choices()
{
    wxArrayString names;
    names.Add(_("None"));
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    const std::unique_ptr<Groups> instruments(performers->GetInstrumentGroups());
    for (const Group* group : instruments->GetGroupList())
        names.Add(wxString::FromUTF8(group->GetName()));
    // The subset's groups are copied in only for this loop, so their names have to be read before
    // RemoveTransientGroups.
    performers->CopyGroupsFromCurrentSubset();
    for (const Group* group : performers->GetPerformerGroups().GetGroupList())
        if (group->GetName() != "COPY")
            names.Add(wxString::FromUTF8(group->GetName()));
    performers->RemoveTransientGroups();
    return names;
}

// The chooser goes once it is closed.
void FocusChooser::OnDismiss()
{
    // Destroying at once would delete the list while its own event handler may still be running,
    // as after a choice.
    CallAfter([this] { Destroy(); });
}
