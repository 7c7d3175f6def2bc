// Writes the interface images: the skinned controls' buttons, check boxes,
// radio buttons, sliders and section headers (Interface/, Toggles/), the
// tool bar and view toggles with a pictogram per tool (Tools/, Toggles/), the
// timeline's rows, markers and buttons (Timeline/, Playback/, EventTools/)
// and the wizard's pictures (Wizard/). A .gif is a GIF, a .bmp a 24-bit BMP,
// a .png an RGBA PNG; controls shaped by their image get a transparent GIF
// index outside the shape. The output depends only on the font given.
//
//     generate_interface <DejaVuSans-Bold.ttf> <bitmaps folder>
#include "Canvas.h"
#include "Icons.h"
#include "ImageFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// The four states an image can be drawn in. The tables below pair them by index with file suffixes
// in the order Normal, Hover, Pressed, Disabled, so a reordered list changes which picture lands
// in which file.
enum class Look
{
    Normal,
    Hover,
    Pressed,
    Disabled
};

// The colours of one button state: top and bottom are the ends of the vertical gradient, border is
// the rim around it, and ink is for whatever is drawn on the face, such as a pictogram, tick or
// dot.
struct Face
{
    Rgba top, bottom, border, ink;
};

// The bars' own colours: buttons on a bar are flat until the pointer is
// over them.
const Rgba kBarTop = Rgb(0xf3f5f8);
// Bar tiles, dividers and the ground of BarButton all run from kBarTop to this colour over their
// full height, so a button and a tile of equal height have the same colour in each row and meet
// without a seam.
const Rgba kBarBottom = Rgb(0xd6dce3);
const Rgba kInk = Rgb(0x253241);
// The PathColour pictogram in Icons.cpp recognises this ink by its range: all channels above 150
// and red below 200. Here they are 167, 176 and 186. A new value outside that range would make the
// disabled pictogram come out in full colour.
const Rgba kDisabledInk = Rgb(0xa7b0ba);
const Rgba kWhite = Rgb(0xffffff);
// The opaque ground behind the slide order groove and the time panel, and the colour into which
// the drop shadow fades.
const Rgba kPanel = Rgb(0xdde3ea);

// The pressed gradient runs from dark to light, the reverse of the normal and hover ones, which
// makes the face look sunken.
Face PlainFace(Look look)
{
    switch (look)
    {
    case Look::Normal:
        return {Rgb(0xfbfcfd), Rgb(0xdfe4ea), Rgb(0x8593a3), kInk};
    case Look::Hover:
        return {Rgb(0xeef6ff), Rgb(0xc4dcf5), Rgb(0x4a88c7), Rgb(0x17324f)};
    case Look::Pressed:
        return {Rgb(0x2a5f9c), Rgb(0x3b7bc0), Rgb(0x1f4b7d), kWhite};
    case Look::Disabled:
        // Leaves the switch for the return below it, which also gives the function a result on
        // every path.
        break;
    }
    // Equal top and bottom colours make the disabled face flat, without a gradient.
    return {Rgb(0xeceef0), Rgb(0xeceef0), Rgb(0xc3c8ce), kDisabledInk};
}

// The highlighted look of the properties buttons.
Face GoldFace(Look look)
{
    // Disabled has no gold version and takes the grey of PlainFace. The gold sets in Buttons have
    // a null suffix for that state, so they don't ask for it.
    switch (look)
    {
    case Look::Normal:
        return {Rgb(0xfff4d6), Rgb(0xf3cf72), Rgb(0xb98a1c), Rgb(0x3d2c05)};
    case Look::Hover:
        return {Rgb(0xfffaeb), Rgb(0xf8dd98), Rgb(0xc99a2a), Rgb(0x3d2c05)};
    case Look::Pressed:
        return {Rgb(0xb98512), Rgb(0xd9a322), Rgb(0x8a6108), kWhite};
    case Look::Disabled:
        break;
    }
    return PlainFace(Look::Disabled);
}

// Buttons sitting on a bar: flat on the bar when normal or disabled.
Face BarFace(Look look)
{
    // BarButton draws no face in the normal and disabled looks, so from these two results it takes
    // just the ink. The border equals the bottom colour so that a face drawn with them would still
    // look flat.
    if (look == Look::Normal)
        return {kBarTop, kBarBottom, kBarBottom, kInk};
    if (look == Look::Disabled)
        return {kBarTop, kBarBottom, kBarBottom, kDisabledInk};
    // Hover and Pressed raise the button off the bar with the same colours as a free-standing one.
    return PlainFace(look);
}

Canvas::Paint Vertical(Rgba top, Rgba bottom, double y0, double y1)
{
    // The colours and limits are captured by value, so the paint stays valid after this function
    // returns. The clamp holds the end colours for samples outside y0 to y1.
    return [=](double, double y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0, 1.0)); };
}

// The same mix across x, from left at x0 to right at x1; x1 must differ from x0.
Canvas::Paint Horizontal(Rgba left, Rgba right, double x0, double x1)
{
    return [=](double x, double) { return Mix(left, right, std::clamp((x - x0) / (x1 - x0), 0.0, 1.0)); };
}

