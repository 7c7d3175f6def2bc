#include "core/RawTexture.h"

#include "core/PictureBounds.h"

#include <cstdint>
#include <fstream>

namespace
{
constexpr std::size_t kRawHeaderSize = 12;

std::uint32_t Little32(const unsigned char* b)
{
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

// The bytes of the pixels the header announces, or 0 when the header is
// refused.
std::size_t PixelBytes(const unsigned char* header, RawTexture& texture, RawTexture::Depths depths)
{
    texture.width = Little32(header);
    texture.height = Little32(header + 4);
    texture.depth = Little32(header + 8);
    const bool depthRead = depths == RawTexture::Depths::Any ? texture.depth >= 1
                                                             : texture.depth == 3 || texture.depth == 4;
    // The sides are bounded, so the product of three 32-bit numbers fits;
    // the file must then hold that many bytes.
    if (!PictureBounds::Within(texture.width, texture.height) || !depthRead)
        return 0;
    return static_cast<std::size_t>(texture.width) * texture.height * texture.depth;
}
} // namespace

RawTexture::Result RawTexture::Read(const std::string& path, Depths depths)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Result::NotFound;
    unsigned char header[kRawHeaderSize];
    if (!in.read(reinterpret_cast<char*>(header), kRawHeaderSize))
        return Result::Refused;
    const std::size_t size = PixelBytes(header, *this, depths);
    if (size == 0)
        return Result::Refused;
    // The file must hold every pixel before the buffer is made for them.
    in.seekg(0, std::ios::end);
    if (in.tellg() < static_cast<std::streamoff>(kRawHeaderSize + size))
        return Result::Refused;
    in.seekg(static_cast<std::streamoff>(kRawHeaderSize));
    pixels.resize(size);
    if (!in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(size)))
    {
        pixels.clear();
        return Result::Refused;
    }
    return Result::Read;
}

RawTexture::Result RawTexture::ReadBytes(const std::string& bytes, Depths depths)
{
    if (bytes.size() < kRawHeaderSize)
        return Result::Refused;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = PixelBytes(data, *this, depths);
    if (size == 0 || bytes.size() - kRawHeaderSize < size)
        return Result::Refused;
    pixels.assign(data + kRawHeaderSize, data + kRawHeaderSize + size);
    return Result::Read;
}
