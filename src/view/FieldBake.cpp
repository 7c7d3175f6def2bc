/*
 * Keeps a picture of the drawn field in a texture and puts it on screen in place of drawing the
 * field again. Prepare compares each frame's view with the last one and, when a new picture is
 * worth making, has the field drawn tile by tile into the back buffer and copied into the texture.
 * Covers then tells whether that picture may stand for the field, and Draw places it and draws the
 * field only in the strips around it. The keys _seen and _baked, the last view and the picture's
 * view, drive these choices. The GL calls need a current context.
 */
#include "view/FieldBake.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
// Edges closer than this (in pixels) count as in the same place: the
// picture is then at most that far off where the frame would draw it. A
// pan by whole pixels moves the field's edges in window coordinates by
// that much in rounding (the view's corner is kept in single precision).
constexpr double kSamePlace = 0.01;

// False when either value is NaN, as the comparison then fails.
bool Near(double a, double b)
{
    return std::fabs(a - b) <= kSamePlace;
}

// Where an edge falls within its pixel: 0.999 and 0.001 are near.
bool NearPhase(double a, double b)
{
    // Phases wrap at 1: for 0.999 and 0.001 the difference is 0.998, but 1 - 0.998 = 0.002 is the
    // real distance and passes.
    const double d = std::fabs(a - b);
    return std::min(d, 1.0 - d) <= kSamePlace;
}

// Textures of any size (GL 2.0 and later, or the extension before).
bool AnySizeTextures()
{
    // Asked once and kept for the rest of the run, so the first call needs a current context.
    static const bool any = [] {
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        // atoi stops at the first character that is no digit, so a version text starting with
        // "2.1" gives 2.
        return (version && std::atoi(version) >= 2) ||
               (extensions && std::strstr(extensions, "GL_ARB_texture_non_power_of_two"));
    }();
    return any;
}

// Without textures of any size, rounds up to the next power of two: 1000 becomes 1024, while 1024
// stays.
int TextureSide(int pixels)
{
    if (AnySizeTextures())
        return pixels;
    int side = 1;
    while (side < pixels)
        side *= 2;
    return side;
}
} // namespace

// An invalid key equals nothing, not even itself, so a default key in _seen or _baked never
// matches. The position is left out on purpose: a pan by whole pixels changes x and y but neither
// size nor phase, and the picture still fits.
bool FieldBake::Key::operator==(const Key& other) const
{
    return valid && other.valid && generation == other.generation && Near(width, other.width) &&
           Near(height, other.height) && NearPhase(phaseX, other.phaseX) && NearPhase(phaseY, other.phaseY);
}

bool FieldBake::Key::InSamePlace(const Key& other) const
{
    return Near(x, other.x) && Near(y, other.y);
}

FieldBake::Pixels FieldBake::PixelsOf(const Placement& field)
{
    // Pixel i is on the field when its centre, i + 0.5, lies within the
    // edges (the left one included, as the surface is filled).
    const auto span = [](double a, double b, int& first, int& count) {
        // Edges 10.3 and 20.6 give first = ceil(9.8) = 10 and an end of ceil(20.1) = 21, so 11
        // pixels, 10 to 20. A centre exactly on the upper edge is left out. Taking the min and max
        // lets the reversed edges of a turned view give the same pixels.
        first = static_cast<int>(std::ceil(std::min(a, b) - 0.5));
        count = std::max(0, static_cast<int>(std::ceil(std::max(a, b) - 0.5)) - first);
    };
    Pixels pixels;
    span(field.x[0], field.x[1], pixels.x, pixels.width);
    span(field.y[0], field.y[1], pixels.y, pixels.height);
    return pixels;
}

int FieldBake::StripsAround(const Pixels& field, const int (&viewport)[4], Pixels (&strips)[4])
{
    const int left = viewport[0], bottom = viewport[1];
    const int right = viewport[0] + viewport[2], top = viewport[1] + viewport[3];
    // The field's pixels within the viewport.
    const int x0 = std::clamp(field.x, left, right), x1 = std::clamp(field.x + field.width, left, right);
    // Clamping keeps the strips right when the field reaches past the viewport or misses it: a
    // field wholly to the left gives x0 = x1 = left, and the right-hand strip then spans the full
    // width.
    const int y0 = std::clamp(field.y, bottom, top), y1 = std::clamp(field.y + field.height, bottom, top);
    // The strips never overlap, so nothing is blended twice. In an 800 by 600 viewport at 0, 0, a
    // field at 100, 50 of 600 by 400 leaves 800 by 50 below, 800 by 150 above, and 100 by 400 on
    // either side.
    const Pixels around[4] = {{left, bottom, viewport[2], y0 - bottom},
                              {left, y1, viewport[2], top - y1},
                              {left, y0, x0 - left, y1 - y0},
                              {x1, y0, right - x1, y1 - y0}};
    int count = 0;
    for (const Pixels& strip : around)
        if (strip.width > 0 && strip.height > 0)
            strips[count++] = strip;
    return count;
}

