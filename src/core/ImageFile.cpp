#include "core/ImageFile.h"

#include "core/Vector.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace
{
std::uint32_t BigEndian(const std::string& b, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | static_cast<unsigned char>(b[at + i]);
    return value;
}

std::uint32_t LittleEndian(const std::string& b, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(b[at + i]);
    return value;
}

bool StartsWith(const std::string& bytes, const char* prefix, std::size_t length)
{
    return bytes.size() >= length && bytes.compare(0, length, prefix, length) == 0;
}

bool WithinBounds(const ImageFile::Declared& declared)
{
    const wxSize& size = declared.size;
    const long long pixels = declared.pixels >= 0 ? declared.pixels : static_cast<long long>(size.x) * size.y;
    return size.x > 0 && size.y > 0 && size.x <= ImageFile::kMaxSide && size.y <= ImageFile::kMaxSide &&
           pixels <= ImageFile::kMaxPixels;
}

// Moves past a run of GIF data sub-blocks and the empty block that ends it;
// false when the bytes end first.
bool SkipSubBlocks(const std::string& bytes, std::size_t& at)
{
    while (at < bytes.size())
    {
        const std::size_t length = static_cast<unsigned char>(bytes[at]);
        ++at;
        if (length == 0)
            return true;
        at += length;
    }
    return false;
}

// The data of a run of GIF sub-blocks, joined, moving past the empty block
// that ends them; false when the bytes end first.
bool ReadSubBlocks(const std::string& bytes, std::size_t& at, std::string& data)
{
    while (at < bytes.size())
    {
        const std::size_t length = static_cast<unsigned char>(bytes[at]);
        ++at;
        if (length == 0)
            return true;
        if (length > bytes.size() - at)
            return false;
        data.append(bytes, at, length);
        at += length;
    }
    return false;
}

// Whether a frame's LZW data is what the GIF format allows: a code size of 2
// to 8, and codes that name only entries made so far. The toolkit's decoder
// trusts both and writes past its tables when they are wrong.
bool IsSoundLzw(int codeSize, const std::string& data)
{
    if (codeSize < 2 || codeSize > 8)
        return false;
    constexpr int kTableSize = 4096;
    const int clear = 1 << codeSize;
    const int end = clear + 1;
    int width = codeSize + 1;
    int next = clear + 2;
    bool first = true;
    std::uint32_t bits = 0;
    int held = 0;
    std::size_t at = 0;
    for (;;)
    {
        while (held < width && at < data.size())
        {
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[at++])) << held;
            held += 8;
        }
        // Data that ends without its end code ends the frame there.
        if (held < width)
            return true;
        const int code = static_cast<int>(bits & ((1u << width) - 1));
        bits >>= width;
        held -= width;
        if (code == clear)
        {
            width = codeSize + 1;
            next = clear + 2;
            first = true;
            continue;
        }
        if (code == end)
            return true;
        // The first code after a clear is a colour; later ones may name the
        // entry they make.
        if (code > next || (first && code >= clear))
            return false;
        // A full table takes no entries until the next clear code.
        if (!first && next < kTableSize)
        {
            ++next;
            if (next == (1 << width) && width < 12)
                ++width;
        }
        first = false;
    }
}

// The bytes of a GIF colour table that the flags announce, if any.
std::size_t ColourTableBytes(unsigned char flags)
{
    return (flags & 0x80) ? 3u * (2u << (flags & 0x07)) : 0u;
}

// Sides read from a header as unsigned numbers; a value past the bound stays
// past it as an int.
int Side(std::uint32_t value)
{
    return value > static_cast<std::uint32_t>(ImageFile::kMaxSide) ? ImageFile::kMaxSide + 1
                                                                    : static_cast<int>(value);
}
} // namespace

