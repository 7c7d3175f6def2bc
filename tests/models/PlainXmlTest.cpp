// Texts handed to the XML parser Cal3D bundles only when they are plain
// XML: the parser stops the program on texts that end inside a declaration,
// and recurses once an element level.
#include "models/PlainXml.h"

#include <gtest/gtest.h>

#include <string>

TEST(PlainXml, TakesTheFormsOfTheModelFilesAndRefusesTheRest)
{
    std::string deep;
    // The loop includes kMaxDepth itself, so the text nests one level more than the bound; a bound
    // of 3 would give four tags.
    for (std::size_t level = 0; level <= PlainXml::kMaxDepth; ++level)
        deep += "<A>";
    const struct
    {
        const char* what;
        // A std::string and not a char pointer, so that the row with a NUL keeps its whole text: 3
        // + 1 + 4 = 8 characters, the length passed there. Without the length it would end at the
        // NUL as "<A>".
        std::string text;
        bool plain;
    } rows[] = {
        {"a material", "<MATERIAL VERSION=\"1000\">\r\n <MAP>a &amp; b.png</MAP>\n</MATERIAL>\n", true},
        {"a declaration and two elements", "<?xml version='1.0'?><HEADER MAGIC=\"XRF\"/><MATERIAL></MATERIAL>", true},
        {"a declaration cut short after a space", "<?xml ve255DI 255L_~ ", false},
        {"a declaration cut short", "<?xml version=\"1", false},
        {"an element cut short", "<MATERIAL><MAP>a.png</MAP>", false},
        {"an element closed by another name", "<A><B></A></B>", false},
        {"text outside the elements", "<A/>text", false},
        {"a comment", "<A><!-- note --></A>", false},
        {"a CDATA section", "<A><![CDATA[x]]></A>", false},
        {"a document type", "<!DOCTYPE A><A/>", false},
        {"an entity of its own", "<A>&nbsp;</A>", false},
        {"an unquoted value", "<A B=1/>", false},
        {"a value holding \">\"", "<A B=\"1>2\"/>", false},
        {"a NUL", std::string("<A>\0</A>", 8), false},
        {"elements deeper than the bound", deep, false},
        {"nothing", "", false},
    };
    for (const auto& row : rows)
    {
        // Fresh for each row, so that the reason for one refusal cannot be taken for the next
        // row's.
        std::string reason;
        EXPECT_EQ(PlainXml::Check(row.text, reason), row.plain) << row.what << ": " << reason;
        // The reason is empty exactly when the text is accepted, so each refusal must say why.
        EXPECT_EQ(reason.empty(), row.plain) << row.what;
    }
}
