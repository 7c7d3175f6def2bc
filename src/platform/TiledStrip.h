#pragma once
// An image repeated side by side across a width, from x 0, the last copy cut
// at the edge: the picture that drawing the image at every multiple of its
// width gives, made in one pass over the pixels and kept as one bitmap per
// width, so a paint draws it once instead of once for every copy (the bars'
// and the timeline's row images are one pixel wide). The colours only: a
// mask or alpha of the tile is not used, as a drawing without its mask does
// not use them.

#include <wx/bitmap.h>
#include <wx/image.h>

class TiledStrip
{
public:
    TiledStrip() = default;
    explicit TiledStrip(const wxImage& tile);

    bool IsOk() const { return _tile.IsOk(); }
    // The strip `width` pixels wide (at least one) and as tall as the tile;
    // made again only when the width changes. Empty without a tile.
    const wxBitmap& Get(int width);

    // Copies the tile side by side over the image's rows from y, as far as
    // the image reaches; nothing without a tile.
    static void FillRows(wxImage& image, const wxImage& tile, int y);

private:
    wxImage _tile;
    wxBitmap _strip;
};
