// The content view of service pages: links go to the system browser (and
// only web links), and the page never fetches anything itself.
#include <gtest/gtest.h>

#include "support/BrowserDouble.h"

#include <wx/frame.h>

#include <memory>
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

// A page nested 20000 elements deep is shown: the viewer's parser goes one
// call deeper for each level.
TEST_F(ServiceContentViewTest, ADeeplyNestedPageIsShown)
{
    wxString page;
    for (int i = 0; i < 20000; ++i)
        page += "<b>";
    view->ShowContent(page + "deep", "", "none");
    EXPECT_EQ(view->ToText().Trim(false).Trim(true), "deep");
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
