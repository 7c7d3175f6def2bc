#pragma once
// The notifications of the last 30 days in a list (Title, Date, Status);
// View, a double click or Enter on a row opens that notification again with
// only its Dismiss button. The dialog keeps a copy of every entry it shows,
// row i showing entry i (the list is never sorted): the first as many as the
// history asks the service for, whatever the service sends.

#include <rapidjson/document.h>

#include <wx/dialog.h>


class wxButton;
class wxListCtrl;
class wxListEvent;

class NotificationHistoryDialog : public wxDialog
{
public:
    // `notifications` must be an array.
    NotificationHistoryDialog(wxWindow* parent, const rapidjson::Value& notifications);

    // The status column's text: first letter upper case, the rest lower.
    static wxString Capitalise(const wxString& action);

    wxListCtrl* GetList() const { return _list; }
    wxButton* GetViewButton() const { return _viewButton; }
    // Opens the notification of the row; false when there is no such entry.
    bool ViewRow(long row);

private:
    void prv_Fill();
    void prv_OnView(wxCommandEvent& event);
    void prv_OnActivated(wxListEvent& event);

    // An array of the entries shown.
    rapidjson::Document _entries;
    wxListCtrl* _list = nullptr;
    wxButton* _viewButton = nullptr;
};
