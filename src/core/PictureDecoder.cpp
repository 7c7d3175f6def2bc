/*
 * Recognises a picture by its first bytes, reads the size its header declares and decodes it only
 * when that size is within bounds. Control runs from FormatOf through prv_Declared and Examine to
 * Decode; each step adds a check and stops the chain with a reason when it fails. The file
 * functions put ReadFile in front of that chain, and ExamineFile and DecodeFile also log the
 * refusal. Some formats go to the toolkit, the others to the program's own readers.
 */
#include "core/PictureDecoder.h"

#include "core/BmpPicture.h"
#include "core/GifPicture.h"
#include "core/ImageFile.h"
#include "core/JpegScans.h"
#include "core/PnmPicture.h"
#include "core/TgaImage.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <fstream>
#include <iterator>

namespace
{
// The caller must have checked that the bytes are there, and may ask for at most four: 01 02 gives
// 258.
std::uint32_t PictureBigEndian(const std::string& b, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | static_cast<unsigned char>(b[at + i]);
    return value;
}

// Goes from the last byte down, so the first ends up lowest: 34 12 gives 0x1234.
std::uint32_t PictureLittleEndian(const std::string& b, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(b[at + i]);
    return value;
}

bool PictureStartsWith(const std::string& bytes, const char* prefix, std::size_t length)
{
    return bytes.size() >= length && bytes.compare(0, length, prefix, length) == 0;
}

// Callers that want no explanation pass null.
void SayPicture(wxString* reason, const wxString& text)
{
    if (reason)
        *reason = text;
}

// A side read from a header, as an int.
int DeclaredSide(long long value)
{
    // A PNG side can be as large as 4294967295; it is held at the largest int rather than wrapping
    // to a negative, and so still fails the bounds as too large.
    return static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max()));
}

// PNG: the decoder takes the first chunk, which must be the 13 bytes of
// IHDR, for the size.
std::optional<wxSize> PngSize(const std::string& bytes, wxString* reason)
{
    // 24 bytes cover the signature (8), the chunk's length and name (4 each), the width and the
    // height (4 each). The size test comes first because the reads after it rely on it.
    if (bytes.size() < 24 || PictureBigEndian(bytes, 8, 4) != 13 || bytes.compare(12, 4, "IHDR") != 0)
    {
        SayPicture(reason, _("its header is damaged"));
        return std::nullopt;
    }
    return wxSize(DeclaredSide(PictureBigEndian(bytes, 16, 4)), DeclaredSide(PictureBigEndian(bytes, 20, 4)));
}

// JPEG: the markers are walked as the JPEG library walks them up to the
// first frame header, which gives the size. Between segments the library
// passes over any bytes up to a 0xFF, over fill bytes 0xFF and over a 0xFF
// 0x00 pair; the restart markers and TEM stand alone, every other marker it
// reads before a frame carries a length. What it stops on is refused here.
std::optional<wxSize> JpegSize(const std::string& bytes, wxString* reason)
{
    const wxString damaged = _("its header is damaged");
    // Starts past the two signature bytes that FormatOf matched.
    std::size_t at = 2;
    for (;;)
    {
        unsigned marker = 0;
        // A 0xFF 0x00 pair yields marker 0, which is no marker, so the search goes on from there.
        while (marker == 0)
        {
            while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) != 0xFF)
                ++at;
            while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF)
                ++at;
            if (at >= bytes.size())
            {
                SayPicture(reason, _("the file ends before its frame header"));
                return std::nullopt;
            }
            marker = static_cast<unsigned char>(bytes[at++]);
        }
        // These have no length field; reading one would take the bytes of whatever follows for it.
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
            continue;
        // The baseline, extended and progressive frames, the last two also with arithmetic coding.
        // Other frame kinds, and a scan or end of image before any frame, fall to the refusal
        // below.
        const bool frame = marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA;
        const bool segment = marker == 0xC4 || marker == 0xCC || marker == 0xDB || marker == 0xDC || marker == 0xDD ||
                             (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
        if (!frame && !segment)
        {
            SayPicture(reason, damaged);
            return std::nullopt;
        }
        if (at + 2 > bytes.size())
        {
            SayPicture(reason, _("the file ends before its frame header"));
            return std::nullopt;
        }
        const std::uint32_t length = PictureBigEndian(bytes, at, 2);
        // The length counts its own two bytes, so it cannot be under 2. The test before this one
        // keeps the subtraction from wrapping.
        if (length < 2 || length > bytes.size() - at)
        {
            SayPicture(reason, damaged);
            return std::nullopt;
        }
        if (frame)
        {
            // Precision, height, width, components, three bytes each; the
            // library's buffers grow with the components.
            const unsigned components = length >= 8 ? static_cast<unsigned char>(bytes[at + 7]) : 0u;
            // With `at` on the length field, the component count is the eighth byte. Three
            // components need a length of exactly 8 + 9 = 17; a header too short to hold the count
            // is refused as well.
            if (length < 8 || length != 8 + 3 * components || components < 1 || components > 4)
            {
                SayPicture(reason, damaged);
                return std::nullopt;
            }
            return wxSize(DeclaredSide(PictureBigEndian(bytes, at + 5, 2)), DeclaredSide(PictureBigEndian(bytes, at + 3, 2)));
        }
        // The length is counted from its own field, so this lands just past the segment.
        at += length;
    }
}

