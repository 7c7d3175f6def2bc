/*
 * Converts between JSON strings and wxString in both directions, and compares the two without an
 * explicit conversion. One table pairs UTF-8 bytes with the wxString they stand for, and each test
 * walks all of it. A new row is therefore checked by reading, assigning, writing and comparing
 * alike.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/JsonString.h"

namespace
{
struct Case
{
    std::string utf8;
    wxString expected;
};

const std::vector<Case>& Cases()
{
    // Texts with a NUL are built with a length, or they would end at it. The euro sign's literal
    // is split before the 5, which would otherwise count as a further hex digit of \xac.
    static const std::vector<Case> cases = {
        {"", wxString()},
        {"Horn Up", wxS("Horn Up")},
        {std::string("a\0b", 3), wxString(L"a\0b", 3)},
        // Past ASCII anywhere in the text: the whole text is UTF-8.
        {"Caf\xc3\xa9", wxString(L"Caf\u00e9")},
        {"\xe2\x82\xac" "5", wxString(L"\u20ac5")},
        {"\xf0\x9f\x8e\xba", wxString::FromUTF8("\xf0\x9f\x8e\xba")},
        // Longer than the direct narrowing takes, plain and not.
        {std::string(300, 'x'), wxString(300, 'x')},
        {std::string(299, 'x') + "\xc3\xa9", wxString(299, 'x') + wxString(L"\u00e9")},
    };
    return cases;
}
} // namespace

TEST(WxStringOfJson, GivesTheTextOfEveryKindOfString)
{
    for (const Case& c : Cases())
    {
        // StringRef copies nothing: the value points into the table's string, which outlives it.
        const rapidjson::Value text(rapidjson::StringRef(c.utf8.data(), c.utf8.size()));
        const wxString result = WxStringOfJson(text);
        EXPECT_EQ(result, c.expected) << c.utf8;
        EXPECT_EQ(result.utf8_string(), c.utf8);
        // In place of a text already held, longer or shorter.
        for (wxString held : {wxString(wxS("previous")), wxString(400, 'p')})
        {
            AssignJsonText(held, text);
            EXPECT_EQ(held, c.expected) << c.utf8;
        }
    }
}

TEST(JsonOfWxString, GivesTheUtf8OfEveryKindOfText)
{
    rapidjson::MemoryPoolAllocator<> allocator;
    for (const Case& c : Cases())
    {
        const rapidjson::Value text = JsonOfWxString(c.expected, allocator);
        ASSERT_TRUE(text.IsString());
        // Taking the length from the value keeps what follows a NUL; the pointer alone would turn
        // "a\0b" into "a".
        EXPECT_EQ(std::string(text.GetString(), text.GetStringLength()), c.utf8) << c.utf8;
    }
}

TEST(JsonHoldsText, AgreesWithComparingTheConvertedText)
{
    // Near misses: a prefix, one blank more, another accent, equal length, a difference after the
    // NUL. The empty text does equal the first row, so the expectation is computed, not fixed at
    // false.
    const std::vector<wxString> others = {wxString(), wxS("Horn"), wxS("Horn Up "), wxString(L"Caf\u00e8"),
                                          wxString(300, 'y'), wxString(L"a\0c", 3)};
    for (const Case& c : Cases())
    {
        const rapidjson::Value text(rapidjson::StringRef(c.utf8.data(), c.utf8.size()));
        EXPECT_TRUE(JsonHoldsText(text, c.expected)) << c.utf8;
        for (const wxString& other : others)
            EXPECT_EQ(JsonHoldsText(text, other), WxStringOfJson(text) == other) << c.utf8;
    }
}
