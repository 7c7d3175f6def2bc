// Markdown and HTML content of the web service turned into pages, with
// hostile content made harmless.
#include <gtest/gtest.h>

#include "app/HtmlSanitizer.h"
#include "app/MarkdownToHtml.h"

namespace
{
// The frame that the converter puts around a body. Pages are compared exactly, so a change to the
// converter's frame, down to a space, has to be made here too.
const wxString kStart = "<html><head><meta http-equiv='X-UA-Compatible' content='IE=edge'></head>"
                        "<body style='font-family: sans-serif; padding: 10px;'>";
const wxString kEnd = "</body></html>";

// Both sides are compared as UTF-8 strings, which gtest prints as text when they differ.
std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// The body is what stands between the two parts of the frame. The name labels the case and also
// becomes part of the test's name.
struct MarkdownCase
{
    const char* name;
    const char* markdown;
    const char* body;
};

// In "#### x" three signs make the heading and the fourth stays as text. A link target ends at the
// first closing parenthesis: "[click](javascript:alert(1))" has the target "javascript:alert(1",
// which is refused, so the label and the last parenthesis remain as "click)". Lines are split at
// line feeds, so "a\n" holds a second, empty line and gives an empty paragraph. A fence left open
// is closed at the end of the text.
const MarkdownCase kCases[] = {
    {"heading", "# Title", "<h1>Title</h1>\n"},
    {"deeper heading is third level", "#### x", "<h3># x</h3>\n"},
    {"second level heading escaped", "## a < b", "<h2>a &lt; b</h2>\n"},
    {"unordered list", "- a\n- b\n- c", "<ul>\n<li>a</li>\n<li>b</li>\n<li>c</li>\n</ul>\n"},
    {"ordered then unordered", "1. a\n- b", "<ol>\n<li>a</li>\n</ol>\n<ul>\n<li>b</li>\n</ul>\n"},
    {"list closed before paragraph", "- a\nDone", "<ul>\n<li>a</li>\n</ul>\n<p>Done</p>\n"},
    {"empty line keeps list open", "- a\n\n- b", "<ul>\n<li>a</li>\n<p></p>\n<li>b</li>\n</ul>\n"},
    {"bold and italic", "**bold** and *it*", "<p><b>bold</b> and <i>it</i></p>\n"},
    {"italic inside bold", "**a *b* c**", "<p><b>a <i>b</i> c</b></p>\n"},
    {"code span", "use `x<y` here", "<p>use <code>x&lt;y</code> here</p>\n"},
    {"escaping comes before links", "[site](https://x.org/?a=1&b=2)",
     "<p><a href=\"https://x.org/?a=1&amp;b=2\">site</a></p>\n"},
    {"relative link keeps its text only", "[site](x?a=1&b=2)", "<p>site</p>\n"},
    {"links side by side", "[a](http://b)[c](http://d) e",
     "<p><a href=\"http://b\">a</a><a href=\"http://d\">c</a> e</p>\n"},
    {"a bracket inside the label", "[x[a](http://b)", "<p><a href=\"http://b\">x[a</a></p>\n"},
    {"no link without its parts", "[] [a] (b) [c]() [d](http://e", "<p>[] [a] (b) [c]() [d](http://e</p>\n"},
    {"script link neutralised", "[click](javascript:alert(1))", "<p>click)</p>\n"},
    {"file link neutralised", "[f](file:///etc/passwd)", "<p>f</p>\n"},
    {"quote cannot leave the attribute", "[x](https://a.org/\"onmouseover=\"alert(1))",
     "<p><a href=\"https://a.org/&quot;onmouseover=&quot;alert(1\">x</a>)</p>\n"},
    {"less-than escaped", "5 < 6", "<p>5 &lt; 6</p>\n"},
    {"final line feed gives empty paragraph", "a\n", "<p>a</p>\n<p></p>\n"},
    {"unclosed fence", "```\n# not a heading\nx < y", "<pre><code># not a heading\nx &lt; y\n</code></pre>\n"},
    {"closed fence then text", "```js\nx = 1\n```\nafter",
     "<pre><code>x = 1\n</code></pre>\n<p>after</p>\n"},
    {"indented continuation stays in list", "- a\n  more", "<ul>\n<li>a</li>\n<p>  more</p>\n</ul>\n"},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const MarkdownCase& c, std::ostream* out)
{
    *out << c.name;
}

class MarkdownTable : public ::testing::TestWithParam<MarkdownCase>
{
};

TEST_P(MarkdownTable, ConvertsToFramedPage)
{
    const MarkdownCase& c = GetParam();
    EXPECT_EQ(Utf8(srd::misc::MarkdownToHtmlPage(wxString::FromUTF8(c.markdown))),
              Utf8(kStart + wxString::FromUTF8(c.body) + kEnd));
}

// gtest takes only letters, digits and underscores in these names and needs them to be unique.
// "code span" becomes "code_span", so two cases that differ only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Markdown, MarkdownTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MarkdownCase>& info) {
                             std::string name = info.param.name;
                             // The cast matters for bytes above 127: where char is signed they
                             // would reach isalnum as negative numbers, which is undefined.
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(MarkdownToHtml, EmptyTextGivesEmptyPage)
{
    // Empty input gives no frame either, so a caller can tell that there is nothing to show.
    EXPECT_EQ(srd::misc::MarkdownToHtmlPage(""), "");
    EXPECT_EQ(srd::misc::MarkdownToHtml(""), "");
}

TEST(MarkdownToHtml, HtmlDetection)
{
    // One known tag anywhere makes the whole text HTML, even among Markdown. An unknown tag such
    // as <bogus> or a lone less-than sign does not.
    EXPECT_TRUE(srd::misc::IsHtmlContent("  <!DOCTYPE html><p>x"));
    EXPECT_TRUE(srd::misc::IsHtmlContent("<div>x</div>"));
    EXPECT_TRUE(srd::misc::IsHtmlContent("Some *markdown* with <b>bold</b>"));
    EXPECT_TRUE(srd::misc::IsHtmlContent("line<br>"));
    EXPECT_FALSE(srd::misc::IsHtmlContent("a <bogus> tag and 1 < 2"));
    EXPECT_FALSE(srd::misc::IsHtmlContent("# Title\n- item"));
    EXPECT_FALSE(srd::misc::IsHtmlContent(""));
}

TEST(MarkdownToHtml, HtmlIsFramedOrKeptAsDocument)
{
    // A fragment gets the frame, while a text that is already a document comes back without a
    // second one. Once a text counts as HTML its asterisks stay as they are.
    EXPECT_EQ(srd::misc::MarkdownToHtmlPage("<div>Hi *there*</div>"), kStart + "<div>Hi *there*</div>" + kEnd);
    const wxString document = "<!DOCTYPE html><html><body><p>x</p></body></html>";
    EXPECT_EQ(srd::misc::MarkdownToHtmlPage(document), document);
    EXPECT_EQ(srd::misc::MarkdownToHtmlPage("Text with <b>bold</b> **not converted**"),
              kStart + "Text with <b>bold</b> **not converted**" + kEnd);
}

TEST(MarkdownToHtml, EscapeHtmlOrder)
{
    // The ampersand has to be replaced before the signs whose replacements contain one. Otherwise
    // "<" would first become "&lt;" and then "&amp;lt;".
    EXPECT_EQ(srd::misc::EscapeHtml("<a href=\"x\">&'</a>"),
              "&lt;a href=&quot;x&quot;&gt;&amp;&#39;&lt;/a&gt;");
}

// The third field is the exact output, so it also fixes how kept markup is written.
struct SanitizeCase
{
    const char* name;
    const char* html;
    const char* safe;
};

// Kept tags are written anew: values get double quotes and <br/> becomes <br />. Addresses are
// judged after decoding and trimming: "&#106;" is the letter j, so "&#106;avascript:" is refused
// like the plain word. A refused address loses its attribute but the element stays, whereas a
// script goes with its content, up to the end of the text if it is never closed. In "<3" no letter
// follows the sign, so it is text and gets escaped.
const SanitizeCase kSanitizeCases[] = {
    {"plain markup kept", "<p class=\"n\">Hi <b>you</b><br/></p>", "<p class=\"n\">Hi <b>you</b><br /></p>"},
    {"script dropped with content", "<p>a</p><script>alert(1)</script><p>b</p>", "<p>a</p><p>b</p>"},
    {"script in capitals", "<SCRIPT type=x>alert(1)</ScRiPt >ok", "ok"},
    {"unclosed script drops the rest", "a<script>alert(1)", "a"},
    {"event attributes dropped", "<img src=\"https://x.org/a.png\" onerror=\"alert(1)\">",
     "<img src=\"https://x.org/a.png\">"},
    {"script address dropped", "<a href=\" JavaScript:alert(1)\">x</a>", "<a>x</a>"},
    {"entity-hidden scheme dropped", "<a href=\"&#106;avascript:alert(1)\">x</a>", "<a>x</a>"},
    {"data source dropped", "<img src='data:image/png;base64,AAAA'>", "<img>"},
    {"web link kept", "<a href='https://x.org/?a=1&b=2'>x</a>", "<a href=\"https://x.org/?a=1&b=2\">x</a>"},
    {"unquoted value quoted", "<a href=http://x.org title=t>x</a>", "<a href=\"http://x.org\" title=\"t\">x</a>"},
    {"frames and objects dropped", "<iframe src=\"https://x.org\"></iframe><object data=x>y</object>z", "z"},
    {"refresh and base dropped", "<meta http-equiv=refresh content=\"0;url=javascript:x\"><base href=x>t", "t"},
    {"comment dropped", "a<!-- <script>x</script> -->b", "ab"},
    {"stray less-than escaped", "1 < 2 <3", "1 &lt; 2 &lt;3"},
    {"doctype kept", "<!DOCTYPE html><html>", "<!DOCTYPE html><html>"},
    {"form action dropped", "<form action=\"javascript:x\"><button formaction=\"vbscript:y\">b</button></form>",
     "<form><button>b</button></form>"},
};

void PrintTo(const SanitizeCase& c, std::ostream* out)
{
    *out << c.name;
}

// A parameterised fixture is tied to one parameter type, so these cases need a class apart from
// the Markdown table.
class SanitizeTable : public ::testing::TestWithParam<SanitizeCase>
{
};

TEST_P(SanitizeTable, KeepsOnlySafeMarkup)
{
    const SanitizeCase& c = GetParam();
    // The sanitizer is called directly, so no page frame is expected around the result.
    EXPECT_EQ(Utf8(HtmlSanitizer::Sanitize(wxString::FromUTF8(c.html))), c.safe);
}

INSTANTIATE_TEST_SUITE_P(Html, SanitizeTable, ::testing::ValuesIn(kSanitizeCases),
                         [](const ::testing::TestParamInfo<SanitizeCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(MarkdownToHtml, ServiceHtmlPageIsSanitized)
{
    // Takes the route through the page function, which shows that the content is cleaned there and
    // that the frame's own style attribute survives.
    EXPECT_EQ(srd::misc::MarkdownToHtmlPage("<div onclick=\"x()\">Hi</div><script>x()</script>"),
              kStart + "<div>Hi</div>" + kEnd);
}

// Elements nested deeper than the viewer can take lose their tags, the
// innermost first, with the end tags that close them; the text stays.
// Elements that end their sibling (paragraphs, list items) do not nest.
TEST(MarkdownToHtml, NestingIsBounded)
{
    const auto repeated = [](const wxString& part, std::size_t times) {
        wxString text;
        for (std::size_t i = 0; i < times; ++i)
            text += part;
        return text;
    };
    // The limit is read from the class, so the test follows a change of it. It has to stay below
    // 150, or the first check would have no surplus tags to drop.
    const std::size_t kept = HtmlSanitizer::kMaxNesting;
    // Of 150 start tags the outermost up to the limit stay, and as many end tags. A dropped start
    // tag takes its end tag with it, so the output remains balanced.
    EXPECT_EQ(HtmlSanitizer::Sanitize(repeated("<b>", 150) + "x" + repeated("</b>", 150)),
              repeated("<b>", kept) + "x" + repeated("</b>", kept));
    // No end tags are added for elements that the input leaves open.
    EXPECT_EQ(HtmlSanitizer::Sanitize(repeated("<i>", 20000) + "deep"), repeated("<i>", kept) + "deep");
    // A new <p> ends the one before, so all 300 lie at the same depth.
    EXPECT_EQ(HtmlSanitizer::Sanitize(repeated("<p>a", 300)), repeated("<p>a", 300));
    // <br> has no content and opens no level, however many follow each other.
    EXPECT_EQ(HtmlSanitizer::Sanitize("<div>" + repeated("<br>", 300) + "</div>"),
              "<div>" + repeated("<br>", 300) + "</div>");
}

// A reply may hold one line of many links: it is converted in one pass.
TEST(MarkdownToHtml, ALongLineOfLinksIsConvertedWhole)
{
    // Each link has 13 characters, so the line is 975,000 characters long.
    const std::size_t links = 75000;
    wxString line;
    for (std::size_t i = 0; i < links; ++i)
        line += "[a](http://b)";
    const wxString page = srd::misc::MarkdownToHtml(line);
    std::size_t anchors = 0;
    // Starting one past the last match counts each anchor once and lets the search move on.
    for (size_t at = page.find("<a href"); at != wxString::npos; at = page.find("<a href", at + 1))
        ++anchors;
    EXPECT_EQ(anchors, links);
}

TEST(MarkdownToHtml, AllowedLinks)
{
    EXPECT_TRUE(HtmlSanitizer::IsAllowedLink("https://example.org/x"));
    EXPECT_TRUE(HtmlSanitizer::IsAllowedLink("  HTTP://example.org "));
    EXPECT_FALSE(HtmlSanitizer::IsAllowedLink("https://"));
    EXPECT_FALSE(HtmlSanitizer::IsAllowedLink("javascript:alert(1)"));
    EXPECT_FALSE(HtmlSanitizer::IsAllowedLink("file:///etc/passwd"));
    EXPECT_FALSE(HtmlSanitizer::IsAllowedLink("//example.org"));
    EXPECT_FALSE(HtmlSanitizer::IsAllowedLink(""));
}
} // namespace
