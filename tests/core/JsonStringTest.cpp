#include <gtest/gtest.h>

#include <string>

#include "core/JsonString.h"

TEST(WxStringOfJson, GivesTheTextOfEveryKindOfString)
{
    struct Case
    {
        std::string utf8;
        wxString expected;
    };
    const Case cases[] = {
        {"", wxString()},
        {"Horn Up", wxS("Horn Up")},
        {std::string("a\0b", 3), wxString(L"a\0b", 3)},
        // Past ASCII anywhere in the text: the whole text is UTF-8.
        {"Caf\xc3\xa9", wxString(L"Caf\u00e9")},
        {"\xe2\x82\xac" "5", wxString(L"\u20ac5")},
        {"\xf0\x9f\x8e\xba", wxString::FromUTF8("\xf0\x9f\x8e\xba")},
    };
    for (const Case& c : cases)
    {
        const rapidjson::Value text(rapidjson::StringRef(c.utf8.data(), c.utf8.size()));
        const wxString result = WxStringOfJson(text);
        EXPECT_EQ(result, c.expected) << c.utf8;
        EXPECT_EQ(result.utf8_string(), c.utf8);
    }
}
