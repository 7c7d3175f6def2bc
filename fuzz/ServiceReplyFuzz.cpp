// Replies of the web service (release notes, notifications, history, update
// offer) through the program's own reply reader, and the content they carry
// through the Markdown and HTML conversion that prepares it for display.
#include "app/MarkdownToHtml.h"
#include "app/ServiceReply.h"
#include "support/FuzzTarget.h"

#include <rapidjson/document.h>

#include <vector>

namespace
{
void Show(const wxString& text)
{
    srd::misc::MarkdownToHtmlPage(text);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    rapidjson::Document document;
    std::vector<wxString> errors;
    if (!ServiceReply::Parse(text, document, errors))
    {
        // Content is also fuzzed as the text it would be shown as.
        Show(wxString::FromUTF8(text.c_str(), text.size()));
        return 0;
    }
    wxString html;
    wxString plain;
    bool wrapped = false;
    ServiceReply::ReadReleaseNotes(document, html, plain, wrapped);
    Show(html);
    Show(plain);
    if (const rapidjson::Value* notifications = ServiceReply::Member(document, "notifications"))
        if (notifications->IsArray())
            for (const rapidjson::Value& element : notifications->GetArray())
            {
                const ServiceNotification notification = ServiceReply::ReadNotification(element);
                Show(notification.contentHtml);
                Show(notification.contentPlain);
            }
    const UpdateResponse offer = ServiceReply::ReadUpdateResponse(document);
    offer.GetVersionText();
    Show(offer.releaseNotesHtml);
    return 0;
}
