#pragma once
// Writes BMP files of every kind the picture decoder reads, the kinds the
// toolkit does not write among them (run-length, masks, the OS/2 and the
// longer Windows headers), for the picture tests and the picture decoder's
// fuzz seeds.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport
{
// The value in `count` bytes, the lowest first.
inline std::string LittleEndian(std::uint32_t value, int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A BMP file: its header (12 bytes for OS/2, 40 or longer for Windows), the
// masks of a BITFIELDS file (after a 40-byte header, or in a longer one), the
// palette (0xRRGGBB each), a gap, the pixels as stored.
struct BmpFile
{
    int width = 3;
    int height = 2;
    int bits = 24;
    std::uint32_t compression = 0; // 1 RLE8, 2 RLE4, 3 BITFIELDS
    std::uint32_t header = 40;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint32_t> masks;
    std::string pixels;
    std::size_t gap = 0;

    std::string Bytes() const
    {
        const auto le = LittleEndian;
        std::string info;
        if (header == 12)
            info = le(12, 4) + le(static_cast<std::uint32_t>(width), 2) + le(static_cast<std::uint32_t>(height), 2) +
                   le(1, 2) + le(static_cast<std::uint32_t>(bits), 2);
        else
        {
            info = le(header, 4) + le(static_cast<std::uint32_t>(width), 4) +
                   le(static_cast<std::uint32_t>(height), 4) + le(1, 2) + le(static_cast<std::uint32_t>(bits), 2) +
                   le(compression, 4) + le(static_cast<std::uint32_t>(pixels.size()), 4) + le(2835, 4) +
                   le(2835, 4) + le(static_cast<std::uint32_t>(palette.size()), 4) + le(0, 4);
            for (std::uint32_t mask : masks)
                info += le(mask, 4);
            if (info.size() < header)
                info += std::string(header - info.size(), '\0');
        }
        // Blue, green, red, and a fourth byte (0) in the Windows headers.
        std::string colours;
        for (std::uint32_t colour : palette)
            colours += le(colour, header == 12 ? 3 : 4);
        const std::size_t offset = 14 + info.size() + colours.size() + gap;
        return "BM" + le(static_cast<std::uint32_t>(offset + pixels.size()), 4) + le(0, 4) +
               le(static_cast<std::uint32_t>(offset), 4) + info + colours + std::string(gap, '\x55') + pixels;
    }
};
} // namespace testsupport
