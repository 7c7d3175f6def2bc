// The drill's printout: its page range, the bitmap a paper is drawn into,
// and a printed page that leaves the document at that page.
#include "PrintedPageFixture.h"

#include "core/DrillTime.h"
#include "print/DrillPrintout.h"

TEST(DrillPrintoutSizeTest, TheBitmapIsHalvedWhileWiderThan4400)
{
    struct Case
    {
        wxSize paper, bitmap;
    };
    // Both sides are halved together, in whole pixels, until the width is at most 4400. So 4401 x
    // 5000 becomes 2200 x 2500 with the odd pixel dropped, and 10200 goes through 5100 to 2550
    // while 13200 goes to 3300. Height alone starts no halving, as 3000 x 90000 shows.
    const Case cases[] = {
        {wxSize(4400, 5000), wxSize(4400, 5000)},
        {wxSize(4401, 5000), wxSize(2200, 2500)},
        {wxSize(10200, 13200), wxSize(2550, 3300)},
        {wxSize(3000, 90000), wxSize(3000, 90000)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrillPrintout::BitmapSize(c.paper), c.bitmap) << c.paper.x << "x" << c.paper.y;
}

using DrillPrintoutTest = PrintedPageFixture;

TEST_F(DrillPrintoutTest, ThePagesAreTheSetListsAndAPrintedPageBecomesCurrent)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.InsertSubsetAtCount(2, 8);
    ASSERT_EQ(sets.GetNumberOfPages(), 4);
    DrillPrintout printout("Stridera Drill");
    printout.SetDrillPanel(page);
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ((std::vector<int>{minPage, maxPage, from, to}), (std::vector<int>{1, 4, 1, 4}));
    EXPECT_FALSE(printout.HasPage(0));
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_TRUE(printout.HasPage(4));
    EXPECT_FALSE(printout.HasPage(5));

    // Half the 1100 x 850 page on each axis, so the whole page fits only when it is scaled by 0.5.
    wxBitmap target(550, 425, 24);
    wxMemoryDC dc(target);
    printout.SetDC(&dc);
    printout.SetPageSizePixels(1100, 850);
    printout.SetPaperRectPixels(wxRect(0, 0, 1100, 850));
    ASSERT_TRUE(printout.OnPrintPage(3));
    // Page 3 is subset 1 of set 2, the one inserted above; its count is asked of the set list
    // rather than written out.
    EXPECT_EQ(sets.GetCurrentDrillTime(), DrillTime(2, sets.GetCountInSet(2, 1, 0), 1));
    EXPECT_FALSE(page->IsPrinting());
    // The bitmap has to leave the DC before its pixels are read, since wxWidgets wants it
    // deselected before other use.
    dc.SelectObject(wxNullBitmap);
    // The page was stretched onto the target: the field area's frame and
    // the page's texts are ink on it.
    const wxImage image = target.ConvertToImage();
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            ink += image.GetRed(x, y) < 128 ? 1 : 0;
    EXPECT_GT(ink, 500);
}

TEST_F(DrillPrintoutTest, ADrillWithoutPagesHasNone)
{
    GetDrillSetList().Clear();
    ASSERT_EQ(GetDrillSetList().GetNumberOfPages(), 0);
    DrillPrintout printout("Stridera Drill");
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    // From 1 to 0 is an empty range, so even page 1 is refused.
    EXPECT_EQ((std::vector<int>{minPage, maxPage, from, to}), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_FALSE(printout.HasPage(1));
}
