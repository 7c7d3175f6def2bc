/*
 * Finds the first picture in a GIF's bytes and turns it into an RGB image. LocateFirstPicture
 * walks the blocks and records sizes, offsets and the transparent entry in a GifFrame; ReadSize
 * stops there, while Decode goes on to check the size, unpack the LZW data into colour entries,
 * look these up in a palette and put the rows in place. A step that fails gives its reason through
 * SayGif and ends the work. Decode empties the image first and creates it once the pixels are
 * complete, so a refused file leaves it empty.
 */
#include "core/GifPicture.h"

#include "core/PictureBounds.h"

#include <wx/image.h>
#include <wx/intl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
// Six signature bytes and seven of screen description; a global colour table starts right after
// them.
constexpr std::size_t kGifScreenHeader = 13;
// The separator byte and nine bytes of position, size and flags; the offsets 5, 7 and 9 read from
// a descriptor count from the separator.
constexpr std::size_t kGifDescriptor = 10;
// Codes grow to 12 bits at most, so 4096 entries cover every code that can be read.
constexpr int kGifTableSize = 4096;

// Where the first picture lies in the file, as its blocks lead there.
struct GifFrame
{
    int width = 0;
    int height = 0;
    bool interlaced = false;
    std::size_t colours = 0;      // offset of its colour table
    std::size_t colourCount = 0;  // entries in it
    // -1 stands for none, because 0 is a valid entry.
    int transparent = -1;         // the transparent entry, if any
    int codeSize = 0;
    std::size_t data = 0;         // offset of its first data sub-block
};

// Low byte first. The casts keep bytes from 0x80 up from turning negative where char is signed.
// The caller must have checked that at + 1 lies in the file.
unsigned GifLittle16(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8);
}

// The entries of the colour table a block's flags announce, if any.
std::size_t GifTableEntries(unsigned char flags)
{
    // The low three bits give a power of two: 0 means 2 entries, 7 means 256. An entry takes three
    // bytes, hence the factor 3 wherever a table is stepped over.
    return (flags & 0x80) ? (2u << (flags & 0x07)) : 0u;
}

void SayGif(wxString* reason, const wxString& text)
{
    if (reason)
        *reason = text;
}

wxString GifEndsEarly()
{
    return _("the file ends before its picture does");
}

// Moves past an extension's sub-blocks; a graphics control extension's first
// sub-block gives the transparent entry of the picture after it.
bool SkipGifExtension(const std::string& bytes, std::size_t& at, int& transparent)
{
    const unsigned char label = static_cast<unsigned char>(bytes[at + 1]);
    at += 2;
    for (bool first = true;; first = false)
    {
        if (at >= bytes.size())
            return false;
        const std::size_t length = static_cast<unsigned char>(bytes[at++]);
        if (length == 0)
            return true;
        // Compared with what is left rather than by adding to the offset; at cannot exceed the
        // size here, so the subtraction does not wrap.
        if (length > bytes.size() - at)
            return false;
        // A later control extension without the flag sets -1 again, so the last one before the
        // picture decides.
        if (first && label == 0xF9 && length >= 4)
            transparent = (bytes[at] & 0x01) ? static_cast<unsigned char>(bytes[at + 3]) : -1;
        at += length;
    }
}

// Walks the blocks to the first image descriptor.
bool LocateFirstPicture(const std::string& bytes, GifFrame& frame, wxString* reason)
{
    if (!GifPicture::IsGif(bytes) || bytes.size() < kGifScreenHeader)
    {
        SayGif(reason, GifEndsEarly());
        return false;
    }
    const std::size_t global = kGifScreenHeader;
    const std::size_t globalCount = GifTableEntries(static_cast<unsigned char>(bytes[10]));
    // A table that runs past the end leaves this offset beyond the size; the loop then does not
    // run and the file is reported as ending early.
    std::size_t at = global + 3 * globalCount;
    int transparent = -1;
    while (at < bytes.size())
    {
        const unsigned char block = static_cast<unsigned char>(bytes[at]);
        if (block == 0x21 && at + 2 <= bytes.size())
        {
            if (!SkipGifExtension(bytes, at, transparent))
                break;
            continue;
        }
        if (block == 0x3B)
        {
            SayGif(reason, _("it holds no picture"));
            return false;
        }
        if (block != 0x2C)
        {
            // An extension byte gets here when it is the last of the file and its label is
            // missing: that is a file cut short, not an unknown block.
            if (block == 0x21)
                break;
            SayGif(reason, wxString::Format(_("its byte at %zu begins no block"), at));
            return false;
        }
        if (kGifDescriptor > bytes.size() - at)
            break;
        frame.width = static_cast<int>(GifLittle16(bytes, at + 5));
        frame.height = static_cast<int>(GifLittle16(bytes, at + 7));
        const unsigned char flags = static_cast<unsigned char>(bytes[at + 9]);
        frame.interlaced = (flags & 0x40) != 0;
        at += kGifDescriptor;
        frame.colourCount = GifTableEntries(flags);
        frame.colours = at;
        // Without a local table the data follows the descriptor directly, so the offset stays. If
        // there is no global table either the count remains 0, which Decode refuses but ReadSize
        // accepts.
        if (frame.colourCount == 0)
        {
            frame.colourCount = globalCount;
            frame.colours = global;
        }
        else
            at += 3 * frame.colourCount;
        if (at >= bytes.size())
            break;
        frame.transparent = transparent;
        frame.codeSize = static_cast<unsigned char>(bytes[at]);
        frame.data = at + 1;
        return true;
    }
    SayGif(reason, GifEndsEarly());
    return false;
}

