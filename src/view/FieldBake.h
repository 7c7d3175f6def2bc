#pragma once
// The field as a flat view shows it, kept as a picture: where the field
// lies upright on screen and opaque, its surface with the grid, the marks
// and the numbers drawn over it are drawn once into a texture, window pixel
// for texel, and every later frame puts that texture on screen as one quad
// (one texel read per pixel instead of the grain, the mottling, the clouds
// and every line blended over them). What the field's drawing shows beyond
// its surface (the grid past the field's edges) is still drawn as before,
// scissored to the window around the field's pixels.
//
// The picture depends on the field's drawing (a generation the scene counts
// on) and on the field's size on screen and where its edges fall within
// pixels; a pan by whole pixels keeps it, texel for pixel. A view a little
// larger or smaller, or moved by part of a pixel (a camera fitting itself
// to playback eases its zoom a little every frame), puts the picture on
// the field scaled, filtered, until the field's size has drifted past
// kScaleBound from the picture's. A picture is made once the view held
// still for a frame, or moved so little since the last (kSlowDrift) that it
// will serve the frames to come; a view that zooms fast is drawn as before
// instead of being drawn twice per frame.
//
// A view so close that the whole field would make too large a picture
// keeps the part of the field within the window instead, made once the
// view held still in one place; it stands for the field only there, texel
// for pixel: any pan or zoom draws the field as before until the view
// holds still again.

#include <functional>

class FieldBake
{
public:
    // The field's edges in window coordinates: x of its -x and +x edges, y
    // of its -y and +y edges (reversed in a turned view).
    struct Placement
    {
        double x[2] = {0.0, 0.0};
        double y[2] = {0.0, 0.0};
    };
    // Window pixels, from a corner.
    struct Pixels
    {
        int x = 0, y = 0, width = 0, height = 0;
    };

    FieldBake() = default;
    FieldBake(const FieldBake&) = delete;
    FieldBake& operator=(const FieldBake&) = delete;

    // The pixels whose centres lie on the field.
    static Pixels PixelsOf(const Placement& field);
    // The window rectangles of the viewport around those pixels: below,
    // above, left and right of them; empty ones left out.
    static int StripsAround(const Pixels& field, const int (&viewport)[4], Pixels (&strips)[4]);

    // Before anything of a frame is drawn, with its matrices and viewport
    // set: notes the view and, when it held still since the last frame and
    // the picture is not that of the field shown, draws the field into the
    // window tile by tile (`drawField` draws it as a frame would) and keeps
    // the pixels. Needs the context the texture is made in.
    void Prepare(const Placement& field, unsigned generation, const std::function<void()>& drawField);
    // True when the picture kept can stand for the field in that place:
    // that of the field there, or scaled within the bound.
    bool Covers(const Placement& field, unsigned generation) const;
    // True when the picture kept is that of the field in that place, texel
    // for pixel.
    bool CoversExactly(const Placement& field, unsigned generation) const;
    // Puts the picture on the field's pixels and draws the field, with
    // `drawField`, only around them.
    void Draw(const Placement& field, const std::function<void()>& drawField) const;
    // Forgets the picture and its texture (in the context that made it).
    void Release();
    // The texture the picture is kept in; 0 while there is none.
    unsigned int GetTexture() const { return _texture; }

    // The largest picture kept: its side in texels, and its texels as a
    // share of the window's pixels (a closer view is drawn as before).
    static constexpr int kMaxSide = 4096;
    static constexpr int kMaxWindowShare = 3;
    // How far the field's size on screen may differ from the picture's
    // (as a share of it) for the picture to stand for it, scaled.
    static constexpr double kScaleBound = 0.04;
    // How little the field's size may change from one frame to the next
    // for a picture to be made while the view moves.
    static constexpr double kSlowDrift = 0.005;

private:
    // What the picture shows: the field's size on screen (signed, so a
    // turned view differs), where its corner falls within a pixel, and the
    // field drawing's generation.
    struct Key
    {
        double width = 0.0, height = 0.0, phaseX = 0.0, phaseY = 0.0;
        // The field's corner in the window: where a picture of part of the
        // field holds.
        double x = 0.0, y = 0.0;
        unsigned generation = 0;
        bool valid = false;
        bool operator==(const Key& other) const;
        bool InSamePlace(const Key& other) const;
    };
    static Key prv_KeyOf(const Placement& field, unsigned generation);
    // The sizes of the two keys differ by no more than the share of the
    // first, in the same orientation, of one generation.
    static bool prv_Within(const Key& a, const Key& b, double share);
    void prv_DrawPicture(const Placement& field, const Pixels& pixels) const;
    bool prv_Fits(const Pixels& pixels, const int (&viewport)[4]) const;
    void prv_Bake(const Pixels& pixels, const int (&viewport)[4], const std::function<void()>& drawField);
    // The pixels the picture kept stands for with the field in that place.
    Pixels prv_PicturePixels(const Placement& field) const;
    static void prv_Viewport(int (&viewport)[4]);
    // The pixels within the viewport.
    static Pixels prv_WithinWindow(const Pixels& pixels, const int (&viewport)[4]);

    Key _seen;
    Key _baked;
    // Where the field lay when the picture was made, and its pixels.
    Placement _bakedField;
    Pixels _bakedPixels;
    // The picture holds the part of the field within this viewport only.
    bool _bakedPart = false;
    int _bakedViewport[4] = {0, 0, 0, 0};
    unsigned int _texture = 0;
    int _textureWidth = 0, _textureHeight = 0;
};
