// A font fitted to a height in pixels, or asked for its height, through the
// kept fits is what the toolkit's own fit gives, the first time and every
// time after, and a fitted font changed afterwards changes no later fit.
#include "platform/FontPixelSize.h"

#include <gtest/gtest.h>

#include <wx/font.h>

#include <vector>

TEST(FontPixelSizeTest, FitsAsTheToolkitDoesEveryTime)
{
    struct Case
    {
        wxFont font;
        wxSize pixels;
    };
    const wxFont swiss(wxFontInfo(12).Family(wxFONTFAMILY_SWISS));
    const std::vector<Case> cases = {{swiss, {0, 11}},
                                     {swiss, {0, 20}},
                                     {swiss.Bold(), {0, 20}},
                                     {swiss.Underlined(), {0, 20}},
                                     {swiss.Italic(), {0, 45}},
                                     {wxFont(wxFontInfo(30).Family(wxFONTFAMILY_MODERN)), {0, 110}}};
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.font.GetNativeFontInfoDesc().utf8_str()) + " to " +
                         std::to_string(c.pixels.y) + ", round " + std::to_string(round));
            wxFont expected = c.font;
            expected.SetPixelSize(c.pixels);
            wxFont fitted = c.font;
            FontPixelSize::Set(fitted, c.pixels);
            EXPECT_EQ(fitted.GetNativeFontInfoDesc(), expected.GetNativeFontInfoDesc());
            EXPECT_EQ(fitted.GetUnderlined(), expected.GetUnderlined());
            EXPECT_EQ(FontPixelSize::Get(fitted), expected.GetPixelSize());
            fitted.SetWeight(wxFONTWEIGHT_LIGHT);
            fitted.SetUnderlined(!fitted.GetUnderlined());
        }
}