// The sizes keep their sign, but the corner is always the lower edge on each axis. floor keeps the
// phase from 0 up to 1 for negative positions too: -0.25 gives 0.75.
FieldBake::Key FieldBake::prv_KeyOf(const Placement& field, unsigned generation)
{
    Key key;
    key.width = field.x[1] - field.x[0];
    key.height = field.y[1] - field.y[0];
    const double x = std::min(field.x[0], field.x[1]), y = std::min(field.y[0], field.y[1]);
    key.phaseX = x - std::floor(x);
    key.phaseY = y - std::floor(y);
    key.x = x;
    key.y = y;
    key.generation = generation;
    key.valid = std::isfinite(key.width) && std::isfinite(key.height) && std::isfinite(x) && std::isfinite(y);
    return key;
}

// Compares sizes and generation only, not phase or place. The share is taken of the first key's
// size, so the order of the arguments matters: from 1000 pixels, a share of 0.04 accepts 1030 and
// refuses 1050. A zero size or a changed sign is refused.
bool FieldBake::prv_Within(const Key& a, const Key& b, double share)
{
    const auto near = [share](double from, double to) {
        return from != 0.0 && (from > 0.0) == (to > 0.0) && std::fabs(to - from) <= share * std::fabs(from);
    };
    return a.valid && b.valid && a.generation == b.generation && near(a.width, b.width) && near(a.height, b.height);
}

// A picture of part of the field is never scaled, since it lacks the texels that a moved or
// resized view would bring into the window.
bool FieldBake::Covers(const Placement& field, unsigned generation) const
{
    if (_bakedPart)
        return CoversExactly(field, generation);
    return _texture != 0 && prv_Within(_baked, prv_KeyOf(field, generation), kScaleBound);
}

bool FieldBake::CoversExactly(const Placement& field, unsigned generation) const
{
    const Key key = prv_KeyOf(field, generation);
    if (_texture == 0 || !(_baked == key))
        return false;
    // A whole picture holds wherever the field lies by whole pixels; a partial one also needs the
    // same corner and the same viewport it was cut to.
    if (!_bakedPart)
        return true;
    int viewport[4];
    prv_Viewport(viewport);
    return _baked.InSamePlace(key) && std::equal(viewport, viewport + 4, _bakedViewport);
}

void FieldBake::prv_Viewport(int (&viewport)[4])
{
    GLint now[4] = {};
    glGetIntegerv(GL_VIEWPORT, now);
    std::copy(now, now + 4, viewport);
}

// A partial picture stays on the pixels it was made from; a whole one follows the field to its
// present pixels.
FieldBake::Pixels FieldBake::prv_PicturePixels(const Placement& field) const
{
    return _bakedPart ? _bakedPixels : PixelsOf(field);
}

// Counts the texture's sides after rounding, not the pixels asked for. In a 1920 by 1080 window
// the limit is 6220800 texels: 2500 by 2000 fits as it is, but not once rounded to 4096 by 2048.
// An empty picture or window never fits.
bool FieldBake::prv_Fits(const Pixels& pixels, const int (&viewport)[4]) const
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const int side = std::min(kMaxSide, static_cast<int>(largest));
    // Multiplied as doubles, because the product of two large sides could overflow an int.
    const double texels = static_cast<double>(TextureSide(pixels.width)) * TextureSide(pixels.height);
    const double window = static_cast<double>(viewport[2]) * viewport[3];
    return pixels.width > 0 && pixels.height > 0 && window > 0.0 && TextureSide(pixels.width) <= side &&
           TextureSide(pixels.height) <= side && texels <= kMaxWindowShare * window;
}

