// Pictures from files, through the one decoder every reader of them uses:
// each format read to the size it declares and to its pixels, and what
// would make a decoder allocate without bound, crash or read another size
// than the one checked refused before anything is decoded.
#include "core/PictureDecoder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/quantize.h>

#include <unistd.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using Format = PictureDecoder::Format;

std::string Octets(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

std::string Le16(int value)
{
    return Octets({value & 0xFF, (value >> 8) & 0xFF});
}

std::string Be16(int value)
{
    return Octets({(value >> 8) & 0xFF, value & 0xFF});
}

// A picture of 37 x 21 of many colours, made to a palette, as a GIF holds it.
wxImage Colourful()
{
    wxImage image(37, 21);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 7), static_cast<unsigned char>(y * 12),
                         static_cast<unsigned char>((x + y) % 5 * 60));
    wxImage paletted;
    EXPECT_TRUE(wxQuantize::Quantize(image, paletted));
    return paletted;
}

// The image as the toolkit writes it in that format.
std::string Written(const wxImage& image, wxBitmapType type)
{
    wxInitAllImageHandlers();
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, type));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::string TgaHeader(int kind, int width, int height, int bits)
{
    std::string header(18, '\0');
    header[2] = static_cast<char>(kind);
    header.replace(12, 2, Le16(width));
    header.replace(14, 2, Le16(height));
    header[16] = static_cast<char>(bits);
    return header;
}

// A GIF of a 1 x 1 screen whose first picture has that size and the given
// code size and data, after what comes before it.
std::string Gif(const std::string& before, int width, int height, int codeSize, const std::string& data)
{
    return "GIF89a" + Le16(1) + Le16(1) + Octets({0x80, 0, 0}) + Octets({0, 0, 0, 255, 255, 255}) + before + "\x2C" +
           Le16(0) + Le16(0) + Le16(width) + Le16(height) + Octets({0, codeSize, static_cast<int>(data.size())}) +
           data + Octets({0, 0x3B});
}

// Where a GIF's first image descriptor is, past its colour table and
// extensions.
std::size_t FirstGifDescriptor(const std::string& gif)
{
    const unsigned char flags = static_cast<unsigned char>(gif[10]);
    std::size_t at = 13 + ((flags & 0x80) ? 3u * (2u << (flags & 7)) : 0u);
    while (at < gif.size() && gif[at] == '\x21')
    {
        at += 2;
        while (at < gif.size() && gif[at] != 0)
            at += 1 + static_cast<unsigned char>(gif[at]);
        ++at;
    }
    return at;
}

// A JPEG frame header (SOF0) of that size, one component.
std::string JpegFrame(int width, int height)
{
    return Octets({0xFF, 0xC0}) + Be16(11) + Octets({8}) + Be16(height) + Be16(width) + Octets({1, 1, 0x11, 0});
}

// Why the bytes are refused; empty when they are not. A picture refused
// from its header is refused by its examination too.
wxString Refused(const std::string& bytes, bool fromHeader)
{
    wxString reason;
    wxImage image(2, 2);
    EXPECT_FALSE(PictureDecoder::Decode(bytes, image, &reason));
    EXPECT_FALSE(image.IsOk());
    if (fromHeader)
        EXPECT_FALSE(PictureDecoder::Examine(bytes));
    return reason;
}
} // namespace

TEST(PictureDecoder, ReadsEachFormatAtTheSizeItDeclaresWithItsPixels)
{
    wxImage picture(37, 21);
    picture.SetRGB(wxRect(0, 0, 37, 21), 10, 120, 200);
    const struct
    {
        wxBitmapType type;
        Format format;
        int tolerance;
    } formats[] = {
        {wxBITMAP_TYPE_PNG, Format::Png, 0}, {wxBITMAP_TYPE_JPEG, Format::Jpeg, 8},
        {wxBITMAP_TYPE_GIF, Format::Gif, 4}, {wxBITMAP_TYPE_BMP, Format::Bmp, 0},
        {wxBITMAP_TYPE_TGA, Format::Tga, 0}, {wxBITMAP_TYPE_PNM, Format::Pnm, 0},
    };
    for (const auto& f : formats)
    {
        SCOPED_TRACE(static_cast<int>(f.type));
        // A GIF holds a picture of at most 256 colours, in a palette, which
        // the quantizer rounds.
        wxImage source;
        if (f.type == wxBITMAP_TYPE_GIF)
            ASSERT_TRUE(wxQuantize::Quantize(picture, source));
        else
            source = picture.Copy();
        const std::string bytes = Written(source, f.type);
        const auto examined = PictureDecoder::Examine(bytes);
        ASSERT_TRUE(examined);
        EXPECT_EQ(examined->format, f.format);
        EXPECT_EQ(examined->size, wxSize(37, 21));
        wxImage image;
        ASSERT_TRUE(PictureDecoder::Decode(bytes, image));
        ASSERT_EQ(image.GetSize(), wxSize(37, 21));
        EXPECT_NEAR(image.GetRed(36, 20), 10, f.tolerance);
        EXPECT_NEAR(image.GetGreen(36, 20), 120, f.tolerance);
        EXPECT_NEAR(image.GetBlue(36, 20), 200, f.tolerance);
    }
}

