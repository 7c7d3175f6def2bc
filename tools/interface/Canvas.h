#pragma once
// A small RGBA canvas for drawing the interface images: shapes given by an
// inside test, covered with 4x4 samples per pixel and blended over what is
// there, and text from a FreeType face. Everything is plain arithmetic, so
// the same calls give the same bytes on every machine.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgba
{
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba Rgb(std::uint32_t hex, std::uint8_t alpha = 255)
{
    return Rgba{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex), alpha};
}

// Linear mix of two colours; t = 0 gives a.
Rgba Mix(Rgba a, Rgba b, double t);

class Canvas
{
public:
    using Inside = std::function<bool(double x, double y)>;
    using Paint = std::function<Rgba(double x, double y)>;

    Canvas(int width, int height, Rgba ground = Rgba{});

    int Width() const { return _width; }
    int Height() const { return _height; }
    Rgba At(int x, int y) const { return _pixels[y * _width + x]; }
    void Set(int x, int y, Rgba colour) { _pixels[y * _width + x] = colour; }

    // Covers the pixels inside the shape (pixel coordinates, y down) with
    // the paint, blending the covered part over the canvas.
    void Fill(const Inside& inside, const Paint& paint);
    void Fill(const Inside& inside, Rgba colour);
    // Blends coverage values (0..255, one per pixel of a w x h block at
    // (left, top)) of one colour over the canvas.
    void Blend(int left, int top, int w, int h, const std::vector<std::uint8_t>& coverage, Rgba colour);

private:
    void prv_Over(int x, int y, Rgba colour, double coverage);

    int _width;
    int _height;
    std::vector<Rgba> _pixels;
};

// Inside tests for the usual shapes, in pixel coordinates.
namespace shape
{
Canvas::Inside RoundRect(double x0, double y0, double x1, double y1, double radius);
Canvas::Inside Rect(double x0, double y0, double x1, double y1);
Canvas::Inside Disc(double cx, double cy, double r);
Canvas::Inside Ring(double cx, double cy, double r, double width);
// A ring between two angles (degrees, counter-clockwise from +x, y up).
Canvas::Inside Arc(double cx, double cy, double r, double width, double from, double to);
Canvas::Inside Segment(double x0, double y0, double x1, double y1, double width);
Canvas::Inside Polygon(std::vector<std::pair<double, double>> corners);
Canvas::Inside Ellipse(double cx, double cy, double rx, double ry);
Canvas::Inside Minus(Canvas::Inside a, Canvas::Inside b);
} // namespace shape

// Renders text centred on (cx, cy) at the pixel size, or smaller when it is
// wider than maxWidth.
class TextPen
{
public:
    explicit TextPen(FT_Face face) : _face(face) {}
    void Draw(Canvas& canvas, const std::u32string& text, double cx, double cy, int pixels, Rgba colour,
              int maxWidth = 0) const;

private:
    FT_Face _face;
};
