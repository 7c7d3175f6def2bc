// BMP files through the picture decoder: every kind a user's file holds
// decodes to its pixels (and, where the toolkit read it, to the toolkit's
// pixels), and run-length data or colours that lead outside the picture or
// its palette are refused before anything is written past them.
#include "core/PictureDecoder.h"
#include "support/BmpFiles.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
// Takes plain integers so that values above 127, such as 0xA0, can stand in a braced list without
// a cast at every use.
std::string BmpOctets(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

// The lowest byte comes first: 256 in four bytes is 0, 1, 0, 0. The refusal cases also use this to
// overwrite single header fields.
std::string Le(std::uint32_t value, int count)
{
    return testsupport::LittleEndian(value, count);
}

// Rows as stored, each padded to four bytes.
std::string Rows(std::initializer_list<std::string> rows)
{
    std::string bytes;
    // The outer remainder matters for rows that already fit: 9 bytes need 3 more, but 8 bytes
    // would get 4 without it.
    for (const std::string& row : rows)
        bytes += row + std::string((4 - row.size() % 4) % 4, '\0');
    return bytes;
}

// Values of `count` bytes each, the lowest byte first: 24-bit pixels given
// as 0xRRGGBB are stored blue first.
std::string Words(std::initializer_list<std::uint32_t> values, int count)
{
    std::string bytes;
    for (std::uint32_t value : values)
        bytes += Le(value, count);
    return bytes;
}

// 0x010203 is stored as the bytes 3, 2, 1.
std::string Bgr(std::initializer_list<std::uint32_t> colours)
{
    return Words(colours, 3);
}

using Bmp = testsupport::BmpFile;

// No byte value occurs twice in these four colours, so a swapped channel or a wrong index always
// changes the result.
const std::vector<std::uint32_t> kPalette = {0x102030, 0x405060, 0x708090, 0xA0B0C0};

// The colours of the image, 0xRRGGBB, row after row from the top.
std::vector<std::uint32_t> Colours(const wxImage& image)
{
    // Reads from the top row down, while most of the files here store the bottom row first. That
    // is why the expected colours often list the stored rows in reverse.
    std::vector<std::uint32_t> colours;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            colours.push_back((static_cast<std::uint32_t>(image.GetRed(x, y)) << 16) |
                              (static_cast<std::uint32_t>(image.GetGreen(x, y)) << 8) | image.GetBlue(x, y));
    return colours;
}

std::vector<int> Opacity(const wxImage& image)
{
    // An empty list stands for an image without an opacity channel, which is different from a
    // channel full of zeros.
    if (!image.HasAlpha())
        return {};
    const unsigned char* alpha = image.GetAlpha();
    return std::vector<int>(alpha, alpha + image.GetWidth() * image.GetHeight());
}

bool ToolkitDecodes(const std::string& bytes, wxImage& image)
{
    wxInitAllImageHandlers();
    // Silences the toolkit's messages until the function returns, since the result alone tells
    // whether it could read the file.
    wxLogNull quiet;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return image.LoadFile(in, wxBITMAP_TYPE_BMP) && image.IsOk();
}

// The data goes in exactly as given, without row padding. A pair is a count and a colour, so 4, 1
// draws four pixels of colour 1. After a 0 comes a command: 0 ends the row, 1 ends the picture, 2
// moves right and up by the next two bytes, and a larger number copies that many pixels, padded to
// an even number of bytes. A negative height stores the top row first.
std::string RunLength(int width, int height, int bits, const std::string& data, int colours = 4)
{
    Bmp bmp;
    bmp.width = width;
    bmp.height = height;
    bmp.bits = bits;
    // Compression 1 is run-length data of 8 bits a pixel, 2 that of 4 bits.
    bmp.compression = bits == 8 ? 1 : 2;
    // Takes the first colours of the shared palette, so the number may be at most 4. A smaller one
    // leaves some indices without a colour.
    bmp.palette.assign(kPalette.begin(), kPalette.begin() + colours);
    bmp.pixels = data;
    return bmp.Bytes();
}
} // namespace

