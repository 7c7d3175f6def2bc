#pragma once
// What the web service client shows the user, behind one seam: the real
// default opens the program's dialogs, tests put a recorder in its place so
// no modal window ever waits for an answer.

#include <wx/string.h>

#include <rapidjson/document.h>

#include <memory>

struct ServiceNotification;
struct UpdateResponse;

class WebServiceUi
{
public:
    virtual ~WebServiceUi() = default;

    // Shows one notification modally (Dismiss, Remind Me Later and, for a
    // link, View). 0 after Dismiss, 1 after Remind Me Later, 2 when closed
    // in any other way.
    virtual int ShowNotification(const ServiceNotification& notification) = 0;
    // The history reply's "notifications" value, whatever its type.
    virtual void ShowNotificationHistory(const rapidjson::Value& notifications) = 0;
    // Why the history asked for is not shown: it could not be had or read.
    virtual void ShowNotificationHistoryMessage(const wxString& message) = 0;

    // The release notes of the version just installed, with one OK button.
    virtual void ShowReleaseNotes(const wxString& version, const wxString& html, const wxString& plain) = 0;

    // Offers the update; true when the user wants it downloaded.
    virtual bool OfferUpdate(const UpdateResponse& offer) = 0;
    // The download's progress, 0 to 100; false when the user cancelled (and
    // confirmed it).
    virtual bool ShowDownloadProgress(int percent) = 0;
    virtual void EndDownloadProgress() = 0;
    // The download was saved at `path`; the user is told where it is.
    virtual void ShowDownloadSaved(const wxString& path) = 0;
    virtual void ShowDownloadFailed(const wxString& message) = 0;

    // The program's dialogs, centred on the main window.
    static std::unique_ptr<WebServiceUi> MakeDefault();
};