// The picture's LZW data as colour entries, pixel after pixel in the order
// the file stores its rows; false when the data breaks the format's rules or
// gives fewer pixels than the picture holds.
bool DecodeGifLzw(const std::string& bytes, const GifFrame& frame, std::vector<unsigned char>& pixels, wxString* reason)
{
    // The range keeps the colours within a byte and the first code width between 3 and 9 bits.
    const int codeSize = frame.codeSize;
    if (codeSize < 2 || codeSize > 8)
    {
        SayGif(reason, wxString::Format(_("its picture data has a code size of %d"), codeSize));
        return false;
    }
    const std::size_t wanted = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
    std::vector<std::uint16_t> prefix(kGifTableSize, 0);
    std::vector<unsigned char> suffix(kGifTableSize, 0);
    std::vector<unsigned char> firstOf(kGifTableSize, 0);
    std::vector<unsigned char> string(kGifTableSize, 0);
    // With a code size of 2 the colours are codes 0 to 3, clear is 4, end is 5, and the first
    // entry made is 6, read with 3 bits.
    const int clear = 1 << codeSize;
    const int end = clear + 1;
    for (int code = 0; code < clear; ++code)
        suffix[static_cast<std::size_t>(code)] = firstOf[static_cast<std::size_t>(code)] = static_cast<unsigned char>(code);
    int width = codeSize + 1;
    int next = clear + 2;
    int previous = -1;
    std::uint32_t bits = 0;
    int held = 0;
    std::size_t at = frame.data;
    std::size_t blockLeft = 0;
    bool dataEnded = false;
    while (pixels.size() < wanted && !dataEnded)
    {
        // Codes are packed low bit first and may straddle sub-blocks, so the held bits carry over.
        // Fewer than 12 are held when a byte is added, which fits 32 bits easily.
        while (held < width)
        {
            if (blockLeft == 0)
            {
                if (at >= bytes.size())
                {
                    SayGif(reason, GifEndsEarly());
                    return false;
                }
                blockLeft = static_cast<unsigned char>(bytes[at++]);
                if (blockLeft == 0)
                {
                    // An empty sub-block ends the data. Bits of an unfinished code are dropped,
                    // and the pixel count after the loop decides whether enough came.
                    dataEnded = true;
                    break;
                }
                if (blockLeft > bytes.size() - at)
                {
                    SayGif(reason, GifEndsEarly());
                    return false;
                }
            }
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at++])) << held;
            held += 8;
            --blockLeft;
        }
        if (dataEnded)
            break;
        const int code = static_cast<int>(bits & ((1u << width) - 1u));
        bits >>= width;
        held -= width;
        if (code == clear)
        {
            width = codeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            break;
        // The first code after a clear is a colour; later ones name an entry
        // made so far, or the one they make.
        if (code > next || (previous == -1 && code >= clear))
        {
            SayGif(reason, _("its picture data names a code not yet made"));
            return false;
        }
        // The code's string, last colour first.
        std::size_t length = 0;
        // A code equal to next names the entry this step is about to make: the previous string
        // followed by its own first colour. With previous 1 and next 6, code 6 gives the colours
        // 1, 1.
        int walk = code == next ? previous : code;
        if (code == next)
            string[length++] = firstOf[static_cast<std::size_t>(previous)];
        // An entry's prefix is an older code, so the walk reaches a plain colour and its string
        // fits the 4096 bytes.
        while (walk >= clear)
        {
            string[length++] = suffix[static_cast<std::size_t>(walk)];
            walk = prefix[static_cast<std::size_t>(walk)];
        }
        string[length++] = static_cast<unsigned char>(walk);
        for (std::size_t i = length; i > 0 && pixels.size() < wanted; --i)
            pixels.push_back(string[i - 1]);
        // The new entry is the previous string plus this one's first colour, which sits last
        // because the string is reversed. Right after a clear there is no previous string to
        // extend; a full table stays as it is until a clear.
        if (previous != -1 && next < kGifTableSize)
        {
            prefix[static_cast<std::size_t>(next)] = static_cast<std::uint16_t>(previous);
            suffix[static_cast<std::size_t>(next)] = string[length - 1];
            firstOf[static_cast<std::size_t>(next)] = firstOf[static_cast<std::size_t>(previous)];
            ++next;
            // With a code size of 2, making entry 7 brings next to 8, so the following code is
            // read with 4 bits.
            if (next == (1 << width) && width < 12)
                ++width;
        }
        previous = code;
    }
    if (pixels.size() < wanted)
    {
        SayGif(reason, _("its picture data ends before its last pixel"));
        return false;
    }
    return true;
}