// A rounded face with a one-pixel border, filling the rectangle.
void DrawFace(Canvas& c, const Face& face, double x0, double y0, double x1, double y1, double radius)
{
    // The border is a full shape in the border colour. The second fill covers all of it but a rim
    // of one pixel, so the two calls must stay in this order.
    c.Fill(shape::RoundRect(x0, y0, x1, y1, radius), face.border);
    // The radius shrinks by one along with the inset so that the rim keeps its width around the
    // corners, and the max stops it from going below zero. The gradient still spans the outer y0
    // to y1: in an 18-pixel face the inner top edge starts at t = 1/18.
    c.Fill(shape::RoundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, std::max(0.0, radius - 1)),
           Vertical(face.top, face.bottom, y0, y1));
}

// Carries what the drawing functions share: the text pen, the output folder and the count of
// failed writes. They build a Canvas each and hand it to Gif, Bmp or Png with a path relative to
// the folder; main reads the count at the end.
class Generator
{
public:
    // The font face is borrowed, not owned. It must stay open for as long as images with text are
    // drawn.
    Generator(FT_Face font, fs::path root) : _text(font), _root(std::move(root)) {}

    int Failures() const { return _failures; }

    // The name holds the subfolder and the extension, as in "Interface/BGFade.gif". The method
    // picks the format, so the extension has to agree with the method called.
    void Gif(const std::string& name, const Canvas& c) { Check(name, WriteGif(_root / name, c)); }
    void Bmp(const std::string& name, const Canvas& c) { Check(name, WriteBmp(_root / name, c)); }
    void Png(const std::string& name, const Canvas& c) { Check(name, WritePng(_root / name, c)); }

    // Lends the one pen to code that draws text or pictograms on its own canvas, such as the
    // wizard's titles.
    const TextPen& Text() const { return _text; }

    // A button of the bars: flat face when normal, the pictogram centred in
    // a square of the button's height (less a margin).
    Canvas BarButton(const std::string& icon, int w, int h, Look look, double margin)
    {
        Canvas c(w, h, Rgba{});
        // The bar's gradient goes down first in each look, so the pixels around a raised face
        // still match the bar.
        c.Fill(shape::Rect(0, 0, w, h), Vertical(kBarTop, kBarBottom, 0, h));
        const Face face = BarFace(look);
        // The face is inset by one pixel on each side. In the flat looks the pictogram sits
        // straight on the bar.
        if (look == Look::Hover || look == Look::Pressed)
            DrawFace(c, face, 1, 1, w - 1, h - 1, 4);
        // Text pictograms of wide buttons span the width; others sit in a
        // centred square.
        const double side = IsWide(icon) && w >= 2 * h ? w - 2 * margin : h - 2 * margin;
        // Half the leftover on each side centres the square. A 39 x 39 tool with margin 8 gets
        // side 23 at (8, 8). "Print" at 50 x 24 with margin 4 gets side 42 at (4, -9): the square
        // is taller than the button, but its centre is still at y = 12, where the text goes.
        DrawIcon(c, _text, icon, (w - side) / 2.0, (h - side) / 2.0, side, face.ink);
        return c;
    }

private:
    // The pictograms that are words and need the width. Bars gives the same three names a width of
    // 50, so both lists must change together.
    static bool IsWide(const std::string& icon) { return icon == "Print" || icon == "3D" || icon == "2D"; }

    // A failed write is reported and counted, and the run goes on, so that one run names each
    // image that could not be written.
    void Check(const std::string& name, bool ok)
    {
        if (!ok)
        {
            std::fprintf(stderr, "generate_interface: cannot write %s\n", name.c_str());
            ++_failures;
        }
    }

    TextPen _text;
    fs::path _root;
    int _failures = 0;
};

// Both tables are walked with the same index i into looks and into the suffixes, so the suffixes
// must stand in the order off, over, click, disabled.
void Buttons(Generator& g)
{
    // Properties buttons: pill-shaped, the control writes the label.
    const struct
    {
        const char* base;
        int width;
        // Chooses GoldFace instead of PlainFace. The suffixes that follow may hold a null pointer,
        // which means that the set has no image for that look.
        bool gold;
        const char* suffixes[4];
    } sets[] = {
        {"Button", 132, false, {"_off", "_over", "_clickon", "_disabled"}},
        {"ButtonG", 132, true, {"_off", "_over", "_clickon", nullptr}},
        {"Button68", 66, false, {"_off", "_over", "_click", nullptr}},
        {"Button68G", 66, true, {"_off", "_over", "_click", nullptr}},
    };
    // Used by both loops of this function; its order fixes what index i means in the suffix lists.
    const Look looks[] = {Look::Normal, Look::Hover, Look::Pressed, Look::Disabled};
    for (const auto& set : sets)
        for (int i = 0; i < 4; ++i)
        {
            // Must come before the name is put together, because adding a null char pointer to a
            // std::string is undefined. For "Button68" this skips i = 3, whose picture is written
            // as a PNG below.
            if (!set.suffixes[i])
                continue;
            Canvas c(set.width, 18);
            // A radius of 8.5 is just under half the height of 18, which rounds the ends almost to
            // half circles.
            DrawFace(c, set.gold ? GoldFace(looks[i]) : PlainFace(looks[i]), 0, 0, set.width, 18, 8.5);
            g.Gif(std::string("Interface/") + set.base + set.suffixes[i] + ".gif", c);
        }
    // The half button's disabled look is a PNG with alpha.
    Canvas half(66, 18);
    // Same size and radius as the loop's 66-pixel buttons, so the outline doesn't shift when the
    // control changes state.
    DrawFace(half, PlainFace(Look::Disabled), 0, 0, 66, 18, 8.5);
    g.Png("Interface/Button68_disabled.png", half);

    // Arrow buttons, the plain 20-pixel button and the spin buttons.
    const struct
    {
        const char* file;
        const char* icon;
        int height;
        // Side of the pictogram's square in pixels, centred on the button independently of its
        // height.
        double iconSide;
    } small[] = {
        {"ArrowU", "ArrowU", 18, 14}, {"ArrowD", "ArrowD", 18, 14}, {"ArrowL", "ArrowL", 18, 14},
        {"ArrowR", "ArrowR", 18, 14}, {"Button20", "", 18, 14},     {"SpinUp", "ArrowU", 10, 10},
        {"SpinDown", "ArrowD", 10, 10},
    };
    const char* suffixes[] = {"_off", "_over", "_click", "_disabled"};
    for (const auto& button : small)
        for (int i = 0; i < 4; ++i)
        {
            Canvas c(20, button.height);
            const Face face = PlainFace(looks[i]);
            // The 10-pixel spin buttons get a radius of 3, the 18-pixel buttons one of 4.
            DrawFace(c, face, 0, 0, 20, button.height, button.height > 10 ? 4 : 3);
            // For "ArrowU" the square of 14 starts at (3, 2). For "SpinUp" the square of 10 starts
            // at (5, 0) and takes the button's full height.
            DrawIcon(c, g.Text(), button.icon, (20 - button.iconSide) / 2.0, (button.height - button.iconSide) / 2.0,
                     button.iconSide, face.ink);
            g.Gif(std::string("Interface/") + button.file + suffixes[i] + ".gif", c);
        }
}

