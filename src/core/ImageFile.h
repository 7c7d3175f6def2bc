#pragma once
// Images read from files the user chooses (markers, uniform textures). The
// size an image declares in its header is checked before it is decoded: a
// few bytes can declare an image of gigabytes, which the toolkit's decoders
// would allocate and fill as declared.

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <optional>
#include <string>

class VECTOR2;

class ImageFile
{
public:
    // Largest side and largest pixel count of an image read from a file.
    static constexpr int kMaxSide = 8192;
    static constexpr long long kMaxPixels = 4096LL * 4096LL * 2;
    // Largest file read: the pixels at four bytes each, uncompressed, and a
    // header.
    static constexpr long long kMaxFileBytes = kMaxPixels * 4 + 1024 * 1024;

    // Loads the file into the image when its format is PNG, JPEG, GIF, BMP or
    // TGA and its declared size is within the bounds; false otherwise, with
    // the image left empty.
    static bool Load(const wxString& path, wxImage& image);
    // The same from the file's bytes.
    static bool Load(const std::string& bytes, wxImage& image);

    // Reads the file's bytes into `bytes` and tells whether they decode as
    // a picture: what is checked is what is then stored, read once. A path
    // a received file names may lead to any file of the user's.
    static bool ReadPictureBytes(const wxString& path, std::string& bytes);

    // The file dialog's filter of the formats read here.
    static wxString Wildcard();

    // Largest side of a GL texture made from an image.
    static constexpr int kLargestTextureSide = 2048;
    // Brings the image to sides that are powers of two for GL: an image
    // wider or higher than kLargestTextureSide is scaled to that square and
    // the extent is (1, 1); otherwise each side is padded (not scaled) to the
    // smallest power of two from 2 up that holds it, and the extent is the
    // fraction of the padded image the picture covers.
    static void SizeForGL(wxImage& image, VECTOR2& extent);

    // Registers the toolkit's image formats when they are not yet: the
    // program's start loads every handler, a test or a tool may not have.
    static void EnsureHandlers();

    // The format and size the bytes declare, when they are of a format read
    // here; nothing else is decoded. A GIF declares a size for the whole
    // picture and one for each of its frames, and its decoder makes each
    // frame as large as the frame declares: its size is the largest of them,
    // and its pixels those of all its frames.
    struct Declared
    {
        wxBitmapType type;
        wxSize size;
        long long pixels = -1; // -1: those of the size
    };
    static std::optional<Declared> ReadDeclared(const std::string& bytes);

private:
    // The file's bytes, when it opens and is no larger than a picture can be.
    static bool prv_ReadBytes(const wxString& path, std::string& bytes);
    static std::optional<wxSize> prv_JpegSize(const std::string& bytes);
    // The GIF's picture and frames; nothing when a frame's data ends early
    // (the decoder would keep what it made for it), when a byte begins no
    // block, or when a frame's compressed data breaks the format's rules.
    static std::optional<Declared> prv_GifDeclared(const std::string& bytes);
};
