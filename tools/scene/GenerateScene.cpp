// Writes the images the field scene is drawn from: the sky boxes (JPEG), the
// dot, the field numbers and the marbles (RGBA PNG), the canvas overlays
// (TGA) and the grass and paper mip chains (BMP and PNG, 512 down to 1
// pixels), and the equipment list with its pictures. Every image is made from plain shapes
// and a seeded noise, so a build writes the same bytes every time.
//
//     generate_scene <DejaVuSans-Bold.ttf> <bitmaps folder>
#include "../common/JpegFile.h"
#include "../common/PngFile.h"
#include "../common/TgaFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Rows are stored top first with the channels interleaved, and pixels start at zero, so a
// four-channel image begins as fully transparent black. Ball, Digit, Picture and the dot in main
// rely on that and touch only what they draw. At does no bounds check, so callers keep x and y
// inside the image.
struct Image
{
    int width = 0, height = 0, channels = 3;
    std::vector<unsigned char> pixels;
    Image(int w, int h, int c) : width(w), height(h), channels(c), pixels(static_cast<size_t>(w) * h * c, 0) {}
    unsigned char* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }
    const unsigned char* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }
};

// A small deterministic generator (xorshift), so no library's random
// numbers decide the bytes.
struct Noise
{
    // The seed must not be zero: shifts and exclusive-ors of zero give zero, so the sequence would
    // stay there. The state advances with each call, so the bytes of an image depend on the order
    // in which its loops ask for numbers.
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed) {}
    float Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The result is one of 10000 steps from 0 up to 0.9999, so it never reaches 1.
        return static_cast<float>(state % 10000) / 10000.0f;
    }
};

bool WritePng(const fs::path& path, const Image& image)
{
    return resources::WritePng(path, image.width, image.height, image.channels,
                               [&](int y, std::vector<unsigned char>& row) {
                                   // The number of bytes copied is taken from the row buffer, so
                                   // that buffer has to hold exactly one row, width times
                                   // channels, for the copy to stay within row y.
                                   const size_t begin = static_cast<size_t>(y) * image.width * image.channels;
                                   std::copy(image.pixels.begin() + begin, image.pixels.begin() + begin + row.size(),
                                             row.begin());
                               });
}

bool WriteJpeg(const fs::path& path, const Image& image)
{
    return resources::WriteJpeg(path, image.width, image.height, image.pixels);
}

