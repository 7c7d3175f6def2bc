// Progressive JPEGs through the picture decoder: those encoders write decode
// to the pixels of the same picture stored in one scan, and a file whose
// scans would keep the JPEG library walking its blocks for seconds is
// refused from its markers, before anything is decoded, whatever hides its
// scans from a reading that is not the library's.
#include "core/JpegScans.h"
#include "core/PictureDecoder.h"
#include "support/JpegFiles.h"
#include "support/JpegLibraryReading.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{
std::string JpegOctets(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

std::string JpegBe16(int value)
{
    return JpegOctets({(value >> 8) & 0xFF, value & 0xFF});
}

struct Scan
{
    std::vector<int> components; // ids, from 1
    int first;                   // the band of coefficients
    int last;
    int high = 0;                // successive approximation
    int low = 0;
};

// The markers of a progressive JPEG of that size, its components sampled
// (across, down) each, and of those scans, each holding `data`. After the
// frame come the tables the JPEG library needs to read the scans: one
// quantisation table and a Huffman table of each class, of one code.
std::string Progressive(int width, int height, const std::vector<std::pair<int, int>>& sampling,
                        const std::vector<Scan>& scans, const std::string& data = "\x12\x34")
{
    const int count = static_cast<int>(sampling.size());
    std::string bytes = JpegOctets({0xFF, 0xD8, 0xFF, 0xC2}) + JpegBe16(8 + 3 * count) + JpegOctets({8}) + JpegBe16(height) +
                        JpegBe16(width) + JpegOctets({count});
    for (int c = 0; c < count; ++c)
        bytes += JpegOctets({c + 1, (sampling[static_cast<std::size_t>(c)].first << 4) |
                                    sampling[static_cast<std::size_t>(c)].second,
                         0});
    bytes += JpegOctets({0xFF, 0xDB}) + JpegBe16(67) + JpegOctets({0}) + std::string(64, '\x01');
    for (int tableClass : {0x00, 0x10})
        bytes += JpegOctets({0xFF, 0xC4}) + JpegBe16(20) + JpegOctets({tableClass, 1}) + std::string(16, '\0');
    for (const Scan& scan : scans)
    {
        const int in = static_cast<int>(scan.components.size());
        bytes += JpegOctets({0xFF, 0xDA}) + JpegBe16(6 + 2 * in) + JpegOctets({in});
        for (int id : scan.components)
            bytes += JpegOctets({id, 0});
        bytes += JpegOctets({scan.first, scan.last, (scan.high << 4) | scan.low}) + data;
    }
    return bytes + JpegOctets({0xFF, 0xD9});
}

// The scans the JPEG library writes for a colour picture: the first passes
// over the colours at half their precision, then the rest of each.
std::vector<Scan> UsualColourProgression()
{
    return {{{1, 2, 3}, 0, 0, 0, 1}, {{1}, 1, 5, 0, 2},  {{3}, 1, 63, 0, 1},  {{2}, 1, 63, 0, 1},
            {{1}, 6, 63, 0, 2},      {{1}, 1, 63, 2, 1}, {{1, 2, 3}, 0, 0, 1, 0}, {{3}, 1, 63, 1, 0},
            {{2}, 1, 63, 1, 0},      {{1}, 1, 63, 1, 0}};
}

// The bytes with the segment put right after the frame header.
std::string AfterFrame(const std::string& bytes, const std::string& segment)
{
    const std::size_t end = 4 + ((static_cast<std::size_t>(static_cast<unsigned char>(bytes[4])) << 8) |
                                 static_cast<unsigned char>(bytes[5]));
    return bytes.substr(0, end) + segment + bytes.substr(end);
}

// The same scans in a sequential frame.
std::string Sequential(std::string bytes)
{
    bytes[3] = static_cast<char>(0xC0);
    return bytes;
}

// The same with the frame's second component given the first one's id.
std::string SecondIdAsFirst(std::string bytes)
{
    bytes[15] = bytes[12];
    return bytes;
}

std::vector<Scan> Refinements(int count)
{
    std::vector<Scan> scans = {{{1}, 0, 0, 0, 0}};
    for (int i = 1; i < count; ++i)
        scans.push_back({{1}, 1, 63, 1, 0});
    return scans;
}

std::string Pixels(const wxImage& image)
{
    return std::string(reinterpret_cast<const char*>(image.GetData()),
                       static_cast<std::size_t>(image.GetWidth()) * static_cast<std::size_t>(image.GetHeight()) * 3);
}
} // namespace

