// The render-to-video tool: the capture span, capture sizes that set the
// field view's drawing area exactly and go back on closing, the whole-canvas
// zoom, the 3D view points and the folder label.
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "tools/view/RenderCapture.h"
#include "tools/view/ToolRenderPanel.h"
#include "view/Camera.h"
#include "view/Gui.h"

#include "sets/SetsTestSupport.h"
#include "support/ScopedSeam.h"
#include "support/VectorExpect.h"
#include "ViewHostDouble.h"

#include <gtest/gtest.h>

namespace
{
using viewtest::ViewHostDouble;

class RenderToolTest : public ::testing::Test
{
protected:
    testsupport::ScopedSeam<ViewToolHost, ViewHostDouble> host;
};

TEST_F(RenderToolTest, CaptureSizesSetTheDrawingAreaExactlyAndClosingRestoresIt)
{
    // Read before the panel exists, because the capture saves the canvas size when it is built and
    // that is the size to go back to.
    const wxSize opened = host->canvas->GetClientSize();
    // On the heap so that the test can close it with delete and still look at the canvas
    // afterwards.
    auto* panel = new ToolRenderPanel(host->frame);
    RenderCapture& capture = panel->GetCapture();
    EXPECT_EQ(capture.GetSavedCanvasSize(), opened);
    for (int id : {RenderCapture::k800x600, RenderCapture::k1280x720, RenderCapture::k1920x1080})
    {
        capture.SetCaptureSize(id);
        EXPECT_EQ(host->canvas->GetClientSize(), RenderCapture::PixelsOf(id)) << id;
    }
    capture.SetCaptureSize(RenderCapture::k1280x720);
    // Keeps the size in force. The loop ended at 1920 by 1080 and the canvas opened at another
    // size, so 1280 by 720 can only come from the call just before.
    capture.SetCaptureSize(RenderCapture::kCurrentFrame);
    EXPECT_EQ(host->canvas->GetClientSize(), wxSize(1280, 720));
    delete panel;
    EXPECT_EQ(host->canvas->GetClientSize(), opened);
}

TEST(RenderCaptureTest, TheWholeCanvasFitsWithAMarginOfOneGridDistance)
{
    struct Row
    {
        float width, depth, grid;
        int pixelsWide, pixelsHigh;
        float zoom;
    };
    // The margin is added on both sides and the larger ratio of length to pixels wins, divided by
    // 10. In the first row the width gives (360 + 2 * 15) / 1920 = 0.203 and the depth 190 / 1080
    // = 0.176, so the width decides. In the third the depth does: 420 / 720 = 0.583 against 120 /
    // 1280 = 0.094.
    const Row rows[] = {
        {360.0f, 160.0f, 15.0f, 1920, 1080, 390.0f / 1920.0f / 10.0f},
        {360.0f, 160.0f, 15.0f, 800, 1000, 390.0f / 800.0f / 10.0f},
        {100.0f, 400.0f, 10.0f, 1280, 720, 420.0f / 720.0f / 10.0f},
    };
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(RenderCapture::WholeCanvasZoom(row.width, row.depth, row.grid, row.grid, row.pixelsWide,
                                                       row.pixelsHigh),
                        row.zoom);
    // A plain number checks the result apart from the formula used in the rows: 390 / 19200 =
    // 0.0203125.
    EXPECT_NEAR(RenderCapture::WholeCanvasZoom(360.0f, 160.0f, 15.0f, 15.0f, 1920, 1080), 0.02031f, 1e-5f);
}

TEST_F(RenderToolTest, ViewPointsSwitchTheViewAndKeepTheCaptureSize)
{
    Gui& gui = *GetGui();
    // Fixes the margin, so that a canvas 360 wide gives the 390 expected below.
    gui.SetGridDistanceBetweenMajorLines(15.0f, Gui::kAxisWidth);
    gui.SetGridDistanceBetweenMajorLines(15.0f, Gui::kAxisDepth);
    RenderCapture capture(*host);
    // The size comes before the view point because the zoom depends on the pixel width.
    capture.SetCaptureSize(RenderCapture::k1920x1080);
    capture.SetViewPoint(RenderCapture::k2DWholeCanvas);
    EXPECT_EQ(host->mode, 702);
    EXPECT_NEAR(gui.GetCamera()->GetOrthoZoom(), 390.0f / 1920.0f / 10.0f, 1e-6f);

    // Changed again so that the loop can show each 3D view point keeping a size other than the one
    // used for the 2D view.
    capture.SetCaptureSize(RenderCapture::k800x600);
    for (const auto& [id, eye] : {std::make_pair(RenderCapture::k3DLowBox, VECTOR3(0.0f, -15.71f, 14.14f)),
                                  std::make_pair(RenderCapture::k3DHighBox, VECTOR3(0.0f, -21.49f, 21.62f))})
    {
        capture.SetViewPoint(id);
        EXPECT_EQ(host->mode, 701);
        EXPECT_EQ(host->canvas->GetClientSize(), wxSize(800, 600));
        testsupport::ExpectNear(eye, gui.GetCamera()->GetLocation(), 1e-4f);
        testsupport::ExpectNear(VECTOR3(0.0f, 0.0f, 0.0f), gui.GetCamera()->GetFocus(), 1e-4f);
    }
    // The mode is already 701, so its value could not reveal a needless switch; the emptied list
    // of calls can.
    host->modes.clear();
    capture.SetViewPoint(RenderCapture::kCurrentView);
    EXPECT_TRUE(host->modes.empty());
}

TEST_F(RenderToolTest, TheSpanIsThePlaybackRangeOrTheWholeProduction)
{
    // Twelve sets of one subset each, so the whole production has to end at set 12.
    setstest::MakeDrill(std::vector<std::vector<int>>(12, std::vector<int>{8}));
    TimelineModel timeline;
    GetDrillSetList().SetTimelineModel(&timeline);
    // The range is set before the capture is built, which starts out on the playback range without
    // being told.
    timeline.GetPlaybackRange().SetStart(DrillTime(3, 2, 0));
    timeline.GetPlaybackRange().SetEnd(DrillTime(5, 4, 0));
    RenderCapture capture(*host);
    EXPECT_EQ(capture.GetRange().GetStart().GetSet(), 3);
    EXPECT_EQ(capture.GetRange().GetEnd().GetSet(), 5);

    capture.SetCaptureRange(RenderCapture::kWholeProduction);
    EXPECT_EQ(capture.GetRange().GetStart(), DrillTime(1, 0, 0));
    EXPECT_EQ(capture.GetRange().GetEnd(), DrillTime(12, 0, 0));
    // The timeline's own range must have survived the switch to the whole production, so its end
    // is set 5 again.
    capture.SetCaptureRange(RenderCapture::kPlaybackRange);
    EXPECT_EQ(capture.GetRange().GetEnd().GetSet(), 5);
    // The timeline is a local whose address the set list holds, so it must be detached before it
    // goes out of scope.
    GetDrillSetList().SetTimelineModel(nullptr);
}

// From three levels down only the last folder name is kept, behind "/.../" and without a trailing
// slash. Paths of one or two levels come back unchanged, including any trailing slash.
TEST(RenderCaptureTest, DeepFoldersAreShortenedOnTheLabel)
{
    EXPECT_EQ(RenderCapture::ShortenFolder("/home/ann/Documents/Shows/Fall/"), "/.../Fall");
    EXPECT_EQ(RenderCapture::ShortenFolder("/home/ann/Documents"), "/.../Documents");
    EXPECT_EQ(RenderCapture::ShortenFolder("/home/ann/"), "/home/ann/");
    EXPECT_EQ(RenderCapture::ShortenFolder("/srv"), "/srv");
}
} // namespace
