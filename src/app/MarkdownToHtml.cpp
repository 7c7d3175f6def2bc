/*
 * Turns HTML or simple Markdown into a page to display. MarkdownToHtmlPage chooses the way: text
 * that IsHtmlContent recognises goes through HtmlSanitizer, anything else through MarkdownToHtml.
 * That one works line by line, carrying the open code block and list from line to line, and leaves
 * the text of items and paragraphs to FormatMarkdownInline. Markdown text is escaped before any
 * tags are added to it, so later steps must not escape it again.
 */
#include "app/MarkdownToHtml.h"

#include <wx/regex.h>

#include "app/HtmlSanitizer.h"

namespace srd::misc
{
namespace
{
const wxString kPageStart =
    "<html><head><meta http-equiv='X-UA-Compatible' content='IE=edge'></head>"
    "<body style='font-family: sans-serif; padding: 10px;'>";
const wxString kPageEnd = "</body></html>";

wxString Framed(const wxString& body)
{
    return kPageStart + body + kPageEnd;
}

// The expressions are compiled once, on first use; they are used on the GUI
// thread only (a match keeps its groups in the expression object).
enum Pattern
{
    kOpeningTag,
    kClosingTag,
    kListItem,
    kCodeSpan,
    kBold,
    kItalic,
    kPatternCount
};

const wxRegEx& Expression(Pattern pattern)
{
    // Indexed by Pattern, so the order here must follow the enum. The tag names are in lower case
    // and need lowered text to match.
    static const char* const sources[kPatternCount] = {
        "<(html|body|head|div|p|span|h[1-6]|ul|ol|li|table|tr|td|th|a|img|br|hr|strong|em|b|i|code|pre)[\\s>]",
        "</(html|body|head|div|p|span|h[1-6]|ul|ol|li|table|tr|td|th|a|strong|em|b|i|code|pre)>",
        "^([\\s]*)([-*+]|\\d+\\.)\\s+(.*)$",
        "`([^`]+)`",
        "\\*\\*([^\\*]+)\\*\\*",
        "\\*([^\\*]+)\\*",
    };
    static std::unique_ptr<wxRegEx> compiled[kPatternCount];
    if (!compiled[pattern])
        compiled[pattern] = std::make_unique<wxRegEx>(sources[pattern]);
    return *compiled[pattern];
}

void ReplaceAll(wxString& text, Pattern pattern, const wxString& replacement)
{
    Expression(pattern).ReplaceAll(&text, replacement);
}

// Links, "[label](target)" with a label without "]" and a target without
// ")", become anchors only when they lead to a web address; any other target
// (script, file, relative) leaves the link's text alone. One pass over the
// line: a long line of links takes time in proportion to its length.
void ReplaceLinks(wxString& text)
{
    const size_t length = text.length();
    wxString result;
    result.reserve(length);
    // Input before `copied` is already in the result; what lies between two links is copied when
    // the second one is found, or at the end.
    size_t copied = 0;
    size_t open = text.find('[');
    while (open != wxString::npos)
    {
        // Every "[" before the first "]" after this one ends its label
        // there too: when this one is no link, neither is any of them.
        const size_t close = text.find(']', open + 1);
        if (close == wxString::npos)
            break;
        size_t next = close + 1;
        if (close > open + 1 && next < length && text[next] == '(')
        {
            // Without a ")" in the rest of the line no later link can be complete either, so the
            // search stops.
            const size_t end = text.find(')', next + 1);
            if (end == wxString::npos)
                break;
            if (end > next + 1)
            {
                const wxString label = text.substr(open + 1, close - open - 1);
                const wxString target = text.substr(next + 1, end - next - 1);
                result.append(text, copied, open - copied);
                // FormatMarkdownInline escaped the line beforehand, so a quote in the target is
                // already "&quot;" and cannot end the href.
                if (HtmlSanitizer::IsAllowedLink(target))
                    result << "<a href=\"" << target << "\">" << label << "</a>";
                else
                    result << label;
                // In "see [a](b) now" the target is no web address: "see " and "a" are written,
                // copying resumes behind the ")", and the result is "see a now".
                copied = end + 1;
                next = end + 1;
            }
        }
        open = text.find('[', next);
    }
    result.append(text, copied, wxString::npos);
    text.swap(result);
}

bool IsListItem(const wxString& text, wxString& marker, wxString& itemText)
{
    const wxRegEx& item = Expression(kListItem);
    if (!item.Matches(text))
        return false;
    // The groups must be read before the expression is matched again. "1. Buy milk" gives "1." and
    // "Buy milk"; "**bold**" is no item, as a blank must follow the marker.
    marker = item.GetMatch(text, 2);
    itemText = item.GetMatch(text, 3);
    return true;
}

void CloseList(wxString& out, bool& inList, bool& ordered)
{
    out += ordered ? "</ol>\n" : "</ul>\n";
    inList = false;
    ordered = false;
}

void AppendCode(wxString& out, wxString& code)
{
    out += "<pre><code>" + EscapeHtml(code) + "</code></pre>\n";
    code.clear();
}

bool AppendHeading(const wxString& v, wxString& out)
{
    // The longest run is tried first, because "## A" also starts with "#". Levels stop at three,
    // so "#### x" becomes an h3 with the text "# x".
    for (int level = 3; level >= 1; --level)
    {
        const wxString hashes(wxUniChar('#'), level);
        if (!v.StartsWith(hashes))
            continue;
        wxString text = v.Mid(level);
        text.Trim(false);
        out += wxString::Format("<h%d>", level) + EscapeHtml(text) + wxString::Format("</h%d>\n", level);
        return true;
    }
    return false;
}
} // namespace

wxString MarkdownToHtmlPage(const wxString& text)
{
    if (text.empty())
        return wxString();
    if (IsHtmlContent(text))
    {
        wxString start = text.Lower();
        start.Trim(false);
        const wxString safe = HtmlSanitizer::Sanitize(text);
        if (start.StartsWith("<!doctype") || start.StartsWith("<html"))
            return safe;
        return Framed(safe);
    }
    return MarkdownToHtml(text);
}

bool IsHtmlContent(const wxString& text)
{
    if (text.empty())
        return false;
    wxString t = text.Lower();
    t.Trim(false).Trim(true);
    if (t.StartsWith("<!doctype") || t.StartsWith("<html"))
        return true;
    // One known tag anywhere is enough, so "Press <b>Play</b>" is handled as HTML and Markdown
    // marks in it are not converted.
    if (Expression(kOpeningTag).Matches(t))
        return true;
    return Expression(kClosingTag).Matches(t);
}

wxString EscapeHtml(const wxString& text)
{
    wxString escaped = text;
    // The ampersand goes first; otherwise the "&lt;" made from "<" would turn into "&amp;lt;".
    escaped.Replace("&", "&amp;");
    escaped.Replace("<", "&lt;");
    escaped.Replace(">", "&gt;");
    escaped.Replace("\"", "&quot;");
    escaped.Replace("'", "&#39;");
    return escaped;
}

void FormatMarkdownInline(const wxString& line, wxString& out)
{
    static const wxString placeholder(wxUniChar(1), 2);
    wxString text = EscapeHtml(line);
    ReplaceAll(text, kCodeSpan, "<code>\\1</code>");
    ReplaceLinks(text);
    ReplaceAll(text, kBold, "<b>\\1</b>");
    // Pairs left over from the first bold pass are hidden so the italic pattern cannot take their
    // stars. In "**a *b* c**" the inner star blocks the first pass; "*b*" then becomes italic, the
    // pairs return and the second pass makes the whole bold.
    text.Replace("**", placeholder);
    ReplaceAll(text, kItalic, "<i>\\1</i>");
    text.Replace(placeholder, "**");
    ReplaceAll(text, kBold, "<b>\\1</b>");
    out += text;
}

wxString MarkdownToHtml(const wxString& text)
{
    if (text.empty())
        return wxString();
    // wxSplit keeps empty parts, including the one after a final line feed.
    const wxArrayString lines = wxSplit(text, '\n', 0);
    wxString out;
    wxString code;
    bool inCode = false;
    bool inList = false;
    bool ordered = false;
    for (const wxString& a : lines)
    {
        wxString v = a;
        // The trimmed copy serves to recognise the kind of line; `a` keeps the indentation that
        // code and the list check need.
        v.Trim(false);
        if (v.StartsWith("```"))
        {
            if (inCode)
                AppendCode(out, code);
            inCode = !inCode;
            continue;
        }
        if (inCode)
        {
            code += a + "\n";
            continue;
        }
        wxString marker;
        wxString itemText;
        const bool isItem = IsListItem(v, marker, itemText);
        // Blank and indented lines leave the list open, so items with an empty line between them
        // stay in one list. This comes before the heading check so that a heading closes the list
        // first.
        if (inList && !v.empty() && !a.StartsWith("  ") && !a.StartsWith("\t") && !isItem)
            CloseList(out, inList, ordered);
        if (AppendHeading(v, out))
            continue;
        if (isItem)
        {
            // A bullet is one character, while a number with its dot has at least two.
            const bool o = marker.length() > 1;
            if (!inList || o != ordered)
            {
                if (inList)
                    CloseList(out, inList, ordered);
                out += o ? "<ol>\n" : "<ul>\n";
                inList = true;
                ordered = o;
            }
            out += "<li>";
            FormatMarkdownInline(itemText, out);
            out += "</li>\n";
            continue;
        }
        if (v.empty())
        {
            out += "<p></p>\n";
            continue;
        }
        out += "<p>";
        FormatMarkdownInline(a, out);
        out += "</p>\n";
    }
    // A block whose closing fence is absent is still written, so its text is not lost.
    if (inCode)
        AppendCode(out, code);
    if (inList)
        CloseList(out, inList, ordered);
    return Framed(out);
}
} // namespace srd::misc
