// Writes the performer marker images: RGBA 64x64 PNGs, a black shape on a
// fully transparent ground, one per character the performer tools offer,
// the default marker X3 and a few plain shapes (into Markers/), and the
// highlighters drawn around selected performers (into Highlighter/). The
// output depends only on the font file given, so a build makes the same
// bytes every time.
//
//     generate_markers <DejaVuSans-Bold.ttf> <bitmaps folder>
#include "../common/PngFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr int kSide = 64;
// About 44 pixels of capital height in DejaVu Sans Bold.
constexpr int kEmPixels = 60;
// Largest glyph extent; larger glyphs are drawn smaller.
constexpr int kMaxExtent = 60;

using Coverage = std::vector<unsigned char>; // kSide * kSide alpha values

bool WritePng(const std::filesystem::path& path, const Coverage& alpha)
{
    return resources::WritePng(path, kSide, kSide, 4, [&](int y, std::vector<unsigned char>& row) {
        for (int x = 0; x < kSide; ++x)
        {
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 0;
            row[x * 4 + 3] = alpha[y * kSide + x];
        }
    });
}

// The glyph of the character code, centred on its ink.
bool RenderGlyph(FT_Face face, unsigned long code, Coverage& alpha)
{
    for (int size = kEmPixels; size > 8; size -= 2)
    {
        if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Char(face, code, FT_LOAD_RENDER))
            return false;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int w = static_cast<int>(bitmap.width);
        const int h = static_cast<int>(bitmap.rows);
        if (w > kMaxExtent || h > kMaxExtent)
            continue;
        alpha.assign(kSide * kSide, 0);
        const int left = (kSide - w) / 2;
        const int top = (kSide - h) / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                alpha[(top + y) * kSide + left + x] = bitmap.buffer[y * bitmap.pitch + x];
        return w > 0 && h > 0;
    }
    return false;
}

// A shape given by an inside test on the unit square (-1..1, y up), with
// 4x4 samples per pixel.
Coverage RenderShape(const std::function<bool(double, double)>& inside)
{
    Coverage alpha(kSide * kSide, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
        {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                {
                    const double u = ((x + (sx + 0.5) / 4.0) / kSide) * 2.0 - 1.0;
                    const double v = 1.0 - ((y + (sy + 0.5) / 4.0) / kSide) * 2.0;
                    hits += inside(u, v) ? 1 : 0;
                }
            alpha[y * kSide + x] = static_cast<unsigned char>(hits * 255 / 16);
        }
    return alpha;
}

bool InsideStar(double u, double v)
{
    // Five points, outer radius 0.85, inner 0.36: inside when the point lies
    // within the polygon (even-odd rule over its ten corners).
    const double pi = 3.14159265358979323846;
    double xs[10], ys[10];
    for (int k = 0; k < 10; ++k)
    {
        const double r = k % 2 ? 0.36 : 0.85;
        const double a = pi / 2 + k * pi / 5;
        xs[k] = r * std::cos(a);
        ys[k] = r * std::sin(a) - 0.05;
    }
    bool in = false;
    for (int i = 0, j = 9; i < 10; j = i++)
        if ((ys[i] > v) != (ys[j] > v) && u < (xs[j] - xs[i]) * (v - ys[i]) / (ys[j] - ys[i]) + xs[i])
            in = !in;
    return in;
}

// The triangle outline's area: pointing up, its edges moved inwards by inset.
bool InsideTriangle(double u, double v, double inset)
{
    // Corners (0, 0.9), (±0.95, -0.75); the slanted edges' normals have
    // length sqrt(1 + slope²) for slope 1.65/0.95.
    const double slope = 1.65 / 0.95;
    const double scale = std::sqrt(1.0 + slope * slope);
    return v >= -0.75 + inset && v <= 0.9 - slope * std::fabs(u) - inset * scale;
}

struct Named
{
    const char* file;
    unsigned long code;
};

const Named kSigns[] = {{"and", '&'}, {"ast", '*'}, {"at", '@'},  {"crt", '^'}, {"dlr", '$'}, {"ex", '!'},
                        {"lbr", '('}, {"per", '%'}, {"pnd", '#'}, {"prd", '.'}, {"rbr", ')'}};
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: generate_markers <font.ttf> <bitmaps folder>\n");
        return 2;
    }
    const std::filesystem::path out = std::filesystem::path(argv[2]) / "Markers";
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face))
    {
        std::fprintf(stderr, "generate_markers: cannot read the font %s\n", argv[1]);
        return 1;
    }
    std::vector<std::pair<std::filesystem::path, unsigned long>> glyphs;
    for (char c = 'A'; c <= 'Z'; ++c)
        glyphs.push_back({out / "Upper" / (std::string(1, c) + ".png"), static_cast<unsigned long>(c)});
    for (char c = 'a'; c <= 'z'; ++c)
        glyphs.push_back({out / "lower" / (std::string(2, c) + ".png"), static_cast<unsigned long>(c)});
    for (char c = '0'; c <= '9'; ++c)
        glyphs.push_back({out / "Numeric" / (std::string(1, c) + ".png"), static_cast<unsigned long>(c)});
    for (const Named& sign : kSigns)
        glyphs.push_back({out / (std::string(sign.file) + ".png"), sign.code});
    glyphs.push_back({out / "X3.png", 'X'});

    int failures = 0;
    for (const auto& [path, code] : glyphs)
    {
        Coverage alpha;
        if (!RenderGlyph(face, code, alpha) || !WritePng(path, alpha))
        {
            std::fprintf(stderr, "generate_markers: cannot make %s\n", path.string().c_str());
            ++failures;
        }
    }
    const std::pair<const char*, std::function<bool(double, double)>> shapes[] = {
        {"Circle", [](double u, double v) { return u * u + v * v <= 0.8 * 0.8; }},
        {"Square", [](double u, double v) { return std::fabs(u) <= 0.7 && std::fabs(v) <= 0.7; }},
        {"Triangle", [](double u, double v) { return v >= -0.65 && v <= 0.85 - 1.5 * std::fabs(u); }},
        {"Diamond", [](double u, double v) { return std::fabs(u) + std::fabs(v) <= 0.85; }},
        {"Star", InsideStar},
    };
    for (const auto& [name, inside] : shapes)
        if (!WritePng(out / (std::string(name) + ".png"), RenderShape(inside)))
        {
            std::fprintf(stderr, "generate_markers: cannot make %s\n", name);
            ++failures;
        }
    // Outlines a little inside the image's edge, about 5 pixels wide.
    const std::filesystem::path highlighters = std::filesystem::path(argv[2]) / "Highlighter";
    const double w = 0.16;
    const std::pair<const char*, std::function<bool(double, double)>> outlines[] = {
        {"HiCircle",
         [w](double u, double v) {
             const double r = std::sqrt(u * u + v * v);
             return r <= 0.92 && r >= 0.92 - w;
         }},
        {"HiSquare",
         [w](double u, double v) {
             const double m = std::max(std::fabs(u), std::fabs(v));
             return m <= 0.9 && m >= 0.9 - w;
         }},
        {"HiTri", [w](double u, double v) { return InsideTriangle(u, v, 0.0) && !InsideTriangle(u, v, w); }},
    };
    for (const auto& [name, inside] : outlines)
        if (!WritePng(highlighters / (std::string(name) + ".png"), RenderShape(inside)))
        {
            std::fprintf(stderr, "generate_markers: cannot make %s\n", name);
            ++failures;
        }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return failures ? 1 : 0;
}
