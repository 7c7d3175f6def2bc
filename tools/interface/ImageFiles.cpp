/*
 * Turns a canvas into the bytes of a GIF, BMP or PNG and writes them to a path. The GIF route
 * makes two passes over the pixels: the first counts the opaque colours, from which a palette is
 * cut, and the second maps each pixel to a palette index, and those indices are then packed by
 * LZW. Both passes must use the same alpha threshold, or pixels would be indexed whose colours the
 * palette never took into account. GIF and BMP are built whole in memory and saved in one write,
 * while PNG hands its rows to the shared PNG writer.
 */
#include "ImageFiles.h"

#include "../common/PngFile.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>

namespace
{
using Colour = std::array<int, 3>;

// A group of distinct colours that ends up as one palette entry. Splitting moves whole colours, so
// the pixels of one colour stay together.
struct Box
{
    std::vector<std::pair<Colour, long>> colours; // colour and its pixel count
};

// Spread of one channel (0 to 2) over the box. An empty box would give -255, but boxes here hold
// at least one colour.
int Range(const Box& box, int channel)
{
    int low = 255, high = 0;
    for (const auto& [colour, count] : box.colours)
    {
        low = std::min(low, colour[channel]);
        high = std::max(high, colour[channel]);
    }
    return high - low;
}

// Splits the box with the widest channel range at the median pixel of that
// channel until there are as many boxes as palette entries.
std::vector<Colour> MedianCut(const std::map<Colour, long>& histogram, size_t entries)
{
    std::vector<Colour> palette;
    // With few enough colours the palette is exact, in the map's order, and no averaging takes
    // place.
    if (histogram.size() <= entries)
    {
        for (const auto& [colour, count] : histogram)
            palette.push_back(colour);
        return palette;
    }
    std::vector<Box> boxes(1);
    boxes[0].colours.assign(histogram.begin(), histogram.end());
    while (boxes.size() < entries)
    {
        // The search skips boxes of one colour, which cannot be split. On equal ranges the earlier
        // box and the lower channel win.
        size_t widest = 0;
        int widestChannel = 0, widestRange = -1;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (int c = 0; c < 3; ++c)
                if (boxes[i].colours.size() > 1 && Range(boxes[i], c) > widestRange)
                {
                    widest = i;
                    widestChannel = c;
                    widestRange = Range(boxes[i], c);
                }
        // There are more distinct colours than entries here, so some box still holds two of them
        // while the loop runs; this is only a guard.
        if (widestRange < 0)
            break;
        auto& colours = boxes[widest].colours;
        // The cut is a position in the list, so the list must be ordered by the chosen channel
        // first. A stable sort keeps ties in their former order, which makes the palette
        // repeatable.
        std::stable_sort(colours.begin(), colours.end(), [widestChannel](const auto& a, const auto& b) {
            return a.first[widestChannel] < b.first[widestChannel];
        });
        long total = 0;
        for (const auto& entry : colours)
            total += entry.second;
        long seen = 0;
        // Both halves keep at least one colour: cut starts at 1 and stops at size - 1. Pixel
        // counts 5, 1, 1 (total 7) cut after the first colour, as 5 * 2 >= 7; counts 1, 1, 5 run
        // to the limit and cut after the second.
        size_t cut = 1;
        for (; cut < colours.size() - 1; ++cut)
        {
            seen += colours[cut - 1].second;
            if (seen * 2 >= total)
                break;
        }
        // The upper part is copied out before it is erased. The reference colours points into
        // boxes, so it must not be used after the push_back, which may move the boxes.
        Box upper;
        upper.colours.assign(colours.begin() + static_cast<long>(cut), colours.end());
        colours.erase(colours.begin() + static_cast<long>(cut), colours.end());
        boxes.push_back(std::move(upper));
    }
    // Each entry is the mean of its box weighted by pixel count and rounded to nearest, so common
    // colours pull it towards themselves.
    for (const Box& box : boxes)
    {
        double sum[3] = {0, 0, 0};
        long count = 0;
        for (const auto& [colour, n] : box.colours)
        {
            for (int c = 0; c < 3; ++c)
                sum[c] += static_cast<double>(colour[c]) * n;
            count += n;
        }
        palette.push_back({static_cast<int>(sum[0] / count + 0.5), static_cast<int>(sum[1] / count + 0.5),
                           static_cast<int>(sum[2] / count + 0.5)});
    }
    return palette;
}

// Index of the entry with the least squared RGB distance; a tie keeps the lower index. The palette
// must not be empty, since 0 is returned even then.
int Nearest(const std::vector<Colour>& palette, const Colour& colour)
{
    int best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < palette.size(); ++i)
    {
        long d = 0;
        for (int c = 0; c < 3; ++c)
            d += static_cast<long>(palette[i][c] - colour[c]) * (palette[i][c] - colour[c]);
        if (bestDistance < 0 || d < bestDistance)
        {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

// Packs codes of varying width into bytes, lowest bit first, as GIF requires. It appends to a
// vector it does not own, which must outlive it.
class BitWriter
{
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : _out(out) {}
    void Put(int code, int width)
    {
        // Fewer than 8 bits are left over between calls. Putting 256 in 9 bits emits the byte 0
        // and keeps a single 1 bit for the next code.
        _buffer |= static_cast<unsigned long>(code) << _bits;
        _bits += width;
        while (_bits >= 8)
        {
            _out.push_back(static_cast<std::uint8_t>(_buffer & 0xff));
            _buffer >>= 8;
            _bits -= 8;
        }
    }
    // Must follow the last code, or its remaining bits are lost; the unused high bits of the final
    // byte are zero.
    void Flush()
    {
        if (_bits > 0)
            _out.push_back(static_cast<std::uint8_t>(_buffer & 0xff));
        _buffer = 0;
        _bits = 0;
    }

private:
    std::vector<std::uint8_t>& _out;
    unsigned long _buffer = 0;
    int _bits = 0;
};

// GIF's variable-width LZW over 8-bit indices.
std::vector<std::uint8_t> Lzw(const std::vector<std::uint8_t>& indices)
{
    constexpr int kMinCodeSize = 8;
    const int clear = 1 << kMinCodeSize;
    const int end = clear + 1;
    std::vector<std::uint8_t> out;
    BitWriter bits(out);
    // Maps a known string's code plus the next index to the code of the longer string. The indices
    // 7, 7, 7 give the codes clear, 7, 258, end.
    std::map<std::pair<int, int>, int> table;
    int next = end + 1;
    int width = kMinCodeSize + 1;
    bits.Put(clear, width);
    int prefix = -1;
    for (std::uint8_t index : indices)
    {
        if (prefix < 0)
        {
            prefix = index;
            continue;
        }
        const auto found = table.find({prefix, index});
        if (found != table.end())
        {
            prefix = found->second;
            continue;
        }
        bits.Put(prefix, width);
        table[{prefix, index}] = next++;
        // The reader adds each entry one code later than this writer, so the width grows only once
        // next passes the power of two: at 513, not 512, it goes from 9 to 10 bits.
        if (next > (1 << width) && width < 12)
            ++width;
        if (next == 4096)
        {
            // The table is full: start a new one.
            bits.Put(clear, width);
            table.clear();
            next = end + 1;
            width = kMinCodeSize + 1;
        }
        // The index that broke the match has not been written yet, so it starts the next string,
        // even after a clear.
        prefix = index;
    }
    if (prefix >= 0)
        bits.Put(prefix, width);
    bits.Put(end, width);
    bits.Flush();
    return out;
}

// Low byte first, as both GIF and BMP store their numbers; 300 becomes 44, 1. Higher bits are
// dropped.
void Put16(std::vector<std::uint8_t>& out, int value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void Put32(std::vector<std::uint8_t>& out, long value)
{
    Put16(out, static_cast<int>(value & 0xffff));
    Put16(out, static_cast<int>((value >> 16) & 0xffff));
}

bool Save(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // Opening a stream does not create folders, so missing ones are made first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
} // namespace

bool WriteGif(const std::filesystem::path& path, const Canvas& canvas)
{
    const int w = canvas.Width();
    const int h = canvas.Height();
    bool transparent = false;
    std::map<Colour, long> histogram;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const Rgba p = canvas.At(x, y);
            if (p.a < 128)
                transparent = true;
            else
                ++histogram[{p.r, p.g, p.b}];
        }
    // A canvas without opaque pixels still needs a palette entry, so black stands in.
    if (histogram.empty())
        histogram[{0, 0, 0}] = 1;
    // One of the 256 indices is held back when transparency is needed.
    std::vector<Colour> palette = MedianCut(histogram, transparent ? 255 : 256);
    // The first slot after the colours: 10 colours give index 10. It is used only when transparent
    // is set, where the palette has at most 255 entries and the index fits a byte.
    const int transparentIndex = static_cast<int>(palette.size());
    // Remembers the answer per colour, so the palette is searched once for each distinct colour
    // and not for each pixel.
    std::map<Colour, int> lookup;
    std::vector<std::uint8_t> indices;
    indices.reserve(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const Rgba p = canvas.At(x, y);
            if (p.a < 128)
            {
                indices.push_back(static_cast<std::uint8_t>(transparentIndex));
                continue;
            }
            const Colour colour{p.r, p.g, p.b};
            auto found = lookup.find(colour);
            if (found == lookup.end())
                found = lookup.emplace(colour, Nearest(palette, colour)).first;
            indices.push_back(static_cast<std::uint8_t>(found->second));
        }

    std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(out, w);
    Put16(out, h);
    out.push_back(0xf7); // global table of 256 entries, 8 bits per colour
    out.push_back(0);
    out.push_back(0);
    // The header promises 256 entries, so unused slots are filled with white.
    for (int i = 0; i < 256; ++i)
    {
        const Colour c = i < static_cast<int>(palette.size()) ? palette[i] : Colour{255, 255, 255};
        for (int channel : c)
            out.push_back(static_cast<std::uint8_t>(channel));
    }
    if (transparent)
    {
        // Graphic control extension: the flag 0x01 turns on the transparent index given in the
        // seventh byte. It has to stand before the image it applies to.
        const std::uint8_t control[] = {0x21, 0xf9, 4, 0x01, 0, 0, static_cast<std::uint8_t>(transparentIndex), 0};
        out.insert(out.end(), std::begin(control), std::end(control));
    }
    out.push_back(0x2c);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, w);
    Put16(out, h);
    out.push_back(0);
    // The minimum code size, which must agree with kMinCodeSize in Lzw.
    out.push_back(8);
    const std::vector<std::uint8_t> data = Lzw(indices);
    // Image data goes in blocks led by a length byte, so at most 255 bytes each: 600 bytes become
    // 255, 255 and 90. The zero length after the loop ends the data.
    for (size_t i = 0; i < data.size(); i += 255)
    {
        const size_t n = std::min<size_t>(255, data.size() - i);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), data.begin() + static_cast<long>(i), data.begin() + static_cast<long>(i + n));
    }
    out.push_back(0);
    out.push_back(0x3b);
    return Save(path, out);
}

