// Caption truncation, measured with every character 10 pixels wide.
#include "frame/TruncateToWidth.h"

#include <gtest/gtest.h>

TEST(TruncateToWidthTest, Cases)
{
    const auto measure = [](const wxString& text) { return static_cast<int>(text.length()) * 10; };
    const struct
    {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        {"Timeline", 80, "Timeline"},   // exactly as wide as the room
        {"Timeline", 79, "Time..."},    // the longest part that fits
        {"Timeline", 20, "..."},        // narrower than "..." alone
        {"", 0, ""},                    // empty text fits any room of 0 or more
        {"", -5, "..."},                // a caption bar narrower than its buttons
        {"T", 5, "..."},                // one character that does not fit
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncateToWidth(measure, c.text, c.width), c.expected) << c.text << " " << c.width;
}