// Writes the lowest byte first whatever the byte order of the machine: 54 in four bytes becomes
// 54, 0, 0, 0. BMP headers need this order.
void PutLittle(std::ofstream& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// 24-bit BMP, bottom-up rows padded to four bytes.
bool WriteBmp(const fs::path& path, const Image& image)
{
    fs::create_directories(path.parent_path());
    // Binary mode keeps a byte that happens to equal a newline from being expanded on platforms
    // that translate line ends, which would shift everything after it.
    std::ofstream out(path, std::ios::binary);
    // The integer division rounds the row up to a multiple of four: width 1 gives (3 + 3) / 4 * 4
    // = 4 bytes, width 2 gives 8, and width 512 stays at 1536. The small mip levels are the ones
    // that need padding.
    const int rowBytes = (image.width * 3 + 3) / 4 * 4;
    const uint32_t dataSize = static_cast<uint32_t>(rowBytes * image.height);
    out.write("BM", 2);
    // The pixels start after 54 bytes, a 14-byte file header and a 40-byte info header, so this
    // total and the offset two fields further on must change together if a header grows.
    PutLittle(out, 54 + dataSize, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 54, 4);
    PutLittle(out, 40, 4);
    PutLittle(out, static_cast<uint32_t>(image.width), 4);
    // A positive height declares the rows as bottom-up, which is why the loop below starts at the
    // last row. Changing one without the other turns the image upside down.
    PutLittle(out, static_cast<uint32_t>(image.height), 4);
    PutLittle(out, 1, 2);
    PutLittle(out, 24, 2);
    PutLittle(out, 0, 4);
    PutLittle(out, dataSize, 4);
    PutLittle(out, 2835, 4);
    PutLittle(out, 2835, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 0, 4);
    for (int y = image.height - 1; y >= 0; --y)
    {
        // The row step is a fixed three bytes, not the image's channel count, so only
        // three-channel images may come here.
        const unsigned char* row = &image.pixels[static_cast<size_t>(y) * image.width * 3];
        for (int x = 0; x < image.width; ++x)
        {
            // BMP stores blue, green, red, while Image holds red first, so the channels are
            // written in reverse.
            out.put(static_cast<char>(row[x * 3 + 2]));
            out.put(static_cast<char>(row[x * 3 + 1]));
            out.put(static_cast<char>(row[x * 3 + 0]));
        }
        for (int pad = image.width * 3; pad < rowBytes; ++pad)
            out.put(0);
    }
    // A stream that failed to open or to write stays in its failed state, so this one test also
    // reports an earlier failure.
    return static_cast<bool>(out);
}

// Uncompressed true-colour TGA (type 2), 24 bits, ID length 0, top row first.
bool WriteTga(const fs::path& path, const Image& image)
{
    return resources::WriteTga(path, image.width, image.height, image.pixels);
}

unsigned char Byte(float value)
{
    // The clamp comes before the cast because converting a float outside the range of the type is
    // undefined. The cast then drops the fraction, so 139.9 becomes 139.
    return static_cast<unsigned char>(std::clamp(value, 0.0f, 255.0f));
}

// A grain of the colour: each pixel varies by up to `spread` around it.
Image Grain(int size, const float (&colour)[3], float spread, uint32_t seed)
{
    Image image(size, size, 3);
    Noise noise(seed);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // One shade is drawn per pixel and added to all three channels, so brightness varies
            // but not hue. Centring the noise on zero makes the reach half of spread either way:
            // with 40, a green of 120 ends between 100 and 139.
            const float shade = (noise.Next() - 0.5f) * spread;
            for (int c = 0; c < 3; ++c)
                image.At(x, y)[c] = Byte(colour[c] + shade);
        }
    return image;
}

// The larger image halved by averaging 2 x 2 blocks: each mip level is the
// one above it, filtered.
Image Half(const Image& large)
{
    // The max keeps a side that has reached one pixel from becoming zero.
    Image small(std::max(1, large.width / 2), std::max(1, large.height / 2), large.channels);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            for (int c = 0; c < large.channels; ++c)
            {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += large.At(std::min(x * 2 + dx, large.width - 1),
                                        std::min(y * 2 + dy, large.height - 1))[c];
                small.At(x, y)[c] = static_cast<unsigned char>(sum / 4);
            }
    return small;
}

// Writes ten files, for example GrassGreen_512.bmp, GrassGreen_256.bmp and so on to
// GrassGreen_1.bmp. Noise is drawn only for the 512 level; the rest come from Half. An extension
// other than ".bmp" gets PNG data, whatever it says.
void MipChain(const fs::path& folder, const std::string& prefix, const std::string& extension,
              const float (&colour)[3], float spread, uint32_t seed)
{
    Image level = Grain(512, colour, spread, seed);
    // At the top of each pass, level is exactly size pixels square, so the number in the file name
    // matches the content. After size 1 the integer division gives 0 and ends the loop.
    for (int size = 512; size >= 1; size /= 2)
    {
        const fs::path path = folder / (prefix + std::to_string(size) + extension);
        if (extension == ".bmp")
            WriteBmp(path, level);
        else
            WritePng(path, level);
        if (size > 1)
            level = Half(level);
    }
}

