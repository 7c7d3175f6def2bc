#pragma once
// Shows a release note or notification page. The view runs no scripts and
// loads nothing from the network; a click on a link opens it in the system
// browser (http and https only) instead of inside the view.
//
// The view lays a page out on the interface thread in one go, and a page of
// many thousand links or words takes it seconds (more than twice as long for
// twice as many on one line): content past kMaxPageLength characters is not
// shown, and the page says so, so that no reply holds the window for long.

#include <wx/html/htmlwin.h>

#include <cstddef>

class ServiceContentView : public wxHtmlWindow
{
public:
    // The most characters of content, and of the page made from it, that
    // are shown.
    static constexpr std::size_t kMaxPageLength = 16000;

    ServiceContentView(wxWindow* parent, wxWindowID id = wxID_ANY);

    // Shows the HTML content when there is some, else the plain content,
    // through the Markdown conversion; `emptyText` when both are empty.
    void ShowContent(const wxString& html, const wxString& plain, const wxString& emptyText);

    void OnLinkClicked(const wxHtmlLinkInfo& link) override;
    // Images and other files are never fetched for the page.
    wxHtmlOpeningStatus OnOpeningURL(wxHtmlURLType type, const wxString& url, wxString* redirect) const override;
};
