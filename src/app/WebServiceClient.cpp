/*
 * Asks the web service for updates, release notes and notifications, and passes the answers to the
 * WebServiceUi or to a stored completion. A request builds its address and goes out through
 * prv_Start under an id; its result comes back through OnWebRequest, which picks the handler by
 * that id. Each handler checks the transfer state before it parses the body, and logs exceptions
 * thrown while reading it. An accepted offer becomes an UpdateDownload. The dates of notifications
 * the user has dealt with become the stored time stamp from which the next notification request
 * starts.
 */
#include "app/WebServiceClient.h"

#include <wx/config.h>
#include <wx/datetime.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <exception>

#include "app/Misc.h"
#include "app/ServiceReply.h"
#include "app/UpdateDownload.h"
#include "app/WebServiceUi.h"
#include "core/wxStringBoostSerialization.h"

namespace
{
// Shared by the reader and the writer of the time stamp. Under another key the stored value would
// no longer be found, and the next request would start from the 30-day default.
const char* const kTimestampKey = "lastNotificationTimestamp";

// A whole decimal number of at most nine digits (so it fits an int).
bool ReadVersionPart(const wxString& text, int& value)
{
    // Nine digits give at most 999999999, below the 2147483647 a 32-bit int holds, so the sum
    // below cannot overflow. An empty part, as in "1..3", is refused too.
    if (text.empty() || text.length() > 9)
        return false;
    value = 0;
    for (wxUniChar c : text)
    {
        if (c < '0' || c > '9')
            return false;
        // "407" is built as 4, then 40, then 407. After a refusal `value` may hold the digits read
        // so far ("12a" leaves 12), so callers must go by the result alone.
        value = value * 10 + static_cast<int>(c.GetValue() - '0');
    }
    return true;
}

// The stored time stamp came from a reply; characters that do not belong in
// a query are escaped so it cannot change the request. A date and time
// such as 2025-01-10T00:00:00Z passes unchanged.
wxString QueryValue(const wxString& text)
{
    wxString out;
    const std::string bytes(text.utf8_str());
    for (unsigned char c : bytes)
    {
        // The ranges are spelled out because isalnum depends on the locale. Bytes of 128 and above
        // fail them all, so a letter of two UTF-8 bytes becomes two escapes: "é" gives %C3%A9, and
        // "&" gives %26.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~' || c == ':')
            out += wxUniChar(c);
        else
            out += wxString::Format("%%%02X", c);
    }
    return out;
}

void LogParseErrors(const char* headline, const std::vector<wxString>& errors)
{
    // The texts go in as arguments, never as the format, so a percent sign in them is printed as
    // it is.
    wxLogError("%s", headline);
    for (const wxString& error : errors)
        wxLogError("%s", error);
}
} // namespace

srd::net::HttpOptions WebServiceSettings::DefaultDownloadOptions()
{
    srd::net::HttpOptions options;
    options.timeoutSeconds = 0;
    options.stallSeconds = 60;
    // 1024 * 1024 * 1024 is 1073741824 bytes, that is 1 GiB.
    options.maxBodyBytes = std::uint64_t(1024) * 1024 * 1024;
    return options;
}

WebServiceClient::WebServiceClient(const WebServiceSettings& settings, WebServiceUi& ui)
    : _settings(settings), _ui(ui)
{
}

// Defined where UpdateDownload is a complete type, which a unique_ptr needs to delete one.
WebServiceClient::~WebServiceClient() = default;

// The environment variable wins over the setting, and the setting over the built-in address. A
// variable that is set but empty counts as not set.
wxString WebServiceClient::GetBaseUrl() const
{
    wxString base;
    if (!wxGetEnv("STRIDERA_SERVICE_URL", &base) || base.empty())
        base = _settings.baseUrlSetting.empty() ? _settings.builtInBaseUrl : _settings.baseUrlSetting;
    // The callers append paths that begin with a slash, so a base ending in one would give
    // "//update". The loop removes several in a row, and ends on an empty text.
    while (base.EndsWith("/"))
        base.RemoveLast();
    return base;
}

wxString WebServiceClient::GetDefaultSinceTime()
{
    return GetSinceTime(wxDateTime::Now());
}

wxString WebServiceClient::GetSinceTime(const wxDateTime& now)
{
    // Counts back 30 calendar days, so 31 January gives 1 January. The result is converted to UTC
    // while formatting, which the literal Z at the end promises.
    const wxDateTime since = now - wxDateSpan::Days(30);
    return since.Format("%Y-%m-%dT%H:%M:%SZ", wxDateTime::UTC);
}