TEST(BmpPicture, ReadsEveryKindToItsPixelsAsTheToolkitDid)
{
    const std::uint32_t p0 = kPalette[0], p1 = kPalette[1], p2 = kPalette[2], p3 = kPalette[3];
    // The first stored row is the bottom of the picture, so the list below begins with the second.
    const std::string bottomUp = Rows({Bgr({0x010203, 0x040506, 0x070809}), Bgr({0x0A0B0C, 0x0D0E0F, 0x101112})});
    const std::vector<std::uint32_t> picture = {0x0A0B0C, 0x0D0E0F, 0x101112, 0x010203, 0x040506, 0x070809};
    // The file description is taken by value, so each row of the table starts from the defaults
    // and states only what it changes.
    const auto with = [](Bmp bmp, auto change) {
        change(bmp);
        return bmp.Bytes();
    };
    const struct
    {
        const char* what;
        std::string bytes;
        wxSize size;
        std::vector<std::uint32_t> colours; // from the top row
        // Left empty, it requires that the decoded image has no opacity channel at all.
        std::vector<int> opacity = {};
        // False skips only the comparison with the toolkit; the program's own decoder must still
        // match the row.
        bool toolkitReads = true;
    } cases[] = {
        {"24 bits, rows padded to four bytes, bottom up", with(Bmp{}, [&](Bmp& b) { b.pixels = bottomUp; }),
         wxSize(3, 2), picture},
        {"24 bits, top down",
         with(Bmp{}, [&](Bmp& b) {
             // A negative height means that the rows are stored from the top, so the same picture
             // needs its rows in the other order.
             b.height = -2;
             b.pixels = Rows({Bgr({0x0A0B0C, 0x0D0E0F, 0x101112}), Bgr({0x010203, 0x040506, 0x070809})});
         }),
         wxSize(3, 2), picture},
        {"24 bits, OS/2 header",
         with(Bmp{}, [&](Bmp& b) {
             b.header = 12;
             b.pixels = bottomUp;
         }),
         wxSize(3, 2), picture},
        {"24 bits, the longest header, pixels after a gap",
         with(Bmp{}, [&](Bmp& b) {
             b.header = 124;
             // Six bytes between the headers and the pixels, so the reader has to go by the pixel
             // position in the file header and not by where the headers end.
             b.gap = 6;
             b.pixels = bottomUp;
         }),
         wxSize(3, 2), picture},
        {"1 bit",
         with(Bmp{}, [&](Bmp& b) {
             b.bits = 1;
             b.palette = {p0, p1};
             // The highest bit is the leftmost pixel: 0xA0 begins 1, 0, 1 for the bottom row and
             // 0x40 begins 0, 1, 0 for the top row.
             b.pixels = Rows({BmpOctets({0xA0}), BmpOctets({0x40})});
         }),
         wxSize(3, 2), {p0, p1, p0, p1, p0, p1}},
        {"4 bits, a palette of three colours",
         with(Bmp{}, [&](Bmp& b) {
             b.bits = 4;
             b.palette = {p0, p1, p2};
             // The high half of a byte comes first: 0x01, 0x20 gives the colours 0, 1, 2, and the
             // last half byte is filler.
             b.pixels = Rows({BmpOctets({0x01, 0x20}), BmpOctets({0x22, 0x00})});
         }),
         wxSize(3, 2), {p2, p2, p0, p0, p1, p2}},
        {"8 bits, OS/2 header with its palette of 256",
         with(Bmp{}, [&](Bmp& b) {
             b.header = 12;
             b.bits = 8;
             // The 12-byte header has no field for the number of colours, so 8 bits a pixel imply
             // a full palette of 256.
             b.palette.assign(256, 0x000000);
             std::copy(kPalette.begin(), kPalette.end(), b.palette.begin());
             b.pixels = Rows({BmpOctets({3, 2, 1}), BmpOctets({0, 1, 2})});
         }),
         wxSize(3, 2), {p0, p1, p2, p3, p2, p1}},
        {"16 bits, 5-5-5",
         with(Bmp{}, [&](Bmp& b) {
             b.bits = 16;
             // Five bits are moved up by three and the low bits stay zero: 31 becomes 0xF8, not
             // 0xFF, and 0x4210 holds 16 in each channel, which gives 0x80.
             b.pixels = Rows({Words({0x7FFF, 0x7C00, 0x0001}, 2), Words({0x03E0, 0x0000, 0x4210}, 2)});
         }),
         wxSize(3, 2), {0x00F800, 0x000000, 0x808080, 0xF8F8F8, 0xF80000, 0x000008}},
        {"16 bits, 5-6-5 masks in the longest header",
         with(Bmp{}, [&](Bmp& b) {
             b.header = 124;
             b.bits = 16;
             b.compression = 3;
             // Green has six bits and moves up by two, so its full value 63 becomes 0xFC while red
             // and blue end at 0xF8. The fourth mask is 0, and no opacity is expected.
             b.masks = {0xF800, 0x07E0, 0x001F, 0};
             b.pixels = Rows({Words({0xF800, 0x07E0, 0x001F}, 2), Words({0xFFFF, 0x0841, 0x0000}, 2)});
         }),
         wxSize(3, 2), {0xF8FCF8, 0x080808, 0x000000, 0xF80000, 0x00FC00, 0x0000F8}},
        // The toolkit refused masks after the 40-byte header, where Windows
        // writes them.
        {"16 bits, 5-6-5 masks after the 40-byte header",
         with(Bmp{}, [&](Bmp& b) {
             b.bits = 16;
             b.compression = 3;
             b.masks = {0xF800, 0x07E0, 0x001F};
             b.pixels = Rows({Words({0xF800, 0x07E0, 0x001F}, 2), Words({0xFFFF, 0x0841, 0x0000}, 2)});
         }),
         wxSize(3, 2), {0xF8FCF8, 0x080808, 0x000000, 0xF80000, 0x00FC00, 0x0000F8}, {}, false},
        {"32 bits with opacity",
         with(Bmp{}, [&](Bmp& b) {
             b.width = 2;
             b.height = 1;
             b.bits = 32;
             // Each pixel is blue, green, red, opacity. One fourth byte other than 0 is enough for
             // the channel to count, and then the 0 of the first pixel is kept as well.
             b.pixels = BmpOctets({3, 2, 1, 0, 6, 5, 4, 200});
         }),
         wxSize(2, 1), {0x010203, 0x040506}, {0, 200}},
        {"32 bits whose fourth byte is 0 in every pixel",
         with(Bmp{}, [&](Bmp& b) {
             b.width = 2;
             b.height = 1;
             b.bits = 32;
             // With 0 in every pixel the fourth byte is taken as unused; read as opacity it would
             // make the whole picture invisible.
             b.pixels = BmpOctets({3, 2, 1, 0, 6, 5, 4, 0});
         }),
         wxSize(2, 1), {0x010203, 0x040506}},
        {"32 bits, masks of red, green, blue in that order",
         with(Bmp{}, [&](Bmp& b) {
             b.width = 2;
             b.height = 1;
             b.bits = 32;
             b.header = 108;
             b.compression = 3;
             // Red lies in the lowest byte here, so the bytes 1, 2, 3 give 0x010203 without the
             // usual swap.
             b.masks = {0x0000FF, 0x00FF00, 0xFF0000, 0xFF000000};
             b.pixels = BmpOctets({1, 2, 3, 9, 4, 5, 6, 9});
         }),
         wxSize(2, 1), {0x010203, 0x040506}},
        // Bottom row: a run; middle: three pixels as they are (padded),
        // then a run; top: a move right, a run, the end.
        {"RLE8",
         RunLength(4, 3, 8,
                   BmpOctets({4, 1, 0, 0, 0, 3, 2, 3, 0, 0, 1, 1, 0, 0, 0, 2, 2, 0, 2, 3, 0, 1})),
         wxSize(4, 3), {p0, p0, p3, p3, p2, p3, p0, p1, p1, p1, p1, p1}},
        {"RLE8 moving up a row, ending early: the rest is the first colour",
         RunLength(4, 3, 8, BmpOctets({2, 2, 0, 2, 1, 1, 1, 3, 0, 1})), wxSize(4, 3),
         {p0, p0, p0, p0, p0, p0, p0, p3, p2, p2, p0, p0}},
        {"RLE8 of full rows without end marks", RunLength(2, 2, 8, BmpOctets({2, 1, 2, 2})), wxSize(2, 2),
         {p2, p2, p1, p1}},
        {"RLE8, top down", RunLength(2, -2, 8, BmpOctets({2, 1, 0, 0, 2, 2, 0, 1})), wxSize(2, 2), {p1, p1, p2, p2}},
        // Bottom: a run of two colours taking turns; top: three pixels as
        // they are, then a run.
        {"RLE4", RunLength(5, 2, 4, BmpOctets({5, 0x12, 0, 0, 0, 3, 0x31, 0x20, 2, 0x00, 0, 1})), wxSize(5, 2),
         {p3, p1, p2, p0, p0, p1, p2, p1, p2, p1}},
        {"RLE4, five pixels as they are, padded", RunLength(5, 1, 4, BmpOctets({0, 5, 0x12, 0x30, 0x10, 0, 0, 1})),
         wxSize(5, 1), {p1, p2, p3, p0, p1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        wxImage image;
        wxString reason;
        ASSERT_TRUE(PictureDecoder::Decode(c.bytes, image, &reason)) << reason;
        // The size is settled first, because the lists of colours carry no width or height of
        // their own.
        ASSERT_EQ(image.GetSize(), c.size);
        EXPECT_EQ(Colours(image), c.colours);
        EXPECT_EQ(Opacity(image), c.opacity);
        wxImage toolkit;
        if (!c.toolkitReads)
            continue;
        // The toolkit is held to the same written-out values as the decoder, so a mistake shared
        // by both would still show.
        ASSERT_TRUE(ToolkitDecodes(c.bytes, toolkit));
        EXPECT_EQ(Colours(toolkit), c.colours);
        EXPECT_EQ(Opacity(toolkit), c.opacity);
    }
}

// What the toolkit writes, in each of its depths, reads back as the toolkit
// reads it.
TEST(BmpPicture, ReadsWhatTheToolkitWritesAsTheToolkitReadsIt)
{
    wxInitAllImageHandlers();
    // A width of 13 leaves every depth with rows that need padding: 39 bytes at 24 bits, 13 at 8,
    // 7 at 4 and 2 at 1.
    wxImage picture(13, 5);
    // Red and green stay below 256, at most 228 and 200, but x * y * 7 reaches 336 and has to be
    // wrapped.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 13; ++x)
            picture.SetRGB(x, y, static_cast<unsigned char>(x * 19), static_cast<unsigned char>(y * 50),
                           static_cast<unsigned char>((x * y * 7) % 256));
    for (const int format : {wxBMP_24BPP, wxBMP_8BPP, wxBMP_8BPP_GREY, wxBMP_4BPP, wxBMP_1BPP})
    {
        SCOPED_TRACE(format);
        // Each depth starts from a separate copy, so the format option set below does not carry
        // over into the shared picture.
        wxImage source = picture.Copy();
        source.SetOption(wxIMAGE_OPTION_BMP_FORMAT, format);
        wxMemoryOutputStream out;
        ASSERT_TRUE(source.SaveFile(out, wxBITMAP_TYPE_BMP));
        std::string bytes(out.GetSize(), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        wxImage image;
        wxImage toolkit;
        ASSERT_TRUE(PictureDecoder::Decode(bytes, image));
        ASSERT_TRUE(ToolkitDecodes(bytes, toolkit));
        // The comparison is with the toolkit's reading and not with the original picture, because
        // the depths with a palette cannot keep all its colours.
        EXPECT_EQ(Colours(image), Colours(toolkit));
    }
}

// The toolkit's decoder wrote wherever run-length data led it, and read
// colours past the palette; the program's reader refuses both, and the
// kinds it does not read.
TEST(BmpPicture, RefusesDataThatLeadsOutsideThePictureOrItsPalette)
{
    // Some rows below also overwrite a field in the finished bytes: position 10 holds where the
    // pixels begin, 14 the length of the info header and 46 the number of palette colours.
    const auto with = [](Bmp bmp, auto change) {
        change(bmp);
        return bmp.Bytes();
    };
    std::string deltas;
    // Forty moves of 255 rows each lead 10200 rows up, in pictures of one or two rows.
    for (int i = 0; i < 40; ++i)
        deltas += BmpOctets({0, 2, 0, 255});
    const struct
    {
        const char* what;
        std::string bytes;
        // A part of the message the decoder must give, so that a file refused for some other
        // reason does not pass.
        const char* why;
    } cases[] = {
        {"RLE8 moving up past its picture", RunLength(8192, 1, 8, deltas + BmpOctets({0, 0, 0, 1})), "moves past its picture"},
        {"RLE4 moving up past its picture", RunLength(8192, 2, 4, deltas + BmpOctets({0, 0, 0, 1})), "moves past its picture"},
        {"RLE8 of 255 pixels as they are in a row of 1",
         RunLength(1, 1, 8, BmpOctets({0, 255}) + std::string(256, '\0') + BmpOctets({0, 1})), "past the end of its row"},
        {"RLE8 run longer than its row", RunLength(4, 2, 8, BmpOctets({6, 1, 0, 0, 4, 2, 0, 1})), "past the end of its row"},
        {"RLE4 run after the last row is full", RunLength(2, 1, 4, BmpOctets({2, 0x11, 2, 0x11, 0, 1})),
         "past the end of its row"},
        {"RLE8 moving right past its row", RunLength(4, 2, 8, BmpOctets({0, 2, 5, 0, 0, 1})), "moves past its picture"},
        {"RLE8 ends of rows past its picture", RunLength(2, 1, 8, BmpOctets({0, 0, 0, 0, 1, 1, 0, 1})),
         "moves past its picture"},
        {"RLE8 colour past the palette", RunLength(4, 1, 8, BmpOctets({4, 9, 0, 1}), 3), "colour 9 of a palette of 3"},
        {"RLE4 colour past the palette", RunLength(4, 1, 4, BmpOctets({4, 0x13, 0, 1}), 3), "colour 3 of a palette of 3"},
        {"RLE8 ending before its picture does", RunLength(4, 2, 8, BmpOctets({4, 1, 0, 0})), "ends before its picture"},
        {"8 bits, colour past the palette",
         with(Bmp{}, [](Bmp& b) {
             b.bits = 8;
             b.palette = {0x102030, 0x405060};
             // The palette has only the colours 0 and 1, and the 2 sits in the second stored row,
             // so a check of the first row alone would miss it.
             b.pixels = Rows({BmpOctets({0, 1, 0}), BmpOctets({1, 2, 0})});
         }),
         "colour 2 of a palette of 2"},
        {"24 bits, pixels cut short", with(Bmp{}, [](Bmp& b) { b.pixels = std::string(10, '\x10'); }),
         "ends before its picture"},
        {"a palette past the end of the file",
         with(Bmp{}, [](Bmp& b) {
             // The palette and the pixels are in order; only the colour count is then raised to
             // 256, which would take 1024 bytes and run past the end of the file.
             b.bits = 8;
             b.palette = {0x102030, 0x405060};
             b.pixels = Rows({BmpOctets({0, 1, 0}), BmpOctets({1, 0, 0})});
         }).replace(46, 4, Le(256, 4)),
         "palette"},
        {"pixels beginning past the end of the file", with(Bmp{}, [](Bmp& b) { b.pixels = std::string(16, '\0'); }).replace(10, 4, Le(5000, 4)),
         "pixels begin"},
        {"2 bits a pixel",
         with(Bmp{}, [](Bmp& b) {
             b.bits = 2;
             b.palette = {0, 0, 0, 0};
             // Three pixels of 2 bits fit in one byte, padded to four, so two rows take these 8
             // bytes. The size is right and only the depth is refused.
             b.pixels = std::string(8, '\0');
         }),
         "kind of BMP"},
        {"RLE8 of 24 bits",
         with(Bmp{}, [](Bmp& b) {
             // The depth stays at 24 bits, which run-length compression does not go with.
             b.compression = 1;
             b.pixels = BmpOctets({2, 1, 0, 1});
         }),
         "kind of BMP"},
        {"a JPEG inside",
         with(Bmp{}, [](Bmp& b) {
             // Compression 4 marks an embedded JPEG, and the data begins with that format's start
             // bytes.
             b.compression = 4;
             b.pixels = BmpOctets({0xFF, 0xD8}) + std::string(30, '\0');
         }),
         "kind of BMP"},
        {"a header of 20 bytes",
         with(Bmp{}, [](Bmp& b) { b.pixels = std::string(24, '\0'); }).replace(14, 4, Le(20, 4)),
         "header is damaged"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The image starts out valid, so IsOk() turning false below shows that a refusal clears
        // what the caller passed in.
        wxImage image(2, 2);
        wxString reason;
        EXPECT_FALSE(PictureDecoder::Decode(c.bytes, image, &reason));
        EXPECT_FALSE(image.IsOk());
        EXPECT_TRUE(reason.Contains(c.why)) << reason;
    }
}