// Soft blobs of light shade multiplied over the field once.
Image Mottle(int size, float low, uint32_t seed, int blobs, float radius)
{
    Image image(size, size, 3);
    // The shade is gathered in floats and turned into bytes only at the end, so overlapping blobs
    // add up without rounding, and may go below low until the final max brings them back.
    std::vector<float> shade(static_cast<size_t>(size) * size, 255.0f);
    Noise noise(seed);
    for (int b = 0; b < blobs; ++b)
    {
        // These draws happen in the order written: across, down, radius. The radius lands between
        // 0.5 and just under 1.5 times the one asked for. Reordering them changes the picture for
        // the same seed.
        const float cx = noise.Next() * size, cy = noise.Next() * size, r = radius * (0.5f + noise.Next());
        // A single blob takes away between 30 % and nearly all of the distance from 255 to low.
        // With low at 190 that is 19.5 to 65 at its centre.
        const float depth = (255.0f - low) * (0.3f + 0.7f * noise.Next());
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                // The distance is a fraction of the blob's radius. The squared falloff takes the
                // full depth at the centre, a quarter of it halfway out and nothing at the rim, so
                // blobs have no visible edge.
                const float d = std::hypot(x - cx, y - cy) / r;
                if (d < 1.0f)
                    shade[static_cast<size_t>(y) * size + x] -= depth * (1.0f - d) * (1.0f - d);
            }
    }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            for (int c = 0; c < 3; ++c)
                image.At(x, y)[c] = Byte(std::max(low, shade[static_cast<size_t>(y) * size + x]));
    return image;
}

// A desk's wood: long grain lines that wander a little, in warm browns,
// repeating across the 512-pixel square.
Image Desk(int size, uint32_t seed)
{
    Image image(size, size, 3);
    Noise noise(seed);
    std::vector<float> wander(static_cast<size_t>(size));
    float drift = 0.0f;
    for (int x = 0; x < size; ++x)
    {
        // A random walk with one value per column: neighbouring columns differ little, which makes
        // the grain lines bend smoothly. The pull of 0.97 towards zero keeps the drift below 0.3 *
        // 0.97 / 0.03 = 9.7, however wide the image is.
        drift += (noise.Next() - 0.5f) * 0.6f;
        drift *= 0.97f;
        wander[static_cast<size_t>(x)] = drift;
    }
    const float pi = 3.14159265f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // v is the row after the column's displacement, so a line of equal v is a grain line
            // running across the image. The sine adds one full wave over the width, 4 pixels high.
            const float v = y + wander[static_cast<size_t>(x)] * 6.0f +
                            4.0f * std::sin(2.0f * pi * x / static_cast<float>(size));
            // The product of the two sines lies between -1 and 1, so rings stays between 0 and 1.
            // The unequal periods of 23 and 97 rows make the lines fade in and out instead of
            // repeating evenly.
            const float rings = 0.5f + 0.5f * std::sin(2.0f * pi * v / 23.0f) * std::sin(2.0f * pi * v / 97.0f);
            const float fleck = noise.Next() * 0.08f;
            // The shade stays between about 0.70 and 1, so the three factors below are the
            // brightest wood colour, and red runs from about 117 to 168.
            const float shade = 0.78f + 0.22f * rings - fleck;
            unsigned char* p = image.At(x, y);
            p[0] = static_cast<unsigned char>(std::clamp(168.0f * shade, 0.0f, 255.0f));
            p[1] = static_cast<unsigned char>(std::clamp(116.0f * shade, 0.0f, 255.0f));
            p[2] = static_cast<unsigned char>(std::clamp(70.0f * shade, 0.0f, 255.0f));
        }
    return image;
}

// The four side faces are one image under four names, so they join without a seam around the
// horizon. The top and bottom faces are plain sky and ground colour.
void SkyBox(const fs::path& folder, const float (&sky)[3], const float (&ground)[3], const float (&wall)[3])
{
    const char* const sides[4] = {"posz.jpg", "negx.jpg", "negz.jpg", "posx.jpg"};
    Image side(512, 512, 3);
    for (int y = 0; y < 512; ++y)
    {
        // The top of the side faces is the sky; a band of wall at the horizon.
        const float t = static_cast<float>(y) / 511.0f;
        for (int x = 0; x < 512; ++x)
            for (int c = 0; c < 3; ++c)
                side.At(x, y)[c] = Byte(t < 0.55f ? sky[c] * (0.8f + 0.2f * t / 0.55f)
                                                  : t < 0.75f ? wall[c] : ground[c]);
    }
    for (const char* name : sides)
        WriteJpeg(folder / name, side);
    Image top(512, 512, 3), bottom(512, 512, 3);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            for (int c = 0; c < 3; ++c)
            {
                top.At(x, y)[c] = Byte(sky[c]);
                bottom.At(x, y)[c] = Byte(ground[c]);
            }
    WriteJpeg(folder / "posy.jpg", top);
    WriteJpeg(folder / "negy.jpg", bottom);
}

