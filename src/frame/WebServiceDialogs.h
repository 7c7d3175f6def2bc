#pragma once
// The real face of the web service client: modal dialogs for notifications,
// the notification history and the update offer, a progress dialog for the
// download, and message boxes that say where the download was saved.

#include <wx/window.h>
#include <wx/weakref.h>

#include "app/WebServiceUi.h"

class wxProgressDialog;

class WebServiceDialogs : public WebServiceUi
{
public:
    // Dialogs are centred on `parent` while it exists.
    explicit WebServiceDialogs(wxWindow* parent = nullptr);
    ~WebServiceDialogs() override;

    int ShowNotification(const ServiceNotification& notification) override;
    void ShowNotificationHistory(const rapidjson::Value& notifications) override;
    void ShowNotificationHistoryMessage(const wxString& message) override;
    void ShowReleaseNotes(const wxString& version, const wxString& html, const wxString& plain) override;
    bool OfferUpdate(const UpdateResponse& offer) override;
    bool ShowDownloadProgress(int percent) override;
    void EndDownloadProgress() override;
    void ShowDownloadSaved(const wxString& path) override;
    void ShowDownloadFailed(const wxString& message) override;

private:
    // The given parent while it exists, else the main window.
    wxWindow* prv_Parent() const;

    wxWeakRef<wxWindow> _parent;
    wxProgressDialog* _progress = nullptr;
    bool _asking = false;
};