void FieldBake::Prepare(const Placement& field, unsigned generation, const std::function<void()>& drawField)
{
    const Key key = prv_KeyOf(field, generation);
    // These three comparisons need the previous frame's key, so they come before _seen is
    // replaced. _seen is updated ahead of every return, so that the next frame is compared with
    // this one even when no picture is made.
    const bool heldStill = key == _seen;
    const bool heldInPlace = heldStill && key.InSamePlace(_seen);
    const bool driftingSlowly = prv_Within(_seen, key, kSlowDrift);
    _seen = key;
    if (CoversExactly(field, generation))
        return;
    int window[4];
    prv_Viewport(window);
    const Pixels whole = PixelsOf(field);
    Pixels pixels = whole;
    if (prv_Fits(whole, window))
    {
        // A view that settled gets its own picture; one that drifts slowly
        // a new one once the kept one no longer serves it.
        if (!heldStill && !(driftingSlowly && !Covers(field, generation)))
            return;
    }
    else
    {
        // Too large a picture whole: the part within the window, once the
        // view held still there.
        pixels = prv_WithinWindow(whole, window);
        if (!heldInPlace || !prv_Fits(pixels, window))
            return;
    }
    prv_Bake(pixels, window, drawField);
    // From here the members describe what the texture now holds; they change together, and only
    // after a bake.
    _baked = key;
    _bakedField = field;
    _bakedPixels = pixels;
    // The pixels differ from the whole only when cut to the window. The flag then puts Covers,
    // CoversExactly and prv_PicturePixels on their stricter rules.
    _bakedPart = pixels.x != whole.x || pixels.y != whole.y || pixels.width != whole.width ||
                 pixels.height != whole.height;
    std::copy(window, window + 4, _bakedViewport);
}

// Without any overlap the width or height becomes 0, which prv_Fits refuses.
FieldBake::Pixels FieldBake::prv_WithinWindow(const Pixels& pixels, const int (&viewport)[4])
{
    const int x0 = std::max(pixels.x, viewport[0]), x1 = std::min(pixels.x + pixels.width, viewport[0] + viewport[2]);
    const int y0 = std::max(pixels.y, viewport[1]), y1 = std::min(pixels.y + pixels.height, viewport[1] + viewport[3]);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void FieldBake::prv_Bake(const Pixels& pixels, const int (&viewport)[4], const std::function<void()>& drawField)
{
    const int width = TextureSide(pixels.width), height = TextureSide(pixels.height);
    glPushAttrib(GL_SCISSOR_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_PIXEL_MODE_BIT);
    if (_texture == 0)
        glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Storage is allocated only when the size changes; otherwise the copies below overwrite it.
    // Release zeroes the kept sizes, so a new texture always comes through here. The filter has to
    // be set, as GL's default one expects mipmaps and there are none.
    if (width != _textureWidth || height != _textureHeight)
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        _textureWidth = width;
        _textureHeight = height;
    }
    // A scissor left on by the caller would cut the tiles.
    glDisable(GL_SCISSOR_TEST);
    // The copies below read from the back buffer, where drawField is expected to draw; the pixel
    // mode bit pushed above restores the read buffer.
    glReadBuffer(GL_BACK);
    GLdouble projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    // Tile by tile, the view moved by whole pixels so that the tile's part
    // of the field falls on the window's corner (moved in the projection:
    // what lies outside the view is clipped before the viewport applies).
    const int tileWidth = viewport[2], tileHeight = viewport[3];
    for (int row = 0; row < pixels.height; row += tileHeight)
        for (int column = 0; column < pixels.width; column += tileWidth)
        {
            // Clip space is 2 wide across the viewport, so n pixels are 2n / width. With a
            // viewport of 800 at 0, pixels.x = 100 and column = 800, dx = -2.25 moves the view 900
            // pixels left and brings window pixel 900 to 0.
            const double dx = 2.0 * (viewport[0] - (pixels.x + column)) / tileWidth;
            const double dy = 2.0 * (viewport[1] - (pixels.y + row)) / tileHeight;
            // GL multiplies on the right, so loading the shift first and the projection after it
            // applies the shift last, to the projected result.
            glLoadIdentity();
            glTranslated(dx, dy, 0.0);
            glMultMatrixd(projection);
            glMatrixMode(GL_MODELVIEW);
            drawField();
            glMatrixMode(GL_PROJECTION);
            // Bound again for each tile, as drawField may have bound a texture of its own.
            glBindTexture(GL_TEXTURE_2D, _texture);
            // The last column and row are trimmed: 1000 pixels in tiles of 800 copy 800, then 200.
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, column, row, viewport[0], viewport[1],
                                std::min(tileWidth, pixels.width - column), std::min(tileHeight, pixels.height - row));
        }
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

