#pragma once
// A BMP file read by the program's own reader: the toolkit's BMP decoder
// follows run-length data wherever it leads, writing past the picture, and
// takes colours from past the end of the palette.
//
// Read: the Windows headers (40 bytes and the longer ones after it) and the
// OS/2 header of 12 bytes; 1, 4 and 8 bits a pixel through the palette,
// uncompressed or run-length (RLE8, RLE4); 16 bits as 5-5-5, or through the
// masks of a BITFIELDS file; 24 bits; 32 bits, whose fourth byte is the
// pixel's opacity unless it is 0 in every pixel, or through the masks. Rows
// run from the bottom up, or from the top down when the height is negative.
// The pixels begin where the file header says, or at the end of the
// palette when it says they begin before it. Pixels the run-length data
// leaves unset take the palette's first colour; a run that begins at the
// end of a full row goes on at the next row. Every file the toolkit read
// safely reads to the same colours.
//
// Refused: a kind of file not listed, a palette past the end of the file, a
// pixel naming a colour past the palette, pixel data that ends before the
// picture does, and run-length data that sets a pixel past the end of its
// row or moves past the picture. Nothing is made for the pixels before the
// header has been checked.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <optional>
#include <string>

class wxImage;

class BmpPicture
{
public:
    // The size its header declares, the sides of the OS/2 header taken
    // unsigned and a negative height as its length; nothing (and why) when
    // the header is too short to hold it.
    static std::optional<wxSize> ReadSize(const std::string& bytes, wxString* reason = nullptr);
    // Decodes the picture; false (and why) when it is refused.
    static bool Decode(const std::string& bytes, wxImage& image, wxString* reason = nullptr);
};
