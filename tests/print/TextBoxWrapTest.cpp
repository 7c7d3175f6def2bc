// The word wrap of a page's text boxes, measured with a fixed width of ten
// units a character.
#include "print/TextBoxWrap.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
int TenEach(const wxString& text)
{
    return static_cast<int>(text.length()) * 10;
}
} // namespace

TEST(TextBoxWrapTest, WordsWrapAtTheWidthAndLineBreaksEndALine)
{
    struct Case
    {
        const char* text;
        int width;
        const char* wrapped;
        int lines;
    };
    const Case cases[] = {
        // Room for the first word only: two lines, the first keeping its space.
        {"abc defg", 50, "abc \ndefg", 2},
        {"abc defg", 100, "abc defg", 1},
        // A line feed ends the line though more would fit.
        {"ab\ncd", 200, "ab\ncd", 2},
        // A word twice as wide as the box is cut into pieces that fit.
        {"abcdefghij", 60, "abcdef\nghij", 2},
        {"", 50, "", 0},
        {"abc", 0, "", 0},
    };
    for (const Case& c : cases)
    {
        const WrappedText wrapped = FormatTextBoxString(wxString::FromUTF8(c.text), c.width, TenEach);
        EXPECT_EQ(wrapped.text, wxString::FromUTF8(c.wrapped)) << c.text << " in " << c.width;
        EXPECT_EQ(wrapped.lines, c.lines) << c.text << " in " << c.width;
    }
}

TEST(TextBoxWrapTest, ABoxNarrowerThanOneLetterGivesNothingAndSaysSo)
{
    testsupport::LogCapture log;
    EXPECT_EQ(FormatTextBoxString("abc", 5, TenEach).text, "");
    EXPECT_TRUE(log.Contains("too small to fit any letters", wxLOG_Warning));
    // What was wrapped before a word that cannot fit is dropped too.
    const auto wideW = [](const wxString& text) {
        int width = 0;
        for (wxUniChar c : text)
            width += c == 'W' ? 100 : 10;
        return width;
    };
    EXPECT_EQ(FormatTextBoxString("ab W", 50, wideW).text, "");
}
