#include "core/BmpPicture.h"

#include "core/PictureBounds.h"

#include <wx/image.h>
#include <wx/intl.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace
{
constexpr std::size_t kBmpFileHeader = 14;
constexpr std::uint32_t kOs2Header = 12;
constexpr std::uint32_t kWindowsHeader = 40;

enum BmpCompression : std::uint32_t
{
    kUncompressed = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,
};

std::uint32_t BmpLittle(const std::string& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

unsigned BmpByte(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

void SayBmp(wxString* reason, const wxString& text)
{
    if (reason)
        *reason = text;
}

int BmpSide(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

wxString BmpPastPalette(unsigned index, std::size_t colours)
{
    return wxString::Format(_("a pixel names colour %u of a palette of %zu"), index, colours);
}

// One colour of a 16- or 32-bit pixel under its mask, brought to 8 bits by
// shifting (not scaling), as the toolkit read it: 5 bits of 31 give 248.
class BmpChannel
{
public:
    explicit BmpChannel(std::uint32_t mask) : _mask(mask)
    {
        if (mask == 0)
            return;
        while (!((mask >> _shift) & 1u))
            ++_shift;
        int top = 31;
        while (!((mask >> top) & 1u))
            --top;
        _bits = top - _shift + 1;
    }

    unsigned char Of(std::uint32_t pixel) const
    {
        const std::uint32_t value = (pixel & _mask) >> _shift;
        return static_cast<unsigned char>(_bits <= 8 ? value << (8 - _bits) : value >> (_bits - 8));
    }

private:
    std::uint32_t _mask;
    int _shift = 0;
    int _bits = 0;
};

// What the headers say of the picture and where its parts lie.
struct BmpLayout
{
    int width = 0;
    int height = 0;
    bool topDown = false;
    unsigned bits = 0;
    std::uint32_t compression = kUncompressed;
    // Red, green and blue masks of 16- and 32-bit pixels.
    std::uint32_t masks[3] = {0, 0, 0};
    // Red, green and blue of each palette entry.
    std::vector<unsigned char> palette;
    std::size_t pixels = 0;

    std::size_t Colours() const { return palette.size() / 3; }
};

bool IsReadKind(unsigned bits, std::uint32_t compression)
{
    switch (compression)
    {
    case kUncompressed:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRle8:
        return bits == 8;
    case kRle4:
        return bits == 4;
    case kBitFields:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

// The palette's entries, blue, green, red (and a byte unused in the
// Windows headers), into red, green, blue; a pixel names one of the first
// 256 at most. The whole palette lies before the pixels.
bool ReadBmpPalette(const std::string& bytes, std::size_t at, std::size_t colours, std::size_t entryBytes,
                    BmpLayout& layout, wxString* reason)
{
    if (at > bytes.size() || colours > (bytes.size() - at) / entryBytes)
    {
        SayBmp(reason, _("the file ends before its palette does"));
        return false;
    }
    const std::size_t named = std::min<std::size_t>(colours, 256);
    layout.palette.resize(3 * named);
    for (std::size_t i = 0; i < named; ++i)
        for (std::size_t c = 0; c < 3; ++c)
            layout.palette[3 * i + c] = static_cast<unsigned char>(bytes[at + i * entryBytes + 2 - c]);
    layout.pixels = at + colours * entryBytes;
    return true;
}

// The header's sides, depth and compression, and the colours its palette
// holds (0: as many as its pixels can name); false (and why) when they are
// not read.
bool ReadBmpHeader(const std::string& bytes, BmpLayout& layout, std::uint32_t& used, wxString* reason)
{
    const std::uint32_t header = BmpLittle(bytes, kBmpFileHeader, 4);
    long long width = 0;
    long long height = 0;
    if (header == kOs2Header)
    {
        width = BmpLittle(bytes, 18, 2);
        height = BmpLittle(bytes, 20, 2);
        layout.bits = BmpLittle(bytes, 24, 2);
    }
    else
    {
        width = static_cast<std::int32_t>(BmpLittle(bytes, 18, 4));
        height = static_cast<std::int32_t>(BmpLittle(bytes, 22, 4));
        layout.bits = BmpLittle(bytes, 28, 2);
        layout.compression = BmpLittle(bytes, 30, 4);
        used = BmpLittle(bytes, 46, 4);
    }
    layout.topDown = height < 0;
    height = height < 0 ? -height : height;
    if (!IsReadKind(layout.bits, layout.compression))
    {
        SayBmp(reason, wxString::Format(_("it is a kind of BMP file that is not read (%u bits a pixel, compression "
                                          "%u)"),
                                        layout.bits, layout.compression));
        return false;
    }
    if (!PictureBounds::Within(width, height))
    {
        SayBmp(reason, wxString::Format(_("its picture is %lld x %lld pixels"), width, height));
        return false;
    }
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    return true;
}

// The masks of a BITFIELDS file follow the 40-byte header, or are fields of
// the longer ones; other files have their depth's. Where the palette begins
// after them.
bool ReadBmpMasks(const std::string& bytes, std::uint32_t header, BmpLayout& layout, std::size_t& paletteAt,
                  wxString* reason)
{
    const std::uint32_t sixteen[3] = {0x7C00, 0x03E0, 0x001F};
    const std::uint32_t thirtyTwo[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
    std::copy_n(layout.bits == 16 ? sixteen : thirtyTwo, 3, layout.masks);
    paletteAt = kBmpFileHeader + header;
    if (layout.compression != kBitFields)
        return true;
    if (bytes.size() < kBmpFileHeader + kWindowsHeader + 12)
    {
        SayBmp(reason, _("its header is damaged"));
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i)
        layout.masks[i] = BmpLittle(bytes, kBmpFileHeader + kWindowsHeader + 4 * i, 4);
    if (header == kWindowsHeader)
        paletteAt += 12;
    return true;
}

// Reads the headers and the palette, checking what the pixels' decoding
// relies on.
bool ReadBmpLayout(const std::string& bytes, BmpLayout& layout, wxString* reason)
{
    const std::uint32_t header = bytes.size() < kBmpFileHeader + 4 ? 0 : BmpLittle(bytes, kBmpFileHeader, 4);
    const bool os2 = header == kOs2Header;
    const bool whole = os2 ? bytes.size() >= kBmpFileHeader + kOs2Header
                           : header >= kWindowsHeader && header <= bytes.size() - kBmpFileHeader;
    if (!whole)
    {
        SayBmp(reason, _("its header is damaged"));
        return false;
    }
    std::uint32_t used = 0;
    std::size_t paletteAt = 0;
    if (!ReadBmpHeader(bytes, layout, used, reason) || !ReadBmpMasks(bytes, header, layout, paletteAt, reason))
        return false;
    // Pixels of 16 bits and more may come with a palette too, which they
    // do not use.
    const std::size_t colours = layout.bits <= 8 && used == 0 ? std::size_t{1} << layout.bits : used;
    if (!ReadBmpPalette(bytes, paletteAt, colours, os2 ? 3 : 4, layout, reason))
        return false;
    // The pixels begin where the file header says, or after the palette
    // when it says they begin before its end.
    layout.pixels = std::max<std::size_t>(layout.pixels, BmpLittle(bytes, 10, 4));
    if (layout.pixels > bytes.size())
    {
        SayBmp(reason, _("the file ends before its pixels begin"));
        return false;
    }
    return true;
}

// The row of the picture the file stores as its `stored`-th.
int PictureRow(const BmpLayout& layout, int stored)
{
    return layout.topDown ? stored : layout.height - 1 - stored;
}

unsigned PaletteIndex(const unsigned char* row, int x, unsigned bits)
{
    if (bits == 8)
        return row[x];
    if (bits == 4)
        return (row[x / 2] >> ((x % 2) ? 0 : 4)) & 0x0F;
    return (row[x / 8] >> (7 - x % 8)) & 0x01;
}

std::uint32_t PixelWord(const unsigned char* pixel, unsigned bits)
{
    std::uint32_t value = 0;
    for (int i = static_cast<int>(bits / 8) - 1; i >= 0; --i)
        value = (value << 8) | pixel[i];
    return value;
}

// Pixels stored row after row, each row padded to four bytes.
bool DecodeUncompressed(const std::string& bytes, const BmpLayout& layout, wxImage& image, wxString* reason)
{
    const std::size_t width = static_cast<std::size_t>(layout.width);
    const std::size_t height = static_cast<std::size_t>(layout.height);
    const std::size_t rowBytes = (width * layout.bits + 7) / 8;
    const std::size_t stride = (rowBytes + 3) / 4 * 4;
    if ((height - 1) * stride + rowBytes > bytes.size() - layout.pixels)
    {
        SayBmp(reason, _("the file ends before its picture does"));
        return false;
    }
    image.Create(layout.width, layout.height, false);
    unsigned char* rgb = image.GetData();
    const BmpChannel channels[3] = {BmpChannel(layout.masks[0]), BmpChannel(layout.masks[1]),
                                    BmpChannel(layout.masks[2])};
    // The fourth byte of a plain 32-bit pixel is its opacity.
    const bool opacity = layout.bits == 32 && layout.compression == kUncompressed;
    std::vector<unsigned char> alpha(opacity ? width * height : 0);
    const std::size_t colours = layout.Colours();
    for (int stored = 0; stored < layout.height; ++stored)
    {
        const unsigned char* from =
            reinterpret_cast<const unsigned char*>(bytes.data()) + layout.pixels + static_cast<std::size_t>(stored) * stride;
        const std::size_t y = static_cast<std::size_t>(PictureRow(layout, stored));
        unsigned char* to = rgb + y * width * 3;
        for (int x = 0; x < layout.width; ++x, to += 3)
        {
            if (layout.bits <= 8)
            {
                const unsigned index = PaletteIndex(from, x, layout.bits);
                if (index >= colours)
                {
                    image = wxImage();
                    SayBmp(reason, BmpPastPalette(index, colours));
                    return false;
                }
                std::copy_n(&layout.palette[3 * index], 3, to);
                continue;
            }
            const unsigned char* pixel = from + static_cast<std::size_t>(x) * (layout.bits / 8);
            if (layout.bits == 24)
            {
                to[0] = pixel[2];
                to[1] = pixel[1];
                to[2] = pixel[0];
                continue;
            }
            const std::uint32_t word = PixelWord(pixel, layout.bits);
            for (int c = 0; c < 3; ++c)
                to[c] = channels[c].Of(word);
            if (opacity)
                alpha[y * width + static_cast<std::size_t>(x)] = pixel[3];
        }
    }
    // Writers that leave the fourth byte unused leave it 0 in every pixel.
    if (std::any_of(alpha.begin(), alpha.end(), [](unsigned char a) { return a != 0; }))
    {
        image.SetAlpha();
        std::copy(alpha.begin(), alpha.end(), image.GetAlpha());
    }
    return true;
}

// Run-length data (RLE8, RLE4) into palette indices, rows in the order the
// file stores them. Every pixel it sets lies in the row it began in, and
// its position never moves past the picture.
class BmpRuns
{
public:
    BmpRuns(const std::string& bytes, const BmpLayout& layout)
        : _bytes(bytes), _layout(layout), _four(layout.compression == kRle4),
          _indices(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height), 0)
    {
    }

    bool Decode(wxString* reason)
    {
        std::size_t at = _layout.pixels;
        while (at + 2 <= _bytes.size())
        {
            const unsigned first = BmpByte(_bytes, at);
            const unsigned second = BmpByte(_bytes, at + 1);
            at += 2;
            if (first > 0)
            {
                // A run: RLE8 of one colour, RLE4 of two taking turns.
                const auto colour = [this, second](int i) {
                    return _four ? ((i % 2) ? second & 0x0F : second >> 4) : second;
                };
                if (!prv_Place(static_cast<int>(first), colour, reason))
                    return false;
                continue;
            }
            if (second == 1)
                return true;
            if (second == 0 || second == 2)
            {
                // The end of a row, or a move right and up.
                int right = 0;
                int up = 1;
                if (second == 2)
                {
                    if (at + 2 > _bytes.size())
                        break;
                    right = static_cast<int>(BmpByte(_bytes, at));
                    up = static_cast<int>(BmpByte(_bytes, at + 1));
                    at += 2;
                }
                _x = second == 0 ? 0 : _x + right;
                _row += up;
                if (_x > _layout.width || _row > _layout.height)
                {
                    SayBmp(reason, _("its run-length data moves past its picture"));
                    return false;
                }
                continue;
            }
            // Pixels as they are, padded to two bytes.
            const std::size_t stored = _four ? (second + 1) / 2 : second;
            if (stored > _bytes.size() - at)
                break;
            const std::size_t from = at;
            const auto colour = [this, from](int i) {
                const unsigned byte = BmpByte(_bytes, from + static_cast<std::size_t>(_four ? i / 2 : i));
                return _four ? ((i % 2) ? byte & 0x0F : byte >> 4) : byte;
            };
            if (!prv_Place(static_cast<int>(second), colour, reason))
                return false;
            at += stored + stored % 2;
        }
        // Data without its end mark is whole when it reaches the last pixel.
        if (_row >= _layout.height || (_row == _layout.height - 1 && _x == _layout.width))
            return true;
        SayBmp(reason, _("the file ends before its picture does"));
        return false;
    }

    const std::vector<unsigned char>& Indices() const { return _indices; }

private:
    // Sets `count` pixels from the position on, the i-th of colour
    // `colour(i)`; a run that begins at the end of a full row goes on at
    // the next one.
    template <typename Colour>
    bool prv_Place(int count, const Colour& colour, wxString* reason)
    {
        if (_x == _layout.width && _row < _layout.height)
        {
            _x = 0;
            ++_row;
        }
        if (_row >= _layout.height || count > _layout.width - _x)
        {
            SayBmp(reason, _("its run-length data sets a pixel past the end of its row"));
            return false;
        }
        const std::size_t colours = _layout.Colours();
        unsigned char* to = &_indices[static_cast<std::size_t>(_row) * static_cast<std::size_t>(_layout.width) +
                                      static_cast<std::size_t>(_x)];
        for (int i = 0; i < count; ++i)
        {
            const unsigned index = colour(i);
            if (index >= colours)
            {
                SayBmp(reason, BmpPastPalette(index, colours));
                return false;
            }
            to[i] = static_cast<unsigned char>(index);
        }
        _x += count;
        return true;
    }

    const std::string& _bytes;
    const BmpLayout& _layout;
    const bool _four;
    std::vector<unsigned char> _indices;
    int _x = 0;
    int _row = 0;
};

void PaintIndices(const BmpLayout& layout, const std::vector<unsigned char>& indices, wxImage& image)
{
    const std::size_t width = static_cast<std::size_t>(layout.width);
    image.Create(layout.width, layout.height, false);
    unsigned char* rgb = image.GetData();
    for (int stored = 0; stored < layout.height; ++stored)
    {
        const unsigned char* from = indices.data() + static_cast<std::size_t>(stored) * width;
        unsigned char* to = rgb + static_cast<std::size_t>(PictureRow(layout, stored)) * width * 3;
        for (std::size_t x = 0; x < width; ++x)
            std::copy_n(&layout.palette[3 * static_cast<std::size_t>(from[x])], 3, to + 3 * x);
    }
}
} // namespace

std::optional<wxSize> BmpPicture::ReadSize(const std::string& bytes, wxString* reason)
{
    if (bytes.size() < 26)
    {
        SayBmp(reason, _("its header is damaged"));
        return std::nullopt;
    }
    long long width = 0;
    long long height = 0;
    if (BmpLittle(bytes, kBmpFileHeader, 4) == kOs2Header)
    {
        width = BmpLittle(bytes, 18, 2);
        height = BmpLittle(bytes, 20, 2);
    }
    else
    {
        width = static_cast<std::int32_t>(BmpLittle(bytes, 18, 4));
        height = static_cast<std::int32_t>(BmpLittle(bytes, 22, 4));
    }
    return wxSize(BmpSide(width), BmpSide(height < 0 ? -height : height));
}

bool BmpPicture::Decode(const std::string& bytes, wxImage& image, wxString* reason)
{
    image = wxImage();
    BmpLayout layout;
    if (!ReadBmpLayout(bytes, layout, reason))
        return false;
    if (layout.compression != kRle8 && layout.compression != kRle4)
        return DecodeUncompressed(bytes, layout, image, reason);
    BmpRuns runs(bytes, layout);
    if (!runs.Decode(reason))
        return false;
    PaintIndices(layout, runs.Indices(), image);
    return true;
}
