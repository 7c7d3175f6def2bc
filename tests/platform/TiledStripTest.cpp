// A tile repeated across a width gives the picture of the tile drawn at every
// multiple of its width, as the bars and the timeline drew their row images.
#include "platform/TiledStrip.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

namespace
{
// A tile whose every pixel differs from its neighbours.
wxImage Tile(int w, int h)
{
    wxImage tile(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tile.SetRGB(x, y, static_cast<unsigned char>(40 * x + 7), static_cast<unsigned char>(30 * y + 3),
                        static_cast<unsigned char>(x * y + 100));
    return tile;
}

// The tile drawn at x = 0, w, 2w ... from row y on a white image.
wxImage Drawn(const wxImage& tile, const wxSize& size, int y)
{
    wxBitmap target(size);
    {
        wxMemoryDC dc(target);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const wxBitmap bitmap(tile);
        for (int x = 0; x < size.x; x += tile.GetWidth())
            dc.DrawBitmap(bitmap, x, y, false);
    }
    return target.ConvertToImage();
}

wxImage White(const wxSize& size)
{
    wxImage image(size);
    image.SetRGB(wxRect(size), 255, 255, 255);
    return image;
}

void ExpectSamePixels(const wxImage& expected, const wxImage& actual)
{
    ASSERT_EQ(expected.GetSize(), actual.GetSize());
    for (int y = 0; y < expected.GetHeight(); ++y)
        for (int x = 0; x < expected.GetWidth(); ++x)
            ASSERT_EQ(wxColour(expected.GetRed(x, y), expected.GetGreen(x, y), expected.GetBlue(x, y)),
                      wxColour(actual.GetRed(x, y), actual.GetGreen(x, y), actual.GetBlue(x, y)))
                << "at " << x << "," << y;
}
} // namespace

TEST(TiledStrip, FillsRowsAsTheTileDrawnAtEveryWidth)
{
    const struct
    {
        wxSize tile, image;
        int y;
    } cases[] = {
        {{1, 18}, {97, 40}, 18},  // the row images: one pixel wide
        {{2, 8}, {33, 8}, 0},     // the music band: an odd width cuts the last copy
        {{3, 5}, {64, 9}, 6},     // cut at the right and at the bottom
        {{3, 5}, {10, 9}, -2},    // starting above the image
        {{7, 4}, {5, 4}, 0},      // the image narrower than the tile
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "tile " << c.tile.x << "x" << c.tile.y << " image " << c.image.x << "x"
                                        << c.image.y << " y " << c.y);
        const wxImage tile = Tile(c.tile.x, c.tile.y);
        wxImage filled = White(c.image);
        TiledStrip::FillRows(filled, tile, c.y);
        ExpectSamePixels(Drawn(tile, c.image, c.y), filled);
    }
}

TEST(TiledStrip, MakesTheStripOncePerWidth)
{
    TiledStrip strip(Tile(2, 6));
    const wxBitmap first = strip.Get(41);
    ASSERT_TRUE(first.IsOk());
    EXPECT_EQ(first.GetSize(), wxSize(41, 6));
    ExpectSamePixels(Drawn(Tile(2, 6), wxSize(41, 6), 0), first.ConvertToImage());
    EXPECT_TRUE(strip.Get(41).IsSameAs(first)) << "made again at the same width";
    EXPECT_EQ(strip.Get(0).GetSize(), wxSize(1, 6)) << "at least one pixel";

    EXPECT_FALSE(TiledStrip().Get(10).IsOk()) << "no tile, no strip";
}