TEST(JpegScans, ProgressiveJpegsOfEncodersDecodeToTheirSequentialPixels)
{
    wxImage picture(61, 45);
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 61; ++x)
            picture.SetRGB(x, y, static_cast<unsigned char>(x * 4), static_cast<unsigned char>(y * 5),
                           static_cast<unsigned char>((x * y) % 256));
    const struct
    {
        const char* what;
        bool grey;
        bool fullColour;
    } kinds[] = {{"grey", true, false}, {"colour halved both ways", false, false}, {"colour at every pixel", false, true}};
    for (const auto& k : kinds)
    {
        SCOPED_TRACE(k.what);
        const std::string progressive = testsupport::WriteJpeg(picture, true, k.grey, k.fullColour);
        const std::string sequential = testsupport::WriteJpeg(picture, false, k.grey, k.fullColour);
        ASSERT_GE(JpegScans::Measure(progressive).scans, 6);
        ASSERT_EQ(JpegScans::Measure(sequential).scans, 1);
        wxImage fromScans;
        wxImage fromOne;
        wxString reason;
        ASSERT_TRUE(PictureDecoder::Decode(progressive, fromScans, &reason)) << reason;
        ASSERT_TRUE(PictureDecoder::Decode(sequential, fromOne, &reason)) << reason;
        ASSERT_EQ(fromScans.GetSize(), wxSize(61, 45));
        EXPECT_EQ(Pixels(fromScans), Pixels(fromOne));
    }
}

