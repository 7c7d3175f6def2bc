#pragma once
// The first picture of a GIF file, read by the program's own reader: the
// toolkit's GIF decoder trusts sizes, code sizes and codes from the file and
// crashes or allocates gigabytes on damaged ones, and reads past blocks it
// does not know differently from any check made in front of it.
//
// The first image descriptor gives the picture's size, as the toolkit's
// decoder gave it (the screen size the file declares besides is not used);
// its colours come from its local colour table, else the global one. A
// transparent colour given by the graphics control extension before it
// becomes the picture's mask colour, magenta (255, 0, 255), as the toolkit
// marks it; an opaque magenta of the picture becomes (255, 0, 254).
//
// Refused: a byte between blocks that begins none, a file that ends before
// the picture's data does, no colour table, an LZW code size outside 2..8, a
// code that names an entry not yet made, and data that gives fewer pixels
// than the picture holds. The pixels are decoded before the picture is made.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <optional>
#include <string>

class wxImage;

class GifPicture
{
public:
    // Whether the bytes begin with a GIF signature.
    static bool IsGif(const std::string& bytes);
    // The size of the first picture, from its descriptor; nothing (and why,
    // in `reason`) when the blocks before it or the descriptor are damaged.
    static std::optional<wxSize> ReadSize(const std::string& bytes, wxString* reason = nullptr);
    // Decodes the first picture; false (and why) when it is refused.
    static bool Decode(const std::string& bytes, wxImage& image, wxString* reason = nullptr);
};
