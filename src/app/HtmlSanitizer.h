#pragma once
// HTML from the web service is shown, never run: scripts, embedded frames and
// objects, event attributes and every link or source that is not an http(s)
// address are taken out before a page reaches the content viewer. Elements
// nested deeper than any page needs lose their tags (their text stays): the
// viewer's parser goes one call deeper for each level.

#include <wx/string.h>

#include <map>
#include <vector>

class HtmlSanitizer
{
public:
    // Elements open at once, at most.
    static constexpr std::size_t kMaxNesting = 100;

    static wxString Sanitize(const wxString& html);
    // True for an absolute http or https address (blanks around it allowed).
    static bool IsAllowedLink(const wxString& url);

private:
    // The elements open where the sanitizer has got to, and how many tags of
    // each name it left out for being too deep.
    struct Nesting
    {
        std::vector<wxString> open;
        std::map<wxString, int> dropped;
    };

    static bool prv_ReadTag(const wxString& html, const wxString& lower, size_t& pos, Nesting& nesting,
                            wxString& out);
    // Whether the tag is kept, keeping the open elements up to date.
    static bool prv_Nest(const wxString& name, bool closing, bool selfClosing, Nesting& nesting);
    // Moves past the end tag of the element; `lower` is the page in lower case.
    static void prv_SkipElement(const wxString& lower, size_t& pos, const wxString& name);
};
