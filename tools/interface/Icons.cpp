/*
 * Draws a named pictogram into a square of a canvas. DrawIcon looks the name up in a table of
 * small drawing functions and runs the one it finds with a Pen made for that call. The Pen turns
 * unit coordinates into canvas pixels and fills shapes in its current ink, so one drawing serves
 * each button size. Strokes paint over earlier ones, so their order within a drawing matters, and
 * a drawing that changes the ink sets it back.
 */
#include "Icons.h"

#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace
{
constexpr double kPi = 3.14159265358979323846;

// Draws in unit coordinates (0..1 across the icon's square, y down).
class Pen
{
public:
    // The canvas and the text pen are held by reference and must outlive the Pen; DrawIcon keeps
    // it for a single call. The ink is a copy, so changing it doesn't reach the caller.
    Pen(Canvas& canvas, const TextPen& text, double left, double top, double side, Rgba ink)
        : _canvas(canvas), _text(text), _left(left), _top(top), _side(side), _ink(ink)
    {
    }

    Rgba Ink() const { return _ink; }
    // Applies to the strokes drawn after it, not to those already on the canvas.
    void SetInk(Rgba ink) { _ink = ink; }

    // The stroke width is a fraction of the square too: the default of 0.09 is about 2 pixels in a
    // 23-pixel icon.
    void Line(double u0, double v0, double u1, double v1, double w = 0.09)
    {
        _canvas.Fill(shape::Segment(X(u0), Y(v0), X(u1), Y(v1), S(w)), _ink);
    }
    // The two ends must differ, because the direction is divided by their distance.
    void Arrow(double u0, double v0, double u1, double v1, double w = 0.09, double head = 0.2)
    {
        const double length = std::hypot(u1 - u0, v1 - v0);
        const double du = (u1 - u0) / length;
        const double dv = (v1 - v0) / length;
        // The shaft stops short of the tip by 0.6 of the head's length, so its end is hidden
        // within the head. For an arrow to u = 0.85 with head 0.2 the shaft ends at 0.73, while
        // the head reaches back to 0.65.
        Line(u0, v0, u1 - du * head * 0.6, v1 - dv * head * 0.6, w);
        Head(u1, v1, du, dv, head);
    }
    // A filled arrowhead with its tip at (u, v) pointing along (du, dv).
    void Head(double u, double v, double du, double dv, double size = 0.2)
    {
        // The middle of the head's base. The other corners lie 0.6 of the size to either side,
        // along (-dv, du). A tip at (0.85, 0.35) pointing right with size 0.2 has corners (0.65,
        // 0.47) and (0.65, 0.23). The direction should have length 1, or the head is scaled with
        // it.
        const double bu = u - du * size;
        const double bv = v - dv * size;
        Poly({{u, v}, {bu - dv * size * 0.6, bv + du * size * 0.6}, {bu + dv * size * 0.6, bv - du * size * 0.6}});
    }
    void Disc(double u, double v, double r) { _canvas.Fill(shape::Disc(X(u), Y(v), S(r)), _ink); }
    void Ring(double u, double v, double r, double w = 0.08) { _canvas.Fill(shape::Ring(X(u), Y(v), S(r), S(w)), _ink); }
    // Degrees counter-clockwise from +u (the screen's y is down, so "up" is +90).
    void Arc(double u, double v, double r, double from, double to, double w = 0.08)
    {
        // The angles pass through unscaled, since shape::Arc counts them the same way.
        _canvas.Fill(shape::Arc(X(u), Y(v), S(r), S(w), from, to), _ink);
    }
    // The point of the circle at the angle (degrees, as Arc).
    static std::pair<double, double> On(double u, double v, double r, double degrees)
    {
        // The sine is subtracted because v grows downwards: 90 degrees on a circle of radius 0.32
        // around (0.5, 0.5) gives (0.5, 0.18), above the centre.
        return {u + r * std::cos(degrees * kPi / 180.0), v - r * std::sin(degrees * kPi / 180.0)};
    }
    void Rect(double u0, double v0, double u1, double v1) { _canvas.Fill(shape::Rect(X(u0), Y(v0), X(u1), Y(v1)), _ink); }
    void Frame(double u0, double v0, double u1, double v1, double w = 0.08)
    {
        // Cutting the inner rectangle out, rather than painting over it, leaves the button's face
        // visible inside. The width goes inwards, so the outer size stays as given.
        _canvas.Fill(shape::Minus(shape::Rect(X(u0), Y(v0), X(u1), Y(v1)),
                                  shape::Rect(X(u0 + w), Y(v0 + w), X(u1 - w), Y(v1 - w))),
                     _ink);
    }
    void Ellipse(double u, double v, double ru, double rv)
    {
        _canvas.Fill(shape::Ellipse(X(u), Y(v), S(ru), S(rv)), _ink);
    }
    void Poly(std::vector<std::pair<double, double>> corners)
    {
        // The list was taken by value, so it can be turned into pixels in place and then moved
        // into the shape without touching the caller's.
        for (auto& [u, v] : corners)
        {
            u = X(u);
            v = Y(v);
        }
        _canvas.Fill(shape::Polygon(std::move(corners)), _ink);
    }
    void Text(const std::u32string& text, double u, double v, double size, double maxWidth = 1.0)
    {
        // The font size is rounded to whole pixels, so 0.55 of a 23-pixel square gives 13. The
        // default limit is the full side of the square, and wider text is made smaller by the text
        // pen.
        _text.Draw(_canvas, text, X(u), Y(v), static_cast<int>(std::lround(S(size))), _ink,
                   static_cast<int>(S(maxWidth)));
    }
    // A person seen from above the field: head and shoulders.
    void Person(double u, double v, double scale = 1.0)
    {
        // At scale 1 the figure reaches from v - 0.29 to v + 0.3 and is 0.44 wide, so (u, v) is
        // close to its middle.
        Disc(u, v - 0.17 * scale, 0.12 * scale);
        Poly({{u - 0.22 * scale, v + 0.3 * scale},
              {u - 0.16 * scale, v + 0.02 * scale},
              {u + 0.16 * scale, v + 0.02 * scale},
              {u + 0.22 * scale, v + 0.3 * scale}});
    }
    void Camera(double u, double v, double scale = 1.0)
    {
        // The body first, then the small raised part on its top edge.
        Rect(u - 0.32 * scale, v - 0.18 * scale, u + 0.32 * scale, v + 0.22 * scale);
        Rect(u - 0.12 * scale, v - 0.27 * scale, u + 0.1 * scale, v - 0.18 * scale);
        const Rgba ink = _ink;
        _ink = Rgba{};
        // The lens is filled straight on the canvas in white, independent of the ink, and the ring
        // after it is drawn in the icon's own ink.
        _canvas.Fill(shape::Disc(X(u), Y(v + 0.02 * scale), S(0.11 * scale)), Rgba{255, 255, 255, 255});
        _ink = ink;
        Ring(u, v + 0.02 * scale, 0.15 * scale, 0.06 * scale);
    }
    void Drum(double u, double v, double scale = 1.0)
    {
        Rect(u - 0.3 * scale, v - 0.12 * scale, u + 0.3 * scale, v + 0.2 * scale);
        Ellipse(u, v + 0.2 * scale, 0.3 * scale, 0.1 * scale);
        // The ink is kept so that the sticks return to it after the lighter drum skin.
        const Rgba ink = _ink;
        // The skin is the ink mixed 55% towards white, so it stands out from the body whatever
        // dark colour is used. Its radius of 0.28 against 0.3 leaves a narrow edge of the body
        // around it.
        _ink = Mix(ink, Rgba{255, 255, 255, 255}, 0.55);
        Ellipse(u, v - 0.12 * scale, 0.28 * scale, 0.09 * scale);
        _ink = ink;
        Line(u - 0.2 * scale, v - 0.42 * scale, u - 0.05 * scale, v - 0.16 * scale, 0.05 * scale);
        Line(u + 0.2 * scale, v - 0.42 * scale, u + 0.05 * scale, v - 0.16 * scale, 0.05 * scale);
    }
    void Magnet(double u, double v, double scale = 1.0)
    {
        // 180 to 360 degrees is the lower half on the screen, so the magnet opens upwards. The two
        // legs are 0.14 wide like the arc and start at the height of its centre, where the half
        // ring ends.
        Arc(u, v, 0.3 * scale, 180, 360, 0.14 * scale);
        Rect(u - 0.3 * scale, v - 0.25 * scale, u - 0.16 * scale, v);
        Rect(u + 0.16 * scale, v - 0.25 * scale, u + 0.3 * scale, v);
    }
    void Flag(double u, double v, double scale = 1.0)
    {
        Line(u - 0.25 * scale, v - 0.38 * scale, u - 0.25 * scale, v + 0.4 * scale, 0.07 * scale);
        // The cloth starts at u - 0.22, just inside the pole's right edge at u - 0.215, so the two
        // join without a gap.
        Poly({{u - 0.22 * scale, v - 0.38 * scale},
              {u + 0.32 * scale, v - 0.24 * scale},
              {u - 0.22 * scale, v - 0.06 * scale}});
    }
    void Dots(const std::vector<std::pair<double, double>>& points, double r = 0.07)
    {
        for (const auto& [u, v] : points)
            Disc(u, v, r);
    }

private:
    // X and Y turn positions into pixels and add the square's corner. S is for lengths such as
    // radii and widths, which must not be shifted.
    double X(double u) const { return _left + u * _side; }
    double Y(double v) const { return _top + v * _side; }
    double S(double length) const { return length * _side; }

    Canvas& _canvas;
    const TextPen& _text;
    double _left, _top, _side;
    // The current colour, read by each stroke at the moment it is drawn.
    Rgba _ink;
};

// Samples a curve at n evenly spaced values of t, both ends included: n = 5 gives 0, 0.25, 0.5,
// 0.75 and 1. A single point is taken at 0.5, which also avoids a division by zero, and n = 0
// gives an empty list.
std::vector<std::pair<double, double>> Along(int n, const std::function<std::pair<double, double>(double)>& at)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < n; ++i)
        points.push_back(at(n > 1 ? i / double(n - 1) : 0.5));
    return points;
}