// A disc of the colour, lighter towards its upper left, on a clear ground.
Image Ball(int size, const float (&colour)[3], int style)
{
    Image image(size, size, 4);
    const float centre = (size - 1) / 2.0f, radius = size * 0.45f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const float d = std::hypot(x - centre, y - centre) / radius;
            unsigned char* p = image.At(x, y);
            if (d > 1.0f)
                continue;
            // The light is 1.2 at a point 60 % of the way from the top-left corner to the centre,
            // and falls with distance to about 0.89 at the centre and 0.39 at the lower right rim
            // for size 64. Values above 1 can pass 255, and Byte caps them.
            const float light = style == 0 ? 1.0f : 1.2f - 0.5f * std::hypot(x - centre * 0.6f, y - centre * 0.6f) / radius;
            const bool ring = style == 2 && d > 0.7f;
            for (int c = 0; c < 3; ++c)
                p[c] = Byte(ring ? 255.0f : colour[c] * light);
            p[3] = 255;
        }
    return image;
}

// A digit, white, its coverage as alpha, stretched twice as wide as tall
// into the top-left 80 % of a 1024 square.
bool Digit(FT_Face face, int digit, Image& image)
{
    if (FT_Set_Pixel_Sizes(face, 0, 700) || FT_Load_Char(face, '0' + digit, FT_LOAD_RENDER))
        return false;
    const FT_Bitmap& glyph = face->glyph->bitmap;
    const int shown = 819;
    for (int y = 0; y < shown; ++y)
        for (int x = 0; x < shown; ++x)
        {
            // Nearest-pixel sampling: the bitmap is the tight box around the glyph, so a narrow
            // digit is stretched to fill the same square as a wide one.
            const int gx = static_cast<int>(static_cast<float>(x) / shown * glyph.width);
            const int gy = static_cast<int>(static_cast<float>(y) / shown * glyph.rows);
            unsigned char* p = image.At(x, y);
            // White is set even where the coverage is zero, so blending between neighbouring
            // pixels does not darken the edge of the digit.
            p[0] = p[1] = p[2] = 255;
            // Rows are stepped by pitch and not by width, since FreeType may pad them.
            p[3] = glyph.buffer[gy * glyph.pitch + gx];
        }
    return true;
}

// This heads the generated list. The text ends with a newline and each entry starts with another,
// which leaves a blank line between them.
const char kEquipment[] = R"(# The equipment performers carry: ids below 2000 belong to the model
# James (instruments), ids above 2000 to Sally (guard equipment). The
# picture (path) is drawn in front of a performer's marker in the top view,
# width by height feet (scale 0.1 turns feet into field units).
)";

// The outline of a piece of equipment seen from above, in feet: x across
// the performer (0 in the middle), y forwards from the edge nearest the
// performer.
struct Outline
{
    struct Disc
    {
        float x, y, radius;
    };
    struct Box
    {
        float left, top, right, bottom;
    };
    float width = 0.0f, height = 0.0f;
    std::vector<Disc> discs;
    std::vector<Box> boxes;

    bool Covers(float x, float y) const
    {
        for (const Disc& d : discs)
            if (std::hypot(x - d.x, y - d.y) <= d.radius)
                return true;
        for (const Box& b : boxes)
            if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom)
                return true;
        return false;
    }
};

// Feet left empty around a shape, so that its soft edge ends inside the picture.
constexpr float kMargin = 0.1f;

// A drum head of the diameter, carried in front.
Outline Drum(float diameter)
{
    Outline o;
    o.width = o.height = diameter + 2 * kMargin;
    o.discs = {{0.0f, kMargin + diameter / 2, diameter / 2}};
    return o;
}

// A bass drum on its side: its shell across, its diameter forwards.
Outline BassDrum(float diameter)
{
    Outline o;
    // The shell of 1.2 feet plus a margin on either side; it is the same for each drum size, and
    // only the height follows the diameter.
    o.width = 1.4f;
    o.height = diameter + 2 * kMargin;
    o.boxes = {{-0.6f, kMargin, 0.6f, kMargin + diameter}};
    return o;
}