// Writes six images, two kinds by three looks. Just the body's gradient changes with the look; the
// rim, the box and the sign stay the same.
void SectionHeaders(Generator& g)
{
    // Slate bars with a "-" (open) or "+" (collapsed) box at the right; the
    // control writes the title in white at the left.
    const struct
    {
        const char* suffix;
        Rgba top, bottom;
    } looks[] = {
        {"_off", Rgb(0x5d6d7e), Rgb(0x455363)},
        {"_over", Rgb(0x71849a), Rgb(0x56687c)},
        {"_click", Rgb(0x34414e), Rgb(0x4a5969)},
    };
    // The last letter of the kind decides the sign drawn below, as well as the file name.
    for (const char* kind : {"HeaderM", "HeaderP"})
        for (const auto& look : looks)
        {
            Canvas c(142, 18);
            c.Fill(shape::RoundRect(0, 0, 142, 18, 3), Rgb(0x2f3a46));
            // Inset by one pixel over the dark shape, which leaves that as the border. The
            // gradient is laid over the full height of 18.
            c.Fill(shape::RoundRect(1, 1, 141, 17, 2), Vertical(look.top, look.bottom, 0, 18));
            c.Fill(shape::RoundRect(125, 4, 135, 14, 2), Rgb(0xe8edf2));
            // The bar of the minus, 1.5 pixels thick and centred on (130, 9), the middle of the
            // box that spans 125 to 135 and 4 to 14.
            c.Fill(shape::Rect(127, 8.25, 133, 9.75), Rgb(0x2f3a46));
            // Index 6 is the last letter of "HeaderM" and "HeaderP". For P an upright bar through
            // the same centre turns the minus into a plus. A renamed kind must keep its letter at
            // this index.
            if (kind[6] == 'P')
                c.Fill(shape::Rect(129.25, 6, 130.75, 12), Rgb(0x2f3a46));
            g.Gif(std::string("Interface/") + kind + look.suffix + ".gif", c);
        }
}

