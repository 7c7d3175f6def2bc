// Replies of the web service (release notes, notifications, history, update
// offer) through the program's own reply reader, and what the dialogs show
// of them: the content through the Markdown and HTML conversion into the
// program's own content view, and the history as the history dialog lists
// it. The view and the list are made on the test display.
#include "app/MarkdownToHtml.h"
#include "app/ServiceContentView.h"
#include "app/ServiceReply.h"
#include "app/WebServiceClient.h"
#include "frame/NotificationHistoryDialog.h"
#include "support/FuzzTarget.h"

#include <rapidjson/document.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
// The content view of the notification and release-notes dialogs, made
// once and shown again for every reply.
ServiceContentView& View()
{
    static ServiceContentView* view = [] {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "content", wxDefaultPosition, wxSize(900, 700));
        return new ServiceContentView(frame);
    }();
    return *view;
}

void Show(const wxString& html, const wxString& plain)
{
    View().ShowContent(html, plain, "No notes.");
    // The text of the page as it was laid out, as the dialogs read it.
    View().ToText();
}

// The history dialog lists what it keeps and shows any row asked for.
void ListHistory(const rapidjson::Value& notifications)
{
    if (!notifications.IsArray() || notifications.Empty())
        return;
    auto* dialog = new NotificationHistoryDialog(nullptr, notifications);
    const wxListCtrl* list = dialog->GetList();
    if (list->GetItemCount() > static_cast<int>(notifications.Size()))
        std::abort();
    for (long row = 0; row < list->GetItemCount(); ++row)
        list->GetItemText(row, 0);
    dialog->Destroy();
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
        Show(wxString(), wxString::FromUTF8(text.c_str(), text.size()));
        return 0;
    }
    wxString html;
    wxString plain;
    bool wrapped = false;
    ServiceReply::ReadReleaseNotes(document, html, plain, wrapped);
    Show(html, plain);
    if (const rapidjson::Value* notifications = ServiceReply::Member(document, "notifications"))
        if (notifications->IsArray())
        {
            // As many as the program shows one after the other.
            const rapidjson::SizeType shown = std::min(
                notifications->Size(), static_cast<rapidjson::SizeType>(WebServiceClient::kNotificationsShown));
            for (rapidjson::SizeType i = 0; i < shown; ++i)
            {
                const ServiceNotification notification = ServiceReply::ReadNotification((*notifications)[i]);
                Show(notification.contentHtml, wxString());
                Show(wxString(), notification.contentPlain);
            }
            ListHistory(*notifications);
        }
    // The history request's answer is the array itself.
    if (document.IsArray())
        ListHistory(document);
    const UpdateResponse offer = ServiceReply::ReadUpdateResponse(document);
    offer.GetVersionText();
    Show(offer.releaseNotesHtml, wxString());
    return 0;
}
