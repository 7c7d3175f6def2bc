/*
 * Reads a PNM picture from a byte string into 24-bit RGB, for text and binary rasters alike. Both
 * the size query and the decode go through the same header reader, which leaves the kind, sides,
 * largest value and raster offset in a PnmHeader. Decoding then checks the sides against
 * PictureBounds and the remaining bytes against the fewest the raster can take, and only then
 * makes the image and fills it value by value. That order matters, because the raster reader
 * indexes binary data without checking its end. A refusal at any step returns failure and puts a
 * sentence in the optional reason.
 */
#include "core/PnmPicture.h"

#include "core/PictureBounds.h"

#include <wx/image.h>
#include <wx/intl.h>

#include <algorithm>

namespace
{
constexpr unsigned long kPnmNumberCap = 1000000000UL;

bool IsPnmSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

void SayPnm(wxString* reason, const wxString& text)
{
    if (reason)
        *reason = text;
}

// The numbers of the header and of a text raster, between separators and
// comments ("#" to the end of the line).
class PnmTokens
{
public:
    // Keeps a reference to the bytes, so they must outlive the reader.
    PnmTokens(const std::string& bytes, std::size_t at) : _bytes(bytes), _at(at) {}

    // An unsigned decimal number (capped far above any bound); false when
    // something else comes first.
    bool Number(unsigned long& value)
    {
        // Stops on the first character after the digits without consuming it, so At() then points
        // at the separator that precedes a binary raster.
        prv_Skip();
        if (_at >= _bytes.size() || _bytes[_at] < '0' || _bytes[_at] > '9')
            return false;
        value = 0;
        while (_at < _bytes.size() && _bytes[_at] >= '0' && _bytes[_at] <= '9')
            value = std::min(kPnmNumberCap, value * 10 + static_cast<unsigned long>(_bytes[_at++] - '0'));
        return true;
    }

    // One digit of a text bitmap, which needs no separators.
    bool Bit(unsigned long& value)
    {
        // Takes a single digit, so "101" gives three pixels where Number would read one value.
        prv_Skip();
        if (_at >= _bytes.size() || (_bytes[_at] != '0' && _bytes[_at] != '1'))
            return false;
        value = static_cast<unsigned long>(_bytes[_at++] - '0');
        return true;
    }

    std::size_t At() const { return _at; }

private:
    void prv_Skip()
    {
        // A comment stops at its line break, which the next pass skips as a separator, so comments
        // and blanks may follow one another in any mix.
        while (_at < _bytes.size())
        {
            if (_bytes[_at] == '#')
                while (_at < _bytes.size() && _bytes[_at] != '\n' && _bytes[_at] != '\r')
                    ++_at;
            else if (IsPnmSeparator(_bytes[_at]))
                ++_at;
            else
                break;
        }
    }

    const std::string& _bytes;
    std::size_t _at;
};

struct PnmHeader
{
    int kind = 0; // 1 to 6
    unsigned long width = 0;
    unsigned long height = 0;
    // Stays 1 for bitmaps, whose header has no such number.
    unsigned long largest = 1;
    std::size_t raster = 0; // where the pixels begin

    bool Binary() const { return kind >= 4; }
    bool Bitmap() const { return kind == 1 || kind == 4; }
    int Channels() const { return kind == 3 || kind == 6 ? 3 : 1; }
};

// Checks the largest value but not the sides; Decode holds those to the bounds.
bool ReadPnmHeader(const std::string& bytes, PnmHeader& header, wxString* reason)
{
    if (!PnmPicture::IsPnm(bytes))
    {
        SayPnm(reason, _("its header is not that of a PNM picture"));
        return false;
    }
    header.kind = bytes[1] - '0';
    PnmTokens tokens(bytes, 2);
    if (!tokens.Number(header.width) || !tokens.Number(header.height) ||
        (!header.Bitmap() && !tokens.Number(header.largest)))
    {
        SayPnm(reason, _("its header ends early"));
        return false;
    }
    // Zero must not get through, since the scaling divides by this number.
    if (header.largest < 1 || header.largest > 65535)
    {
        SayPnm(reason, wxString::Format(_("its largest value is %lu"), header.largest));
        return false;
    }
    header.raster = tokens.At();
    // A binary raster begins after one separator.
    if (header.Binary())
    {
        // Just one separator is skipped here, because a following byte such as 10 may be a pixel
        // rather than a line break.
        if (header.raster >= bytes.size() || !IsPnmSeparator(bytes[header.raster]))
        {
            SayPnm(reason, _("its header ends early"));
            return false;
        }
        ++header.raster;
    }
    return true;
}

// The fewest bytes that hold the raster.
std::size_t PnmRasterBytes(const PnmHeader& header)
{
    // The sides must already be within the bounds, or this product could be huge. For kind 4, a 10
    // x 3 bitmap takes 2 bytes a row, 6 in all.
    const std::size_t pixels = static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height);
    if (header.kind == 4)
        return static_cast<std::size_t>(header.height) * ((static_cast<std::size_t>(header.width) + 7) / 8);
    const std::size_t valueBytes = header.Binary() && header.largest > 255 ? 2 : 1;
    // A value of a text raster takes a digit at least.
    return pixels * static_cast<std::size_t>(header.Channels()) * valueBytes;
}

