#pragma once
// Release notes and notifications arrive as HTML or as a small Markdown
// dialect; these turn either into a page for the content viewer. Content
// from the web service never brings a script or a non-http(s) link along.

#include <wx/string.h>

namespace srd::misc
{
// The page to show: empty for empty text; HTML made safe (and framed unless
// it is a whole document); Markdown converted.
wxString MarkdownToHtmlPage(const wxString& text);
bool IsHtmlContent(const wxString& text);
// A whole page; link targets other than http(s) addresses keep only their
// text.
wxString MarkdownToHtml(const wxString& text);
wxString EscapeHtml(const wxString& text);
// Formats one line (code spans, links, bold, italic) and appends it to `out`.
void FormatMarkdownInline(const wxString& line, wxString& out);
} // namespace srd::misc
