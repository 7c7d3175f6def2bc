/*
 * Breaks text into lines that fit a given width, as told by the caller's measuring function.
 * Tokens splits the text into words that keep their trailing delimiter, and FormatTextBoxString
 * gathers them on a pending line, which it writes out when the next word no longer fits or a line
 * break ends it. A word too wide for a line of its own is cut piece by piece.
 */
#include "print/TextBoxWrap.h"

#include <wx/log.h>

#include <vector>

namespace
{
bool IsDelimiter(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text split after each delimiter; each token keeps the delimiter that
// ended it, the last one has none.
std::vector<wxString> Tokens(const wxString& text)
{
    std::vector<wxString> tokens;
    wxString token;
    for (wxUniChar c : text)
    {
        token += c;
        if (IsDelimiter(c))
        {
            tokens.push_back(token);
            token.clear();
        }
    }
    // Pushed even when empty, so there is a last token for any text: "a\n" gives "a\n" and an
    // empty one.
    tokens.push_back(token);
    return tokens;
}
} // namespace

WrappedText FormatTextBoxString(const wxString& text, int width, const TextMeasure& measure)
{
    WrappedText result;
    if (width <= 0 || text.empty())
        return result;
    const std::vector<wxString> tokens = Tokens(text);
    wxString line;
    int pending = 0;
    for (std::size_t index = 0; index < tokens.size(); ++index)
    {
        wxString token = tokens[index];
        const bool last = index + 1 == tokens.size();
        const bool newline = !token.empty() && (token.Last() == '\n' || token.Last() == '\r');
        for (;;)
        {
            const int w = measure(line + " " + token);
            if (w <= width)
            {
                line += token;
                if (newline || last)
                {
                    // A token that ends a line brings its own break character, so none is added
                    // here, unlike at the wrap below.
                    result.text += line;
                    line.clear();
                    pending = 0;
                    ++result.lines;
                }
                else
                    ++pending;
                break;
            }
            if (pending > 0)
            {
                result.text += line + "\n";
                line.clear();
                pending = 0;
                ++result.lines;
                continue;
            }
            // The word alone is too wide: the longest head that fits, of
            // at most a q-th of the word.
            const int q = w / width;
            bool cut = false;
            // Here w exceeds width, so q is at least 1. With w 250, width 100 and ten characters,
            // q is 2 and the search starts at five; the rest of the word goes round the loop
            // again.
            for (std::size_t m = token.length() / q; m >= 1; --m)
                if (measure(token.Left(m)) <= width)
                {
                    result.text += token.Left(m) + "\n";
                    ++result.lines;
                    token = token.Mid(m);
                    cut = true;
                    break;
                }
            if (!cut)
            {
                result.text.clear();
                break;
            }
        }
    }
    if (result.text.empty())
        wxLogWarning("DrillPanel::prv_FormatTextBoxString text box is too small to fit any letters");
    else
        result.text += line;
    return result;
}