// Draws three sliders, each as a track and a separate knob in a normal and a pressed version. The
// knobs take their colours from PlainFace, so they follow the buttons when those change.
void Sliders(Generator& g)
{
    // The panel's vertical scroll slider (RGBA): a groove and a knob.
    Canvas track(13, 64);
    // Drawn as a darker shape with a lighter one inset by a pixel, so the groove has a thin edge.
    track.Fill(shape::RoundRect(4, 1, 9, 63, 2.5), Rgb(0xa9b4bf));
    track.Fill(shape::RoundRect(5, 2, 8, 62, 1.5), Rgb(0xc9d1d9));
    g.Png("Interface/VSliderBG.png", track);
    for (const auto& [file, face] : {std::pair{"VSlider_off", PlainFace(Look::Normal)},
                                     std::pair{"VSlider_click", PlainFace(Look::Pressed)}})
    {
        Canvas knob(13, 32);
        knob.Fill(shape::RoundRect(1, 0, 12, 32, 4), face.border);
        // The gradient runs across the knob, from its left edge at x = 1 to its right edge at 12,
        // since this slider stands upright.
        knob.Fill(shape::RoundRect(2, 1, 11, 31, 3), Horizontal(face.top, face.bottom, 1, 12));
        // Three grip lines, one pixel thick and three apart: 12.5, 15.5 and 18.5. The middle one
        // is centred on y = 16, half of the knob's height.
        for (int i = 0; i < 3; ++i)
            knob.Fill(shape::Rect(4, 12.5 + 3 * i, 9, 13.5 + 3 * i), face.border);
        g.Png(std::string("Interface/") + file + ".png", knob);
    }

    // The horizontal "Slide Order" slider (GIF): a groove across the track.
    Canvas groove(130, 18, kPanel);
    groove.Fill(shape::RoundRect(2, 7, 128, 11, 2), Rgb(0x8593a3));
    groove.Fill(shape::RoundRect(3, 8, 127, 10, 1), Rgb(0xf4f6f8));
    // Eleven ticks, 12.2 pixels apart. The first covers x 4 to 5 and the last 126 to 127, so they
    // stay within the groove's 2 to 128.
    for (int i = 0; i <= 10; ++i)
        groove.Fill(shape::Rect(4 + i * 12.2, 13, 5 + i * 12.2, 16), Rgb(0x8593a3));
    g.Gif("Interface/HSliderBG.gif", groove);
    for (const auto& [file, face] : {std::pair{"HSlider_off", PlainFace(Look::Normal)},
                                     std::pair{"HSlider_click", PlainFace(Look::Pressed)}})
    {
        Canvas thumb(10, 18);
        DrawFace(thumb, face, 0, 0, 10, 18, 3);
        // A grip line one pixel wide through the middle of the 10-pixel thumb.
        thumb.Fill(shape::Rect(4.5, 5, 5.5, 13), face.border);
        g.Gif(std::string("Interface/") + file + ".gif", thumb);
    }

    // The volume slider of the event tools.
    Canvas left(4, 18, Rgba{});
    left.Fill(shape::Rect(0, 0, 4, 18), Vertical(kBarTop, kBarBottom, 0, 18));
    // The shape runs on to x = 8, past the 4-pixel image. The cut leaves a round left end and a
    // straight right edge that continues into the groove of VolBG, which also spans y 7 to 11.
    left.Fill(shape::RoundRect(1, 7, 8, 11, 2), Rgb(0x8593a3));
    g.Gif("EventTools/VolLeft.gif", left);
    Canvas right(4, 18, Rgba{});
    right.Fill(shape::Rect(0, 0, 4, 18), Vertical(kBarTop, kBarBottom, 0, 18));
    // The mirror of the left end: the shape starts at x = -4, so just its round right end falls on
    // the image.
    right.Fill(shape::RoundRect(-4, 7, 3, 11, 2), Rgb(0x8593a3));
    g.Gif("EventTools/VolRight.gif", right);
    Canvas volume(69, 18);
    volume.Fill(shape::Rect(0, 0, 69, 18), Vertical(kBarTop, kBarBottom, 0, 18));
    volume.Fill(shape::Rect(0, 7, 69, 11), Rgb(0x8593a3));
    // A wedge inside the groove that shows the volume rising: it grows from nothing at x = 2 to
    // 2.5 pixels at x = 67.
    volume.Fill(shape::Polygon({{2, 10.5}, {67, 10.5}, {67, 8}}), Rgb(0x3b7bc0));
    g.Gif("EventTools/VolBG.gif", volume);
    for (const auto& [file, face] : {std::pair{"VolSlider_off", PlainFace(Look::Normal)},
                                     std::pair{"VolSlider_click", PlainFace(Look::Pressed)}})
    {
        Canvas knob(7, 18);
        // Two rows at the top and two at the bottom stay transparent, so the 18-pixel track shows
        // above and below the knob.
        DrawFace(knob, face, 0, 2, 7, 16, 2.5);
        g.Png(std::string("EventTools/") + file + ".png", knob);
    }
}

// Each state draws a check box and a radio button from the same Face, which keeps the two kinds of
// control alike.
void ChecksAndRadios(Generator& g)
{
    const struct
    {
        const char* state;
        Face face;
        // Adds the tick or the dot. The disabled state has it off, so its images show an empty
        // control.
        bool on;
    } states[] = {
        {"OFF", {kWhite, Rgb(0xe9edf1), Rgb(0x6b7886), kInk}, false},
        {"ON", {Rgb(0x4d8fd4), Rgb(0x2a5f9c), Rgb(0x1f4b7d), kWhite}, true},
        {"DISABLED", {Rgb(0xe2e5e8), Rgb(0xe2e5e8), Rgb(0xb5bcc4), kDisabledInk}, false},
    };
    for (const auto& s : states)
    {
        Canvas box(13, 13);
        DrawFace(box, s.face, 0, 0, 13, 13, 2);
        if (s.on)
        {
            // The tick is two strokes that share the corner (5.5, 9.5); move both ends together or
            // the tick comes apart.
            box.Fill(shape::Segment(3, 6.5, 5.5, 9.5, 1.8), s.face.ink);
            box.Fill(shape::Segment(5.5, 9.5, 10, 3.5, 1.8), s.face.ink);
        }
        g.Gif(std::string("Toggles/Selector") + s.state + ".gif", box);

        Canvas radio(13, 13);
        // The same two steps as DrawFace, with discs: a radius of 6.5 fills the 13 pixels, and 5.5
        // on top leaves a one-pixel border.
        radio.Fill(shape::Disc(6.5, 6.5, 6.5), s.face.border);
        radio.Fill(shape::Disc(6.5, 6.5, 5.5), Vertical(s.face.top, s.face.bottom, 0, 13));
        if (s.on)
            radio.Fill(shape::Disc(6.5, 6.5, 2.6), s.face.ink);
        g.Gif(std::string("Toggles/Radio_") + s.state + ".gif", radio);
    }
}

