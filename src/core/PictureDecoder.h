#pragma once
// Every picture from a file a user may receive (markers, uniform region
// pictures and logos, material maps, prop faces, floor images, flag and
// drum pictures, the previews of the wizard and the editors) is decoded
// here, and only here.
//
// The format comes from the bytes, never from the file's name. The size the
// picture decodes to is read as its decoder reads it, and a picture past
// PictureBounds is refused before anything is made for its pixels. The
// toolkit decodes only PNG and JPEG, whose sizes are read here the way its
// decoders read them, and a JPEG whose scans would keep its decoder busy
// for seconds is refused from them (JpegScans); GIF, BMP, TGA and PNM,
// whose toolkit decoders crash, write past the picture or allocate without
// bound on damaged files, are decoded by the program's own readers
// (GifPicture, BmpPicture, TgaImage, PnmPicture).

#include "core/PictureBounds.h"

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <optional>
#include <string>

class PictureDecoder
{
public:
    // A picture file is read whole only up to this size.
    static constexpr long long kMaxFileBytes = 256LL << 20;

    enum class Format
    {
        Png,
        Jpeg,
        Gif,
        Bmp,
        Tga,
        Pnm,
    };

    struct Examined
    {
        Format format;
        // What the picture decodes to.
        wxSize size;
        // One grey value a pixel in the file (TGA and PNM).
        bool grey = false;
    };

    // The format the bytes are of, when it is one read here; nothing else is
    // looked at.
    static std::optional<Format> FormatOf(const std::string& bytes);
    // The size the bytes declare, read as their decoder reads it, within the
    // bounds or past them; nothing when they are no picture read here or
    // their header is damaged. Nothing is decoded.
    static std::optional<wxSize> DeclaredSize(const std::string& bytes);
    // The format and the size the bytes decode to, within the bounds; nothing
    // (and why, in `reason`) otherwise. Nothing is decoded.
    static std::optional<Examined> Examine(const std::string& bytes, wxString* reason = nullptr);
    // Examines, then decodes the bytes into the image; false (the image
    // empty, and why) when the picture is refused or its data is damaged.
    // What the examination found goes to `examined` when given.
    static bool Decode(const std::string& bytes, wxImage& image, wxString* reason = nullptr,
                       Examined* examined = nullptr);

    // The bytes of a picture file no larger than kMaxFileBytes; false (and
    // why) otherwise.
    static bool ReadFile(const wxString& path, std::string& bytes, wxString* reason = nullptr);
    // The bytes of a picture file when they decode as a picture, read once,
    // so that what is checked is what is kept (a path a received document
    // names may lead to any file); false otherwise.
    static bool ReadPicture(const wxString& path, std::string& bytes);
    // The same for a file: a refusal is logged, and given in `refusal` as a
    // sentence that names the file and says why.
    static std::optional<Examined> ExamineFile(const wxString& path, wxString* refusal = nullptr);
    static bool DecodeFile(const wxString& path, wxImage& image, wxString* refusal = nullptr,
                           Examined* examined = nullptr);

    // The sentence that tells the user a file's picture was not loaded.
    static wxString Refusal(const wxString& path, const wxString& reason);
    // The file dialog's filter of the formats read here.
    static wxString Wildcard();

private:
    // The format, the size declared and whether the picture is grey; nothing
    // (and why) when the bytes are no picture read here or are damaged.
    static std::optional<Examined> prv_Declared(const std::string& bytes, wxString* reason);
};
