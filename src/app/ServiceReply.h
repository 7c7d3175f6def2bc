#pragma once
// The JSON replies of the web service: release notes, notifications (new and
// history) and the update offer. Replies are outside input: they are bounded
// in size by the client, their nesting depth is bounded here, and a damaged
// reply is reported, never trusted.

#include <wx/string.h>

#include <rapidjson/document.h>

#include <cstddef>
#include <string>
#include <vector>

// One notification of the service, as the notification dialog takes it.
struct ServiceNotification
{
    int id = 0;
    wxString title;
    wxString contentHtml;
    wxString contentPlain;
    wxString linkUrl;
    wxString linkText;
    bool hasPublishDate = false;
    wxString publishDateUtc;
};

// The update check's answer; no download address means no update is offered.
struct UpdateResponse
{
    bool hasVersion = false;
    bool hasDownloadUrl = false;
    bool hasFilename = false;
    bool hasReleaseNotes = false;
    bool hasReleaseNotesHtml = false;
    wxString version;
    wxString downloadUrl;
    wxString filename;
    wxString releaseNotes;
    wxString releaseNotesHtml;
    // SHA-256 of the download in hex, when the service gives one.
    wxString sha256;
    int major = 0;
    int minor = 0;
    int revision = 0;

    // Major, minor and the revision with at least two digits: 2.3.05.
    wxString GetVersionText() const;
};

class ServiceReply
{
public:
    // Parses a reply body. False on a parse error, with the reader's error
    // texts in `errors`; the document is then empty.
    static bool Parse(const std::string& body, rapidjson::Document& document, std::vector<wxString>& errors);

    // The most characters of a reply the log shows.
    static constexpr std::size_t kExcerptLength = 200;
    // The start of a reply body as one line of text for the log, with the
    // body's size when it goes on: a reply may be a megabyte of anything.
    static wxString Excerpt(const std::string& body);

    // A member as text the way the service's JSON library converts it: a
    // text as it is, a number its digits, a boolean "true" or "false", null
    // "null"; arrays and objects give empty text.
    static wxString AsText(const rapidjson::Value& value);
    // The member of an object, or null when the value is no object or has no
    // such member.
    static const rapidjson::Value* Member(const rapidjson::Value& object, const char* name);

    // Release notes in the wrapped layout (under "StrideraUpdateResponse")
    // when the wrapper is there, else in the flat one. `wrapped` tells which.
    static void ReadReleaseNotes(const rapidjson::Value& root, wxString& html, wxString& plain, bool& wrapped);

    static ServiceNotification ReadNotification(const rapidjson::Value& notification);
    static UpdateResponse ReadUpdateResponse(const rapidjson::Value& root);
};

namespace srd::misc
{
// Readers of a notification object's text members.
wxString GetNotificationTitle(const rapidjson::Value& notification);
wxString GetNotificationContentHtml(const rapidjson::Value& notification);
wxString GetNotificationContentPlain(const rapidjson::Value& notification);
wxString GetNotificationLinkUrl(const rapidjson::Value& notification);
wxString GetNotificationLinkText(const rapidjson::Value& notification);
} // namespace srd::misc