void PanelPieces(Generator& g)
{
    // The colour changes with y alone, so each column is the same and the bar can be cut at any
    // width up to 2048.
    Canvas caption(2048, 20);
    caption.Fill(shape::Rect(0, 0, 2048, 20), Vertical(Rgb(0x56687b), Rgb(0x3a4654), 0, 20));
    // Drawn after the gradient to replace its last row with a dark edge.
    caption.Fill(shape::Rect(0, 19, 2048, 20), Rgb(0x2a333d));
    g.Gif("Interface/CaptionBar.gif", caption);

    // The left pane's close button: a grey cross, red when active.
    const struct
    {
        const char* file;
        Rgba disc, cross;
        // When this is false the disc colour isn't read and the cross stands alone on a
        // transparent ground.
        bool withDisc;
    } closes[] = {
        {"PanelClose_inactive", Rgba{}, Rgb(0xd5dce3), false},
        {"PanelClose_active", Rgb(0xb02a2a), kWhite, true},
        {"ClosePane_over", Rgb(0xe05252), kWhite, true},
    };
    for (const auto& close : closes)
    {
        Canvas c(14, 14);
        if (close.withDisc)
            c.Fill(shape::Disc(7, 7, 7), close.disc);
        // The two strokes cross at (7, 7), the centre of the disc, and so must follow it.
        c.Fill(shape::Segment(4, 4, 10, 10, 2), close.cross);
        c.Fill(shape::Segment(10, 4, 4, 10, 2), close.cross);
        g.Gif(std::string("Interface/") + close.file + ".gif", c);
    }

    // The panels' background: one row, pasted on every row of the panel;
    // the last 13 pixels lie under the scroll slider.
    Canvas fade(155, 1);
    // The 142 pixels match the width of the section headers and the drop shadow; the 13 after them
    // match the width of the scroll slider's track. A change to one width has to be made in all of
    // them.
    fade.Fill(shape::Rect(0, 0, 142, 1), Horizontal(Rgb(0xe9edf2), Rgb(0xd6dde5), 0, 142));
    fade.Fill(shape::Rect(142, 0, 155, 1), Rgb(0xcfd7df));
    g.Gif("Interface/BGFade.gif", fade);

    Canvas shadow(142, 6);
    shadow.Fill(shape::Rect(0, 0, 142, 6), Vertical(Rgb(0x9aa5b1), kPanel, 0, 6));
    g.Gif("Interface/BgDropshadow.gif", shadow);

    // A BMP of 24 bits has no alpha, so the canvas starts in the panel's colour. The rounded
    // corners then blend into that instead of into an empty ground.
    Canvas time(145, 30, kPanel);
    time.Fill(shape::RoundRect(0, 0, 145, 30, 5), Rgb(0x1d252e));
    time.Fill(shape::RoundRect(1, 1, 144, 29, 4), Vertical(Rgb(0x3a4755), Rgb(0x26303a), 0, 30));
    g.Bmp("Interface/TimePanelBKG.bmp", time);

    Canvas about(460, 228);
    // A diagonal gradient: t is the mean of the two relative positions, 0 at the top left, 0.5 in
    // the centre (230, 114) and 1 at the bottom right.
    about.Fill(shape::Rect(0, 0, 460, 228), [](double x, double y) {
        return Mix(Rgb(0x1f3042), Rgb(0x3c5a78), std::clamp((x / 460.0 + y / 228.0) / 2.0, 0.0, 1.0));
    });
    // Nine faint lines at x = 46, 92 and so on to 414, which split the lower part into ten equal
    // strips of 46. The alpha of 40 out of 255 lets the gradient show through.
    for (int i = 1; i < 10; ++i)
        about.Fill(shape::Rect(i * 46.0 - 0.5, 150, i * 46.0 + 0.5, 228), Rgba{255, 255, 255, 40});
    about.Fill(shape::Rect(0, 150, 460, 151), Rgba{255, 255, 255, 60});
    g.Gif("Interface/AboutBG.gif", about);

    Canvas exportBg(1, 409);
    exportBg.Fill(shape::Rect(0, 0, 1, 409), Vertical(Rgb(0xf7f9fb), Rgb(0xd9e0e8), 0, 409));
    g.Gif("Interface/ExportBG.gif", exportBg);

    Canvas title(400, 48);
    // Centred on the 400 x 48 image. No width limit is given, so the default of 0 applies.
    g.Text().Draw(title, U"Export", 200, 24, 34, kInk);
    g.Gif("Interface/ExportTitle.gif", title);
}