// TGA has no signature: a colour map flag of 0 or 1 and a kind of image
// the format knows (colour-mapped, true colour or grey; plain or run-length).
bool IsTgaPicture(const std::string& bytes)
{
    if (bytes.size() < 18 || static_cast<unsigned char>(bytes[1]) > 1)
        return false;
    const unsigned kind = static_cast<unsigned char>(bytes[2]);
    return (kind >= 1 && kind <= 3) || (kind >= 9 && kind <= 11);
}

std::optional<wxSize> TgaSize(const std::string& bytes, wxString* reason)
{
    int width = 0;
    int height = 0;
    if (!TgaImage::ReadsHeader(bytes, width, height))
    {
        // Past the bounds, or a kind the reader does not take.
        const int declaredWidth = static_cast<std::int16_t>(PictureLittleEndian(bytes, 12, 2));
        const int declaredHeight = static_cast<std::int16_t>(PictureLittleEndian(bytes, 14, 2));
        // The sides are taken as signed, so 0xFFFF becomes -1 and is out of bounds. Such a size is
        // returned rather than refused here, so that Examine can name the numbers in its reason.
        if (!PictureBounds::Within(declaredWidth, declaredHeight))
            return wxSize(declaredWidth, declaredHeight);
        SayPicture(reason, _("it is a kind of TGA file that is not read (only true colour and grey of 8, 24 or 32 bits a "
                      "pixel are)"));
        return std::nullopt;
    }
    return wxSize(width, height);
}

// A zero or negative side gets its own wording, as "at most" would not explain it.
wxString TooLargeReason(const wxSize& size)
{
    if (size.x <= 0 || size.y <= 0)
        return wxString::Format(_("it declares %d x %d pixels"), size.x, size.y);
    return wxString::Format(_("it is %d x %d pixels; at most %d pixels a side and %lld pixels in all are read"),
                            size.x, size.y, PictureBounds::kMaxSide, PictureBounds::kMaxPixels);
}

bool ToolkitDecodes(const std::string& bytes, wxBitmapType type, wxImage& image)
{
    ImageFile::EnsureHandlers();
    // Decoded as the format that was sized, never as another the toolkit
    // might recognise in the same bytes; its own messages say less than
    // the caller's.
    wxLogNull quiet;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return image.LoadFile(in, type) && image.IsOk();
}

void TgaToImage(const TgaImage& tga, wxImage& image)
{
    const int width = tga.GetWidth();
    const int height = tga.GetHeight();
    // Widened before multiplying, so the product is not formed in int.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The pixels are not cleared first: the loops below write each one.
    image.Create(width, height, false);
    unsigned char* rgb = image.GetData();
    const unsigned char* data = tga.GetData();
    // Grey has one byte a pixel, copied to all three channels, and the image gets no alpha.
    if (tga.GetBitsPerPixel() == 8)
    {
        for (std::size_t i = 0; i < pixels; ++i)
            rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = data[i];
        return;
    }
    // Makes the alpha channel; before this GetAlpha would return null. The data is read as four
    // bytes a pixel, red, green, blue, alpha, so pixel 2 starts at byte 8.
    image.SetAlpha();
    unsigned char* alpha = image.GetAlpha();
    for (std::size_t i = 0; i < pixels; ++i)
    {
        rgb[3 * i] = data[4 * i];
        rgb[3 * i + 1] = data[4 * i + 1];
        rgb[3 * i + 2] = data[4 * i + 2];
        alpha[i] = data[4 * i + 3];
    }
}
} // namespace

