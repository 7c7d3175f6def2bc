// The printed page drawn for the screen and for a printer: partial
// repaints, the canvas picture kept between repaints, the page without its
// grid, the locked frame, the print arrows, and the text boxes' fonts.
#include "PrintedPageFixture.h"

#include "core/Bezier.h"
#include "sets/DrillTextCtrlObj.h"
#include "sets/Subset.h"
#include "support/LogCapture.h"
#include "view/Gui.h"

#include <boost/make_shared.hpp>

#include <cmath>

namespace
{
// A page view that speaks Chinese.
class ChinesePage : public DrillPanel
{
public:
    using DrillPanel::DrillPanel;

protected:
    bool IsChineseInterface() const override { return true; }
};
} // namespace

using PageDrawingTest = PrintedPageFixture;

TEST_F(PageDrawingTest, APartialRepaintDrawsThePerformersInItsArea)
{
    ShowGrid(false);
    Draw(false);
    const wxPoint first = page->FieldToPagePoint(-10.0f, -5.0f);
    const wxPoint second = page->FieldToPagePoint(12.0f, 4.0f);
    const wxRect around(first - wxPoint(10, 10), wxSize(21, 21));
    const wxImage partial = Draw(false, &around);
    EXPECT_GT(Ink(partial, first, 6), 0);
    EXPECT_EQ(Ink(partial, second, 6), 0);
    // An empty damaged area stands for the whole page.
    const wxRect empty;
    const wxImage whole = Draw(false, &empty);
    EXPECT_GT(Ink(whole, first, 6), 0);
    EXPECT_GT(Ink(whole, second, 6), 0);
}

TEST_F(PageDrawingTest, WithoutTheGridThePageHasNoCanvasButItsPerformersStay)
{
    ShowGrid(true);
    const wxImage grid = Draw(true);
    const wxPoint performer = page->FieldToPagePoint(12.0f, 4.0f);
    // The 50-yard line, away from the performers.
    const wxPoint yardLine = page->FieldToPagePoint(0.0f, -2.0f);
    ShowGrid(false);
    const wxImage bare = Draw(true);
    EXPECT_GT(Ink(grid, yardLine, 2), 0);
    EXPECT_EQ(Ink(bare, yardLine, 2), 0);
    EXPECT_EQ(Ink(grid, performer, 6) > 0, Ink(bare, performer, 6) > 0);
    EXPECT_GT(Ink(bare, performer, 6), 0);
}

TEST_F(PageDrawingTest, ALockedPagesFrameIsRedOnScreenOnlyAndTheLockIconShows)
{
    ASSERT_TRUE(page->IsPageViewLocked());
    const auto frameColour = [this](const wxImage& image) {
        const wxRect area = page->GetPageLayout().FieldArea();
        const int y = area.y + area.height / 2;
        return wxColour(image.GetRed(area.x, y), image.GetGreen(area.x, y), image.GetBlue(area.x, y));
    };
    const wxImage screen = Draw(false);
    EXPECT_EQ(frameColour(screen), *wxRED);
    // The lock icon sits about 1.5 mm from the sheet's left, 31 mm from its top.
    const wxRect icon = page->GetLockIconRect();
    EXPECT_GT(icon.width, 0);
    EXPECT_GT(Ink(screen, icon.GetPosition() + wxPoint(icon.width / 2, icon.height / 2), icon.width / 2), 0);
    EXPECT_TRUE(page->IsPointInLockIcon(icon.GetPosition() + wxPoint(1, 1)));
    EXPECT_EQ(frameColour(Draw(true)), *wxBLACK);
    // While printing nothing is in the lock icon.
    page->SetPrinting(true);
    EXPECT_FALSE(page->IsPointInLockIcon(icon.GetPosition() + wxPoint(1, 1)));
    page->SetPrinting(false);
    page->ToggleLockPageView();
    EXPECT_EQ(frameColour(Draw(false)), *wxBLACK);
}

// Asking whether a point is in the lock icon logs the point (status) and
// the answer (debug); wrapping a text box's text logs that it runs.
TEST_F(PageDrawingTest, TheLockIconQueryAndTheTextBoxWrapLogThemselves)
{
    Draw(false);
    const wxRect icon = page->GetLockIconRect();
    const wxLogLevel level = wxLog::GetLogLevel();
    wxLog::SetLogLevel(wxLOG_Debug);
    {
        testsupport::LogCapture log;
        EXPECT_TRUE(page->IsPointInLockIcon(icon.GetPosition() + wxPoint(1, 2)));
        const std::string point = "DrillPanel::IsPointInLockIcon " + std::to_string(icon.x + 1) + ", " +
                                  std::to_string(icon.y + 2);
        EXPECT_TRUE(log.Contains(point, wxLOG_Status)) << log.Messages(wxLOG_Status);
        EXPECT_TRUE(log.Contains("Point in lock icon: true", wxLOG_Debug));
    }
    {
        DrillTextCtrlObj box(true);
        box.SetText("Horns up");
        box.GetExpandWidget().SetMin(-5.0f, 2.0f);
        box.GetExpandWidget().SetMax(5.0f, 6.0f);
        box.SetFontFieldSize(0.5f);
        GetDrillSetList().GetSubset(1, 0)->AddTextCtrl(box);
        testsupport::LogCapture log;
        Draw(false);
        EXPECT_TRUE(log.Contains("DrillPanel::prv_FormatTextBoxString", wxLOG_Status));
    }
    wxLog::SetLogLevel(level);
}