// The program's own GIF reader gives what the toolkit wrote, every pixel,
// plain and interlaced, and marks a transparent colour as the toolkit does.
TEST(PictureDecoder, ReadsGifPicturesPixelForPixel)
{
    const wxImage picture = Colourful();
    wxImage plain;
    ASSERT_TRUE(PictureDecoder::Decode(Written(picture, wxBITMAP_TYPE_GIF), plain));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(plain.GetData()), 37 * 21 * 3),
              std::string(reinterpret_cast<const char*>(picture.GetData()), 37 * 21 * 3));

    // Rows stored in the interlaced order (every eighth from 0, from 4, every
    // fourth from 2, every second from 1), flagged as interlaced.
    wxImage stored(37, 21);
    int at = 0;
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int row = start; row < 21; row += step, ++at)
            stored.Paste(picture.GetSubImage(wxRect(0, row, 37, 1)), 0, at);
    stored.SetPalette(picture.GetPalette());
    std::string interlaced = Written(stored, wxBITMAP_TYPE_GIF);
    const std::size_t descriptor = FirstGifDescriptor(interlaced);
    ASSERT_EQ(interlaced[descriptor], '\x2C');
    interlaced[descriptor + 9] = static_cast<char>(interlaced[descriptor + 9] | 0x40);
    wxImage unlaced;
    ASSERT_TRUE(PictureDecoder::Decode(interlaced, unlaced));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(unlaced.GetData()), 37 * 21 * 3),
              std::string(reinterpret_cast<const char*>(picture.GetData()), 37 * 21 * 3));

    // Two pixels: entry 0, transparent, and entry 1, an opaque magenta.
    const std::string transparent = "GIF89a" + Le16(2) + Le16(1) + Octets({0x80, 0, 0, 0, 0, 0, 255, 0, 255}) +
                                    Octets({0x21, 0xF9, 4, 1, 0, 0, 0, 0}) + "\x2C" + Le16(0) + Le16(0) + Le16(2) +
                                    Le16(1) + Octets({0, 2, 2, 0x44, 0x0A, 0, 0x3B});
    wxImage masked;
    ASSERT_TRUE(PictureDecoder::Decode(transparent, masked));
    ASSERT_TRUE(masked.HasMask());
    EXPECT_EQ(wxColour(masked.GetMaskRed(), masked.GetMaskGreen(), masked.GetMaskBlue()), wxColour(255, 0, 255));
    EXPECT_EQ(wxColour(masked.GetRed(0, 0), masked.GetGreen(0, 0), masked.GetBlue(0, 0)), wxColour(255, 0, 255));
    EXPECT_EQ(wxColour(masked.GetRed(1, 0), masked.GetGreen(1, 0), masked.GetBlue(1, 0)), wxColour(255, 0, 254));
}

TEST(PictureDecoder, ReadsPnmPicturesOfEveryKind)
{
    const struct
    {
        const char* what;
        std::string bytes;
        std::vector<int> rgb; // of the two pixels
    } pictures[] = {
        {"text bitmap", "P1\n# two\n2 1\n10", {0, 0, 0, 255, 255, 255}},
        {"text grey map", "P2 2 1 1000 0 1000", {0, 0, 0, 255, 255, 255}},
        {"text pixmap", "P3 2 1 255 1 2 3 4 5 6", {1, 2, 3, 4, 5, 6}},
        {"binary bitmap", "P4 2 1\n" + Octets({0x40}), {255, 255, 255, 0, 0, 0}},
        {"binary grey map", "P5 2 1 255\n" + Octets({7, 200}), {7, 7, 7, 200, 200, 200}},
        {"binary pixmap of two bytes a value", "P6 2 1 65535\n" + Octets({0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0}),
         {0, 0, 255, 255, 0, 0}},
    };
    for (const auto& p : pictures)
    {
        SCOPED_TRACE(p.what);
        wxImage image;
        ASSERT_TRUE(PictureDecoder::Decode(p.bytes, image));
        ASSERT_EQ(image.GetSize(), wxSize(2, 1));
        EXPECT_EQ(std::vector<int>(image.GetData(), image.GetData() + 6), p.rgb);
    }
}