// The order matters for TGA: its test looks at two loose header bytes that other formats could
// match by chance, so it comes after the real signatures.
std::optional<PictureDecoder::Format> PictureDecoder::FormatOf(const std::string& bytes)
{
    if (PictureStartsWith(bytes, "\x89PNG\r\n\x1a\n", 8))
        return Format::Png;
    if (PictureStartsWith(bytes, "\xFF\xD8", 2))
        return Format::Jpeg;
    if (GifPicture::IsGif(bytes))
        return Format::Gif;
    if (PictureStartsWith(bytes, "BM", 2))
        return Format::Bmp;
    if (PnmPicture::IsPnm(bytes))
        return Format::Pnm;
    if (IsTgaPicture(bytes))
        return Format::Tga;
    return std::nullopt;
}

// Reads the header only and does not apply the bounds: the size returned may be too large, zero or
// negative. `reason` may be null.
std::optional<PictureDecoder::Examined> PictureDecoder::prv_Declared(const std::string& bytes, wxString* reason)
{
    const std::optional<Format> format = FormatOf(bytes);
    if (!format)
    {
        SayPicture(reason, _("it is not a PNG, JPEG, GIF, BMP, TGA or PNM picture"));
        return std::nullopt;
    }
    std::optional<wxSize> size;
    bool grey = false;
    switch (*format)
    {
    case Format::Png:
        size = PngSize(bytes, reason);
        break;
    case Format::Jpeg:
        size = JpegSize(bytes, reason);
        break;
    case Format::Gif:
        size = GifPicture::ReadSize(bytes, reason);
        break;
    case Format::Bmp:
        size = BmpPicture::ReadSize(bytes, reason);
        break;
    case Format::Tga:
        size = TgaSize(bytes, reason);
        // Byte 16 of the header is the bits per pixel. A size here means that FormatOf already
        // found the 18 header bytes, so the read stays inside.
        grey = size && static_cast<unsigned char>(bytes[16]) == 8;
        break;
    case Format::Pnm:
        size = PnmPicture::ReadSize(bytes, reason);
        grey = PnmPicture::IsGrey(bytes);
        break;
    }
    if (!size)
        return std::nullopt;
    return Examined{*format, *size, grey};
}

// Gives the size even when it is past the bounds; whoever makes memory from it must check it
// first, as Examine does.
std::optional<wxSize> PictureDecoder::DeclaredSize(const std::string& bytes)
{
    const std::optional<Examined> declared = prv_Declared(bytes, nullptr);
    return declared ? std::optional<wxSize>(declared->size) : std::nullopt;
}

// Passes a picture without decoding its pixels, so a good result does not promise that Decode will
// succeed.
std::optional<PictureDecoder::Examined> PictureDecoder::Examine(const std::string& bytes, wxString* reason)
{
    const std::optional<Examined> declared = prv_Declared(bytes, reason);
    if (!declared)
        return std::nullopt;
    if (!PictureBounds::Within(declared->size.x, declared->size.y))
    {
        SayPicture(reason, TooLargeReason(declared->size));
        return std::nullopt;
    }
    // A JPEG within the bounds can still be refused for its scans, which are measured only once
    // the size has passed.
    if (declared->format == Format::Jpeg)
    {
        const wxString tooMuch = JpegScans::Refusal(JpegScans::Measure(bytes));
        if (!tooMuch.empty())
        {
            SayPicture(reason, tooMuch);
            return std::nullopt;
        }
    }
    return declared;
}