// The sizes are set by hand: the outer discs reach 1.5 feet from the middle, within the half width
// of 1.6, so moving a disc outwards means widening the picture too.
Outline Tenors()
{
    Outline o;
    o.width = 3.2f;
    o.height = 2.2f;
    o.discs = {{0.0f, 0.75f, 0.6f}, {-1.0f, 0.7f, 0.5f}, {1.0f, 0.7f, 0.5f}, {-0.6f, 1.6f, 0.45f}, {0.6f, 1.6f, 0.45f}};
    return o;
}

Outline Cymbals()
{
    Outline o;
    o.width = 3.6f;
    o.height = 1.8f;
    // Each plate ends 0.05 feet from the middle, which leaves a gap of 0.1 between them so they
    // read as two.
    o.discs = {{-0.85f, 0.9f, 0.8f}, {0.85f, 0.9f, 0.8f}};
    return o;
}

// A horn pointing forwards: its tubing, then its bell at the front.
Outline Horn(float length, float bell, float tube)
{
    Outline o;
    o.width = std::max(bell, tube) + 2 * kMargin;
    o.height = length + 2 * kMargin;
    // The tubing ends at the centre of the bell's disc, so the two overlap without a gap, and the
    // front of the bell lands at kMargin + length. A horn of length 1.6 with a bell of 0.45 has
    // its disc at y = 1.475, its front at 1.7 and a height of 1.8.
    o.boxes = {{-tube / 2, kMargin, tube / 2, kMargin + length - bell / 2}};
    o.discs = {{0.0f, kMargin + length - bell / 2, bell / 2}};
    return o;
}

// A straight instrument held forwards (clarinets, piccolo) or across (flute).
Outline Rod(float length, float thickness, bool across)
{
    Outline o;
    if (across)
    {
        o.width = length + 2 * kMargin;
        o.height = thickness + 2 * kMargin;
        o.boxes = {{-length / 2, kMargin, length / 2, kMargin + thickness}};
    }
    else
    {
        o.width = thickness + 2 * kMargin;
        o.height = length + 2 * kMargin;
        o.boxes = {{-thickness / 2, kMargin, thickness / 2, kMargin + length}};
    }
    return o;
}

Outline Flag()
{
    Outline o;
    o.width = 3.0f;
    o.height = 3.0f;
    o.boxes = {{-0.1f, kMargin, 0.1f, 2.9f}, {0.1f, 1.2f, 1.9f, 2.9f}};
    return o;
}

Outline Rifle()
{
    Outline o;
    o.width = 0.7f;
    o.height = 3.4f;
    o.boxes = {{-0.25f, kMargin, 0.25f, 1.0f}, {-0.12f, 1.0f, 0.12f, 3.3f}};
    return o;
}

Outline Saber()
{
    Outline o;
    o.width = 0.8f;
    o.height = 3.0f;
    // The three boxes meet at y = 0.6 and y = 0.72. Since Covers counts edges as inside, no line
    // shows between them.
    o.boxes = {{-0.08f, kMargin, 0.08f, 0.6f}, {-0.3f, 0.6f, 0.3f, 0.72f}, {-0.05f, 0.72f, 0.05f, 2.9f}};
    return o;
}

// The outline's coverage in a 64 x 64 picture stretched over width by
// height: each pixel the share of its 4 x 4 samples inside.
Image Picture(const Outline& outline)
{
    constexpr int kSide = 64, kSamples = 4;
    Image image(kSide, kSide, 4);
    for (int py = 0; py < kSide; ++py)
        for (int px = 0; px < kSide; ++px)
        {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                {
                    // Samples sit at the centres of a 4 x 4 grid inside the pixel. For a width of
                    // 1.4 the first one lies at (0.125 / 64 - 0.5) * 1.4, about -0.697.
                    const float x = ((px + (sx + 0.5f) / kSamples) / kSide - 0.5f) * outline.width;
                    const float y = (py + (sy + 0.5f) / kSamples) / kSide * outline.height;
                    inside += outline.Covers(x, y) ? 1 : 0;
                }
            // Multiplying before dividing keeps the integer result exact at both ends: 0 samples
            // give 0, 8 give 127 and 16 give 255.
            image.At(px, py)[3] = static_cast<unsigned char>(inside * 255 / (kSamples * kSamples));
        }
    return image;
}

