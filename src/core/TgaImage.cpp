/*
 * Decodes a TGA picture from a file or from bytes into rows stored top first. Both loaders parse
 * the fixed header, which also checks type, depth and sides; the size helpers and the decoder then
 * work from the header fields this left behind. The decoder refuses input below the smallest
 * possible size before it allocates, fills a local buffer, and hands it to the members only at the
 * end, so a failed decode never marks the image as holding data.
 */
#include "core/TgaImage.h"

#include "core/PictureBounds.h"

#include <algorithm>
#include <fstream>

namespace
{
constexpr std::size_t kTgaHeaderSize = 18;

// The bytes of the file from the header on; reading past the end gives 0
// and marks the file as short.
class ByteReader
{
public:
    // Keeps a reference, so the bytes must outlive the reader.
    ByteReader(const std::string& bytes, std::size_t at) : _bytes(bytes), _at(at) {}
    unsigned char Next()
    {
        // Decoding carries on with zeros after the end, so the decoder needs only one test of
        // IsShort after its loops.
        if (_at >= _bytes.size())
        {
            _short = true;
            return 0;
        }
        return static_cast<unsigned char>(_bytes[_at++]);
    }
    bool IsShort() const { return _short; }

private:
    const std::string& _bytes;
    std::size_t _at;
    bool _short = false;
};

// Low byte first: the bytes 0x80 0x02 give 0x0280 = 640. Values from 0x8000 up come out negative.
// The caller must make sure that both bytes exist.
std::int16_t Little16(const std::string& bytes, std::size_t at)
{
    // Through unsigned char, since a signed char of 0x80 would fill the high byte with ones when
    // the two are combined.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(byte(at) | (byte(at + 1) << 8)));
}

// Reads one B, G, R (, A) value from the file and stores it R, G, B, A.
void ReadColour(ByteReader& in, int fileBytes, unsigned char* out)
{
    out[2] = in.Next();
    out[1] = in.Next();
    out[0] = in.Next();
    out[3] = fileBytes == 4 ? in.Next() : 255;
}
} // namespace

bool TgaImage::LoadTga(const char* path)
{
    if (_hasData)
        return true;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string bytes(kTgaHeaderSize, '\0');
    in.read(&bytes[0], static_cast<std::streamsize>(kTgaHeaderSize));
    // A file shorter than the header leaves fewer bytes here, which prv_ReadHeader refuses.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (!prv_ReadHeader(bytes))
        return false;
    // Only as much of the file as the pixels can use is read, and never more
    // than the file holds.
    in.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    const std::size_t start = prv_PixelsStart();
    // A start beyond the end, or a size of -1 from a failed seek, counts as nothing left instead
    // of wrapping to a huge unsigned number.
    const std::size_t left =
        size > static_cast<std::streamoff>(start) ? static_cast<std::size_t>(size - static_cast<std::streamoff>(start)) : 0;
    // An uncompressed 2 by 2 picture of 24 bits without ID or map takes at most 18 + 12 = 30
    // bytes, however long the file is.
    const std::size_t wanted = start + std::min(left, prv_MaxPixelBytes());
    // The header is read again so that positions in the bytes equal positions in the file, as
    // prv_PixelsStart counts them.
    in.seekg(0);
    bytes.resize(wanted);
    in.read(&bytes[0], static_cast<std::streamsize>(wanted));
    // Cut back to what was really read; the zeros added by the resize would otherwise pass for
    // pixels.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return prv_Decode(bytes);
}

bool TgaImage::ReadsHeader(const std::string& bytes, int& width, int& height)
{
    // A temporary image takes the header fields, and the caller's sides stay untouched when the
    // header is refused.
    TgaImage header;
    if (!header.prv_ReadHeader(bytes))
        return false;
    width = header._headerWidth;
    height = header._headerHeight;
    return true;
}

bool TgaImage::LoadTgaBytes(const std::string& bytes)
{
    if (_hasData)
        return true;
    if (!prv_ReadHeader(bytes))
        return false;
    return prv_Decode(bytes);
}

// Clearing the flag is what lets a later load read again. The sides and the depth keep the values
// of the last picture.
bool TgaImage::Release()
{
    const bool had = _hasData;
    _data.clear();
    _data.shrink_to_fit();
    _hasData = false;
    return had;
}

bool TgaImage::prv_ReadHeader(const std::string& bytes)
{
    if (bytes.size() < kTgaHeaderSize)
        return false;
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    _idLength = byte(0);
    _colourMapType = byte(1);
    _imageType = byte(2);
    _colourMapFirst = Little16(bytes, 3);
    _colourMapLength = Little16(bytes, 5);
    _colourMapEntrySize = byte(7);
    _xOrigin = Little16(bytes, 8);
    _yOrigin = Little16(bytes, 10);
    _headerWidth = Little16(bytes, 12);
    _headerHeight = Little16(bytes, 14);
    _headerBitsPerPixel = byte(16);
    _descriptor = byte(17);

    if (_imageType != 2 && _imageType != 3 && _imageType != 10)
        return false;
    if (_headerBitsPerPixel != 8 && _headerBitsPerPixel != 24 && _headerBitsPerPixel != 32)
        return false;
    // Run-length grey would store four bytes a pixel into one.
    if (_imageType == 10 && _headerBitsPerPixel == 8)
        return false;
    return PictureBounds::Within(_headerWidth, _headerHeight);
}