void Bars(Generator& g)
{
    // The bar's ground. The gradient ignores x, so a tile one pixel wide is enough to be repeated
    // along a bar.
    const auto column = [](int w, int h) {
        Canvas c(w, h);
        c.Fill(shape::Rect(0, 0, w, h), Vertical(kBarTop, kBarBottom, 0, h));
        return c;
    };
    // A dark line with a white one to its right looks like a groove. It runs from 15% to 85% of
    // the height: 3.6 to 20.4 for h = 24. The lines take x 2 to 4, so w must be at least 4.
    const auto divider = [&](int w, int h) {
        Canvas c = column(w, h);
        c.Fill(shape::Rect(2, h * 0.15, 3, h * 0.85), Rgb(0xa9b3be));
        c.Fill(shape::Rect(3, h * 0.15, 4, h * 0.85), kWhite);
        return c;
    };
    g.Gif("Tools/BarBG.gif", column(1, 39));
    g.Gif("Tools/Divider.gif", divider(6, 39));
    g.Gif("Toggles/ToggleBG.gif", column(1, 24));
    g.Gif("Toggles/ToggleSplit.gif", divider(8, 24));
    Canvas ender = column(8, 24);
    // The same pair of lines as in the divider, but at full height and on the right edge, to close
    // the bar.
    ender.Fill(shape::Rect(6, 0, 7, 24), Rgb(0xa9b3be));
    ender.Fill(shape::Rect(7, 0, 8, 24), kWhite);
    g.Gif("Toggles/ToggleEnder.gif", ender);

    // Each name serves as the file name and as the key into the drawings of Icons.cpp. A name
    // added here needs an entry there, or its buttons have no pictogram.
    const char* tools[] = {"Save",    "Open",     "Undo",     "Redo",   "ShowManager", "AddPerf",   "Labels",
                           "Groups",  "Order",    "Sets",     "Revert", "Switch",      "Line",      "Curve",
                           "Arc",     "Block",    "Circle",   "Clone",  "Rotation",    "Follow",    "Cascade",
                           "Facing",  "Floors",   "UniformEd", "FlagEd", "Props",      "Camera",    "Display"};
    for (const std::string tool : tools)
    {
        g.Gif("Tools/" + tool + "_off.gif", g.BarButton(tool, 39, 39, Look::Normal, 8));
        g.Gif("Tools/" + tool + "_onover.gif", g.BarButton(tool, 39, 39, Look::Hover, 8));
        g.Gif("Tools/" + tool + "_click.gif", g.BarButton(tool, 39, 39, Look::Pressed, 8));
        // Just these two tools get a picture for the disabled look.
        if (tool == "Undo" || tool == "Redo")
            g.Gif("Tools/" + tool + "_disabled.gif", g.BarButton(tool, 39, 39, Look::Disabled, 8));
    }

    // "Groups" and "Props" are tools as well: they share the pictogram, and the folder keeps their
    // files apart.
    const char* toggles[] = {"Print",      "3D",        "2D",       "EditPath",   "Editform", "EditPerformer",
                             "RecSelect",  "LassoSelect", "ProxSelect", "Snap",     "Grid",     "PathFrom",
                             "PathTo",     "PathColour", "AllPaths",  "Tags",      "Groups",   "Forms",
                             "Props",      "CanTex",     "Performers", "PerfType", "PaperMode", "FollowCam",
                             "AutoFitCam", "Scenery"};
    for (const std::string toggle : toggles)
    {
        // 50 is at least twice the height of 24, which is the second condition in BarButton for
        // letting the text span the width. A wide toggle below 48 would get the small square
        // instead.
        const int w = toggle == "Print" || toggle == "3D" || toggle == "2D" ? 50 : 25;
        g.Gif("Toggles/" + toggle + "_off.gif", g.BarButton(toggle, w, 24, Look::Normal, 4));
        g.Gif("Toggles/" + toggle + "_onover.gif", g.BarButton(toggle, w, 24, Look::Hover, 4));
        g.Gif("Toggles/" + toggle + "_click.gif", g.BarButton(toggle, w, 24, Look::Pressed, 4));
        g.Gif("Toggles/" + toggle + "_disabled.gif", g.BarButton(toggle, w, 24, Look::Disabled, 4));
    }
}