// The name is also the picture's file name, so it must be unique and valid in a path, or one
// entry's picture replaces another's. The material is the stem of a material file name.
struct EquipmentEntry
{
    int id;
    const char* name;
    const char* root1;
    const char* root2;
    const char* material;
    Outline outline;
};

const std::vector<EquipmentEntry>& EquipmentEntries()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<EquipmentEntry> entries = {
        {1801, "snare", "Percussion", "Marching", "drum", Drum(1.2f)},
        {1802, "tenorDrums", "Percussion", "Marching", "drum", Tenors()},
        {1810, "bass18", "Percussion", "Marching", "drum", BassDrum(1.5f)},
        {1811, "bass20", "Percussion", "Marching", "drum", BassDrum(1.67f)},
        {1812, "bass22", "Percussion", "Marching", "drum", BassDrum(1.83f)},
        {1813, "bass24", "Percussion", "Marching", "drum", BassDrum(2.0f)},
        {1814, "bass26", "Percussion", "Marching", "drum", BassDrum(2.17f)},
        {1815, "bass28", "Percussion", "Marching", "drum", BassDrum(2.33f)},
        {1816, "bass30", "Percussion", "Marching", "drum", BassDrum(2.5f)},
        {1817, "bass32", "Percussion", "Marching", "drum", BassDrum(2.67f)},
        {1820, "cymbal", "Percussion", "Marching", "cymbal", Cymbals()},
        {1901, "trumpet", "Winds", "Brass", "brass", Horn(1.6f, 0.45f, 0.2f)},
        {1902, "mellophone", "Winds", "Brass", "brass", Horn(1.8f, 0.8f, 0.25f)},
        {1903, "baritone", "Winds", "Brass", "brass", Horn(2.0f, 0.9f, 0.35f)},
        {1905, "tenorTrombone", "Winds", "Brass", "brass", Horn(3.0f, 0.65f, 0.2f)},
        {1906, "tuba", "Winds", "Brass", "brass", Horn(2.4f, 1.6f, 0.45f)},
        {1907, "sousaphone", "Winds", "Brass", "brass", Horn(2.6f, 2.2f, 0.45f)},
        {1908, "flugel", "Winds", "Brass", "brass", Horn(1.6f, 0.55f, 0.22f)},
        {1910, "piccolo", "Winds", "Woodwinds", "silver", Rod(1.1f, 0.12f, true)},
        {1930, "clarinet", "Winds", "Woodwinds", "woodwind", Rod(2.2f, 0.15f, false)},
        {1931, "bassClarinet", "Winds", "Woodwinds", "woodwind", Horn(3.0f, 0.4f, 0.2f)},
        {1940, "flute", "Winds", "Woodwinds", "silver", Rod(2.2f, 0.12f, true)},
        {1961, "altoSax", "Winds", "Woodwinds", "brass", Horn(2.0f, 0.45f, 0.25f)},
        {1962, "tenorSax", "Winds", "Woodwinds", "brass", Horn(2.4f, 0.55f, 0.3f)},
        {1963, "baritoneSax", "Winds", "Woodwinds", "brass", Horn(2.6f, 0.65f, 0.4f)},
        {2005, "Flag", "Guard", "Flags", "guardFlag", Flag()},
        {2030, "Rifle", "Guard", "Equipment", "rifle", Rifle()},
        {2040, "Saber", "Guard", "Equipment", "saber", Saber()},
    };
    return entries;
}