std::size_t TgaImage::prv_PixelsStart() const
{
    // A colour map's entries take whole bytes: 15 bits are stored in two.
    const std::size_t mapBytes = _colourMapType == 1 ? static_cast<std::size_t>(static_cast<std::uint16_t>(_colourMapLength)) *
                                                            ((_colourMapEntrySize + 7u) / 8u)
                                                      : 0u;
    // With an ID of 10 bytes and a map of 256 entries of 24 bits, the pixels start at 18 + 10 +
    // 768 = 796.
    return kTgaHeaderSize + _idLength + mapBytes;
}

// For 100 pixels of 24 bits this is 300 bytes uncompressed and 400 run-length, the latter reached
// when each packet holds a single pixel.
std::size_t TgaImage::prv_MaxPixelBytes() const
{
    const std::size_t pixels = static_cast<std::size_t>(_headerWidth) * static_cast<std::size_t>(_headerHeight);
    const std::size_t fileBytes = _headerBitsPerPixel / 8u;
    // A run-length file spends at most one packet header on every pixel.
    return pixels * (fileBytes + (_imageType == 10 ? 1u : 0u));
}

// For 200 run-length pixels of 24 bits, (200 + 127) / 128 = 2 packets of 1 + 3 bytes make 8 bytes.
std::size_t TgaImage::prv_MinPixelBytes() const
{
    const std::size_t pixels = static_cast<std::size_t>(_headerWidth) * static_cast<std::size_t>(_headerHeight);
    const std::size_t fileBytes = _headerBitsPerPixel / 8u;
    // A run-length packet holds at most 128 pixels in a header and one value.
    return _imageType == 10 ? (pixels + 127) / 128 * (1 + fileBytes) : pixels * fileBytes;
}

bool TgaImage::prv_Decode(const std::string& bytes)
{
    const std::size_t start = prv_PixelsStart();
    // The start is compared first, because the unsigned subtraction would wrap for bytes that end
    // before it.
    if (bytes.size() < start || bytes.size() - start < prv_MinPixelBytes())
        return false;
    const int width = _headerWidth;
    const int height = _headerHeight;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const int fileBytes = _headerBitsPerPixel / 8;
    // Strides in the file and in memory differ for 24-bit colour: pixel 5 is read 15 bytes after
    // the start and stored at 20.
    const std::size_t stored = _headerBitsPerPixel == 8 ? 1 : 4;
    std::vector<unsigned char> data(pixels * stored);
    ByteReader in(bytes, start);

    if (_imageType != 10)
    {
        for (std::size_t i = 0; i < pixels; ++i)
        {
            if (stored == 1)
                data[i] = in.Next();
            else
                ReadColour(in, fileBytes, &data[i * 4]);
        }
    }
    else
    {
        std::size_t done = 0;
        // Past the end of the bytes the reader gives a header of 0, a packet of one pixel, so the
        // loop still advances and ends.
        while (done < pixels)
        {
            const unsigned char header = in.Next();
            // The low seven bits hold the count less one, the top bit the kind: 0x83 repeats one
            // value 4 times, 0x03 is followed by 4 separate values.
            const std::size_t count = (header & 0x7Fu) + 1u;
            // A packet running past the last pixel is a damaged file.
            if (count > pixels - done)
                return false;
            if (header & 0x80u)
            {
                unsigned char value[4];
                ReadColour(in, fileBytes, value);
                for (std::size_t k = 0; k < count; ++k)
                    std::copy(value, value + 4, &data[(done + k) * 4]);
            }
            else
            {
                for (std::size_t k = 0; k < count; ++k)
                    ReadColour(in, fileBytes, &data[(done + k) * 4]);
            }
            done += count;
        }
    }
    // The minimum tested above is only a lower bound for run-length data, so a file that ends too
    // early can still show up here.
    if (in.IsShort())
        return false;

    if (!(_descriptor & 0x20u))
    {
        // Stored bottom row first: turn the rows over.
        const std::size_t row = static_cast<std::size_t>(width) * stored;
        // With an odd number of rows the middle one stays where it is.
        for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(data.begin() + static_cast<std::ptrdiff_t>(top * row),
                             data.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                             data.begin() + static_cast<std::ptrdiff_t>(bottom * row));
    }
    _width = width;
    _height = height;
    // 24-bit pixels were widened with an alpha byte, so the depth reported is that of the stored
    // data.
    _bitsPerPixel = _headerBitsPerPixel == 24 ? 32 : _headerBitsPerPixel;
    _data = std::move(data);
    _hasData = true;
    return true;
}
