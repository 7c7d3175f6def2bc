#include <gtest/gtest.h>

#include "core/ImageFile.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/quantize.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// An image of the given size as the toolkit writes it in that format.
std::string Written(int width, int height, wxBitmapType type)
{
    wxInitAllImageHandlers();
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 10, 120, 200);
    // A GIF holds a picture of at most 256 colours, in a palette.
    if (type == wxBITMAP_TYPE_GIF)
    {
        wxImage paletted;
        EXPECT_TRUE(wxQuantize::Quantize(image, paletted));
        image = paletted;
    }
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, type));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A TGA header of 18 bytes declaring a true-colour image of that size.
std::string TgaHeader(int width, int height)
{
    std::string header(18, '\0');
    header[2] = 2;
    header[12] = static_cast<char>(width & 0xFF);
    header[13] = static_cast<char>(width >> 8);
    header[14] = static_cast<char>(height & 0xFF);
    header[15] = static_cast<char>(height >> 8);
    header[16] = 32;
    return header;
}
// A GIF whose picture is 1 x 1 with frames of the given sizes, each with a
// little data; `cut` bytes are taken off its end.
std::string Gif(const std::vector<std::pair<int, int>>& frames, std::size_t cut = 0)
{
    const auto le = [](int value) { return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; };
    std::string bytes = "GIF89a" + le(1) + le(1) + std::string(3, '\0');
    for (const auto& [width, height] : frames)
        bytes += "\x2C" + le(0) + le(0) + le(width) + le(height) + std::string(1, '\0') + "\x02\x02\x4C\x01" +
                 std::string(1, '\0');
    bytes += "\x3B";
    return bytes.substr(0, bytes.size() - cut);
}

// A 3 x 3 GIF of one frame whose picture declares 1 x 1, with what comes
// before the frame, and the frame's code size and compressed data.
std::string GifFrame(const std::string& before, int codeSize, const std::string& data)
{
    const std::string oneByOne("\x01\x00\x01\x00\x00\x00\x00", 7);
    return "GIF89a" + oneByOne + before + std::string("\x2C\x00\x00\x00\x00\x03\x00\x03\x00\x00", 10) +
           static_cast<char>(codeSize) + static_cast<char>(data.size()) + data + std::string(1, '\0') + "\x3B";
}
} // namespace

TEST(ImageFile, ReadsTheDeclaredSizeOfEachFormatAndLoadsIt)
{
    for (wxBitmapType type :
         {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_GIF, wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_TGA})
    {
        SCOPED_TRACE(static_cast<int>(type));
        const std::string bytes = Written(37, 21, type);
        const auto declared = ImageFile::ReadDeclared(bytes);
        ASSERT_TRUE(declared);
        EXPECT_EQ(declared->type, type);
        EXPECT_EQ(declared->size, wxSize(37, 21));
        wxImage image;
        ASSERT_TRUE(ImageFile::Load(bytes, image));
        EXPECT_EQ(image.GetSize(), wxSize(37, 21));
    }
}

TEST(ImageFile, RefusesDeclaredSizesPastTheBoundsBeforeDecoding)
{
    wxLogNull quiet;
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"20000 x 20000", TgaHeader(20000, 20000)},
        {"one side too long", TgaHeader(ImageFile::kMaxSide + 1, 1)},
        {"too many pixels", TgaHeader(ImageFile::kMaxSide, ImageFile::kMaxSide)},
        {"no size", TgaHeader(0, 5)},
        {"PNG cut inside its header", Written(4, 4, wxBITMAP_TYPE_PNG).substr(0, 20)},
        // The picture is 1 x 1; the decoder makes each frame as it declares.
        {"a GIF frame of 20000 x 20000", Gif({{20000, 20000}})},
        {"GIF frames that add up past the bound", Gif({{4096, 4096}, {4096, 4096}, {4096, 4096}})},
        {"a GIF frame whose data ends early", Gif({{2, 2}}, 3)},
        // The decoder skips a byte that begins no block and decodes the
        // frame behind it, larger than the picture.
        {"a GIF frame behind a stray byte", GifFrame(std::string(1, '\0'), 2, "\x4C\x01")},
        // Its decoder trusts the code size and the codes, and writes past
        // its tables when they are wrong.
        {"a GIF frame of code size 12", GifFrame("", 12, "\x00\x10")},
        {"a GIF code naming an entry not yet made", GifFrame("", 2, "\x3C")},
        {"not an image", "hello, world, this is text"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        wxImage image(2, 2);
        EXPECT_FALSE(ImageFile::Load(c.bytes, image));
        EXPECT_FALSE(image.IsOk());
    }
}
