// The content view of service pages: links go to the system browser (and
// only web links), and the page never fetches anything itself.
#include <gtest/gtest.h>

#include "support/BrowserDouble.h"

#include <wx/frame.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/BrowserLauncher.h"
#include "app/ServiceContentView.h"
#include "core/SeamSlot.h"
#include "support/ScopedSeam.h"

namespace
{
class ServiceContentViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "content");
        view = new ServiceContentView(frame);
    }
    void TearDown() override
    {
        frame->Destroy();
    }

    std::vector<wxString> opened;
    testsupport::ScopedSeam<BrowserLauncher, testsupport::BrowserDouble> launcher{opened};
    wxFrame* frame = nullptr;
    ServiceContentView* view = nullptr;
};

TEST_F(ServiceContentViewTest, OnlyWebLinksReachTheBrowser)
{
    for (const char* href : {"https://example.org/notes", " http://example.org ", "javascript:alert(1)",
                             "file:///etc/passwd", "notes.html", "mailto:x@example.org"})
        view->OnLinkClicked(wxHtmlLinkInfo(href));
    EXPECT_EQ(opened, (std::vector<wxString>{"https://example.org/notes", "http://example.org"}));
}

TEST_F(ServiceContentViewTest, PageFetchesNothing)
{
    wxString redirect;
    EXPECT_EQ(view->OnOpeningURL(wxHTML_URL_IMAGE, "https://tracker.example.org/pixel.png", &redirect), wxHTML_BLOCK);
}

const wxString kCutNote = "The rest of this text is too long to be shown here.";

// A page nested 4000 elements deep is shown: the viewer's parser goes one
// call deeper for each level. One nested 20000 deep is cut short first.
TEST_F(ServiceContentViewTest, ADeeplyNestedPageIsShown)
{
    for (const auto& [depth, shown] : {std::pair<int, wxString>{4000, "deep"}, {20000, kCutNote}})
    {
        wxString page;
        for (int i = 0; i < depth; ++i)
            page += "<b>";
        view->ShowContent(page + "deep", "", "none");
        EXPECT_EQ(view->ToText().Trim(false).Trim(true), shown) << depth;
    }
}

// The view lays a page out in one go, in time that grows faster than the
// words and tags of a line: what it is handed is bounded whatever the reply
// (the service's replies reach 1 MB), cut between tags, and says it was cut.
TEST(ServiceContentViewPages, WhatTheViewIsHandedIsBounded)
{
    struct RecordingView : ServiceContentView
    {
        using ServiceContentView::ServiceContentView;
        bool SetPage(const wxString& page) override
        {
            pages.push_back(page);
            return true;
        }
        std::vector<wxString> pages;
    };
    auto repeated = [](const wxString& piece, size_t length) {
        wxString text;
        while (text.length() < length)
            text += piece;
        return text;
    };
    const struct
    {
        const char* what;
        wxString html;
        wxString plain;
    } replies[] = {
        {"75000 Markdown links on one line", "", repeated("[a](http://b)", 75000 * 13)},
        {"a line of a million characters", "", repeated("word ", 1000000)},
        {"HTML links", repeated("<a href=\"https://example.org/page\">link</a>", 1000000), ""},
        {"HTML tags nested", repeated("<b>", 900000) + "deep", ""},
    };
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "content");
    auto* view = new RecordingView(frame);
    const wxString note = "<p><i>" + kCutNote + "</i></p>";
    for (const auto& reply : replies)
    {
        view->pages.clear();
        view->ShowContent(reply.html, reply.plain, "none");
        ASSERT_EQ(view->pages.size(), 1u) << reply.what;
        const wxString& page = view->pages[0];
        ASSERT_TRUE(page.EndsWith(note)) << reply.what;
        const wxString content = page.Left(page.length() - note.length());
        EXPECT_LE(content.length(), ServiceContentView::kMaxPageLength) << reply.what;
        const size_t open = content.rfind('<');
        EXPECT_TRUE(open == wxString::npos || content.find('>', open) != wxString::npos)
            << reply.what << ": cut inside a tag";
    }
    frame->Destroy();
}

TEST_F(ServiceContentViewTest, ShowsHtmlThenPlainThenTheEmptyText)
{
    view->ShowContent("<p>Rich <b>notes</b></p>", "plain", "none");
    EXPECT_EQ(view->ToText().Trim(false).Trim(true), "Rich notes");
    view->ShowContent("", "Plain **notes**", "none");
    EXPECT_EQ(view->ToText().Trim(false).Trim(true), "Plain notes");
    view->ShowContent("", "", "No content available.");
    EXPECT_EQ(view->ToText().Trim(false).Trim(true), "No content available.");
}
} // namespace