// The image is emptied first, so a picture refused by Examine leaves nothing of an earlier one.
// `found` is filled as soon as the examination passes, and keeps that even if the decoding then
// fails.
bool PictureDecoder::Decode(const std::string& bytes, wxImage& image, wxString* reason, Examined* found)
{
    image = wxImage();
    const std::optional<Examined> examined = Examine(bytes, reason);
    if (!examined)
        return false;
    if (found)
        *found = *examined;
    bool decoded = false;
    // BMP, GIF and PNM return their reader's own result and reason; PNG, JPEG and TGA go on to the
    // common check below the switch.
    switch (examined->format)
    {
    case Format::Png:
        decoded = ToolkitDecodes(bytes, wxBITMAP_TYPE_PNG, image);
        break;
    case Format::Jpeg:
        decoded = ToolkitDecodes(bytes, wxBITMAP_TYPE_JPEG, image);
        break;
    case Format::Bmp:
        return BmpPicture::Decode(bytes, image, reason);
    case Format::Gif:
        return GifPicture::Decode(bytes, image, reason);
    case Format::Pnm:
        return PnmPicture::Decode(bytes, image, reason);
    case Format::Tga:
    {
        TgaImage tga;
        decoded = tga.LoadTgaBytes(bytes);
        if (decoded)
            TgaToImage(tga, image);
        break;
    }
    }
    // What a decoder made must be what was examined.
    if (!decoded || image.GetSize() != examined->size)
    {
        // Also drops an image that decoded well but to another size than the one held against the
        // bounds.
        image = wxImage();
        SayPicture(reason, _("its data is damaged"));
        return false;
    }
    return true;
}

bool PictureDecoder::ReadFile(const wxString& path, std::string& bytes, wxString* reason)
{
    bytes.clear();
    std::ifstream in(path.fn_str(), std::ios::binary);
    if (!in)
    {
        SayPicture(reason, _("the file cannot be opened"));
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 when the seek failed. The cap is tested before the resize, so a huge file
    // costs no memory.
    if (size < 0 || size > kMaxFileBytes)
    {
        SayPicture(reason, size < 0 ? _("the file cannot be read")
                             : wxString::Format(_("the file is larger than %lld MB"), kMaxFileBytes >> 20));
        return false;
    }
    in.seekg(0);
    bytes.resize(static_cast<std::size_t>(size));
    // An empty file is read successfully as no bytes; it is FormatOf that finds no format in it.
    if (size > 0 && !in.read(&bytes[0], static_cast<std::streamsize>(size)))
    {
        bytes.clear();
        SayPicture(reason, _("the file cannot be read"));
        return false;
    }
    return true;
}

// Decodes the whole picture only to prove that it can be, then discards the image and hands back
// the file's bytes. A failure is neither logged nor explained, and leaves `bytes` empty.
bool PictureDecoder::ReadPicture(const wxString& path, std::string& bytes)
{
    wxImage image;
    if (ReadFile(path, bytes) && Decode(bytes, image))
        return true;
    bytes.clear();
    return false;
}

std::optional<PictureDecoder::Examined> PictureDecoder::ExamineFile(const wxString& path, wxString* refusal)
{
    std::string bytes;
    wxString reason;
    std::optional<Examined> examined;
    // Whichever step fails fills `reason`, so the message below fits both.
    if (ReadFile(path, bytes, &reason))
        examined = Examine(bytes, &reason);
    if (!examined)
    {
        wxLogWarning("%s", Refusal(path, reason));
        SayPicture(refusal, Refusal(path, reason));
    }
    return examined;
}

bool PictureDecoder::DecodeFile(const wxString& path, wxImage& image, wxString* refusal, Examined* examined)
{
    image = wxImage();
    std::string bytes;
    wxString reason;
    if (ReadFile(path, bytes, &reason) && Decode(bytes, image, &reason, examined))
        return true;
    // The message goes in as an argument, so a percent sign in the path is not taken for a format.
    wxLogWarning("%s", Refusal(path, reason));
    SayPicture(refusal, Refusal(path, reason));
    return false;
}

// The reason is put in mid-sentence, which is why the reasons in this code start in lower case and
// have no full stop.
wxString PictureDecoder::Refusal(const wxString& path, const wxString& reason)
{
    return wxString::Format(_("The picture \"%s\" was not loaded: %s."), path, reason);
}

wxString PictureDecoder::Wildcard()
{
    const char* const patterns = "*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.tga;*.pnm;*.ppm;*.pgm;*.pbm";
    // A file dialog filter is a label, a bar and the patterns; the same list serves as both, so
    // the user sees exactly what is matched.
    return wxString::Format("(%s)|%s", patterns, patterns);
}
