/*
 * Rewrites a page in one pass from left to right, copying text and building each kept tag anew.
 * Sanitize looks for the next "<", deals with comments and declarations itself and gives the rest
 * to prv_ReadTag, which parses and filters the tag and moves the shared position past it. For an
 * element dropped with its content prv_SkipElement moves that position on to the end tag; for
 * other elements prv_Nest decides from the stack of open ones whether the tag is written.
 * Positions found in the page are also used in its lower-case copy, so the two must match
 * character for character.
 */
#include "app/HtmlSanitizer.h"

#include <wx/arrstr.h>

#include <initializer_list>

namespace
{
bool IsNameChar(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ':' || c == '_';
}

bool IsSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The comparison is exact and the lists are in lower case, so callers must lower the name first,
// as prv_ReadTag does.
bool IsOneOf(const wxString& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

// Elements dropped with everything inside them.
bool IsDroppedWithContent(const wxString& name)
{
    return IsOneOf(name, {"script", "iframe", "frame", "frameset", "object", "embed", "applet", "noscript",
                          "template", "svg", "math"});
}

// Elements dropped alone: they redirect, load or change where links lead.
bool IsDroppedTag(const wxString& name)
{
    return IsOneOf(name, {"meta", "base", "link"});
}

bool IsUrlAttribute(const wxString& name)
{
    return IsOneOf(name, {"href", "src", "action", "formaction", "background", "poster", "srcset", "data", "lowsrc",
                          "dynsrc", "cite", "longdesc", "usemap", "ping", "xlink:href", "codebase", "manifest",
                          "icon"});
}

// Elements that never hold others and have no end tag.
bool IsVoidElement(const wxString& name)
{
    return IsOneOf(name, {"area", "br", "col", "embed", "hr", "img", "input", "param", "source", "track", "wbr",
                          "keygen"});
}

// Elements whose end tag may be left out: the next one of the same name
// ends the one before.
bool EndsItsSibling(const wxString& name)
{
    return IsOneOf(name, {"p", "li", "dt", "dd", "tr", "td", "th", "option"});
}

wxString QuoteValue(const wxString& value)
{
    wxString quoted = value;
    // A value that stood in single quotes may hold double ones, which would end the rewritten
    // attribute early. "&" is left alone, so an entity already in the value is not escaped twice.
    quoted.Replace("\"", "&quot;");
    quoted.Replace("<", "&lt;");
    quoted.Replace(">", "&gt;");
    return "\"" + quoted + "\"";
}
} // namespace

bool HtmlSanitizer::IsAllowedLink(const wxString& url)
{
    wxString t = url;
    t.Trim(false).Trim(true);
    const wxString lower = t.Lower();
    for (const char* scheme : {"http://", "https://"})
    {
        const wxString prefix(scheme);
        // An address needs a host after the scheme.
        if (lower.StartsWith(prefix) && lower.length() > prefix.length())
            return true;
    }
    return false;
}

void HtmlSanitizer::prv_SkipElement(const wxString& lower, size_t& pos, const wxString& name)
{
    const wxString close = "</" + name;
    size_t at = lower.find(close, pos);
    while (at != wxString::npos)
    {
        const size_t after = at + close.length();
        // A name character behind the match means a longer name: a search for "</frame" also hits
        // "</frameset>" and has to go on.
        if (after >= lower.length() || !IsNameChar(lower[after]))
        {
            const size_t end = lower.find('>', after);
            pos = end == wxString::npos ? lower.length() : end + 1;
            return;
        }
        at = lower.find(close, after);
    }
    // Without an end tag the element reaches to the end of the page, so the rest is dropped.
    pos = lower.length();
}

// Reads the tag that starts at `pos` (at its "<") and appends its safe form;
// false when the text there is no tag (the "<" is then written as text).
bool HtmlSanitizer::prv_Nest(const wxString& name, bool closing, bool selfClosing, Nesting& nesting)
{
    // These tags open nothing, so they are kept without touching the stack, even at the depth
    // limit.
    if (IsVoidElement(name) || (selfClosing && !closing))
        return true;
    if (!closing)
    {
        // In "<li>a<li>b" the first item is popped before the second is pushed, so a long list
        // without end tags stays one level deep. Only the innermost open element is looked at.
        if (!nesting.open.empty() && nesting.open.back() == name && EndsItsSibling(name))
            nesting.open.pop_back();
        if (nesting.open.size() >= kMaxNesting)
        {
            // With 100 elements open, a further "<div>" is counted here and left out; the next
            // "</div>" takes the count back down and is left out too, so it cannot close an outer
            // div.
            ++nesting.dropped[name];
            return false;
        }
        nesting.open.push_back(name);
        return true;
    }
    // The innermost elements of the name were the ones left out.
    const auto dropped = nesting.dropped.find(name);
    if (dropped != nesting.dropped.end() && dropped->second > 0)
    {
        --dropped->second;
        return false;
    }
    // An end tag closes its element and whatever was left open inside it.
    for (std::size_t i = nesting.open.size(); i > 0; --i)
        if (nesting.open[i - 1] == name)
        {
            // With html, div and b open, "</div>" leaves only html. An end tag that matches
            // nothing leaves the stack as it is.
            nesting.open.resize(i - 1);
            break;
        }
    return true;
}

// The result is true for a tag that was left out as well; false only means that the text is no
// tag, and then `pos` has not moved.
bool HtmlSanitizer::prv_ReadTag(const wxString& html, const wxString& lower, size_t& pos, Nesting& nesting,
                                wxString& out)
{
    const size_t length = html.length();
    size_t i = pos + 1;
    const bool closing = i < length && html[i] == '/';
    if (closing)
        ++i;
    const size_t nameStart = i;
    while (i < length && IsNameChar(html[i]))
        ++i;
    // A name must begin with a letter, so "a < b" and "<3" remain text.
    if (i == nameStart || !((html[nameStart] >= 'a' && html[nameStart] <= 'z') ||
                            (html[nameStart] >= 'A' && html[nameStart] <= 'Z')))
        return false;
    const wxString name = html.Mid(nameStart, i - nameStart).Lower();

    wxString attributes;
    bool selfClosing = false;
    while (i < length && html[i] != '>')
    {
        if (IsSpace(html[i]) || html[i] == '/')
        {
            // Only a slash directly before the ">" counts: in "<br/ >" the blank clears the flag
            // again.
            selfClosing = html[i] == '/';
            ++i;
            continue;
        }
        selfClosing = false;
        const size_t attrStart = i;
        while (i < length && !IsSpace(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/')
            ++i;
        // Only a "=" without a name gets here; stepping over it keeps the loop moving.
        if (i == attrStart)
        {
            ++i;
            continue;
        }
        const wxString attrName = html.Mid(attrStart, i - attrStart).Lower();
        wxString value;
        bool hasValue = false;
        // Looks past blanks for a "=" without moving `i`, so that in "<input checked name=x>" the
        // attribute after "checked" is still read as its own.
        size_t j = i;
        while (j < length && IsSpace(html[j]))
            ++j;
        if (j < length && html[j] == '=')
        {
            hasValue = true;
            ++j;
            while (j < length && IsSpace(html[j]))
                ++j;
            if (j < length && (html[j] == '"' || html[j] == '\''))
            {
                const wxUniChar quote = html[j];
                const size_t end = html.find(quote, j + 1);
                // A ">" inside quotes belongs to the value and does not end the tag. A quote that
                // is never closed takes the rest of the page as its value.
                const size_t stop = end == wxString::npos ? length : end;
                value = html.Mid(j + 1, stop - j - 1);
                j = end == wxString::npos ? length : end + 1;
            }
            else
            {
                const size_t valueStart = j;
                while (j < length && !IsSpace(html[j]) && html[j] != '>')
                    ++j;
                value = html.Mid(valueStart, j - valueStart);
            }
            i = j;
        }
        // The prefix covers event attributes such as "onclick" without a list of them. The name
        // has at least one character here, so reading the first is valid.
        if (attrName.StartsWith("on") || !IsNameChar(attrName[0]))
            continue;
        // A URL attribute without a value is dropped too, since an empty address is not allowed.
        if (IsUrlAttribute(attrName) && !IsAllowedLink(value))
            continue;
        attributes += " " + attrName;
        if (hasValue)
            attributes += "=" + QuoteValue(value);
    }
    // Set before the skip below, which searches from behind the start tag.
    pos = i < length ? i + 1 : length;

    if (IsDroppedWithContent(name))
    {
        // An end tag or a self-closed one has no content; skipping from a stray "</script>" would
        // swallow the text up to the next one.
        if (!closing && !selfClosing)
            prv_SkipElement(lower, pos, name);
        return true;
    }
    if (IsDroppedTag(name) || !prv_Nest(name, closing, selfClosing, nesting))
        return true;
    out += closing ? "</" + name + ">" : "<" + name + attributes + (selfClosing ? " />" : ">");
    return true;
}

wxString HtmlSanitizer::Sanitize(const wxString& html)
{
    const wxString lower = html.Lower();
    wxString out;
    out.reserve(html.length());
    size_t pos = 0;
    const size_t length = html.length();
    Nesting nesting;
    while (pos < length)
    {
        const size_t next = html.find('<', pos);
        if (next == wxString::npos)
        {
            out += html.Mid(pos);
            break;
        }
        out += html.Mid(pos, next - pos);
        pos = next;
        // Tested before the other declarations, because a comment may contain ">": "<!-- a > b
        // -->" has to end at "-->".
        if (html.compare(pos, 4, "<!--") == 0)
        {
            const size_t end = html.find("-->", pos + 4);
            pos = end == wxString::npos ? length : end + 3;
            continue;
        }
        if (html.compare(pos, 2, "<!") == 0 || html.compare(pos, 2, "<?") == 0)
        {
            // A document type is kept; other declarations are dropped.
            const size_t end = html.find('>', pos);
            const wxString declaration = html.Mid(pos, end == wxString::npos ? wxString::npos : end + 1 - pos);
            // A second "<" shows that the ">" found closes a later tag, as in "<!doctype
            // <script>"; the whole stretch is then dropped.
            if (declaration.Lower().StartsWith("<!doctype") && declaration.find('<', 1) == wxString::npos)
                out += declaration;
            pos = end == wxString::npos ? length : end + 1;
            continue;
        }
        if (!prv_ReadTag(html, lower, pos, nesting, out))
        {
            // Moving one character on lets the next round copy what follows as text, so "a < b"
            // becomes "a &lt; b".
            out += "&lt;";
            ++pos;
        }
    }
    return out;
}
