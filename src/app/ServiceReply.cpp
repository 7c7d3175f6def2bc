/*
 * Turns reply bodies of the web service into a JSON document and then into plain records. Parse
 * builds the document under a depth limit; the Read functions then find members through Member and
 * convert them through TextMember and IntMember, so a missing member or an unexpected type gives a
 * default instead of an error. ReadNotification takes its texts through the srd::misc readers at
 * the end, which rest on the same helpers. Nothing is kept between calls.
 */
#include "app/ServiceReply.h"

#include <wx/intl.h>

#include <algorithm>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>

#include "core/JsonDepthGuard.h"
#include "core/wxStringBoostSerialization.h"

namespace
{
// Replies nest far less than documents; a deeper reply is refused.
constexpr std::size_t kMaxReplyDepth = 64;

// Comments and trailing commas are accepted. The reader is not told to stop after the first value,
// so text following it is a parse error.
constexpr unsigned kReplyParseFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag;

// Generator for Document::Populate, which takes over the value built on its stack only when the
// call returns true. The outcome stays in the members because Populate does not hand it back.
struct ReplyParser
{
    rapidjson::StringStream& in;
    rapidjson::ParseResult result;
    bool tooDeep = false;

    bool operator()(rapidjson::Document& document)
    {
        // The guard stands between reader and document as the event handler; tooDeep keeps its
        // refusal apart from a syntax error.
        JsonDepthGuard<rapidjson::Document> guard(document, kMaxReplyDepth);
        rapidjson::Reader reader;
        result = reader.Parse<kReplyParseFlags>(in, guard);
        tooDeep = guard.DepthExceeded();
        return !result.IsError();
    }
};

// Null gives empty text here, where AsText alone would give "null".
wxString TextMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = ServiceReply::Member(object, name);
    return value && !value->IsNull() ? ServiceReply::AsText(*value) : wxString();
}

// IsInt holds only for integers that fit an int: 5 is read, while "5", 5.0 and 3000000000 give 0,
// the same as a missing member.
int IntMember(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = ServiceReply::Member(object, name);
    return value && value->IsInt() ? value->GetInt() : 0;
}
} // namespace

wxString UpdateResponse::GetVersionText() const
{
    return wxString::Format("%d.%d.%s%d", major, minor, revision < 10 ? "0" : "", revision);
}

bool ServiceReply::Parse(const std::string& body, rapidjson::Document& document, std::vector<wxString>& errors)
{
    errors.clear();
    rapidjson::StringStream in(body.c_str());
    ReplyParser parser{in, {}};
    document.Populate(parser);
    // The stream ends at the first NUL, so the reader can succeed on the part before it. A body of
    // "{}", a NUL and "x" has size 4, but reading stops at 2 and the reply is refused.
    if (!parser.result.IsError() && in.Tell() == body.size())
        return true;
    // In the NUL case the document already holds the value read before it.
    document.SetNull();
    // Asked first, because a stop by the guard is a parse error for the reader too and would get
    // its general text.
    if (parser.tooDeep)
        errors.push_back(wxString::Format("nesting deeper than %zu levels", kMaxReplyDepth));
    else if (parser.result.IsError())
        errors.push_back(wxString::Format("%s at offset %zu",
                                          rapidjson::GetParseError_En(parser.result.Code()),
                                          parser.result.Offset()));
    else
        errors.push_back(wxString::Format("NUL character at offset %zu", in.Tell()));
    return false;
}

wxString ServiceReply::Excerpt(const std::string& body)
{
    // Bytes are counted, not characters. When a two-byte character occupies bytes 199 and 200,
    // byte 200 is a continuation byte, so the cut moves back to 199 and leaves the character out
    // whole.
    std::size_t length = std::min(body.size(), kExcerptLength);
    // Not inside a UTF-8 sequence, which would make the excerpt read as
    // another encoding.
    while (length < body.size() && length > 0 && (static_cast<unsigned char>(body[length]) & 0xC0) == 0x80)
        --length;
    wxString text = srd::archive::BytesToText(body.substr(0, length));
    // Line breaks, tabs and other control characters become one space each, which keeps the log
    // entry on one line.
    for (wxString::iterator it = text.begin(); it != text.end(); ++it)
        if (*it < ' ')
            *it = ' ';
    if (length < body.size())
        text += wxString::Format("... (%zu bytes)", body.size());
    return text;
}

