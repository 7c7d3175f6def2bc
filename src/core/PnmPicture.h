#pragma once
// A portable bitmap, grey map or pixmap (PBM, PGM, PPM: "P1" to "P6", in
// text or binary) read by the program's own reader: the toolkit's decoder
// divides by the file's largest value unchecked and asserts on a picture of
// no pixels.
//
// Values are scaled from 0..largest to 0..255; a bitmap's 1 is black.
// Refused: a largest value outside 1..65535, a value past it, a header that
// ends early, and a file too short for the pixels it declares (checked
// before anything is made for them).

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <optional>
#include <string>

class wxImage;

class PnmPicture
{
public:
    // Whether the bytes begin with a PNM signature ("P1" to "P6" and a
    // separator).
    static bool IsPnm(const std::string& bytes);
    // The size its header declares; nothing (and why) when the header is
    // damaged.
    static std::optional<wxSize> ReadSize(const std::string& bytes, wxString* reason = nullptr);
    // Whether it holds grey values only (PBM and PGM).
    static bool IsGrey(const std::string& bytes);
    // Decodes the picture; false (and why) when it is refused.
    static bool Decode(const std::string& bytes, wxImage& image, wxString* reason = nullptr);
};