std::optional<wxSize> ImageFile::prv_JpegSize(const std::string& bytes)
{
    // Segments follow the start marker; a frame header (SOF0..SOF15, not
    // DHT, JPG or DAC) holds the size.
    std::size_t at = 2;
    while (at + 4 <= bytes.size())
    {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF)
            return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF)
        {
            ++at; // fill byte
            continue;
        }
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        if (length < 2)
            return std::nullopt;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
        {
            if (at + 9 > bytes.size())
                return std::nullopt;
            return wxSize(Side(BigEndian(bytes, at + 7, 2)), Side(BigEndian(bytes, at + 5, 2)));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<ImageFile::Declared> ImageFile::prv_GifDeclared(const std::string& bytes)
{
    if (bytes.size() < 13)
        return std::nullopt;
    Declared declared{wxBITMAP_TYPE_GIF, wxSize(Side(LittleEndian(bytes, 6, 2)), Side(LittleEndian(bytes, 8, 2))), 0};
    std::size_t at = 13 + ColourTableBytes(static_cast<unsigned char>(bytes[10]));
    // Blocks up to the trailer or the end of the file. The decoder skips a
    // byte that begins no block and reads on: such a file is refused, or
    // the frames behind the byte would go unchecked.
    while (at < bytes.size())
    {
        const unsigned char block = static_cast<unsigned char>(bytes[at]);
        if (block == 0x3B) // the trailer
            break;
        if (block == 0x21) // an extension: its label, then its data
        {
            at += 2;
            if (!SkipSubBlocks(bytes, at))
                return std::nullopt;
            continue;
        }
        if (block != 0x2C || at + 11 > bytes.size())
            return std::nullopt;
        const int width = Side(LittleEndian(bytes, at + 5, 2));
        const int height = Side(LittleEndian(bytes, at + 7, 2));
        declared.size.x = std::max(declared.size.x, width);
        declared.size.y = std::max(declared.size.y, height);
        declared.pixels += static_cast<long long>(width) * height;
        at += 10 + ColourTableBytes(static_cast<unsigned char>(bytes[at + 9]));
        if (at >= bytes.size())
            return std::nullopt;
        const int codeSize = static_cast<unsigned char>(bytes[at]);
        ++at;
        std::string data;
        if (!ReadSubBlocks(bytes, at, data) || !IsSoundLzw(codeSize, data))
            return std::nullopt;
    }
    return declared;
}

std::optional<ImageFile::Declared> ImageFile::ReadDeclared(const std::string& bytes)
{
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8))
    {
        if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0)
            return std::nullopt;
        return Declared{wxBITMAP_TYPE_PNG, wxSize(Side(BigEndian(bytes, 16, 4)), Side(BigEndian(bytes, 20, 4)))};
    }
    if (StartsWith(bytes, "\xFF\xD8", 2))
    {
        const std::optional<wxSize> size = prv_JpegSize(bytes);
        if (!size)
            return std::nullopt;
        return Declared{wxBITMAP_TYPE_JPEG, *size};
    }
    if (StartsWith(bytes, "GIF87a", 6) || StartsWith(bytes, "GIF89a", 6))
        return prv_GifDeclared(bytes);
    if (StartsWith(bytes, "BM", 2))
    {
        if (bytes.size() < 26)
            return std::nullopt;
        // The height is negative for rows stored top down.
        const auto height = static_cast<std::int32_t>(LittleEndian(bytes, 22, 4));
        const std::uint32_t rows = height < 0 ? 0u - static_cast<std::uint32_t>(height) : static_cast<std::uint32_t>(height);
        return Declared{wxBITMAP_TYPE_BMP, wxSize(Side(LittleEndian(bytes, 18, 4)), Side(rows))};
    }
    // TGA has no signature: a colour map flag of 0 or 1 and an image kind
    // the decoder reads (colour-mapped, true colour, grey; plain or
    // run-length encoded).
    if (bytes.size() >= 18 && static_cast<unsigned char>(bytes[1]) <= 1)
    {
        const unsigned kind = static_cast<unsigned char>(bytes[2]);
        if ((kind >= 1 && kind <= 3) || (kind >= 9 && kind <= 11))
            return Declared{wxBITMAP_TYPE_TGA, wxSize(Side(LittleEndian(bytes, 12, 2)), Side(LittleEndian(bytes, 14, 2)))};
    }
    return std::nullopt;
}

bool ImageFile::Load(const std::string& bytes, wxImage& image)
{
    image = wxImage();
    const std::optional<Declared> declared = ReadDeclared(bytes);
    if (!declared)
    {
        wxLogError("The image is not a PNG, JPEG, GIF, BMP or TGA file.");
        return false;
    }
    if (!WithinBounds(*declared))
    {
        wxLogError("The image declares a size of %d x %d pixels; at most %d pixels a side and %lld pixels in all are read.",
                   declared->size.x, declared->size.y, kMaxSide, kMaxPixels);
        return false;
    }
    // Decoded as the format that was sized, never as another the toolkit
    // might recognise in the same bytes.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    if (!image.LoadFile(in, declared->type))
    {
        image = wxImage();
        return false;
    }
    return true;
}

bool ImageFile::prv_ReadBytes(const wxString& path, std::string& bytes)
{
    bytes.clear();
    std::ifstream in(path.fn_str(), std::ios::binary | std::ios::ate);
    if (!in)
    {
        wxLogError("The image '%s' cannot be opened.", path);
        return false;
    }
    // A path from a file may name any file: one larger than any picture read
    // here could be is not read into memory.
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxFileBytes)
    {
        wxLogError("The image '%s' is larger than any picture read here.", path);
        return false;
    }
    in.seekg(0);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool ImageFile::Load(const wxString& path, wxImage& image)
{
    std::string bytes;
    if (!prv_ReadBytes(path, bytes))
    {
        image = wxImage();
        return false;
    }
    return Load(bytes, image);
}

bool ImageFile::ReadPictureBytes(const wxString& path, std::string& bytes)
{
    EnsureHandlers();
    wxLogNull quiet;
    wxImage image;
    return prv_ReadBytes(path, bytes) && Load(bytes, image);
}

wxString ImageFile::Wildcard()
{
    return "(*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.tga)|*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.tga";
}

void ImageFile::EnsureHandlers()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG) || !wxImage::FindHandler(wxBITMAP_TYPE_JPEG) ||
        !wxImage::FindHandler(wxBITMAP_TYPE_TGA))
        wxInitAllImageHandlers();
}

namespace
{
int PowerOfTwoAtLeast(int size)
{
    int p = 2;
    while (p < size && p < ImageFile::kLargestTextureSide)
        p *= 2;
    return p;
}
} // namespace

void ImageFile::SizeForGL(wxImage& image, VECTOR2& extent)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (width > kLargestTextureSide || height > kLargestTextureSide)
    {
        image.Rescale(kLargestTextureSide, kLargestTextureSide, wxIMAGE_QUALITY_HIGH);
        extent = VECTOR2(1.0f, 1.0f);
        return;
    }
    if (width <= 0 || height <= 0)
    {
        extent = VECTOR2(0.0f, 0.0f);
        return;
    }
    const int newWidth = PowerOfTwoAtLeast(width);
    const int newHeight = width == height ? newWidth : PowerOfTwoAtLeast(height);
    if (newWidth != width || newHeight != height)
        image.Resize(wxSize(newWidth, newHeight), wxPoint(0, 0));
    extent = VECTOR2(static_cast<float>(width) / static_cast<float>(newWidth),
                     static_cast<float>(height) / static_cast<float>(newHeight));
}
