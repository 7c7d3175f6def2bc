#include <gtest/gtest.h>

#include "files/JsonPlainSpan.h"

#include <cstring>
#include <string>

TEST(JsonPlainSpan, FindsTheCloserOfPlainContentOnly)
{
    // Each text is the content after the opening bracket; `closer` is the
    // offset of the closing one, -1 where the content is left to the parser.
    const struct
    {
        const char* text;
        bool object;
        int closer;
    } cases[] = {
        {"]", false, 0},
        {" \n\t\r}", true, 4},
        {R"(1,-2.5,0,"a b",true,false,null] ,1])", false, 30},
        {R"("":{"k":[[],{}]}, "x" : [ 1 , { } ] }])", true, 36},
        {"\"\xc3\xa9\"]", false, 4},
        {"123456789012345678]", false, 18},
        // Escapes, exponents and long numbers: read by the parser.
        {R"("a\"b"])", false, -1},
        {"1e5]", false, -1},
        {"1234567890123456789]", false, -1},
        // Not JSON at all.
        {"1,]", false, -1},
        {"01]", false, -1},
        {"1.]", false, -1},
        {"-]", false, -1},
        {"tru]", false, -1},
        {"1 2]", false, -1},
        {"1}", false, -1},
        {R"("a"})", true, -1},
        {R"("a":1,})", true, -1},
        {"1:2}", true, -1},
        {"\"a\x01\"]", false, -1},
        {"\"abc", false, -1},
        {"[1]", false, -1},
        {"/*c*/1]", false, -1},
    };
    for (const auto& c : cases)
    {
        const char* closer = JsonPlainSpan::Closer(c.text, c.object, 256);
        EXPECT_EQ(closer ? closer - c.text : -1, c.closer) << c.text;
    }
}

TEST(JsonPlainSpan, LeavesContentNestedDeeperThanAllowedToTheParser)
{
    const std::string nested = std::string(3, '[') + std::string(4, ']');
    EXPECT_EQ(JsonPlainSpan::Closer(nested.c_str(), false, 3), nested.c_str() + 6);
    EXPECT_EQ(JsonPlainSpan::Closer(nested.c_str(), false, 2), nullptr);
    const std::string deep = std::string(100, '[') + std::string(101, ']');
    EXPECT_EQ(JsonPlainSpan::Closer(deep.c_str(), false, 256), nullptr);
}