// Checks neither the texture nor the generation, so Covers must have returned true for this field
// first.
void FieldBake::Draw(const Placement& field, const std::function<void()>& drawField) const
{
    int viewport[4];
    prv_Viewport(viewport);
    const Pixels pixels = prv_PicturePixels(field);
    glPushAttrib(GL_ENABLE_BIT | GL_SCISSOR_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // One unit per window pixel, so that prv_DrawPicture can give its corners in window
    // coordinates.
    glOrtho(viewport[0], viewport[0] + viewport[2], viewport[1], viewport[1] + viewport[3], -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    prv_DrawPicture(field, pixels);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();

    // What the field's drawing shows around its surface.
    Pixels strips[4];
    // Done after the matrices are popped, since drawField needs those of the frame.
    const int count = StripsAround(pixels, viewport, strips);
    if (count == 0)
        return;
    glPushAttrib(GL_SCISSOR_BIT | GL_ENABLE_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (int i = 0; i < count; ++i)
    {
        glScissor(strips[i].x, strips[i].y, strips[i].width, strips[i].height);
        drawField();
    }
    glPopAttrib();
}

void FieldBake::prv_DrawPicture(const Placement& field, const Pixels& pixels) const
{
    const float x0 = static_cast<float>(pixels.x), x1 = static_cast<float>(pixels.x + pixels.width);
    const float y0 = static_cast<float>(pixels.y), y1 = static_cast<float>(pixels.y + pixels.height);
    float s[2], t[2];
    // Compared under the picture's own generation, so only size and phase decide between the exact
    // and the scaled way.
    const bool exact = _baked == prv_KeyOf(field, _baked.generation);
    if (exact)
    {
        // Texel centres on pixel centres: each pixel reads its own texel.
        s[0] = t[0] = 0.0f;
        // The picture may fill only part of a rounded texture: 1000 pixels in 1024 texels end at
        // 0.9765625.
        s[1] = static_cast<float>(pixels.width) / static_cast<float>(_textureWidth);
        t[1] = static_cast<float>(pixels.height) / static_cast<float>(_textureHeight);
    }
    else
    {
        // Each window edge of the pixels, as a point of the field, where
        // that point lay in the picture.
        const auto inPicture = [](double edge, const double (&now)[2], const double (&then)[2], int first, int side) {
            // With a picture made while the field ran from 100 to 1100, in 1000 texels from pixel
            // 100, and the field now from 200 to 1220, edge 1220 gives along = 1 and (1100 - 100)
            // / 1000 = 1.
            const double along = (edge - now[0]) / (now[1] - now[0]);
            return static_cast<float>((then[0] + along * (then[1] - then[0]) - first) / side);
        };
        s[0] = inPicture(x0, field.x, _bakedField.x, _bakedPixels.x, _textureWidth);
        s[1] = inPicture(x1, field.x, _bakedField.x, _bakedPixels.x, _textureWidth);
        t[0] = inPicture(y0, field.y, _bakedField.y, _bakedPixels.y, _textureHeight);
        t[1] = inPicture(y1, field.y, _bakedField.y, _bakedPixels.y, _textureHeight);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    glBegin(GL_QUADS);
    glTexCoord2f(s[0], t[0]);
    glVertex2f(x0, y0);
    glTexCoord2f(s[1], t[0]);
    glVertex2f(x1, y0);
    glTexCoord2f(s[1], t[1]);
    glVertex2f(x1, y1);
    glTexCoord2f(s[0], t[1]);
    glVertex2f(x0, y1);
    glEnd();
    if (!exact)
    {
        // The filter stays with the texture and prv_Bake sets it only when the size changes, so it
        // is put back here for the next exact drawing.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
}

// The default keys are invalid, so nothing is covered until the next bake. _bakedViewport can keep
// its old values, as it is read only while _bakedPart is set.
void FieldBake::Release()
{
    if (_texture != 0)
        glDeleteTextures(1, &_texture);
    _texture = 0;
    _textureWidth = _textureHeight = 0;
    _seen = Key();
    _baked = Key();
    _bakedField = Placement();
    _bakedPixels = Pixels();
    _bakedPart = false;
}
