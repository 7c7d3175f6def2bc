#pragma once
// The program's client of the publisher's web service: the update check, the
// release notes of a version, new notifications and the notification
// history. Requests run in the background; every reply is handled on the GUI
// thread by the handler of its request id.

#include <rapidjson/fwd.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/HttpClient.h"

class wxConfigBase;
class WebServiceUi;
class UpdateDownload;

// What the client needs from the program's settings; the caller fills it.
struct WebServiceSettings
{
    // The built-in base address ("Bm_API_URL" of the built-in settings).
    wxString builtInBaseUrl = "https://api.stridera.invalid/api/v1/stridera";
    // The user's setting; replaces the built-in address when not empty.
    wxString baseUrlSetting;
    int major = 0;
    int minor = 0;
    int revision = 0;
    // Administration setting: the update check says so when set.
    bool operative = false;
    // The toolkit's configuration store that keeps the notification time
    // stamp; without one nothing is stored.
    wxConfigBase* config = nullptr;
    // The folder an update is downloaded to; empty: the user's downloads
    // folder.
    wxString downloadsDir;
    srd::net::HttpOptions http;
    // Downloads allow a larger body and no limit on the whole transfer.
    srd::net::HttpOptions download = DefaultDownloadOptions();

    static srd::net::HttpOptions DefaultDownloadOptions();
};

class WebServiceClient
{
public:
    enum RequestId
    {
        kUpdateCheck = 7,
        kReleaseNotes = 8,
        kNotifications = 9,
        kNotificationHistory = 10
    };
    // The most notifications the history asks for, and shows.
    static constexpr int kHistoryEntries = 50;
    // The most notifications of one reply shown one after the other, so that
    // a reply cannot put more dialogs in front of the user; the rest come
    // again with the next request, since their dates are not stored.
    static constexpr std::size_t kNotificationsShown = 20;

    using ReleaseNotesDone = std::function<void(const wxString& html, const wxString& plain)>;

    WebServiceClient(const WebServiceSettings& settings, WebServiceUi& ui);
    ~WebServiceClient();

    // The base address: STRIDERA_SERVICE_URL, else the setting, else the
    // built-in one; without a trailing slash.
    wxString GetBaseUrl() const;
    // The operating system's name in queries.
    static const char* GetOsName() { return "linux"; }

    void CheckForNewVersion();
    void CheckForNotifications();
    // Asks for the release notes of a version such as 2.2.02; onDone runs
    // once with (html, plain), with two empty texts on every failure, at
    // once when the request cannot be made. A second call before the reply
    // replaces the pending completion.
    void FetchVersionUpdatesFromAPI(const wxString& versionText, ReleaseNotesDone onDone);
    // Asks for the history, which the UI shows when the answer comes; the UI
    // is told when it cannot be had or read, or is still awaited when asked
    // for again.
    void RequestNotificationHistory();

    // The dispatcher: hands a finished request to the handler of its id.
    void OnWebRequest(const srd::net::HttpResult& result);

    // The addresses the requests use (also for tests).
    wxString GetUpdateCheckUrl() const;
    wxString GetReleaseNotesUrl(int major, int minor, int revision) const;
    wxString GetNotificationsUrl() const;
    wxString GetNotificationHistoryUrl() const;
    // The history's address asked at `now`.
    wxString GetNotificationHistoryUrl(const wxDateTime& now) const;
    // Now less 30 days in UTC, as 2025-03-01T14:05:09Z.
    static wxString GetDefaultSinceTime();
    // `now` less 30 calendar days in UTC, in the same form.
    static wxString GetSinceTime(const wxDateTime& now);

    // The running update download, if any (for tests).
    UpdateDownload* GetDownload() const { return _download.get(); }
    srd::net::HttpClient& GetHttpClient() { return _http; }

private:
    bool prv_Start(int id, const wxString& url);
    bool prv_HandleCheckForUpdateResponse(const srd::net::HttpResult& result);
    bool prv_HandleVersionUpdatesResponse(const srd::net::HttpResult& result);
    bool prv_HandleNotificationsResponse(const srd::net::HttpResult& result);
    bool prv_HandleNotificationHistoryResponse(const srd::net::HttpResult& result);
    void prv_CallReleaseNotesDone(const wxString& html, const wxString& plain);
    void prv_ShowNotifications(const rapidjson::Value& notifications);
    void prv_StartDownload(const struct UpdateResponse& offer);
    wxString prv_ReadLastNotificationTimestamp() const;
    void prv_WriteLastNotificationTimestamp(const wxString& value);

    WebServiceSettings _settings;
    WebServiceUi& _ui;
    ReleaseNotesDone _pendingReleaseNotes;
    std::unique_ptr<UpdateDownload> _download;
    std::vector<std::unique_ptr<UpdateDownload>> _finishedDownloads;
    // Last member: destroyed first, so no reply is handled by a half-gone
    // client.
    srd::net::HttpClient _http;
};
