#include "app/ServiceContentView.h"

#include "app/BrowserLauncher.h"
#include "app/MarkdownToHtml.h"
#include "core/SeamSlot.h"

ServiceContentView::ServiceContentView(wxWindow* parent, wxWindowID id)
    : wxHtmlWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxHW_DEFAULT_STYLE)
{
}

void ServiceContentView::ShowContent(const wxString& html, const wxString& plain, const wxString& emptyText)
{
    const wxString& text = !html.empty() ? html : plain;
    SetPage(text.empty() ? srd::misc::MarkdownToHtmlPage(srd::misc::EscapeHtml(emptyText))
                         : srd::misc::MarkdownToHtmlPage(text));
}

void ServiceContentView::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    SeamSlot<BrowserLauncher>::Get().Open(link.GetHref());
}

wxHtmlOpeningStatus ServiceContentView::OnOpeningURL(wxHtmlURLType, const wxString&, wxString*) const
{
    return wxHTML_BLOCK;
}