void Timeline(Generator& g)
{
    // Range markers: a white ground, which the program masks.
    const struct
    {
        const char* file;
        Rgba colour;
        // Chooses the side of the post: left for the begin of a range, right for its end.
        bool begin;
    } markers[] = {
        {"PlaybackRangeBegin", Rgb(0x2f9e44), true},
        {"PlaybackRangeEnd", Rgb(0x2f9e44), false},
        {"MultiRangeBegin", Rgb(0xae3ec9), true},
        {"MultiRangeEnd", Rgb(0xae3ec9), false},
    };
    for (const auto& marker : markers)
    {
        Canvas c(16, 8, kWhite);
        if (marker.begin)
        {
            // A post of two pixels at the left edge with a triangle that points right, into the
            // range, its tip at (14, 4).
            c.Fill(shape::Rect(0, 0, 2, 8), marker.colour);
            c.Fill(shape::Polygon({{2, 0}, {14, 4}, {2, 8}}), marker.colour);
        }
        else
        {
            // The mirror image: the post covers x 14 to 16 and the tip is at (2, 4).
            c.Fill(shape::Rect(14, 0, 16, 8), marker.colour);
            c.Fill(shape::Polygon({{14, 0}, {2, 4}, {14, 8}}), marker.colour);
        }
        g.Bmp(std::string("Timeline/") + marker.file + ".bmp", c);
    }

    Canvas flow(12, 14);
    flow.Fill(shape::Polygon({{0, 0}, {12, 0}, {12, 8}, {6, 14}, {0, 8}}), Rgb(0xa85d00));
    // The inner shape leaves a border of about one pixel. Its slanted sides lie on x + y = 18.6
    // against 20 outside, which is 1.4 / 1.41 or roughly 1 pixel apart.
    flow.Fill(shape::Polygon({{1, 1}, {11, 1}, {11, 7.6}, {6, 12.6}, {1, 7.6}}), Rgb(0xf08c00));
    g.Gif("Timeline/FlowSelector.gif", flow);

    const struct
    {
        const char* file;
        Rgba top, bottom;
    } rows[] = {
        {"LightRow", Rgb(0xf4f6f8), Rgb(0xe6eaef)},
        {"DarkRow", Rgb(0xdfe4ea), Rgb(0xcfd6de)},
        {"TimeRow", Rgb(0xc9d3de), Rgb(0xb0bdcb)},
    };
    for (const auto& row : rows)
    {
        Canvas c(1, 18);
        // The gradient covers 17 rows, and the 18th is the line that separates a row from the next
        // one.
        c.Fill(shape::Rect(0, 0, 1, 17), Vertical(row.top, row.bottom, 0, 17));
        c.Fill(shape::Rect(0, 17, 1, 18), Rgb(0xa9b3be));
        g.Gif(std::string("Timeline/") + row.file + ".gif", c);
    }
    Canvas media(2, 8);
    media.Fill(shape::Rect(0, 0, 2, 8), Vertical(Rgb(0x9cc3ec), Rgb(0x4d84c4), 0, 8));
    g.Gif("Timeline/MediaFade.gif", media);

    // Playback: _off normal, _click hover, _over pressed.
    for (const std::string button : {"FristSet", "PrevSet", "NextSet", "LastSet"})
    {
        g.Gif("Playback/" + button + "_off.gif", g.BarButton(button, 25, 18, Look::Normal, 3));
        g.Gif("Playback/" + button + "_click.gif", g.BarButton(button, 25, 18, Look::Hover, 3));
        g.Gif("Playback/" + button + "_over.gif", g.BarButton(button, 25, 18, Look::Pressed, 3));
    }
    // The suffixes trade places compared with the set buttons above: here _over is the hover
    // picture and _click the pressed one.
    for (const std::string button : {"PlayOff", "PlayOn"})
    {
        g.Gif("Playback/" + button + "_off.gif", g.BarButton(button, 50, 18, Look::Normal, 3));
        g.Gif("Playback/" + button + "_over.gif", g.BarButton(button, 50, 18, Look::Hover, 3));
        g.Gif("Playback/" + button + "_click.gif", g.BarButton(button, 50, 18, Look::Pressed, 3));
    }

    // Event tools: _off normal, the middle image hover, _over pressed.
    const struct
    {
        // Suffix of the group's hover picture, the one part of the file names that differs between
        // the two groups.
        const char* hover;
        std::vector<const char*> names;
    } groups[] = {
        {"_on",
         {"Turtle", "Bunny", "Loop", "AllignFollowing", "Snap", "LockSets", "Primary", "Secondary", "Metro", "Prepend",
          "AddSet"}},
        {"_click", {"InsertSub", "DeleteSet", "Zoom"}},
    };
    for (const auto& group : groups)
        for (const std::string name : group.names)
        {
            g.Gif("EventTools/" + name + "_off.gif", g.BarButton(name, 25, 18, Look::Normal, 2));
            g.Gif("EventTools/" + name + group.hover + ".gif", g.BarButton(name, 25, 18, Look::Hover, 2));
            g.Gif("EventTools/" + name + "_over.gif", g.BarButton(name, 25, 18, Look::Pressed, 2));
        }
    // These two name their files like the play buttons, with _over for hover and _click for
    // pressed, so they can't join the groups above.
    for (const std::string name : {"EventClose", "EventOpen"})
    {
        g.Gif("EventTools/" + name + "_off.gif", g.BarButton(name, 25, 18, Look::Normal, 2));
        g.Gif("EventTools/" + name + "_over.gif", g.BarButton(name, 25, 18, Look::Hover, 2));
        g.Gif("EventTools/" + name + "_click.gif", g.BarButton(name, 25, 18, Look::Pressed, 2));
    }
}

// The welcome, logo and button pictures are drawn on transparent or filled canvases of fixed size;
// text is given a width limit so that another font can't push it past the edges.
void Wizard(Generator& g)
{
    Canvas background(800, 360);
    background.Fill(shape::Rect(0, 0, 800, 360), Vertical(Rgb(0xf4f7fa), Rgb(0xd8e2ec), 0, 360));
    // Slanted translucent strips, 60 pixels apart and 18 wide. They rise 360 pixels while moving
    // 200 to the right; the one for i = 4 runs from x = 660 to 860 and is cut by the right edge.
    for (int i = 0; i < 8; ++i)
        background.Fill(shape::Segment(420 + i * 60, 360, 620 + i * 60, 0, 18), Rgba{255, 255, 255, 70});
    g.Gif("Wizard/wizBG.gif", background);

    // The round "next" button (RGBA; alpha below 128 becomes its mask).
    const struct
    {
        const char* file;
        Rgba top, bottom, arrow;
    } buttons[] = {
        {"wizVbut_static", Rgb(0x4d8fd4), Rgb(0x2a5f9c), kWhite},
        {"wizVbut_over", Rgb(0x7fb2e8), Rgb(0x3b7bc0), kWhite},
        {"wizVbut_disabled", Rgb(0xd5dae0), Rgb(0xb8c0c9), Rgb(0xeef1f4)},
    };
    for (const auto& button : buttons)
    {
        Canvas c(32, 32);
        // The rim's alpha of 230 lies well above the mask's limit of 128, so the rim stays part of
        // the button.
        c.Fill(shape::Disc(16, 16, 15.5), Rgb(0x1f4b7d, 230));
        c.Fill(shape::Disc(16, 16, 14.5), Vertical(button.top, button.bottom, 1, 31));
        // The shaft ends at x = 21, inside the head that starts at 17, so no gap shows between
        // them.
        c.Fill(shape::Segment(10, 16, 21, 16, 3.2), button.arrow);
        c.Fill(shape::Polygon({{24, 16}, {17, 9}, {17, 23}}), button.arrow);
        g.Png(std::string("Wizard/") + button.file + ".png", c);
    }

    Canvas welcome(600, 150);
    welcome.Fill(shape::Rect(0, 0, 600, 150), Horizontal(Rgb(0x2a5f9c), Rgb(0x4d8fd4), 0, 600));
    // The limit of 560 leaves 20 pixels free on each side of the 600.
    g.Text().Draw(welcome, U"Welcome to Stridera", 300, 75, 40, kWhite, 560);
    g.Gif("Wizard/wizWelcome.gif", welcome);

    Canvas logo(120, 40);
    // 112 of the 120 pixels, which leaves 4 on each side.
    g.Text().Draw(logo, U"Stridera", 60, 20, 24, Rgb(0x2a5f9c), 112);
    g.Gif("Wizard/logoSmall.gif", logo);

    Canvas divider(600, 6);
    // t is 1 in the middle and 0 at both ends. Times 1.6 and clamped, the line has its full colour
    // where t is at least 0.625, from x = 187.5 to 412.5, and fades out beyond.
    divider.Fill(shape::Rect(0, 2, 600, 4), [](double x, double) {
        const double t = 1.0 - std::fabs(x - 300.0) / 300.0;
        return Mix(Rgb(0xf4f7fa), Rgb(0x5d6d7e), std::clamp(t * 1.6, 0.0, 1.0));
    });
    // The rows above and below get the colour to which the line fades, so its ends melt into them
    // and the whole image is opaque.
    divider.Fill(shape::Rect(0, 0, 600, 2), Rgb(0xf4f7fa));
    divider.Fill(shape::Rect(0, 4, 600, 6), Rgb(0xf4f7fa));
    g.Gif("Wizard/wizDivider.gif", divider);
}
} // namespace