// The largest picture read (8192 x 4096) in the scans encoders write is
// taken; many scans of it, or more scans than any encoder writes, are not.
TEST(JpegScans, RefusesScansThatWouldKeepTheDecoderBusyBeforeDecoding)
{
    const std::vector<std::pair<int, int>> grey = {{1, 1}};
    const std::vector<std::pair<int, int>> fullColour = {{1, 1}, {1, 1}, {1, 1}};
    const std::vector<std::pair<int, int>> halvedColour = {{2, 2}, {1, 1}, {1, 1}};
    std::vector<Scan> narrow;
    for (int i = 0; i < 65; ++i)
        narrow.push_back({{1}, i == 0 ? 0 : 1, i == 0 ? 0 : 1, i > 1 ? 1 : 0, 0});
    std::vector<Scan> sequentialScans;
    for (int i = 0; i < 63; ++i)
        sequentialScans.push_back({{1 + i % 3}, 0, 0});
    const struct
    {
        const char* what;
        std::string bytes;
        const char* refusal; // empty when it is taken
    } cases[] = {
        {"the usual progression of colour at every pixel",
         Progressive(8192, 4096, fullColour, UsualColourProgression()), ""},
        {"the usual progression of colour halved both ways",
         Progressive(8192, 4096, halvedColour, UsualColourProgression()), ""},
        {"colour in one scan", Progressive(8192, 4096, fullColour, {{{1, 2, 3}, 0, 63}}), ""},
        {"300 refinement scans", Progressive(8192, 4096, grey, Refinements(300)), "300 scans"},
        {"300 refinement scans whose data holds stuffed bytes and restart markers",
         Progressive(8192, 4096, grey, Refinements(300), JpegOctets({0x12, 0xFF, 0x00, 0xFF, 0xD3, 0x34})), "300 scans"},
        {"40 refinement scans", Progressive(8192, 4096, grey, Refinements(40)), "40 scans"},
        {"40 refinement scans of a picture of 512 x 256", Progressive(512, 256, grey, Refinements(40)), ""},
        {"65 scans of one coefficient of a picture of 16 x 16", Progressive(16, 16, grey, narrow), "65 scans"},
        {"63 scans naming one coefficient of a sequential frame, which walk all of them",
         Sequential(Progressive(8192, 4096, fullColour, sequentialScans)), "values"},
        {"40 refinement scans of the larger of two components of one id",
         SecondIdAsFirst(Progressive(8192, 4096, {{4, 4}, {1, 1}}, Refinements(40))), "values"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        wxString reason;
        const auto examined = PictureDecoder::Examine(c.bytes, &reason);
        if (*c.refusal == '\0')
        {
            EXPECT_TRUE(examined) << reason;
            continue;
        }
        EXPECT_FALSE(examined);
        EXPECT_TRUE(reason.Contains(c.refusal)) << reason;
        wxImage image;
        EXPECT_FALSE(PictureDecoder::Decode(c.bytes, image));
    }
}

// Whatever stands between the frame and its scans, every scan the JPEG
// library reads is counted: a comment, an application segment or a DNL of
// length 0 or 1 passes its length field alone, and a marker the library
// passes over in a scan's data (a reserved one, between restart markers)
// stands alone, whatever bytes follow it.
TEST(JpegScans, CountsEveryScanTheLibraryReadsWhateverStandsBeforeThem)
{
    const std::vector<std::pair<int, int>> grey = {{1, 1}};
    const std::string scans = Progressive(256, 256, grey, Refinements(300));
    const std::string restartEveryUnit = JpegOctets({0xFF, 0xDD, 0x00, 0x04, 0x00, 0x01});
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a comment of length 0", AfterFrame(scans, JpegOctets({0xFF, 0xFE, 0x00, 0x00}))},
        {"an application segment of length 1", AfterFrame(scans, JpegOctets({0xFF, 0xE1, 0x00, 0x01}))},
        {"a DNL of length 0", AfterFrame(scans, JpegOctets({0xFF, 0xDC, 0x00, 0x00}))},
        {"a reserved marker in the data between restart markers",
         AfterFrame(Progressive(256, 256, grey, Refinements(300), JpegOctets({0x12, 0xFF, 0x02, 0xFF, 0xFF, 0x34})),
                    restartEveryUnit)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const testsupport::JpegLibraryReading library =
            testsupport::ReadJpegAsLibrary(c.bytes, JpegScans::kMaxScans, JpegScans::kMaxCoefficients);
        ASSERT_GT(library.scans, JpegScans::kMaxScans) << "the library reads on past the bound";
        EXPECT_EQ(JpegScans::Measure(c.bytes).scans, 300);
        wxString reason;
        EXPECT_FALSE(PictureDecoder::Examine(c.bytes, &reason));
        EXPECT_TRUE(reason.Contains("300 scans")) << reason;
    }
}

// Two pictures a comment of length 0 hid 300 and 30 scans in: the large one
// is refused at once (it took its decoder 12 to 16 seconds), the small one
// is read with every scan the library reads counted.
TEST(JpegScans, PicturesWhoseScansAnEmptyCommentHidAreReadOrRefusedAtOnce)
{
    const auto corpus = testsupport::SourceDir() / "fuzz/corpus/PictureDecoder";
    const std::string large = testsupport::ReadBytes(corpus / "finding-jpeg-comment-length-0-hides-300-scans.jpg");
    const std::string small =
        testsupport::ReadBytes(corpus / "finding-jpeg-comment-length-0-hides-30-scans-64x64.jpg");
    ASSERT_FALSE(large.empty());
    ASSERT_FALSE(small.empty());

    const auto start = std::chrono::steady_clock::now();
    wxImage image;
    wxString reason;
    EXPECT_FALSE(PictureDecoder::Decode(large, image, &reason));
    EXPECT_TRUE(reason.Contains("300 scans")) << reason;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count(),
              2000);

    const testsupport::JpegLibraryReading library =
        testsupport::ReadJpegAsLibrary(small, JpegScans::kMaxScans, JpegScans::kMaxCoefficients);
    EXPECT_EQ(library.scans, 30);
    EXPECT_EQ(JpegScans::Measure(small).scans, library.scans);
    EXPECT_TRUE(PictureDecoder::Decode(small, image, &reason)) << reason;
    EXPECT_EQ(image.GetSize(), wxSize(64, 64));
}
