/*
 * Draws antialiased shapes and text onto a grid of RGBA pixels, with y growing downwards. A shape
 * is a function telling whether a point lies inside it; Fill samples that function to get each
 * pixel's coverage, while TextPen takes coverage from FreeType's glyph bitmaps and hands it to
 * Blend. Both paths end in prv_Over, which lays the colour over what is already there, so later
 * drawing covers earlier.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPi = 3.14159265358979323846;

// Rounds before clamping, so 127.5 becomes 128 and anything outside 0 to 255 takes the nearer end.
std::uint8_t Channel(double value)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
} // namespace

// At t = 0 the result is a, at 1 it is b; 100 and 200 at 0.25 give 125. Alpha is mixed the same
// way, without weighting the colours.
Rgba Mix(Rgba a, Rgba b, double t)
{
    return Rgba{Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t), Channel(a.b + (b.b - a.b) * t),
                Channel(a.a + (b.a - a.a) * t)};
}

Canvas::Canvas(int width, int height, Rgba ground)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, ground)
{
}

// Tests 16 points in each pixel, at 1/8, 3/8, 5/8 and 7/8 both ways; 8 hits give a coverage of
// 0.5. The paint is asked once, at the pixel's centre, so it does not vary within a pixel.
void Canvas::Fill(const Inside& inside, const Paint& paint)
{
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
        {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0) ? 1 : 0;
            if (hits)
                prv_Over(x, y, paint(x + 0.5, y + 0.5), hits / 16.0);
        }
}

void Canvas::Fill(const Inside& inside, Rgba colour)
{
    Fill(inside, [colour](double, double) { return colour; });
}

// The coverage holds w × h values, row by row. Parts outside the canvas are skipped, so left and
// top may be negative.
void Canvas::Blend(int left, int top, int w, int h, const std::vector<std::uint8_t>& coverage, Rgba colour)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int cx = left + x;
            const int cy = top + y;
            if (cx >= 0 && cy >= 0 && cx < _width && cy < _height && coverage[y * w + x])
                prv_Over(cx, cy, colour, coverage[y * w + x] / 255.0);
        }
}

// Source-over blending with alpha not premultiplied. Opaque white at coverage 0.5 over opaque
// black gives 127.5, stored as 128, and stays opaque. There is no bounds check here; both callers
// pass only pixels of the canvas.
void Canvas::prv_Over(int x, int y, Rgba colour, double coverage)
{
    Rgba& under = _pixels[y * _width + x];
    const double top = colour.a / 255.0 * coverage;
    const double bottom = under.a / 255.0;
    const double out = top + bottom * (1.0 - top);
    // Nothing over a clear pixel would divide by zero below.
    if (out <= 0.0)
        return;
    const auto channel = [&](std::uint8_t c, std::uint8_t u) { return (c * top + u * bottom * (1.0 - top)) / out; };
    under = Rgba{Channel(channel(colour.r, under.r)), Channel(channel(colour.g, under.g)),
                 Channel(channel(colour.b, under.b)), Channel(out * 255.0)};
}

namespace shape
{
Canvas::Inside RoundRect(double x0, double y0, double x1, double y1, double radius)
{
    return [=](double x, double y) {
        if (x < x0 || x > x1 || y < y0 || y > y1)
            return false;
        // Distance past the nearest corner's centre, zero along the straight part. With x0 = 0 and
        // radius 3, x = 1 gives 2; the same in y makes 8, within 9, but the corner itself gives 18
        // and is cut off.
        const double dx = std::max({x0 + radius - x, x - (x1 - radius), 0.0});
        const double dy = std::max({y0 + radius - y, y - (y1 - radius), 0.0});
        return dx * dx + dy * dy <= radius * radius;
    };
}

Canvas::Inside Rect(double x0, double y0, double x1, double y1)
{
    return [=](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}

Canvas::Inside Disc(double cx, double cy, double r)
{
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

// The width is measured inwards from r, so r stays the outer edge.
Canvas::Inside Ring(double cx, double cy, double r, double width)
{
    return [=](double x, double y) {
        const double d = std::hypot(x - cx, y - cy);
        return d <= r && d >= r - width;
    };
}

Canvas::Inside Arc(double cx, double cy, double r, double width, double from, double to)
{
    return [=](double x, double y) {
        const double d = std::hypot(x - cx, y - cy);
        if (d > r || d < r - width)
            return false;
        // Degrees run anticlockwise from the right; cy - y turns the downward axis round.
        double angle = std::atan2(cy - y, x - cx) * 180.0 / kPi;
        // atan2 yields -180 to 180, so the angle is lifted to from or above. For an arc from 300
        // to 420, a point at 30 becomes 390 and is inside.
        while (angle < from)
            angle += 360.0;
        return angle <= to;
    };
}

Canvas::Inside Segment(double x0, double y0, double x1, double y1, double width)
{
    return [=](double x, double y) {
        const double vx = x1 - x0;
        const double vy = y1 - y0;
        const double length2 = vx * vx + vy * vy;
        // The nearest place along the line, 0 to 1 once clamped, which rounds the ends. A segment
        // of no length becomes a dot.
        double t = length2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / length2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double dx = x - (x0 + t * vx);
        const double dy = y - (y0 + t * vy);
        return dx * dx + dy * dy <= width * width / 4.0;
    };
}

Canvas::Inside Polygon(std::vector<std::pair<double, double>> corners)
{
    return [corners = std::move(corners)](double x, double y) {
        bool in = false;
        const size_t n = corners.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++)
        {
            const auto [xi, yi] = corners[i];
            const auto [xj, yj] = corners[j];
            // Counts the edges crossed to the right of the point; an odd number means inside. The
            // first test drops horizontal edges, which would divide by zero.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                in = !in;
        }
        return in;
    };
}

Canvas::Inside Ellipse(double cx, double cy, double rx, double ry)
{
    return [=](double x, double y) {
        const double u = (x - cx) / rx;
        const double v = (y - cy) / ry;
        return u * u + v * v <= 1.0;
    };
}

Canvas::Inside Minus(Canvas::Inside a, Canvas::Inside b)
{
    return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) && !b(x, y); };
}
} // namespace shape

void TextPen::Draw(Canvas& canvas, const std::u32string& text, double cx, double cy, int pixels, Rgba colour,
                   int maxWidth) const
{
    // Tries smaller sizes until the text fits maxWidth. Size 6 is drawn even if too wide, and a
    // starting size below 6 draws nothing.
    for (int size = pixels; size >= 6; --size)
    {
        if (FT_Set_Pixel_Sizes(_face, 0, size))
            return;
        // Measure the ink's advance and the cap height to centre the text.
        long advance = 0;
        // Advances come in 1/64 pixel, so 768 is 12. Characters that fail to load are left out
        // here and when drawing.
        for (char32_t c : text)
            if (!FT_Load_Char(_face, c, FT_LOAD_DEFAULT))
                advance += _face->glyph->advance.x >> 6;
        if (maxWidth > 0 && advance > maxWidth && size > 6)
            continue;
        const double ascent = _face->size->metrics.ascender / 64.0;
        const double descent = -_face->size->metrics.descender / 64.0;
        double penX = std::floor(cx - advance / 2.0 + 0.5);
        // With ascent 15, descent 5, size 20 and cy 50 this is 53.9, floored to 53.
        const double baseline = std::floor(cy + (ascent - descent) / 2.0 - size * 0.08 + 0.5);
        for (char32_t c : text)
        {
            if (FT_Load_Char(_face, c, FT_LOAD_RENDER))
                continue;
            const FT_GlyphSlot glyph = _face->glyph;
            const FT_Bitmap& bitmap = glyph->bitmap;
            // Copied into tightly packed rows because the bitmap's pitch can exceed its width.
            std::vector<std::uint8_t> coverage(static_cast<size_t>(bitmap.width) * bitmap.rows);
            for (unsigned y = 0; y < bitmap.rows; ++y)
                for (unsigned x = 0; x < bitmap.width; ++x)
                    coverage[y * bitmap.width + x] = bitmap.buffer[y * bitmap.pitch + x];
            canvas.Blend(static_cast<int>(penX) + glyph->bitmap_left, static_cast<int>(baseline) - glyph->bitmap_top,
                         static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), coverage, colour);
            penX += glyph->advance.x >> 6;
        }
        return;
    }
}
