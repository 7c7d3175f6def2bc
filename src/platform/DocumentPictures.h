#pragma once
// The pictures a document draws, one graphics bitmap for each distinct
// bitmap: a PDF surface writes the image of a graphics bitmap into the file
// once, however often it is drawn, while a bitmap drawn as it is becomes a
// new image (and mask) at every drawing. Each bitmap is held for as long as
// the document, so its data can neither be freed and its address given to
// another bitmap, nor change (a change to a shared bitmap copies its data).

#include <wx/bitmap.h>
#include <wx/graphics.h>

#include <unordered_map>

class DocumentPictures
{
public:
    explicit DocumentPictures(wxGraphicsContext& context) : _context(context) {}
    DocumentPictures(const DocumentPictures&) = delete;
    DocumentPictures& operator=(const DocumentPictures&) = delete;

    // The graphics bitmap of the bitmap (with its mask), made the first
    // time it is asked for.
    const wxGraphicsBitmap& Of(const wxBitmap& bitmap);

private:
    struct Picture
    {
        wxBitmap bitmap;
        wxGraphicsBitmap graphics;
    };

    wxGraphicsContext& _context;
    std::unordered_map<const wxObjectRefData*, Picture> _pictures;
};