// The order of the number tests matters: integers are printed with all their digits, the unsigned
// test is reached only by values above the signed 64-bit range, and what remains is a
// floating-point number, written with a point in every locale.
wxString ServiceReply::AsText(const rapidjson::Value& value)
{
    // The length is passed along so that an escaped NUL inside the text does not end it.
    if (value.IsString())
        return srd::archive::BytesToText(std::string(value.GetString(), value.GetStringLength()));
    if (value.IsNull())
        return "null";
    if (value.IsBool())
        return value.GetBool() ? "true" : "false";
    if (value.IsInt64())
        return wxString::Format("%lld", static_cast<long long>(value.GetInt64()));
    if (value.IsUint64())
        return wxString::Format("%llu", static_cast<unsigned long long>(value.GetUint64()));
    if (value.IsNumber())
        return wxString::FromCDouble(value.GetDouble());
    return wxString();
}

// The type is checked first because FindMember may only be called on an object. The pointer leads
// into the document and is valid only while that is neither changed nor destroyed.
const rapidjson::Value* ServiceReply::Member(const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject())
        return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// The wrapper's presence alone decides: if it is there but is no object or lacks the notes, both
// texts are empty and the flat names are not tried.
void ServiceReply::ReadReleaseNotes(const rapidjson::Value& root, wxString& html, wxString& plain, bool& wrapped)
{
    const rapidjson::Value* wrapper = Member(root, "StrideraUpdateResponse");
    wrapped = wrapper != nullptr;
    if (wrapped)
    {
        html = TextMember(*wrapper, "releaseNotesHtml");
        plain = TextMember(*wrapper, "releaseNotes");
        return;
    }
    html = TextMember(root, "release_notes_html");
    plain = TextMember(root, "release_notes");
}

ServiceNotification ServiceReply::ReadNotification(const rapidjson::Value& notification)
{
    ServiceNotification result;
    result.id = IntMember(notification, "id");
    result.title = srd::misc::GetNotificationTitle(notification);
    result.contentHtml = srd::misc::GetNotificationContentHtml(notification);
    result.contentPlain = srd::misc::GetNotificationContentPlain(notification);
    result.linkUrl = srd::misc::GetNotificationLinkUrl(notification);
    result.linkText = srd::misc::GetNotificationLinkText(notification);
    // Presence sets the flag, and AsText is called directly, so a null date counts as present and
    // reads "null".
    if (const rapidjson::Value* date = Member(notification, "publishDateUtc"))
    {
        result.hasPublishDate = true;
        result.publishDateUtc = AsText(*date);
    }
    return result;
}

UpdateResponse ServiceReply::ReadUpdateResponse(const rapidjson::Value& root)
{
    UpdateResponse response;
    const rapidjson::Value* wrapper = Member(root, "StrideraUpdateResponse");
    if (!wrapper)
        return response;
    const rapidjson::Value& object = *wrapper;
    // The flags record presence, not content: a member that is null sets its flag while its text
    // stays empty.
    response.hasVersion = Member(object, "version") != nullptr;
    response.hasDownloadUrl = Member(object, "downloadUrl") != nullptr;
    response.hasFilename = Member(object, "filename") != nullptr;
    response.hasReleaseNotes = Member(object, "releaseNotes") != nullptr;
    response.hasReleaseNotesHtml = Member(object, "releaseNotesHtml") != nullptr;
    response.version = TextMember(object, "version");
    response.downloadUrl = TextMember(object, "downloadUrl");
    response.filename = TextMember(object, "filename");
    response.releaseNotes = TextMember(object, "releaseNotes");
    response.releaseNotesHtml = TextMember(object, "releaseNotesHtml");
    response.sha256 = TextMember(object, "sha256");
    response.major = IntMember(object, "major");
    response.minor = IntMember(object, "minor");
    response.revision = IntMember(object, "revision");
    return response;
}

namespace srd::misc
{
// Only a missing or null title gets the translated default; an empty one stays empty.
wxString GetNotificationTitle(const rapidjson::Value& notification)
{
    const rapidjson::Value* title = ServiceReply::Member(notification, "title");
    return title && !title->IsNull() ? ServiceReply::AsText(*title) : wxString(_("Stridera Notification"));
}

wxString GetNotificationContentHtml(const rapidjson::Value& notification)
{
    return TextMember(notification, "contentHtml");
}

wxString GetNotificationContentPlain(const rapidjson::Value& notification)
{
    return TextMember(notification, "contentPlain");
}

wxString GetNotificationLinkUrl(const rapidjson::Value& notification)
{
    return TextMember(notification, "linkUrl");
}

wxString GetNotificationLinkText(const rapidjson::Value& notification)
{
    return TextMember(notification, "linkText");
}
} // namespace srd::misc