// The file's rows in the picture's order: an interlaced picture stores every
// eighth row from 0, then from 4, every fourth from 2, every second from 1.
std::vector<int> GifRowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    if (!interlaced)
    {
        for (int row = 0; row < height; ++row)
            rows.push_back(row);
        return rows;
    }
    // A height of 10 gives the rows 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int row = starts[pass]; row < height; row += steps[pass])
            rows.push_back(row);
    return rows;
}
} // namespace

bool GifPicture::IsGif(const std::string& bytes)
{
    // The compare takes what bytes there are, so a short or empty string is merely unequal.
    return bytes.compare(0, 6, "GIF87a") == 0 || bytes.compare(0, 6, "GIF89a") == 0;
}

std::optional<wxSize> GifPicture::ReadSize(const std::string& bytes, wxString* reason)
{
    GifFrame frame;
    if (!LocateFirstPicture(bytes, frame, reason))
        return std::nullopt;
    return wxSize(frame.width, frame.height);
}

bool GifPicture::Decode(const std::string& bytes, wxImage& image, wxString* reason)
{
    image = wxImage();
    GifFrame frame;
    if (!LocateFirstPicture(bytes, frame, reason))
        return false;
    // Must come before the decoding, whose pixel buffer grows with a size the file may declare as
    // up to 65535 on each side.
    if (!PictureBounds::Within(frame.width, frame.height))
    {
        SayGif(reason, wxString::Format(_("its picture is %d x %d pixels"), frame.width, frame.height));
        return false;
    }
    if (frame.colourCount == 0)
    {
        SayGif(reason, _("its picture has no colour table"));
        return false;
    }
    std::vector<unsigned char> entries;
    if (!DecodeGifLzw(bytes, frame, entries, reason))
        return false;

    // The palette, with the transparent entry marked as the toolkit marks it.
    std::vector<unsigned char> palette(3 * 256, 0);
    // The palette has 256 entries whatever the table holds, so any pixel byte finds one; those
    // beyond the table are black.
    const std::size_t count = std::min<std::size_t>(frame.colourCount, 256);
    for (std::size_t i = 0; i < 3 * count && frame.colours + i < bytes.size(); ++i)
        palette[i] = static_cast<unsigned char>(bytes[frame.colours + i]);
    if (frame.transparent >= 0)
    {
        // Opaque magentas move away before the transparent entry becomes magenta; in the other
        // order that entry would be changed too and the mask would miss it.
        for (std::size_t i = 0; i < 256; ++i)
            if (palette[3 * i] == 255 && palette[3 * i + 1] == 0 && palette[3 * i + 2] == 255)
                palette[3 * i + 2] = 254;
        const std::size_t t = static_cast<std::size_t>(frame.transparent);
        palette[3 * t] = 255;
        palette[3 * t + 1] = 0;
        palette[3 * t + 2] = 255;
    }

    // The pixels need no clearing, since the row order names each row once.
    image.Create(frame.width, frame.height, false);
    unsigned char* rgb = image.GetData();
    const std::size_t width = static_cast<std::size_t>(frame.width);
    const std::vector<int> rows = GifRowOrder(frame.height, frame.interlaced);
    for (std::size_t stored = 0; stored < rows.size(); ++stored)
    {
        // The data's row number stored belongs at rows[stored]: in an interlaced picture 10 rows
        // high, the second stored row goes to row 8.
        unsigned char* row = rgb + static_cast<std::size_t>(rows[stored]) * width * 3;
        const unsigned char* from = entries.data() + stored * width;
        for (std::size_t x = 0; x < width; ++x)
        {
            const unsigned char* colour = &palette[3 * static_cast<std::size_t>(from[x])];
            row[3 * x] = colour[0];
            row[3 * x + 1] = colour[1];
            row[3 * x + 2] = colour[2];
        }
    }
    if (frame.transparent >= 0)
        image.SetMaskColour(255, 0, 255);
    return true;
}
