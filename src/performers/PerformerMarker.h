#pragma once
// A performer marker: the small picture drawn at a performer's dot in the top
// view and offered in the marker choices. The image's alpha becomes a GL
// texture (white, with the image's alpha) drawn by a display list as a square
// centred on the dot; its colour is the GL colour current when the list is
// called. The field scene keeps one marker per file name. Needs the field
// view's GL context.

#include "core/Vector.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/string.h>

class PerformerMarker
{
public:
    PerformerMarker() = default;
    PerformerMarker(const PerformerMarker&) = delete;
    PerformerMarker& operator=(const PerformerMarker&) = delete;

    // The part of the square drawn: its corners as offsets from the dot and
    // the texture coordinates there (t grows downwards in the image).
    struct Quad
    {
        float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
        float sLeft = 0.0f, sRight = 1.0f, tTop = 0.0f, tBottom = 1.0f;
    };

    // Loads the image file and makes its texture and display list; false,
    // with the marker left uncreated, when the file is missing, unreadable,
    // without alpha, or GL fails.
    bool Create(const wxFileName& file);
    // The symbol a marker file stands for: a one-character name is its own
    // symbol; some sign names map to their sign; others leave it unchanged.
    void SetSymbolFromFileName(const wxString& name);
    // Half width and half height in field units of the square drawn for an
    // image of that size (a 64-pixel side gives 0.140625).
    static VECTOR2 GetHalfExtents(int width, int height);
    // The square of an image of that alpha (width x height bytes) cut down to
    // its inked texels and one more each way: the pixels cut off are clear
    // either way, and the software rasteriser's cost goes with the area
    // drawn. A side whose ink reaches the image's edge is kept whole (the
    // texture repeats, so the square's edge samples the opposite side).
    static Quad GetInkedQuad(const unsigned char* alpha, int width, int height);

    bool IsCreated() const { return _created; }
    const wxString& GetFileName() const { return _fileName; }
    const wxString& GetSymbol() const { return _symbol; }
    const wxImage& GetImage() const { return _image; }
    const wxBitmap& GetBitmap() const { return _bitmap; }
    unsigned int GetTexture() const { return _texture; }
    unsigned int GetDisplayList() const { return _displayList; }
    const Quad& GetQuad() const { return _quad; }

private:
    // Builds texture and display list from the loaded image.
    bool prv_CreateTexture();

    bool _created = false;
    wxString _fileName;
    wxString _symbol;
    wxImage _image;
    wxBitmap _bitmap;
    unsigned int _texture = 0;
    unsigned int _displayList = 0;
    Quad _quad;
};