wxString WebServiceClient::GetUpdateCheckUrl() const
{
    int osMajor = 0;
    int osMinor = 0;
    srd::misc::SystemVersion(osMajor, osMinor);
    // The "version=1.0" is fixed text and does not follow the program's own version, which travels
    // as major, minor and revision.
    wxString url = GetBaseUrl() + "/update?" +
                   wxString::Format("version=1.0&major=%d&minor=%d&revision=%d&os=%s&osMajor=%d&osMinor=%d",
                                    _settings.major, _settings.minor, _settings.revision, GetOsName(),
                                    osMajor, osMinor);
    // The key is left out altogether when the setting is off; it is not sent as false.
    if (_settings.operative)
        url += "&operative=true";
    return url;
}

wxString WebServiceClient::GetReleaseNotesUrl(int major, int minor, int revision) const
{
    return GetBaseUrl() + "/version?" + wxString::Format("major=%d&minor=%d&revision=%d", major, minor, revision);
}

wxString WebServiceClient::GetNotificationsUrl() const
{
    // No stored stamp, as on a first run or without a configuration, means the last 30 days are
    // asked for.
    wxString since = prv_ReadLastNotificationTimestamp();
    if (since.empty())
        since = GetDefaultSinceTime();
    // The escaped stamp can hold percent signs, so it is joined on after Format has run and not
    // made part of the format text.
    return GetBaseUrl() + "/notifications?" +
           wxString::Format("major=%d&minor=%d&revision=%d&os=%s&since=", _settings.major, _settings.minor,
                            _settings.revision, GetOsName()) +
           QueryValue(since);
}

wxString WebServiceClient::GetNotificationHistoryUrl() const
{
    return GetNotificationHistoryUrl(wxDateTime::Now());
}

wxString WebServiceClient::GetNotificationHistoryUrl(const wxDateTime& now) const
{
    // The stored stamp is not used here, so notifications already dealt with still appear in the
    // history. The computed time holds only digits, "-", "T", ":" and "Z", which is why it needs
    // no QueryValue.
    return GetBaseUrl() + "/notifications?" +
           wxString::Format("major=%d&minor=%d&revision=%d&os=%s&since=", _settings.major, _settings.minor,
                            _settings.revision, GetOsName()) +
           GetSinceTime(now) + wxString::Format("&limit=%d", kHistoryEntries);
}

bool WebServiceClient::prv_Start(int id, const wxString& url)
{
    // The callback holds a plain `this`, so it must not run after the client is destroyed. The id
    // is what OnWebRequest later uses to tell the replies apart. The transfer itself is not kept;
    // only whether there is one counts.
    auto transfer = _http.Get(id, url, _settings.http,
                              [this](const srd::net::HttpResult& result) { OnWebRequest(result); });
    return transfer != nullptr;
}

void WebServiceClient::CheckForNewVersion()
{
    wxLogStatus("WebServiceClient::CheckForNewVersion");
    // An earlier download is never removed: it was saved in the user's
    // downloads folder, where it is the user's file.
    if (!prv_Start(kUpdateCheck, GetUpdateCheckUrl()))
        wxLogError("WebServiceClient::CheckForNewVersion - request failed");
}

void WebServiceClient::CheckForNotifications()
{
    wxLogStatus("WebServiceClient::CheckForNotifications");
    if (!prv_Start(kNotifications, GetNotificationsUrl()))
        wxLogError("WebServiceClient::CheckForNotifications - request failed");
}

void WebServiceClient::RequestNotificationHistory()
{
    // Each request is answered with its own history, also when the user
    // asks again before the service has answered the first.
    if (!prv_Start(kNotificationHistory, GetNotificationHistoryUrl()))
    {
        wxLogError("Failed to create notification history request");
        _ui.ShowNotificationHistoryMessage(_("The notification history could not be asked for."));
        return;
    }
}

