#pragma once
// Shows a release note or notification page. The view runs no scripts and
// loads nothing from the network; a click on a link opens it in the system
// browser (http and https only) instead of inside the view.

#include <wx/html/htmlwin.h>

class ServiceContentView : public wxHtmlWindow
{
public:
    ServiceContentView(wxWindow* parent, wxWindowID id = wxID_ANY);

    // Shows the HTML content when there is some, else the plain content,
    // through the Markdown conversion; `emptyText` when both are empty.
    void ShowContent(const wxString& html, const wxString& plain, const wxString& emptyText);

    void OnLinkClicked(const wxHtmlLinkInfo& link) override;
    // Images and other files are never fetched for the page.
    wxHtmlOpeningStatus OnOpeningURL(wxHtmlURLType type, const wxString& url, wxString* redirect) const override;
};