// The list and each entry's picture (bitmaps/Equipment/Pictures/<name>.png).
bool WriteEquipment(const fs::path& root)
{
    const fs::path path = root / "Equipment/Equipment.cfg";
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << kEquipment;
    for (const EquipmentEntry& e : EquipmentEntries())
    {
        // The same relative path is used under root for the file and after "bitmaps/" in the list,
        // so the two cannot drift apart.
        const std::string picture = std::string("Equipment/Pictures/") + e.name + ".png";
        if (!WritePng(root / picture, Picture(e.outline)))
            return false;
        char size[64];
        // Two fixed decimals keep the text the same for the same outline, and two such short
        // numbers fit easily in 64 characters.
        std::snprintf(size, sizeof size, "width = %.2f\nheight = %.2f\n", e.outline.width, e.outline.height);
        out << "\nDrillEnum = " << e.id << "\nname = " << e.name << "\npath = bitmaps/" << picture
            << "\nmaterialPath = bitmaps/Equipment/" << e.material << "_material.xrf\nroot1 = " << e.root1
            << "\nroot2 = " << e.root2 << "\nscale = 0.1\n"
            << size;
    }
    return static_cast<bool>(out);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: generate_scene <font.ttf> <bitmaps folder>\n");
        return 2;
    }
    const fs::path root = argv[2];

    SkyBox(root / "Skybox/GrassBox", {120, 170, 235}, {70, 110, 40}, {90, 90, 100});
    SkyBox(root / "Skybox/IndoorBox", {60, 60, 70}, {110, 95, 80}, {150, 140, 130});
    SkyBox(root / "Skybox/PaperBox", {245, 242, 235}, {225, 220, 210}, {235, 232, 225});

    // A black disc of radius 14 around the middle of the 32 pixels; only alpha is set, as the
    // colour is already zero.
    Image dot(32, 32, 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (std::hypot(x - 15.5f, y - 15.5f) <= 14.0f)
                dot.At(x, y)[3] = 255;
    WritePng(root / "Dots/Dot_3.png", dot);

    const struct
    {
        const char* name;
        float colour[3];
    } marbles[5] = {{"Blue", {40, 80, 230}},
                    {"Yellow", {235, 205, 40}},
                    {"Orange", {240, 140, 30}},
                    {"Green", {40, 180, 60}},
                    {"Red", {220, 40, 40}}};
    // The position in this list is the style number passed to Ball, so the order must match the
    // cases there. Five colours in three styles give fifteen files, such as MBlue_Solid.png.
    const char* const styles[3] = {"Solid", "T1", "T2"};
    for (const auto& marble : marbles)
        for (int style = 0; style < 3; ++style)
            WritePng(root / "Marbles" / ("M" + std::string(marble.name) + "_" + styles[style] + ".png"),
                     Ball(64, marble.colour, style));

    // The desk the printed page lies on.
    WriteJpeg(root / "Desk_Texture.jpg", Desk(512, 31u));

    // Each texture below has its own seed, so no two share a pattern; changing a seed changes that
    // texture's bytes on the next build.
    const fs::path grass = root / "Grass";
    WriteTga(grass / "DiffuseFieldGrass.tga", Mottle(512, 190.0f, 11u, 40, 90.0f));
    WriteTga(grass / "DiffuseFieldPaper.tga", Mottle(512, 225.0f, 12u, 30, 110.0f));
    WriteTga(grass / "DifClouds.tga", Mottle(512, 180.0f, 13u, 12, 180.0f));
    MipChain(grass, "GrassGreen_", ".bmp", {70, 120, 35}, 40.0f, 21u);
    MipChain(grass, "GrassWhite_", ".bmp", {240, 240, 240}, 30.0f, 22u);
    MipChain(grass, "Paper_", ".png", {245, 240, 228}, 16.0f, 23u);
    MipChain(grass, "PaperBlack_", ".bmp", {238, 238, 238}, 30.0f, 24u);

    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face))
    {
        std::fprintf(stderr, "generate_scene: cannot read the font %s\n", argv[1]);
        return 1;
    }
    for (int digit = 0; digit < 6; ++digit)
    {
        // The side must stay above the 819 pixels that Digit fills; what lies beyond them remains
        // transparent.
        Image image(1024, 1024, 4);
        if (!Digit(face, digit, image))
            return 1;
        // The GL makes the smaller levels from it.
        const std::string name = std::to_string(digit) + "_1024";
        WritePng(root / "FieldNumbers" / (name + ".png"), image);
        WritePng(root / "FieldNumbers" / (name + "B.png"), image);
    }
    // The face is released before the library that owns it, because closing the library also
    // destroys its faces.
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    return WriteEquipment(root) ? 0 : 1;
}