void WebServiceClient::FetchVersionUpdatesFromAPI(const wxString& versionText, ReleaseNotesDone onDone)
{
    wxLogStatus("WebServiceClient::FetchVersionUpdatesFromAPI for version %s", versionText);
    const wxArrayString parts = wxSplit(versionText, '.', 0);
    int numbers[3] = {0, 0, 0};
    bool parsed = parts.size() >= 3;
    // `parsed` is also the loop condition, so parts[i] is read only when there are at least three
    // parts, and reading stops at the first bad one.
    for (int i = 0; parsed && i < 3; ++i)
        parsed = ReadVersionPart(parts[i], numbers[i]);
    if (!parsed)
    {
        wxLogError("WebServiceClient::FetchVersionUpdatesFromAPI - Failed to parse version string: %s", versionText);
        if (onDone)
            onDone(wxString(), wxString());
        return;
    }
    const wxString url = GetReleaseNotesUrl(numbers[0], numbers[1], numbers[2]);
    wxLogDebug("WebServiceClient::FetchVersionUpdatesFromAPI - URL: %s", url);
    if (!prv_Start(kReleaseNotes, url))
    {
        wxLogError("WebServiceClient::FetchVersionUpdatesFromAPI - Request failed to initialize");
        if (onDone)
            onDone(wxString(), wxString());
        return;
    }
    // Stored only after the request has started, since the failure paths above have called the
    // completion themselves. prv_CallReleaseNotesDone takes it out again.
    _pendingReleaseNotes = std::move(onDone);
}

// The single entry point for the replies to requests made by prv_Start. A new request id needs a
// case here, as results with an unknown id are dropped silently.
void WebServiceClient::OnWebRequest(const srd::net::HttpResult& result)
{
    wxLogDebug("webrequest ID %d", result.id);
    switch (result.id)
    {
    case kUpdateCheck:
        prv_HandleCheckForUpdateResponse(result);
        break;
    case kReleaseNotes:
        prv_HandleVersionUpdatesResponse(result);
        break;
    case kNotifications:
        prv_HandleNotificationsResponse(result);
        break;
    case kNotificationHistory:
        prv_HandleNotificationHistoryResponse(result);
        break;
    default:
        break;
    }
}

void WebServiceClient::prv_CallReleaseNotesDone(const wxString& html, const wxString& plain)
{
    // Emptied before the call: the completion may open a modal dialog, in
    // whose loop another reply can arrive.
    ReleaseNotesDone done = std::move(_pendingReleaseNotes);
    // A move need not leave its source empty, so the slot is cleared explicitly; otherwise a later
    // reply could call the same completion again.
    _pendingReleaseNotes = nullptr;
    if (done)
        done(html, plain);
}

// Past the id check, each way out calls the completion, with empty texts on failure, so whoever
// asked is not left waiting. A cancelled request counts as a failure here.
bool WebServiceClient::prv_HandleVersionUpdatesResponse(const srd::net::HttpResult& result)
{
    if (result.id != kReleaseNotes)
        return false;
    if (result.state != srd::net::HttpState::Completed)
    {
        wxLogError("WebServiceClient::prv_HandleVersionUpdatesResponse - Error retrieving version updates: %s",
                   result.errorDescription);
        prv_CallReleaseNotesDone(wxString(), wxString());
        return true;
    }
    wxString html;
    wxString plain;
    try
    {
        wxLogStatus("Version updates response: %s", ServiceReply::Excerpt(result.body));
        rapidjson::Document document;
        std::vector<wxString> errors;
        if (!ServiceReply::Parse(result.body, document, errors))
        {
            LogParseErrors("ERROR: the JSON document is not well-formed", errors);
            prv_CallReleaseNotesDone(wxString(), wxString());
            return true;
        }
        bool wrapped = false;
        ServiceReply::ReadReleaseNotes(document, html, plain, wrapped);
        // The layout found by the reader matters only to the log lines below.
        const char* layout = wrapped ? "camelCase" : "snake_case";
        if (!html.empty())
            wxLogDebug("WebServiceClient::prv_HandleVersionUpdatesResponse - HTML release notes available (%s)", layout);
        if (!plain.empty())
            wxLogDebug("WebServiceClient::prv_HandleVersionUpdatesResponse - Plain text release notes available (%s)",
                       layout);
        if (html.empty() && plain.empty())
            wxLogError("WebServiceClient::prv_HandleVersionUpdatesResponse - Response doesn't contain release notes");
    }
    catch (const std::exception& e)
    {
        wxLogError("Error parsing version updates response: %s", e.what());
        // An exception may come after one of the texts was filled. Clearing both makes the
        // completion see a plain failure instead of half a result.
        html.clear();
        plain.clear();
    }
    // Called outside the try block, so an exception from the completion is not logged as a parsing
    // error.
    prv_CallReleaseNotesDone(html, plain);
    return true;
}