TEST(PictureDecoder, RefusesWhatItsDecoderWouldMakeTooLargeOrCrashOnBeforeDecoding)
{
    wxLogNull quiet;
    const std::string png = Written(wxImage(4, 4), wxBITMAP_TYPE_PNG);
    const struct
    {
        const char* what;
        std::string bytes;
        bool fromHeader = true;
    } cases[] = {
        {"a TGA of 20000 x 20000", TgaHeader(2, 20000, 20000, 32)},
        {"a TGA of one side too long", TgaHeader(2, PictureBounds::kMaxSide + 1, 1, 32)},
        {"a TGA of too many pixels", TgaHeader(2, PictureBounds::kMaxSide, PictureBounds::kMaxSide, 32)},
        {"a TGA of no size", TgaHeader(2, 0, 5, 32)},
        {"a TGA whose colour map has entries of 0 bits", TgaHeader(1, 1, 1, 8).replace(1, 1, "\x01")},
        {"a PNG cut inside its header", png.substr(0, 20)},
        {"a PNG whose first chunk is not its header", png.substr(0, 12) + "IDAT" + png.substr(16)},
        {"a BMP of 20000 x 1", "BM" + std::string(12, '\0') + Octets({40, 0, 0, 0, 0x20, 0x4E, 0, 0, 1, 0, 0, 0})},
        {"a GIF picture of 20000 x 20000 on a screen of 1 x 1", Gif("", 20000, 20000, 2, "\x4C\x01")},
        // The toolkit's decoder read a graphics control extension as six
        // bytes and found the picture behind what the check took for the end.
        {"a GIF picture behind a graphics control extension of length 0",
         "GIF89a" + Le16(1) + Le16(1) + std::string(3, '\0') + Octets({0x21, 0xF9, 0, 0x3B, 0, 0, 0, 0}) + "\x2C" +
             Le16(0) + Le16(0) + Le16(20000) + Le16(20000) + Octets({0, 2, 2, 0x44, 1, 0, 0x3B})},
        {"a GIF picture behind a stray byte", Gif(std::string(1, '\0'), 3, 3, 2, "\x4C\x01")},
        {"a GIF picture of code size 12", Gif("", 3, 3, 12, std::string("\x00\x10", 2)), false},
        {"a GIF code naming an entry not yet made", Gif("", 3, 3, 2, "\x3C"), false},
        {"a GIF picture whose data gives fewer pixels than it holds", Gif("", 30, 30, 2, "\x4C\x01"), false},
        // A restart marker has no length: the check skipped what it took
        // for one and read a frame of 1 x 1 that the library never sees.
        {"a JPEG frame of 20000 x 20000 behind a restart marker",
         Octets({0xFF, 0xD8, 0xFF, 0xD0, 0x00, 0x0A, 0xFF, 0xFE}) + Be16(19) + "four" + JpegFrame(1, 1) +
             JpegFrame(20000, 20000)},
        {"a JPEG scan before its frame", Octets({0xFF, 0xD8, 0xFF, 0xDA}) + Be16(2) + JpegFrame(8, 8)},
        {"a JPEG of eleven components", Octets({0xFF, 0xD8, 0xFF, 0xC0}) + Be16(8 + 33) + Octets({8}) + Be16(8) +
                                            Be16(8) + Octets({11}) + std::string(33, '\x11')},
        {"a PNM whose largest value is 0", "P6\n2 2\n0\n" + std::string(12, '\x10')},
        {"a PNM of no pixels", "P6\n0 0\n255\n"},
        {"a PNM too short for its pixels", "P6 1000 1000 255\n" + std::string(12, '\x10'), false},
        {"a PNM value past its largest", "P2 2 1 9 3 10", false},
        {"a PNM of 20000 x 20000", "P5 20000 20000 255\n"},
        {"text", "hello, world, this is text"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Refused(c.bytes, c.fromHeader).empty());
    }
}

// A file is read whole only below a bound; a refused picture is logged and
// told in a sentence naming its file.
TEST(PictureDecoder, NamesTheFileItRefusesAndWhy)
{
    const std::string folder = testsupport::TempFolder("pictures");
    const std::string large = folder + "/large.tga";
    testsupport::WriteBytes(large, TgaHeader(2, 20000, 20000, 32));
    const std::string huge = folder + "/huge.png";
    testsupport::WriteBytes(huge, Written(wxImage(4, 4), wxBITMAP_TYPE_PNG));
    ASSERT_EQ(0, truncate(huge.c_str(), PictureDecoder::kMaxFileBytes + 1));
    const struct
    {
        std::string path;
        const char* why;
    } files[] = {
        {large, "20000 x 20000"},
        {huge, "larger than 256 MB"},
        {folder + "/none.png", "cannot be opened"},
    };
    for (const auto& f : files)
    {
        SCOPED_TRACE(f.path);
        wxLogNull quiet;
        wxString refusal;
        wxImage image;
        EXPECT_FALSE(PictureDecoder::DecodeFile(f.path, image, &refusal));
        EXPECT_FALSE(image.IsOk());
        EXPECT_TRUE(refusal.Contains("\"" + f.path + "\"")) << refusal;
        EXPECT_TRUE(refusal.Contains(f.why)) << refusal;
        wxString examined;
        EXPECT_FALSE(PictureDecoder::ExamineFile(f.path, &examined));
        EXPECT_EQ(examined, refusal);
    }
}