bool WriteBmp(const std::filesystem::path& path, const Canvas& canvas)
{
    const int w = canvas.Width();
    const int h = canvas.Height();
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const int stride = (w * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> out = {'B', 'M'};
    Put32(out, 54L + static_cast<long>(stride) * h);
    Put32(out, 0);
    // Pixels start after the 14-byte file header and the 40-byte info header.
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, w);
    Put32(out, h);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, static_cast<long>(stride) * h);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // A positive height in the header means the bottom row comes first.
    for (int y = h - 1; y >= 0; --y)
    {
        for (int x = 0; x < w; ++x)
        {
            // Transparent pixels become white, the colour the program masks.
            const Rgba p = canvas.At(x, y);
            const Rgba white{255, 255, 255, 255};
            const Rgba q = Mix(white, Rgba{p.r, p.g, p.b, 255}, p.a / 255.0);
            // BMP stores blue, green, red.
            out.push_back(q.b);
            out.push_back(q.g);
            out.push_back(q.r);
        }
        for (int pad = w * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return Save(path, out);
}

bool WritePng(const std::filesystem::path& path, const Canvas& canvas)
{
    // The callback fills one row of 4 bytes per pixel. Alpha is kept as it is, with neither the
    // GIF's threshold nor the BMP's blend.
    return resources::WritePng(path, canvas.Width(), canvas.Height(), 4, [&](int y, std::vector<unsigned char>& row) {
        for (int x = 0; x < canvas.Width(); ++x)
        {
            const Rgba p = canvas.At(x, y);
            row[x * 4 + 0] = p.r;
            row[x * 4 + 1] = p.g;
            row[x * 4 + 2] = p.b;
            row[x * 4 + 3] = p.a;
        }
    });
}