// Failures are only logged and the user is not disturbed. The stored time stamp stays as it was,
// so the next check covers the same period again.
bool WebServiceClient::prv_HandleNotificationsResponse(const srd::net::HttpResult& result)
{
    if (result.id != kNotifications)
        return false;
    if (result.state != srd::net::HttpState::Completed)
    {
        wxLogError("WebServiceClient::prv_HandleNotificationsResponse - Error fetching notifications: %s",
                   result.errorDescription);
        return true;
    }
    try
    {
        wxLogStatus("Notifications response: %s", ServiceReply::Excerpt(result.body));
        rapidjson::Document document;
        std::vector<wxString> errors;
        if (!ServiceReply::Parse(result.body, document, errors))
        {
            LogParseErrors("ERROR: notifications JSON document is not well-formed", errors);
            return true;
        }
        const rapidjson::Value* notifications = ServiceReply::Member(document, "notifications");
        if (!notifications)
        {
            wxLogDebug("No notifications array found");
            return true;
        }
        if (!notifications->IsArray() || notifications->Empty())
        {
            wxLogDebug("No notifications to display");
            return true;
        }
        // The notifications belong to `document`, which therefore has to live until the call
        // returns, including the time the user takes to answer.
        prv_ShowNotifications(*notifications);
    }
    catch (const std::exception& e)
    {
        wxLogError("Error parsing notifications response: %s", e.what());
    }
    return true;
}

void WebServiceClient::prv_ShowNotifications(const rapidjson::Value& notifications)
{
    // Stays empty until a notification counts as dealt with. The dates are compared as text, which
    // matches their order in time only while they share one fixed-width layout, year first.
    wxString latest;
    std::size_t shown = 0;
    for (const rapidjson::Value& element : notifications.GetArray())
    {
        // Tested before counting, so a list of exactly kNotificationsShown entries ends without
        // the warning; it takes one entry more to log it.
        if (shown == kNotificationsShown)
        {
            wxLogWarning("WebServiceClient::prv_ShowNotifications - only the first %zu notifications were shown",
                         kNotificationsShown);
            break;
        }
        ++shown;
        const ServiceNotification notification = ServiceReply::ReadNotification(element);
        const int choice = _ui.ShowNotification(notification);
        // Remind Me Later keeps the notification's date out, so it is asked
        // for again next time.
        if (choice != 1 && notification.hasPublishDate && notification.publishDateUtc > latest)
            latest = notification.publishDateUtc;
    }
    // Written once, after the last answer. When every notification was postponed or had no date,
    // the stored stamp is kept instead of being overwritten with an empty text.
    if (!latest.empty())
        prv_WriteLastNotificationTimestamp(latest);
}

// Unlike the notification check, this answers a request of the user, so failures are shown as well
// as logged.
bool WebServiceClient::prv_HandleNotificationHistoryResponse(const srd::net::HttpResult& result)
{
    if (result.id != kNotificationHistory)
        return false;
    // The single %s is filled with the reason at each use, so a translation has to keep it.
    const wxString unreadable = _("The notification history could not be read: %s");
    if (result.state != srd::net::HttpState::Completed)
    {
        wxLogError("WebServiceClient::prv_HandleNotificationHistoryResponse - Error fetching history: %s",
                   result.errorDescription);
        // A request the program cancelled (as it closes) has no one asking.
        if (result.state != srd::net::HttpState::Cancelled)
            _ui.ShowNotificationHistoryMessage(wxString::Format(unreadable, result.errorDescription));
        return true;
    }
    try
    {
        wxLogStatus("Notification history response: %s", ServiceReply::Excerpt(result.body));
        rapidjson::Document document;
        std::vector<wxString> errors;
        if (!ServiceReply::Parse(result.body, document, errors))
        {
            wxLogError("Failed to parse notification history response");
            _ui.ShowNotificationHistoryMessage(wxString::Format(unreadable, _("the service's answer is damaged.")));
            return true;
        }
        const rapidjson::Value* notifications = ServiceReply::Member(document, "notifications");
        if (!notifications)
        {
            wxLogError("No notifications array in history response");
            _ui.ShowNotificationHistoryMessage(
                wxString::Format(unreadable, _("the service's answer holds no notifications.")));
            return true;
        }
        // An empty list is passed on too, where prv_HandleNotificationsResponse would stop;
        // showing it is left to the UI.
        _ui.ShowNotificationHistory(*notifications);
    }
    catch (const std::exception& e)
    {
        wxLogError("Error parsing notification history: %s", e.what());
        _ui.ShowNotificationHistoryMessage(wxString::Format(unreadable, wxString::FromUTF8(e.what())));
    }
    return true;
}