using Drawing = std::function<void(Pen&)>;

// The table is built on the first call and kept for the rest of the run. Its keys are the names
// that the generator also puts into file names, so spellings such as "FristSet" and
// "AllignFollowing" must be the same in both places.
const std::map<std::string, Drawing>& Drawings()
{
    static const std::map<std::string, Drawing> drawings = {
        // The main tool bar.
        {"Save",
         [](Pen& p) {
             p.Frame(0.15, 0.15, 0.85, 0.85, 0.08);
             p.Rect(0.3, 0.15, 0.7, 0.38);
             p.Rect(0.27, 0.55, 0.73, 0.85);
         }},
        {"Open",
         [](Pen& p) {
             // Two shapes with a thin gap between v 0.45 and 0.48, which separates the back of the
             // folder from its open front.
             p.Poly({{0.12, 0.25}, {0.38, 0.25}, {0.45, 0.33}, {0.82, 0.33}, {0.82, 0.45}, {0.12, 0.45}});
             p.Poly({{0.12, 0.8}, {0.24, 0.48}, {0.92, 0.48}, {0.8, 0.8}});
         }},
        {"Undo", [](Pen& p) {
             // Runs counter-clockwise from the bottom (-90) over the right and the top to 150
             // degrees. The head's direction (-0.5, 0.87) is the circle's tangent at 150 as seen
             // on the screen, down and to the left. The line lengthens the tail at the bottom.
             p.Arc(0.52, 0.55, 0.28, -90, 150, 0.1);
             p.Head(0.18, 0.42, -0.5, 0.87, 0.26);
             p.Line(0.52, 0.83, 0.35, 0.83, 0.1);
         }},
        {"Redo", [](Pen& p) {
             // The mirror of Undo about u = 0.5: the centre 0.52 becomes 0.48, and the angles -90
             // to 150 become 30 to 270. Change both together.
             p.Arc(0.48, 0.55, 0.28, 30, 270, 0.1);
             p.Head(0.82, 0.42, 0.5, 0.87, 0.26);
             p.Line(0.48, 0.83, 0.65, 0.83, 0.1);
         }},
        {"ShowManager",
         [](Pen& p) {
             for (int i = 0; i < 3; ++i)
             {
                 // Three rows at 0.25, 0.5 and 0.75, each with a box and a line beside it.
                 const double v = 0.25 + i * 0.25;
                 p.Rect(0.15, v - 0.07, 0.3, v + 0.07);
                 p.Line(0.4, v, 0.85, v, 0.1);
             }
         }},
        {"AddPerf",
         [](Pen& p) {
             // Shifted left of the centre to make room for the plus sign, whose strokes cross at
             // (0.78, 0.35).
             p.Person(0.4, 0.5);
             p.Line(0.78, 0.2, 0.78, 0.5, 0.09);
             p.Line(0.63, 0.35, 0.93, 0.35, 0.09);
         }},
        {"Labels", [](Pen& p) { p.Text(U"Ab", 0.5, 0.5, 0.55); }},
        {"Groups",
         [](Pen& p) {
             p.Disc(0.32, 0.36, 0.15);
             p.Disc(0.68, 0.36, 0.15);
             p.Disc(0.5, 0.68, 0.15);
         }},
        {"Order", [](Pen& p) { p.Text(U"123", 0.5, 0.5, 0.45); }},
        {"Sets", [](Pen& p) { p.Flag(0.5, 0.5); }},
        {"Revert",
         [](Pen& p) {
             // The end angle goes past 360 on purpose of the sweep: 60 to 390 is 330 degrees and
             // leaves a gap between 30 and 60.
             p.Arc(0.5, 0.52, 0.3, 60, 390, 0.1);
             const auto [u, v] = Pen::On(0.5, 0.52, 0.25, 60);
             p.Head(u - 0.02, v + 0.08, -0.87, -0.5, 0.24);
             p.Disc(0.5, 0.52, 0.07);
         }},
        {"Switch",
         [](Pen& p) {
             p.Arrow(0.15, 0.35, 0.85, 0.35);
             p.Arrow(0.85, 0.65, 0.15, 0.65);
         }},
        {"Line", [](Pen& p) { p.Dots(Along(5, [](double t) { return std::make_pair(0.15 + 0.7 * t, 0.5); }), 0.08); }},
        {"Curve",
         [](Pen& p) {
             // One full sine wave across the icon. The minus sign makes the first half rise on the
             // screen: the second of the six dots, at t = 0.2, sits at v = 0.26.
             p.Dots(Along(6, [](double t) { return std::make_pair(0.12 + 0.76 * t, 0.5 - 0.25 * std::sin(t * 2 * kPi)); }),
                    0.07);
         }},
        {"Arc",
         [](Pen& p) {
             // Goes from 180 down to 0 degrees, which is left to right over the top. The centre
             // lies low at 0.72 so that the half circle fills the middle of the square.
             p.Dots(Along(6, [](double t) { return Pen::On(0.5, 0.72, 0.38, 180 - 180 * t); }), 0.07);
         }},
        {"Block",
         [](Pen& p) {
             // Nine dots at 0.22, 0.5 and 0.78 in both directions, which centres the block.
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 3; ++c)
                     p.Disc(0.22 + 0.28 * c, 0.22 + 0.28 * r, 0.08);
         }},
        {"Circle",
         [](Pen& p) {
             for (int i = 0; i < 8; ++i)
             {
                 // Eight dots at steps of 45 degrees, which closes the circle without a double dot
                 // at 360.
                 const auto [u, v] = Pen::On(0.5, 0.5, 0.32, i * 45.0);
                 p.Disc(u, v, 0.075);
             }
         }},
        {"Clone",
         [](Pen& p) {
             p.Frame(0.14, 0.14, 0.62, 0.62, 0.08);
             // The solid copy is drawn last and covers the frame's lower right corner, so it
             // appears to lie in front.
             p.Rect(0.38, 0.38, 0.86, 0.86);
         }},
        {"Rotation",
         [](Pen& p) {
             p.Arc(0.5, 0.5, 0.34, 100, 350, 0.09);
             // The radius of 0.295 is that of the arc less half its stroke width, 0.34 - 0.045.
             const auto [u, v] = Pen::On(0.5, 0.5, 0.295, 350);
             p.Head(u, v + 0.1, 0.0, 1.0, 0.22);
             p.Disc(0.5, 0.5, 0.08);
         }},
        {"Follow",
         [](Pen& p) {
             p.Dots({{0.14, 0.75}, {0.3, 0.62}, {0.46, 0.52}});
             p.Arrow(0.52, 0.48, 0.88, 0.2);
         }},
        {"Cascade",
         [](Pen& p) {
             // Each dot is 0.21 to the right of the last and 0.19 higher, from (0.18, 0.78) to
             // (0.81, 0.21), above a ground line.
             for (int i = 0; i < 4; ++i)
                 p.Disc(0.18 + 0.21 * i, 0.78 - 0.19 * i, 0.08);
             p.Line(0.14, 0.88, 0.88, 0.88, 0.06);
         }},
        {"Facing",
         [](Pen& p) {
             p.Disc(0.38, 0.5, 0.2);
             p.Arrow(0.55, 0.5, 0.92, 0.5, 0.09, 0.22);
         }},
        {"Floors",
         [](Pen& p) {
             for (int i = 0; i < 3; ++i)
             {
                 // Slanted slabs 0.16 high at a spacing of 0.22, so a gap of 0.06 stays between
                 // them.
                 const double v = 0.3 + 0.22 * i;
                 p.Poly({{0.25, v - 0.08}, {0.9, v - 0.08}, {0.75, v + 0.08}, {0.1, v + 0.08}});
             }
         }},
        {"UniformEd",
         [](Pen& p) {
             // The corners follow the outline around from the left of the collar; their order is
             // what makes the shape, so a new corner must go between its neighbours.
             p.Poly({{0.32, 0.15}, {0.42, 0.2}, {0.58, 0.2}, {0.68, 0.15}, {0.92, 0.35}, {0.82, 0.48}, {0.72, 0.42},
                     {0.72, 0.86}, {0.28, 0.86}, {0.28, 0.42}, {0.18, 0.48}, {0.08, 0.35}});
         }},
        {"FlagEd",
         [](Pen& p) {
             p.Line(0.2, 0.1, 0.2, 0.92, 0.07);
             p.Poly({{0.24, 0.12}, {0.5, 0.2}, {0.86, 0.12}, {0.86, 0.5}, {0.5, 0.58}, {0.24, 0.5}});
         }},
        {"Props", [](Pen& p) { p.Drum(0.5, 0.55); }},
        {"Camera", [](Pen& p) { p.Camera(0.5, 0.52); }},
        {"Display",
         [](Pen& p) {
             p.Frame(0.1, 0.18, 0.9, 0.68, 0.08);
             p.Rect(0.44, 0.68, 0.56, 0.8);
             p.Rect(0.3, 0.8, 0.7, 0.86);
         }},
        // The view toggles.
        {"Print", [](Pen& p) { p.Text(U"Print", 0.5, 0.5, 0.34); }},
        {"3D", [](Pen& p) { p.Text(U"3D", 0.5, 0.5, 0.34); }},
        {"2D", [](Pen& p) { p.Text(U"2D", 0.5, 0.5, 0.34); }},
        {"EditPath",
         [](Pen& p) {
             // The three handles lie on this arc. At 45 and 135 degrees a radius of 0.6 gives 0.42
             // to the side and above the centre, so about (0.92, 0.53) and (0.08, 0.53), and the
             // top is at 0.95 - 0.6 = 0.35.
             p.Arc(0.5, 0.95, 0.6, 45, 135, 0.08);
             p.Dots({{0.08, 0.53}, {0.5, 0.35}, {0.92, 0.53}}, 0.1);
         }},
        {"Editform",
         [](Pen& p) {
             p.Frame(0.2, 0.2, 0.8, 0.8, 0.07);
             p.Dots({{0.2, 0.2}, {0.8, 0.2}, {0.2, 0.8}, {0.8, 0.8}}, 0.11);
         }},
        {"EditPerformer", [](Pen& p) { p.Person(0.5, 0.52); }},
        {"RecSelect",
         [](Pen& p) {
             for (int i = 0; i < 3; ++i)
             {
                 // Dashes of 0.15 start at 0.15, 0.4 and 0.65, with gaps of 0.1. The same value
                 // places them along the horizontal and the vertical sides.
                 const double a = 0.15 + 0.25 * i;
                 p.Line(a, 0.2, a + 0.15, 0.2, 0.08);
                 p.Line(a, 0.8, a + 0.15, 0.8, 0.08);
                 p.Line(0.15, a, 0.15, a + 0.15, 0.08);
                 p.Line(0.85, a, 0.85, a + 0.15, 0.08);
             }
         }},
        {"LassoSelect",
         [](Pen& p) {
             p.Ring(0.52, 0.4, 0.3, 0.08);
             p.Line(0.35, 0.66, 0.25, 0.9, 0.08);
         }},
        {"ProxSelect",
         [](Pen& p) {
             p.Ring(0.5, 0.5, 0.38, 0.07);
             p.Ring(0.5, 0.5, 0.22, 0.07);
             p.Disc(0.5, 0.5, 0.08);
         }},
        {"Snap", [](Pen& p) { p.Magnet(0.5, 0.45); }},
        {"Grid",
         [](Pen& p) {
             for (int i = 0; i < 4; ++i)
             {
                 // Four lines in each direction at 0.14, 0.38, 0.62 and 0.86, which enclose nine
                 // cells.
                 const double a = 0.14 + 0.24 * i;
                 p.Line(a, 0.12, a, 0.88, 0.06);
                 p.Line(0.12, a, 0.88, a, 0.06);
             }
         }},
        {"PathFrom",
         [](Pen& p) {
             p.Disc(0.2, 0.5, 0.14);
             p.Arrow(0.35, 0.5, 0.92, 0.5);
         }},
        {"PathTo",
         [](Pen& p) {
             p.Arrow(0.08, 0.5, 0.65, 0.5);
             p.Disc(0.8, 0.5, 0.14);
         }},
        {"PathColour",
         [](Pen& p) {
             const Rgba ink = p.Ink();
             // Tells the grey disabled ink from the others. The generator's 167, 176, 186 passes.
             // White fails because its red is not below 200, and the dark inks fail the lower
             // limit.
             const bool faded = ink.r > 150 && ink.g > 150 && ink.b > 150 && ink.r < 200;
             const Rgba colours[] = {Rgb(0xd83a3a), Rgb(0x2f9e44), Rgb(0x2f6fd8)};
             for (int i = 0; i < 3; ++i)
             {
                 // In the disabled look the three lines keep the grey; otherwise each has its own
                 // colour, whatever the ink.
                 p.SetInk(faded ? ink : colours[i]);
                 p.Line(0.15, 0.25 + 0.25 * i, 0.85, 0.25 + 0.25 * i, 0.12);
             }
             p.SetInk(ink);
         }},
        {"AllPaths",
         [](Pen& p) {
             for (int i = 0; i < 3; ++i)
                 p.Arrow(0.1, 0.22 + 0.28 * i, 0.9, 0.22 + 0.28 * i, 0.07, 0.22);
         }},
        {"Tags",
         [](Pen& p) {
             p.Poly({{0.1, 0.3}, {0.62, 0.3}, {0.9, 0.5}, {0.62, 0.7}, {0.1, 0.7}});
         }},
        {"Forms",
         [](Pen& p) {
             for (int i = 0; i < 4; ++i)
             {
                 // Rows of four dots at the top and the bottom. The two dots added below close the
                 // sides, so that the dots outline a rectangle.
                 p.Disc(0.18 + 0.213 * i, 0.2, 0.07);
                 p.Disc(0.18 + 0.213 * i, 0.8, 0.07);
             }
             p.Dots({{0.18, 0.5}, {0.82, 0.5}});
         }},
        {"CanTex",
         [](Pen& p) {
             for (int r = 0; r < 4; ++r)
                 for (int c = 0; c < 4; ++c)
                     if ((r + c) % 2 == 0)
                         p.Rect(0.1 + 0.2 * c, 0.1 + 0.2 * r, 0.3 + 0.2 * c, 0.3 + 0.2 * r);
         }},
        {"Performers",
         [](Pen& p) {
             p.Person(0.3, 0.55, 0.8);
             p.Person(0.7, 0.55, 0.8);
         }},
        {"PerfType", [](Pen& p) { p.Text(U"X", 0.5, 0.5, 0.75); }},
        {"PaperMode",
         [](Pen& p) {
             p.Poly({{0.2, 0.1}, {0.6, 0.1}, {0.8, 0.3}, {0.8, 0.9}, {0.2, 0.9}});
         }},
        {"FollowCam",
         [](Pen& p) {
             p.Camera(0.4, 0.5, 0.8);
             p.Arrow(0.7, 0.5, 0.97, 0.5, 0.08, 0.2);
         }},
        {"AutoFitCam",
         [](Pen& p) {
             p.Camera(0.5, 0.52, 0.65);
             for (double u : {0.08, 0.92})
                 for (double v : {0.1, 0.9})
                 {
                     // Draws an angle in each corner. The sign depends on the side of the middle:
                     // at u = 0.08 the stroke runs right to 0.28, and at u = 0.92 it runs left to
                     // 0.72.
                     p.Line(u, v, u + (u < 0.5 ? 0.2 : -0.2), v, 0.07);
                     p.Line(u, v, u, v + (v < 0.5 ? 0.2 : -0.2), 0.07);
                 }
         }},
        {"Scenery",
         [](Pen& p) {
             p.Poly({{0.05, 0.85}, {0.2, 0.35}, {0.8, 0.35}, {0.95, 0.85}});
             p.Line(0.2, 0.35, 0.2, 0.12, 0.06);
             p.Line(0.8, 0.35, 0.8, 0.12, 0.06);
             p.Disc(0.2, 0.12, 0.07);
             p.Disc(0.8, 0.12, 0.07);
         }},
        // The timeline's playback buttons.
        {"FristSet",
         [](Pen& p) {
             p.Rect(0.12, 0.22, 0.22, 0.78);
             // The base of this triangle at 0.55 overlaps the tip of the next at 0.52, so the two
             // read as one double arrow.
             p.Poly({{0.22, 0.5}, {0.55, 0.22}, {0.55, 0.78}});
             p.Poly({{0.52, 0.5}, {0.85, 0.22}, {0.85, 0.78}});
         }},
        {"PrevSet",
         [](Pen& p) {
             p.Rect(0.22, 0.22, 0.32, 0.78);
             p.Poly({{0.32, 0.5}, {0.75, 0.22}, {0.75, 0.78}});
         }},
        {"NextSet",
         [](Pen& p) {
             // The mirror of PrevSet about u = 0.5, with the bar at 0.68 to 0.78 instead of 0.22
             // to 0.32.
             p.Rect(0.68, 0.22, 0.78, 0.78);
             p.Poly({{0.68, 0.5}, {0.25, 0.22}, {0.25, 0.78}});
         }},
        {"LastSet",
         [](Pen& p) {
             // The mirror of FristSet about u = 0.5; a change to one should be made in the other.
             p.Rect(0.78, 0.22, 0.88, 0.78);
             p.Poly({{0.78, 0.5}, {0.45, 0.22}, {0.45, 0.78}});
             p.Poly({{0.48, 0.5}, {0.15, 0.22}, {0.15, 0.78}});
         }},
        {"PlayOff", [](Pen& p) { p.Poly({{0.3, 0.15}, {0.78, 0.5}, {0.3, 0.85}}); }},
        {"PlayOn",
         [](Pen& p) {
             // Two upright bars, while PlayOff is the triangle.
             p.Rect(0.28, 0.18, 0.43, 0.82);
             p.Rect(0.57, 0.18, 0.72, 0.82);
         }},
        // The event tools.
        {"Turtle",
         [](Pen& p) {
             p.Arc(0.45, 0.68, 0.32, 0, 180, 0.32);
             p.Disc(0.84, 0.58, 0.1);
             // The feet start at v = 0.68, the height of the arc's centre, so they hang from the
             // lower edge of the shell.
             p.Rect(0.2, 0.68, 0.3, 0.82);
             p.Rect(0.6, 0.68, 0.7, 0.82);
         }},
        {"Bunny",
         [](Pen& p) {
             p.Disc(0.5, 0.66, 0.22);
             p.Ellipse(0.38, 0.28, 0.07, 0.2);
             p.Ellipse(0.62, 0.28, 0.07, 0.2);
         }},
        {"Loop",
         [](Pen& p) {
             // A sweep of 300 degrees, from 120 past 360 to 420, which leaves the top open between
             // 60 and 120.
             p.Arc(0.5, 0.5, 0.34, 120, 420, 0.1);
             const auto [u, v] = Pen::On(0.5, 0.5, 0.29, 120);
             p.Head(u + 0.04, v + 0.06, -0.87, 0.5, 0.24);
         }},
        {"AllignFollowing",
         [](Pen& p) {
             p.Line(0.12, 0.1, 0.12, 0.9, 0.08);
             p.Line(0.25, 0.25, 0.85, 0.25, 0.1);
             p.Line(0.25, 0.5, 0.65, 0.5, 0.1);
             p.Line(0.25, 0.75, 0.78, 0.75, 0.1);
         }},
        {"LockSets",
         [](Pen& p) {
             p.Arc(0.5, 0.42, 0.2, 0, 180, 0.08);
             // Thickens the join between the shackle, which ends at v = 0.42, and the body, which
             // starts at 0.45; without it a slit would show.
             p.Rect(0.3, 0.42, 0.7, 0.48);
             p.Rect(0.25, 0.45, 0.75, 0.88);
         }},
        {"Primary", [](Pen& p) { p.Text(U"1", 0.5, 0.5, 0.8); }},
        {"Secondary", [](Pen& p) { p.Text(U"2", 0.5, 0.5, 0.8); }},
        {"Metro",
         [](Pen& p) {
             p.Poly({{0.35, 0.1}, {0.65, 0.1}, {0.82, 0.9}, {0.18, 0.9}});
             const Rgba ink = p.Ink();
             // The pendulum is drawn in white over the solid body and therefore has to come after
             // it. The ink is set back once it is done.
             p.SetInk(Rgba{255, 255, 255, 255});
             p.Line(0.5, 0.78, 0.7, 0.25, 0.08);
             p.SetInk(ink);
         }},
        {"Prepend",
         [](Pen& p) {
             p.Line(0.72, 0.1, 0.72, 0.9, 0.09);
             p.Line(0.35, 0.28, 0.35, 0.72, 0.1);
             p.Line(0.13, 0.5, 0.57, 0.5, 0.1);
         }},
        {"AddSet",
         [](Pen& p) {
             // At scale 0.8 and left of the centre, the flag leaves room for the plus around
             // (0.75, 0.6).
             p.Flag(0.32, 0.5, 0.8);
             p.Line(0.75, 0.38, 0.75, 0.82, 0.1);
             p.Line(0.53, 0.6, 0.97, 0.6, 0.1);
         }},
        {"InsertSub",
         [](Pen& p) {
             p.Line(0.1, 0.75, 0.9, 0.75, 0.08);
             p.Line(0.5, 0.12, 0.5, 0.58, 0.1);
             p.Line(0.27, 0.35, 0.73, 0.35, 0.1);
         }},
        {"DeleteSet",
         [](Pen& p) {
             p.Line(0.22, 0.22, 0.78, 0.78, 0.12);
             p.Line(0.78, 0.22, 0.22, 0.78, 0.12);
         }},
        {"Zoom",
         [](Pen& p) {
             // The handle starts at (0.6, 0.6), about 0.25 from the lens centre and so within the
             // radius of 0.27, which joins it to the rim.
             p.Ring(0.42, 0.42, 0.27, 0.09);
             p.Line(0.6, 0.6, 0.86, 0.86, 0.13);
         }},
        {"EventOpen", [](Pen& p) { p.Poly({{0.2, 0.32}, {0.8, 0.32}, {0.5, 0.72}}); }},
        {"EventClose", [](Pen& p) { p.Poly({{0.2, 0.68}, {0.8, 0.68}, {0.5, 0.28}}); }},
        // Arrow buttons and spin buttons.
        {"ArrowU", [](Pen& p) { p.Poly({{0.5, 0.25}, {0.8, 0.72}, {0.2, 0.72}}); }},
        {"ArrowD", [](Pen& p) { p.Poly({{0.5, 0.75}, {0.8, 0.28}, {0.2, 0.28}}); }},
        {"ArrowL", [](Pen& p) { p.Poly({{0.25, 0.5}, {0.72, 0.2}, {0.72, 0.8}}); }},
        {"ArrowR", [](Pen& p) { p.Poly({{0.75, 0.5}, {0.28, 0.2}, {0.28, 0.8}}); }},
    };
    return drawings;
}
} // namespace

// The square is given in canvas pixels and may reach past the canvas, as it does for the wide text
// buttons. An unknown name returns false and leaves the canvas as it was.
bool DrawIcon(Canvas& canvas, const TextPen& text, const std::string& name, double left, double top, double side,
              Rgba ink)
{
    const auto found = Drawings().find(name);
    if (found == Drawings().end())
        return false;
    // A new pen for each icon, so ink changed by one drawing can't carry over into the next.
    Pen pen(canvas, text, left, top, side, ink);
    found->second(pen);
    return true;
}
