#include "app/ServiceContentView.h"

#include "app/BrowserLauncher.h"
#include "app/MarkdownToHtml.h"
#include "core/SeamSlot.h"

#include <wx/translation.h>

namespace
{
// The length of the text's first part of at most `limit` characters that
// ends neither inside a tag nor inside a character reference.
std::size_t CutLength(const wxString& text, std::size_t limit)
{
    std::size_t cut = limit;
    const std::size_t open = text.rfind('<', cut - 1);
    if (open != wxString::npos)
    {
        const std::size_t close = text.find('>', open);
        if (close == wxString::npos || close >= cut)
            cut = open;
    }
    // A reference is a few characters long; "&" further back is text.
    const std::size_t ampersand = cut > 0 ? text.rfind('&', cut - 1) : wxString::npos;
    if (ampersand != wxString::npos && cut - ampersand <= 10)
    {
        const std::size_t semicolon = text.find(';', ampersand);
        if (semicolon == wxString::npos || semicolon >= cut)
            cut = ampersand;
    }
    return cut;
}

// Cuts the text to at most kMaxPageLength characters; true when it did.
bool Bound(wxString& text)
{
    if (text.length() <= ServiceContentView::kMaxPageLength)
        return false;
    text.Truncate(CutLength(text, ServiceContentView::kMaxPageLength));
    return true;
}

wxString PageFor(const wxString& html, const wxString& plain, const wxString& emptyText)
{
    wxString text = !html.empty() ? html : plain;
    if (text.empty())
        return srd::misc::MarkdownToHtmlPage(srd::misc::EscapeHtml(emptyText));
    // The content is cut before it is converted, so converting takes little
    // time too, and the page made from it again: Markdown grows as it
    // becomes HTML.
    bool cut = Bound(text);
    wxString page = srd::misc::MarkdownToHtmlPage(text);
    cut = Bound(page) || cut;
    if (cut)
        page += "<p><i>" + srd::misc::EscapeHtml(_("The rest of this text is too long to be shown here.")) +
                "</i></p>";
    return page;
}
} // namespace

ServiceContentView::ServiceContentView(wxWindow* parent, wxWindowID id)
    : wxHtmlWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxHW_DEFAULT_STYLE)
{
}

void ServiceContentView::ShowContent(const wxString& html, const wxString& plain, const wxString& emptyText)
{
    SetPage(PageFor(html, plain, emptyText));
}

void ServiceContentView::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    SeamSlot<BrowserLauncher>::Get().Open(link.GetHref());
}

wxHtmlOpeningStatus ServiceContentView::OnOpeningURL(wxHtmlURLType, const wxString&, wxString*) const
{
    return wxHTML_BLOCK;
}
