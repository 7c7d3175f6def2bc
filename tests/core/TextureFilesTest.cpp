// The TGA and raw texture readers on crafted files: the pixels each kind
// of file gives, and the damaged and hostile headers they refuse without
// reading or writing past a buffer.
#include "core/RawTexture.h"
#include "core/TgaImage.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

// Builds the 18-byte TGA header, with width and height stored low byte first. A width of 8193
// (0x2001) becomes 0x01, 0x20 in bytes 12 and 13. The bytes left at zero declare no image ID and
// no colour map, so pixel data follows at once. Bit 0x20 of the descriptor means that the first
// row in the file is the top one.
std::string Header(int type, int width, int height, int bits, int descriptor)
{
    std::string h(18, '\0');
    h[2] = static_cast<char>(type);
    h[12] = static_cast<char>(width & 0xFF);
    h[13] = static_cast<char>((width >> 8) & 0xFF);
    h[14] = static_cast<char>(height & 0xFF);
    h[15] = static_cast<char>((height >> 8) & 0xFF);
    h[16] = static_cast<char>(bits);
    h[17] = static_cast<char>(descriptor);
    return h;
}

// Copies by iterator and not as a C string, so zero bytes in the list stay in the file.
std::string Of(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A run-length true-colour file of that size that holds every pixel, in
// runs of 128.
std::string RunLengthFile(int width, int height)
{
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::string file = Header(10, width, height, 24, 0x20);
    for (std::size_t done = 0; done < pixels; done += 128)
    {
        const std::size_t run = std::min<std::size_t>(128, pixels - done);
        // The high bit marks a run and the low seven bits hold its length less one, so 128 pixels
        // give 0xFF. Each packet is four bytes: 8192 x 4097 pixels need 262208 packets, about 1
        // MB.
        file += static_cast<char>(0x80 | (run - 1));
        file += std::string(3, '\x40');
    }
    return file;
}

// Copies out the decoded pixels for comparison. Call it only after a successful load: a refused
// image has a null data pointer. Grey pictures take one byte a pixel, all others four.
Bytes Data(const TgaImage& image)
{
    const int stride = image.GetBitsPerPixel() == 8 ? 1 : 4;
    const unsigned char* data = image.GetData();
    return Bytes(data, data + image.GetWidth() * image.GetHeight() * stride);
}

struct TgaCase
{
    const char* name;
    std::string file;
    // The depth expected after loading, not the one in the file: a 24-bit file comes out as 32
    // bits with alpha 255.
    int width, height, bits;
    Bytes pixels;
};

// Pixels are written B, G, R (, A) in the file and come out R, G, B, A, top
// row first.
const TgaCase kReadable[] = {
    {"colour bottom-up", Header(2, 2, 2, 24, 0) + Of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 2, 2, 32,
     {9, 8, 7, 255, 12, 11, 10, 255, 3, 2, 1, 255, 6, 5, 4, 255}},
    {"colour top-down", Header(2, 2, 2, 24, 0x20) + Of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 2, 2, 32,
     {3, 2, 1, 255, 6, 5, 4, 255, 9, 8, 7, 255, 12, 11, 10, 255}},
    {"colour with alpha", Header(2, 1, 1, 32, 0x20) + Of({1, 2, 3, 40}), 1, 1, 32, {3, 2, 1, 40}},
    {"grey", Header(3, 2, 1, 8, 0x20) + Of({7, 200}), 2, 1, 8, {7, 200}},
    {"grey named colour", Header(2, 2, 1, 8, 0x20) + Of({9, 8}), 2, 1, 8, {9, 8}},
    {"colour named grey", Header(3, 1, 1, 24, 0x20) + Of({1, 2, 3}), 1, 1, 32, {3, 2, 1, 255}},
    {"run of one, literal of two", Header(10, 3, 1, 24, 0x20) + Of({0x80, 1, 2, 3, 0x01, 4, 5, 6, 7, 8, 9}), 3, 1,
     32, {3, 2, 1, 255, 6, 5, 4, 255, 9, 8, 7, 255}},
    {"run-length with alpha", Header(10, 2, 1, 32, 0x20) + Of({0x81, 1, 2, 3, 4}), 2, 1, 32,
     {3, 2, 1, 4, 3, 2, 1, 4}},
    {"run-length bottom-up", Header(10, 1, 2, 24, 0) + Of({0x80, 1, 1, 1, 0x80, 2, 2, 2}), 1, 2, 32,
     {2, 2, 2, 255, 1, 1, 1, 255}},
    // An image ID and a colour map the kind does not use are passed over.
    {"image ID and colour map", [] {
         std::string h = Header(2, 1, 1, 24, 0x20);
         // Three ID bytes, then a colour map of two entries of 24 bits, which is six bytes. The
         // pixel therefore starts at offset 18 + 3 + 6 = 27, and a reader that skipped only the
         // header would take "abc" as the colour.
         h[0] = 3;
         h[1] = 1;
         h[5] = 2;
         h[7] = 24;
         return h + "abc" + std::string(6, 'm') + Of({1, 2, 3});
     }(), 1, 1, 32, {3, 2, 1, 255}},
};

TEST(TgaImageRead, GivesThePixelsOfEachKindOfFile)
{
    for (const TgaCase& c : kReadable)
    {
        SCOPED_TRACE(c.name);
        TgaImage image;
        // Must be an ASSERT: Data would read through a null pointer after a failed load.
        ASSERT_TRUE(image.LoadTgaBytes(c.file));
        EXPECT_EQ(c.width, image.GetWidth());
        EXPECT_EQ(c.height, image.GetHeight());
        EXPECT_EQ(c.bits, image.GetBitsPerPixel());
        EXPECT_EQ(c.pixels, Data(image));
    }
}

// The 16 x 16 picture has 256 pixels, exactly one full run and one full literal packet.
TEST(TgaImageRead, LongRunsAndLiteralsFillWholePackets)
{
    // 0xFF is a run of 128, 0x7F a literal of 128 pixels.
    std::string file = Header(10, 16, 16, 24, 0x20) + Of({0xFF, 10, 20, 30});
    file += static_cast<char>(0x7F);
    // The index goes into blue, the first byte in the file, so it comes out as the third byte of
    // the pixel.
    for (int i = 0; i < 128; ++i)
        file += Of({static_cast<unsigned char>(i), 0, 0});
    TgaImage image;
    ASSERT_TRUE(image.LoadTgaBytes(file));
    const Bytes data = Data(image);
    // Pixel 127 is the last of the run and pixel 128 the first literal, so a count wrong by one at
    // the packet border shows here. The last pixel carries index 127.
    EXPECT_EQ((Bytes{30, 20, 10, 255}), Bytes(data.begin() + 127 * 4, data.begin() + 128 * 4));
    EXPECT_EQ((Bytes{0, 0, 0, 255}), Bytes(data.begin() + 128 * 4, data.begin() + 129 * 4));
    EXPECT_EQ((Bytes{0, 0, 127, 255}), Bytes(data.end() - 4, data.end()));
}

TEST(TgaImageRead, RefusesWhatItCannotReadSafely)
{
    // Each entry breaks one rule. The packet 0x82 asks for three pixels where the header allows
    // two, and 0xFFFF is -1 as a signed 16-bit height. The two files above the picture bound hold
    // all their pixels, so missing data cannot be the reason for refusing them.
    const struct
    {
        const char* name;
        std::string file;
    } refused[] = {
        {"colour-mapped", Header(1, 1, 1, 8, 0) + "x"},
        {"run-length colour-mapped", Header(9, 1, 1, 8, 0) + "x"},
        {"16 bits", Header(2, 1, 1, 16, 0) + "xx"},
        {"run-length grey", Header(10, 2, 1, 8, 0) + Of({0x81, 9})},
        {"run past the last pixel", Header(10, 2, 1, 24, 0) + Of({0x82, 1, 2, 3})},
        {"literal past the last pixel", Header(10, 1, 1, 24, 0) + Of({0x01, 1, 2, 3, 4, 5, 6})},
        {"width 0", Header(2, 0, 4, 24, 0)},
        {"negative height", Header(2, 4, 0xFFFF, 24, 0)},
        // Whatever the file holds: a run-length file of 1 MB stands for
        // 128 MB of pixels.
        {"side above the picture bound", Header(2, 8193, 1, 24, 0x20) + std::string(8193 * 3, 'a')},
        {"more pixels than the picture bound", RunLengthFile(8192, 4097)},
        {"four gigabytes", Header(2, 32767, 32767, 32, 0)},
        {"header only half there", Header(2, 1, 1, 24, 0).substr(0, 9)},
        // A file too short for its pixels: an 18-byte header would stand for
        // gigabytes of pixels.
        {"short colour", Header(2, 2, 1, 24, 0x20) + Of({1, 2, 3, 4})},
        {"short grey", Header(3, 3, 1, 8, 0x20) + Of({5})},
        {"header of 16384 x 16384 only", Header(2, 16384, 16384, 32, 0)},
        {"run-length header only", Header(10, 16384, 16384, 24, 0)},
        {"run-length data ending early", Header(10, 300, 1, 24, 0) + Of({0x7F, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
        {"empty", ""},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.name);
        TgaImage image;
        EXPECT_FALSE(image.LoadTgaBytes(c.file));
        // A refusal must leave nothing behind, not even the part decoded before the error, so
        // there is no data and nothing to release.
        EXPECT_EQ(nullptr, image.GetData());
        EXPECT_FALSE(image.Release());
    }
}

// A loaded image keeps its pixels until Release; a further LoadTga returns true without replacing
// them. A failed load beforehand does not stop a later one.
TEST(TgaImageRead, KeepsTheFirstPictureUntilReleased)
{
    const std::string folder = testsupport::TempFolder("tga");
    const std::string path = folder + "/one.tga";
    testsupport::WriteBytes(path, Header(2, 1, 1, 24, 0x20) + Of({1, 2, 3}));
    TgaImage image;
    EXPECT_FALSE(image.LoadTga((folder + "/missing.tga").c_str()));
    ASSERT_TRUE(image.LoadTga(path.c_str()));
    // New content under the same path shows whether the next call reads the file again: it would
    // give 9, 9, 9 in place of 3, 2, 1.
    testsupport::WriteBytes(path, Header(2, 1, 1, 24, 0x20) + Of({9, 9, 9}));
    EXPECT_TRUE(image.LoadTga(path.c_str()));
    EXPECT_EQ((Bytes{3, 2, 1, 255}), Data(image));
    EXPECT_TRUE(image.Release());
    // Release reports whether there was a picture to give up, so the second call returns false.
    // Only after it does the load below take the new content.
    EXPECT_FALSE(image.Release());
    ASSERT_TRUE(image.LoadTga(path.c_str()));
    EXPECT_EQ((Bytes{9, 9, 9, 255}), Data(image));
}

// Three 32-bit numbers, low byte first, twelve bytes in all. The values are unsigned so that
// 0xFFFFFFFF can be shifted and masked like any other.
std::string RawHeader(std::uint32_t width, std::uint32_t height, std::uint32_t depth)
{
    std::string h;
    for (std::uint32_t value : {width, height, depth})
        for (int i = 0; i < 4; ++i)
            h += static_cast<char>((value >> (8 * i)) & 0xFF);
    return h;
}

TEST(RawTextureRead, ReadsThreeAndFourBytesAPixelAndRefusesTheRest)
{
    RawTexture rgb;
    // A width of 200 is stored as 0xC8, which is negative as a signed char; a reader that did not
    // treat header bytes as unsigned would get another width. The pixels need 200 x 1 x 3 = 600
    // bytes.
    ASSERT_EQ(RawTexture::Result::Read, rgb.ReadBytes(RawHeader(200, 1, 3) + std::string(600, 'a')));
    EXPECT_EQ(200u, rgb.width);
    EXPECT_EQ(3u, rgb.depth);
    RawTexture rgba;
    ASSERT_EQ(RawTexture::Result::Read, rgba.ReadBytes(RawHeader(1, 2, 4) + "abcdefgh"));
    // Raw pixels keep the order of the file; red and blue are not swapped as they are for TGA.
    EXPECT_EQ((Bytes{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}), rgba.pixels);

    // The sizes must be checked without 32-bit wrap-around: 0xFFFFFFFF x 0xFFFFFFFF x 4 wraps to
    // 4, which would look like a tiny picture. The short file has 11 of the 12 bytes that 2 x 2 x
    // 3 needs.
    const struct
    {
        const char* name;
        std::string file;
    } refused[] = {
        {"one byte a pixel", RawHeader(1, 1, 1) + "a"},
        {"two bytes a pixel", RawHeader(1, 1, 2) + "ab"},
        {"five bytes a pixel", RawHeader(1, 1, 5) + "abcde"},
        {"width 0", RawHeader(0, 1, 3)},
        {"side above the picture bound", RawHeader(8193, 1, 3) + std::string(8193 * 3, 'a')},
        {"product past 32 bits", RawHeader(0xFFFFFFFFu, 0xFFFFFFFFu, 4)},
        {"short pixels", RawHeader(2, 2, 3) + "abcdefghijk"},
        {"short header", RawHeader(2, 2, 3).substr(0, 7)},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.name);
        RawTexture raw;
        EXPECT_EQ(RawTexture::Result::Refused, raw.ReadBytes(c.file));
    }
}

// Depths::Any lifts only the limit to three or four bytes a pixel; the checks on size and file
// length still hold.
TEST(RawTextureRead, ATransparencyMapIsReadAtAnyDepth)
{
    for (std::uint32_t depth : {1u, 2u, 3u, 5u})
    {
        SCOPED_TRACE(depth);
        RawTexture raw;
        ASSERT_EQ(RawTexture::Result::Read,
                  raw.ReadBytes(RawHeader(2, 1, depth) + std::string(2 * depth, 'a'), RawTexture::Depths::Any));
        EXPECT_EQ(depth, raw.depth);
        EXPECT_EQ(2u * depth, raw.pixels.size());
    }
    // Still no pixels without a byte, and never past the file.
    RawTexture raw;
    EXPECT_EQ(RawTexture::Result::Refused, raw.ReadBytes(RawHeader(1, 1, 0), RawTexture::Depths::Any));
    // Needs 2 x 2 x 2 = 8 bytes and has seven. The next case asks for about 2^57 bytes and has
    // one.
    EXPECT_EQ(RawTexture::Result::Refused, raw.ReadBytes(RawHeader(2, 2, 2) + "abcdefg", RawTexture::Depths::Any));
    EXPECT_EQ(RawTexture::Result::Refused,
              raw.ReadBytes(RawHeader(8192, 4096, 0xFFFFFFFFu) + "a", RawTexture::Depths::Any));
}

TEST(RawTextureRead, ReadsFilesAndTellsAMissingOneFromADamagedOne)
{
    const std::string folder = testsupport::TempFolder("raw");
    testsupport::WriteBytes(folder + "/good.raw", RawHeader(1, 1, 3) + "xyz");
    // The header asks for 4 x 4 x 3 = 48 bytes and three follow, so the file exists but is
    // Refused, while a path without a file gives NotFound.
    testsupport::WriteBytes(folder + "/short.raw", RawHeader(4, 4, 3) + "xyz");
    RawTexture raw;
    EXPECT_EQ(RawTexture::Result::Read, raw.Read(folder + "/good.raw"));
    // Checked before the failing reads below, because they use the same object.
    EXPECT_EQ((Bytes{'x', 'y', 'z'}), raw.pixels);
    EXPECT_EQ(RawTexture::Result::Refused, raw.Read(folder + "/short.raw"));
    EXPECT_EQ(RawTexture::Result::NotFound, raw.Read(folder + "/none.raw"));
}
} // namespace
