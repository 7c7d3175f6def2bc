#include <gtest/gtest.h>

#include "app/Misc.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace
{
// Top row of the first dark pixel of the text drawn at (10, 10), or -1.
int TopOfDrawnText(bool baseline, int* shift)
{
    wxBitmap bitmap(200, 120, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(wxFontInfo(14).Family(wxFONTFAMILY_SWISS));
    dc.SetTextForeground(*wxBLACK);
    wxCoord width = 0, height = 0, descent = 0;
    dc.GetTextExtent("Hg", &width, &height, &descent);
    *shift = height - descent;
    srd::misc::DrawTextAt(dc, "Hg", wxPoint(10, 10), baseline);
    dc.SelectObject(wxNullBitmap);

    const wxImage image = bitmap.ConvertToImage();
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 128)
                return y;
    return -1;
}
} // namespace

TEST(MiscTest, AngleConversionsUseTheProgramsConstants)
{
    EXPECT_DOUBLE_EQ(srd::misc::DegToRad(180.0), 180.0 * 0.01745329251);
    EXPECT_DOUBLE_EQ(srd::misc::RadToDeg(1.0), 57.2957795131);
    EXPECT_NEAR(srd::misc::RadToDeg(srd::misc::DegToRad(90.0)), 90.0, 1e-6);
}

TEST(MiscTest, DrawTextAtMovesDownByTheAscentForBaselinePlacement)
{
    int shift = 0;
    const int top = TopOfDrawnText(false, &shift);
    const int lowered = TopOfDrawnText(true, &shift);
    ASSERT_GE(top, 10);
    ASSERT_GT(shift, 0);
    EXPECT_EQ(lowered - top, shift);
}