TEST_F(PageDrawingTest, TheCanvasPictureIsKeptUntilThePageViewChanges)
{
    ShowGrid(true);
    Draw(false);
    ASSERT_TRUE(page->IsCanvasCacheValid());
    const wxBitmap kept = page->GetCanvasCache();
    Draw(false);
    EXPECT_TRUE(page->GetCanvasCache().IsSameAs(kept));
    page->ToggleLockPageView();
    page->Zoom(2);
    Draw(false);
    EXPECT_FALSE(page->GetCanvasCache().IsSameAs(kept));
}

TEST_F(PageDrawingTest, AnArrowOfOnePointIsADotWithItsHead)
{
    ShowGrid(false);
    std::vector<VECTOR3*> points = {new VECTOR3(5.0f, -3.0f, 0.0f), new VECTOR3(5.0f, -3.0f, 0.0f)};
    GetDrillSetList().GetDrillSetAt(-1)->GetPrintArrows().push_back(boost::make_shared<Bezier>(2, points));
    const wxImage image = Draw(true);
    const wxPoint at = page->FieldToPagePoint(5.0f, -3.0f);
    EXPECT_GT(Ink(image, at, 3), 0);
    // Nothing of it reaches beyond a few pixels.
    EXPECT_EQ(Ink(image, at, 12), Ink(image, at, 6));
}

TEST_F(PageDrawingTest, ATextBoxsFontFollowsItsHeightOnThePage)
{
    DrillTextCtrlObj box(true);
    box.SetFont(wxFont(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN)));
    box.SetFontFieldSize(0.5f);
    Draw(true);
    const int height = page->FieldRectToCanvasImage(0.0f, 0.0f, 0.0f, 0.5f).height;
    EXPECT_EQ(page->TextBoxFont(box, false).GetPixelSize().y, height);
    EXPECT_NEAR(page->TextBoxFont(box, true).GetPixelSize().y, height * 1.27, 1.0);
    EXPECT_EQ(page->TextBoxFont(box, false).GetFamily(), wxFONTFAMILY_ROMAN);

    // Under Chinese every box takes the CJK face at its own height.
    auto* chinese = new ChinesePage(frame);
    box.SetFontFieldSize(0.5f);
    const wxFont font = chinese->TextBoxFont(box, false);
    EXPECT_EQ(font.GetFaceName(), wxString(Gui::kChineseFace));
    EXPECT_EQ(font.GetPixelSize().y, height);
}

// The page's own images: the desk, the logo, and the lock icons, whose black
// takes the tint (and a missing icon gives an empty square of its size).
TEST_F(PageDrawingTest, TheDeskTheLogoAndTheTintedLockIconsLoad)
{
    EXPECT_TRUE(wxImage("bitmaps/Desk_Texture.jpg", wxBITMAP_TYPE_JPEG).IsOk());
    const wxImage logo("bitmaps/Stridera.png", wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(logo.IsOk());
    EXPECT_EQ(logo.GetWidth(), 4 * logo.GetHeight());
    for (const char* name : {"bitmaps/lock.svg", "bitmaps/lock-unlock.svg"})
    {
        SCOPED_TRACE(name);
        const wxImage plain = DrillPanel::LoadTintedSvgIcon(name, 24, 24, wxNullColour).ConvertToImage();
        const wxImage red = DrillPanel::LoadTintedSvgIcon(name, 24, 24, wxColour(255, 0, 0)).ConvertToImage();
        int black = 0, tinted = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
            {
                const bool opaque = !plain.HasAlpha() || plain.GetAlpha(x, y) > 0;
                black += opaque && plain.GetRed(x, y) == 0 && plain.GetGreen(x, y) == 0 && plain.GetBlue(x, y) == 0;
                tinted += (!red.HasAlpha() || red.GetAlpha(x, y) > 0) && red.GetRed(x, y) == 255 && red.GetGreen(x, y) == 0;
            }
        EXPECT_GT(black, 30);
        EXPECT_EQ(tinted, black);
    }
    const wxBitmap missing = DrillPanel::LoadTintedSvgIcon("bitmaps/none.svg", 17, 17, *wxRED);
    EXPECT_EQ(missing.GetSize(), wxSize(17, 17));
}
