#pragma once
// HTML from the web service is shown, never run: scripts, embedded frames and
// objects, event attributes and every link or source that is not an http(s)
// address are taken out before a page reaches the content viewer.

#include <wx/string.h>

class HtmlSanitizer
{
public:
    static wxString Sanitize(const wxString& html);
    // True for an absolute http or https address (blanks around it allowed).
    static bool IsAllowedLink(const wxString& url);

private:
    static bool prv_ReadTag(const wxString& html, const wxString& lower, size_t& pos, wxString& out);
    // Moves past the end tag of the element; `lower` is the page in lower case.
    static void prv_SkipElement(const wxString& lower, size_t& pos, const wxString& name);
};
