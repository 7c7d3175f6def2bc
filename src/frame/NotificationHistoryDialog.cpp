/*
 * Shows service notifications in a list and reopens a chosen one in a modal dialog. The
 * constructor first copies the entries, then fills the list from the copies, so the row number is
 * all that is needed to find an entry later. The View button passes the selected row to the method
 * that opens it, and activating a row goes through that button's handler. Missing JSON members
 * become empty cells instead of stopping the fill.
 */
#include "frame/NotificationHistoryDialog.h"

#include "app/ServiceReply.h"
#include "app/WebServiceClient.h"
#include "frame/DialogVersionUpdate.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>

NotificationHistoryDialog::NotificationHistoryDialog(wxWindow* parent, const rapidjson::Value& notifications)
    : wxDialog(parent, wxID_ANY, _("Notification History"), wxDefaultPosition, wxSize(600, 500),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog")
{
    // A new rapidjson document is null, and both adding entries and asking for the size need an
    // array, even when there are no notifications.
    _entries.SetArray();
    const rapidjson::SizeType shown =
        std::min(notifications.Size(), static_cast<rapidjson::SizeType>(WebServiceClient::kHistoryEntries));
    if (shown < notifications.Size())
        wxLogWarning("NotificationHistoryDialog: the service sent %u notifications; the first %u are shown",
                     notifications.Size(), shown);
    // Each entry is deep-copied with this document's own allocator, so the dialog does not depend
    // on the caller's JSON once it is built.
    for (rapidjson::SizeType i = 0; i < shown; ++i)
        _entries.PushBack(rapidjson::Value(notifications[i], _entries.GetAllocator()), _entries.GetAllocator());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    _list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL,
                           wxDefaultValidator, "listCtrl");
    _list->AppendColumn(_("Title"), wxLIST_FORMAT_LEFT, 200);
    _list->AppendColumn(_("Date"), wxLIST_FORMAT_LEFT, 150);
    _list->AppendColumn(_("Status"), wxLIST_FORMAT_LEFT, 100);
    // Filling comes after the columns and the copies: it writes cells in columns 0 to 2 and reads
    // the copied entries.
    prv_Fill();
    sizer->Add(_list, 1, wxEXPAND | wxALL, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    _viewButton = new wxButton(this, wxID_ANY, _("View"));
    // Nothing is selected at first; the selection handlers below switch the button on and off.
    _viewButton->Disable();
    buttons->Add(_viewButton, 0, wxALL, 5);
    buttons->AddSpacer(20);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Close")), 0, wxALL, 5);
    sizer->Add(buttons, 0, wxALIGN_CENTER | wxBOTTOM, 10);

    _list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { _viewButton->Enable(); });
    _list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { _viewButton->Disable(); });
    _list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &NotificationHistoryDialog::prv_OnActivated, this);
    _viewButton->Bind(wxEVT_BUTTON, &NotificationHistoryDialog::prv_OnView, this);
    SetSizer(sizer);
    Centre(wxBOTH);
}

wxString NotificationHistoryDialog::Capitalise(const wxString& action)
{
    if (action.empty())
        return action;
    // For example, "DISMISSED" becomes "D" plus "ismissed". An empty text has already been
    // returned unchanged.
    return action.Left(1).Upper() + action.Mid(1).Lower();
}

void NotificationHistoryDialog::prv_Fill()
{
    for (rapidjson::SizeType i = 0; i < _entries.Size(); ++i)
    {
        const rapidjson::Value& entry = _entries[i];
        const rapidjson::Value* title = ServiceReply::Member(entry, "title");
        const rapidjson::Value* date = ServiceReply::Member(entry, "publishDateUtc");
        const rapidjson::Value* action = ServiceReply::Member(entry, "action");
        const rapidjson::Value* id = ServiceReply::Member(entry, "id");
        const long row = _list->InsertItem(static_cast<long>(i), title ? ServiceReply::AsText(*title) : wxString());
        _list->SetItem(row, 1, date ? ServiceReply::AsText(*date) : wxString());
        _list->SetItem(row, 2, action ? Capitalise(ServiceReply::AsText(*action)) : wxString());
        // An id that is absent or not an int is stored as 0.
        _list->SetItemData(row, id && id->IsInt() ? id->GetInt() : 0);
    }
}

bool NotificationHistoryDialog::ViewRow(long row)
{
    // A row of -1, the list's answer when nothing is selected, is refused here, so callers can
    // pass it on unchecked.
    if (row < 0 || row >= static_cast<long>(_entries.Size()))
        return false;
    const rapidjson::Value& entry = _entries[static_cast<rapidjson::SizeType>(row)];
    const rapidjson::Value* id = ServiceReply::Member(entry, "id");
    DialogVersionUpdate dialog(this, srd::misc::GetNotificationTitle(entry),
                               srd::misc::GetNotificationContentHtml(entry),
                               srd::misc::GetNotificationContentPlain(entry), id && id->IsInt() ? id->GetInt() : 0, 1,
                               true, false, srd::misc::GetNotificationLinkUrl(entry),
                               srd::misc::GetNotificationLinkText(entry), wxID_ANY, wxDefaultPosition,
                               wxSize(900, 700), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    // The dialog is modal and lives on the stack, so the call returns only after the user has
    // closed it.
    dialog.ShowModal();
    return true;
}

void NotificationHistoryDialog::prv_OnView(wxCommandEvent&)
{
    ViewRow(_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

void NotificationHistoryDialog::prv_OnActivated(wxListEvent& event)
{
    // The handler was bound to the button without an id, so this event with id 0 still reaches it.
    // It opens the selected row and does not read the row from the activation event.
    wxCommandEvent click(wxEVT_BUTTON, 0);
    _viewButton->GetEventHandler()->ProcessEvent(click);
    event.Skip();
}