// Writes three bytes a pixel to `rgb`. Binary kinds rely on the length check in Decode; text kinds
// can still run out, as their numbers may be longer than one digit, so each token is checked.
bool ReadPnmRaster(const std::string& bytes, const PnmHeader& header, unsigned char* rgb, wxString* reason)
{
    const std::size_t width = static_cast<std::size_t>(header.width);
    const std::size_t pixels = width * static_cast<std::size_t>(header.height);
    const std::size_t values = pixels * static_cast<std::size_t>(header.Channels());
    PnmTokens tokens(bytes, header.raster);
    std::size_t at = header.raster;
    const bool wide = header.largest > 255;
    unsigned char* out = rgb;
    for (std::size_t i = 0; i < values; ++i)
    {
        unsigned long value = 0;
        switch (header.kind)
        {
        case 1:
            if (!tokens.Bit(value))
            {
                SayPnm(reason, _("its data ends before its last pixel"));
                return false;
            }
            break;
        case 2:
        case 3:
            if (!tokens.Number(value))
            {
                SayPnm(reason, _("its data ends before its last pixel"));
                return false;
            }
            break;
        case 4:
        {
            // Rows are padded to whole bytes; the highest bit comes first.
            const std::size_t x = i % width;
            const std::size_t y = i / width;
            const unsigned char byte =
                static_cast<unsigned char>(bytes[header.raster + y * ((width + 7) / 8) + x / 8]);
            // For x = 9 this is bit 6 of the row's second byte.
            value = (byte >> (7 - x % 8)) & 1u;
            break;
        }
        default:
            // Two-byte values have the high byte first: 1 then 44 gives 300.
            value = static_cast<unsigned char>(bytes[at++]);
            if (wide)
                value = (value << 8) | static_cast<unsigned char>(bytes[at++]);
            break;
        }
        // Past this check the scaled result cannot exceed 255, and the product below stays under
        // 17 million.
        if (value > header.largest)
        {
            SayPnm(reason, wxString::Format(_("a value of %lu is past its largest, %lu"), value, header.largest));
            return false;
        }
        // A bitmap's 1 is black.
        const unsigned char scaled = header.Bitmap() ? static_cast<unsigned char>(value ? 0 : 255)
                                                     : static_cast<unsigned char>((value * 255 + header.largest / 2) /
                                                                                  header.largest);
        // In a colour picture each value is one channel; a grey value fills all three.
        if (header.Channels() == 3)
            *out++ = scaled;
        else
        {
            out[0] = out[1] = out[2] = scaled;
            out += 3;
        }
    }
    return true;
}
} // namespace

bool PnmPicture::IsPnm(const std::string& bytes)
{
    return bytes.size() >= 3 && bytes[0] == 'P' && bytes[1] >= '1' && bytes[1] <= '6' && IsPnmSeparator(bytes[2]);
}

bool PnmPicture::IsGrey(const std::string& bytes)
{
    return IsPnm(bytes) && bytes[1] != '3' && bytes[1] != '6';
}

std::optional<wxSize> PnmPicture::ReadSize(const std::string& bytes, wxString* reason)
{
    PnmHeader header;
    if (!ReadPnmHeader(bytes, header, reason))
        return std::nullopt;
    // Numbers are capped far below the largest int.
    return wxSize(static_cast<int>(header.width), static_cast<int>(header.height));
}

bool PnmPicture::Decode(const std::string& bytes, wxImage& image, wxString* reason)
{
    // Emptied first, so a refusal never leaves the caller's earlier picture in place.
    image = wxImage();
    PnmHeader header;
    if (!ReadPnmHeader(bytes, header, reason))
        return false;
    if (!PictureBounds::Within(static_cast<long long>(header.width), static_cast<long long>(header.height)))
    {
        SayPnm(reason, wxString::Format(_("its picture is %lu x %lu pixels"), header.width, header.height));
        return false;
    }
    // The raster offset is never past the end of the bytes, so the subtraction cannot wrap.
    if (bytes.size() - header.raster < PnmRasterBytes(header))
    {
        SayPnm(reason, _("the file is too short for the pixels it declares"));
        return false;
    }
    // The pixels are left uncleared, as a successful raster read writes every one.
    wxImage decoded(static_cast<int>(header.width), static_cast<int>(header.height), false);
    if (!ReadPnmRaster(bytes, header, decoded.GetData(), reason))
        return false;
    image = decoded;
    return true;
}