// The printed page's logo (opaque, 4:1) and its page-view lock icons, whose
// shapes are exact black so that the view can tint them.
void PrintedPage(Generator& g, const fs::path& root)
{
    Canvas logo(512, 128, kWhite);
    // The tile spans y 14 to 114, so it is centred on 64, half of the logo's height.
    logo.Fill(shape::RoundRect(6, 14, 106, 114, 18), Vertical(Rgb(0x4d8fd4), Rgb(0x2a5f9c), 14, 114));
    // Three dots rising to the right at (34, 88), (56, 68) and (78, 48). The segment after them
    // joins the outer two and passes through the middle one.
    for (int i = 0; i < 3; ++i)
        logo.Fill(shape::Disc(34 + i * 22, 88 - i * 20, 9), kWhite);
    logo.Fill(shape::Segment(34, 88, 78, 48, 5), kWhite);
    // Centred on 310 with at most 380 pixels, the name stays between x = 120 and 500, clear of the
    // tile that ends at 106.
    g.Text().Draw(logo, U"Stridera", 310, 64, 84, Rgb(0x253241), 380);
    g.Png("Stridera.png", logo);

    const char* const body = "<rect x=\"4\" y=\"10\" width=\"16\" height=\"12\" rx=\"2\" fill=\"#000000\"/>";
    // The legs stand at x = 7 and 17, joined by a half circle of radius 5, and end at y = 10, the
    // top edge of the body.
    const char* const closed = "<path d=\"M7 10 V7 a5 5 0 0 1 10 0 V10\" fill=\"none\" stroke=\"#000000\" stroke-width=\"2.5\"/>";
    const char* const open = "<path d=\"M7 10 V7 a5 5 0 0 1 10 0 V5\" transform=\"translate(8 0)\" fill=\"none\" "
                             "stroke=\"#000000\" stroke-width=\"2.5\"/>";
    const auto svg = [&](const std::string& name, const char* shackle) {
        const fs::path path = root / name;
        // fopen doesn't create folders, so the path must exist before the file is opened.
        fs::create_directories(path.parent_path());
        // Binary mode keeps each \n as one byte on Windows too, so the file is the same on each
        // platform.
        std::FILE* file = std::fopen(path.string().c_str(), "wb");
        if (!file)
            return;
        // SVG paints in document order: the shackle first, then the body over the ends of its
        // legs, then the white keyhole on top. The arguments must follow the two %s in that order.
        std::fprintf(file,
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">\n"
                     "%s\n%s\n<circle cx=\"12\" cy=\"16\" r=\"1.8\" fill=\"#ffffff\"/>\n</svg>\n",
                     shackle, body);
        std::fclose(file);
    };
    svg("lock.svg", closed);
    svg("lock-unlock.svg", open);
}

// Returns 2 for a wrong call, 1 when the font can't be read or an image write was counted as
// failed, and 0 otherwise.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: generate_interface <font.ttf> <bitmaps folder>\n");
        return 2;
    }
    FT_Library library;
    FT_Face face;
    // FreeType returns 0 for success, so any other value is an error. The || keeps FT_New_Face
    // from running with a library that was not set up. Index 0 picks the first face in the font
    // file.
    if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face))
    {
        std::fprintf(stderr, "generate_interface: cannot read the font %s\n", argv[1]);
        return 1;
    }
    // Declared outside the block because the generator, which holds the font face, is gone by the
    // time the face is closed. The count is copied out before that.
    int failures = 0;
    {
        Generator g(face, argv[2]);
        Buttons(g);
        SectionHeaders(g);
        Sliders(g);
        ChecksAndRadios(g);
        PanelPieces(g);
        Bars(g);
        Timeline(g);
        Wizard(g);
        PrintedPage(g, argv[2]);
        failures = g.Failures();
    }
    // The face belongs to the library, which frees its faces when it closes, so the face has to be
    // released first.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    // The count is reduced to 0 or 1 because many systems keep just the low 8 bits of an exit
    // status, where 256 failures would read as success.
    return failures ? 1 : 0;
}