bool WebServiceClient::prv_HandleCheckForUpdateResponse(const srd::net::HttpResult& result)
{
    if (result.id != kUpdateCheck)
        return false;
    if (result.state != srd::net::HttpState::Completed)
    {
        wxLogError("WebServiceClient::prv_HandleCheckForUpdateResponse - Error checking for update - %s",
                   result.errorDescription);
        return true;
    }
    // Declared outside the try block because the offer is still needed after parsing. The question
    // to the user also comes after the block, so an exception from it is not logged as a parsing
    // error.
    UpdateResponse offer;
    try
    {
        wxLogStatus("Website version message: %s", ServiceReply::Excerpt(result.body));
        rapidjson::Document document;
        std::vector<wxString> errors;
        if (!ServiceReply::Parse(result.body, document, errors))
        {
            LogParseErrors("ERROR: the JSON document is not well-formed", errors);
            return true;
        }
        offer = ServiceReply::ReadUpdateResponse(document);
        const std::pair<bool, const char*> members[] = {{offer.hasVersion, "version"},
                                                         {offer.hasDownloadUrl, "downloadUrl"},
                                                         {offer.hasFilename, "filename"},
                                                         {offer.hasReleaseNotes, "releaseNotes"},
                                                         {offer.hasReleaseNotesHtml, "releaseNotesHtml"}};
        // A missing member is only noted for the log and does not reject the offer; the two checks
        // below decide that.
        for (const auto& member : members)
            if (!member.first)
                wxLogDebug("WebServiceClient::CheckForNewVersion: Missing '%s' key in response", member.second);
        wxLogDebug("WebServiceClient::CheckForNewVersion: protocolVersion=%s, updateDownloadLocation=%s, filename=%s",
                   offer.version, offer.downloadUrl, offer.filename);
        // A reply without a download address is the normal answer when there is nothing newer, so
        // it is no error.
        if (offer.downloadUrl.empty())
        {
            wxLogDebug("WebServiceClient::CheckForNewVersion: No update needed");
            return true;
        }
        // Only when all three numbers are zero does the offer count as having no version; 0.0.1
        // passes.
        if (offer.major == 0 && offer.minor == 0 && offer.revision == 0)
        {
            wxLogDebug("WebServiceClient::CheckForNewVersion: No version information available");
            return true;
        }
        wxLogDebug("WebServiceClient::CheckForNewVersion: versionString=%s", offer.GetVersionText());
    }
    catch (const std::exception& e)
    {
        wxLogError("Error parsing update response: %s", e.what());
        return true;
    }
    if (!_ui.OfferUpdate(offer))
        return true;
    prv_StartDownload(offer);
    return true;
}

void WebServiceClient::prv_StartDownload(const UpdateResponse& offer)
{
    // The running download wins and the new offer is dropped. One that was saved, failed or was
    // cancelled no longer counts as running, so a later offer can start afresh.
    if (_download && _download->IsRunning())
    {
        wxLogWarning("WebServiceClient::prv_StartDownload - a download is already running");
        return;
    }
    const wxString folder =
        _settings.downloadsDir.empty() ? UpdateDownload::GetDefaultDownloadsDir() : _settings.downloadsDir;
    // A finished download is kept, not destroyed: its last handler may still
    // be on the stack under a nested dialog loop.
    if (_download)
        _finishedDownloads.push_back(std::move(_download));
    // The download copies the offer but keeps references to _http and _ui, so both must outlive
    // it, and likewise the ones in _finishedDownloads.
    _download = std::make_unique<UpdateDownload>(_http, _ui, offer, folder, _settings.download);
    _download->Start();
}

// Gives an empty text when there is no configuration or no stored value, since Read leaves `value`
// untouched if the key is missing. GetNotificationsUrl takes that as the sign to use its default.
wxString WebServiceClient::prv_ReadLastNotificationTimestamp() const
{
    wxString value;
    if (_settings.config)
        _settings.config->Read(kTimestampKey, &value);
    return value;
}

void WebServiceClient::prv_WriteLastNotificationTimestamp(const wxString& value)
{
    if (!_settings.config)
        return;
    _settings.config->Write(kTimestampKey, value);
    // Flushed at once, so that a run which ends badly later does not bring the same notifications
    // back at the next start.
    _settings.config->Flush();
}
