/*
 * Finds pictures by the bitmap's shared data pointer, so copies of one bitmap share one picture.
 */
#include "platform/DocumentPictures.h"

const wxGraphicsBitmap& DocumentPictures::Of(const wxBitmap& bitmap)
{
    auto found = _pictures.find(bitmap.GetRefData());
    if (found == _pictures.end())
        found = _pictures.emplace(bitmap.GetRefData(), Picture{bitmap, _context.CreateBitmap(bitmap)}).first;
    return found->second.graphics;
}
