/*
 * Get makes the strip on demand: when the kept bitmap has another width, FillRows writes the
 * pixels into a fresh image, which then replaces the bitmap. FillRows uses no member.
 */
#include "platform/TiledStrip.h"

#include <algorithm>
#include <cstring>

TiledStrip::TiledStrip(const wxImage& tile) : _tile(tile)
{
}

const wxBitmap& TiledStrip::Get(int width)
{
    width = std::max(width, 1);
    if (!_tile.IsOk() || (_strip.IsOk() && _strip.GetWidth() == width))
        return _strip;
    // The pixels start unset; FillRows covers them all, as the strip is as tall as the tile and y
    // is 0.
    wxImage strip(width, _tile.GetHeight(), false);
    FillRows(strip, _tile, 0);
    _strip = wxBitmap(strip);
    return _strip;
}

void TiledStrip::FillRows(wxImage& image, const wxImage& tile, int y)
{
    if (!tile.IsOk() || !image.IsOk())
        return;
    const int tileWidth = tile.GetWidth();
    const int width = image.GetWidth();
    // With y -2, a tile of 5 rows fills image rows 0 to 2 from its rows 2 to 4.
    const int first = std::max(y, 0);
    const int last = std::min(y + tile.GetHeight(), image.GetHeight());
    for (int row = first; row < last; ++row)
    {
        const unsigned char* source = tile.GetData() + static_cast<size_t>(row - y) * tileWidth * 3;
        unsigned char* target = image.GetData() + static_cast<size_t>(row) * width * 3;
        // The first copy, then the filled part (whole copies) doubled until
        // the row is full.
        const int firstCopy = std::min(tileWidth, width);
        std::memcpy(target, source, static_cast<size_t>(firstCopy) * 3);
        for (int filled = firstCopy; filled < width;)
        {
            // A tile of 3 across 10 fills 3, 6, then 10; copy never exceeds filled, so the ranges
            // cannot overlap.
            const int copy = std::min(filled, width - filled);
            std::memcpy(target + static_cast<size_t>(filled) * 3, target, static_cast<size_t>(copy) * 3);
            filled += copy;
        }
    }
}
