// glfloor: an independent floor for the field view's playback frame.
// This copy of the shared gl-floor adds one choice, --cache=1: a still
// frame (--step=0) is compiled once into a display list and replayed every
// frame after, so that a frame costs the GL's drawing of the same content
// and no work of the program's own: the floor of a still frame that keeps
// all its geometry between frames.
// Plain Xlib + GLX, a 1024 x 640 window with the same framebuffer request
// as the project's canvas (RGBA 8/8/8, no alpha, double buffered, depth 24).
// It draws the frame's content the cheapest reasonable way on this GL:
//   field surface (one textured quad), field lines, hashes and ticks (one
//   vertex array of quads), grid lines (one GL_LINES draw), yard numbers
//   (one atlas, one draw), N textured marker quads (one draw), path lines
//   (one draw), labels from one glyph atlas (one draw) with their leader
//   lines (one draw), then the buffer swap and glFinish.
// Options switch on the project's choices one at a time: line smoothing,
// the ground face behind the field (top view "sky box"), the 3-pass field
// surface, a perspective sky box.
// Prints: median wall ms per frame, median process CPU ms, main thread CPU ms.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <GL/gl.h>
#include <GL/glx.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace
{
// Every switch of a run with its default. main fills one from the command line and copies it into
// Scene before Build, since both Build and Frame read it.
struct Options
{
    int frames = 300;
    int warm = 10;
    int performers = 500;
    bool smooth = false;   // GL_LINE_SMOOTH (+ NICEST hint) on every line
    // Zero is off, 1 selects the strips, and any other value falls through to the full-screen
    // face.
    int ground = 0;        // 0: clear colour; 1: ground face strips around the field; 2: ground face full screen
    // Only the value 3 turns on the decal mode and the overlays; any other value draws the single
    // pass.
    int surfacePasses = 1; // 1: one textured pass; 3: decal + two multiplied overlays (the project's way)
    bool skybox = false;   // perspective sky box of 6 faces of 512^2 (drawn with the top view's projection)
    bool paths = true;
    bool labels = true;
    bool grid = true;
    bool field = true;
    bool markers = true;
    bool props = true;
    bool markings = true;
    bool numbers = true;
    bool surface = true;
    int filter = 2; // surface minification: 2 trilinear, 1 mipmap-nearest bilinear, 0 bilinear
    bool step = true; // positions moved every frame (playback)
    bool swap = true;
    int width = 1024, height = 640;
    // The view: x in [left, right], y in [bottom, top] (top view, orthographic).
    double left = -4.28, right = 23.80, bottom = -3.92, top = 13.63; // the project's playback camera (from its GL trace)
    // Applies to the path lines alone. Grid and leader lines set their own fixed widths in Frame.
    float lineWidth = 1.0f;
    int gridStepsX = 0, gridStepsY = 0; // 0: derived
    bool perChar = false; // labels drawn one texture per character (the project's way)
    // Takes effect only while step is off, because a moving frame has different vertices each time
    // and a list would replay the old ones.
    bool cache = false;   // a still frame compiled once into a display list, replayed after
    bool verbose = false;
    std::string shot;
};

// Milliseconds on the steady clock, so a change of the system time cannot bend an interval. Only
// differences between two calls mean anything.
double Now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// CPU time of the given clock in milliseconds: 2 s and 500000 ns give 2000.5. The struct starts
// zeroed, so a failed call reads as 0.
double Cpu(clockid_t c)
{
    timespec t{};
    clock_gettime(c, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}
// Works on its own copy, so the caller's samples keep their order. An even count yields the upper
// of the two middle values: for 1, 2, 3, 4 the result is 3. An empty input yields 0.
double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    // Only the middle element has to land in its sorted place, which is cheaper than a full sort.
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Linear congruential step on the caller's state, wrapping modulo 2^32. The low 8 bits are dropped
// because they repeat with very short periods in such a generator.
unsigned Rand(unsigned& s)
{
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}

// Uploads one texture and leaves it bound. Without mipmaps the min filter must be a plain one,
// since a mipmapping filter on a single level makes the texture incomplete. Needs a current GL
// context.
GLuint MakeTexture(int w, int h, const std::vector<unsigned char>& data, GLenum format, bool mipmaps, GLint wrap,
                   GLint mag, GLint min)
{
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are tightly packed in data, so GL must not assume padding to 4 bytes whatever the
    // width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    // Has to be set before the upload, because it is the upload of level 0 that makes GL build the
    // smaller levels.
    if (mipmaps)
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RGB ? GL_RGB : GL_RGBA, w, h, 0, format, GL_UNSIGNED_BYTE, data.data());
    return t;
}

// Bytes in the range base to base + spread - 1, so 40 and 60 give 40..99. The sum must stay within
// 255 and spread must not be 0. The seed is a by-value copy, so the same arguments give the same
// texture in every run.
std::vector<unsigned char> Noise(int w, int h, int channels, unsigned seed, int base, int spread)
{
    std::vector<unsigned char> d(static_cast<size_t>(w) * h * channels);
    for (auto& c : d)
        c = static_cast<unsigned char>(base + Rand(seed) % spread);
    return d;
}

// A white glyph-like shape (ring and bar) in alpha, in a cell of an atlas.
void DrawCell(std::vector<unsigned char>& rgba, int atlasW, int cx, int cy, int cell, int kind)
{
    // Every pixel of the cell is written, inked or not. kind modulo 3 picks the shape: 0 a ring, 1
    // a diagonal cross, 2 an upright bar with a crossbar in the early rows.
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x)
        {
            // Pixel centres mapped to -0.5..0.5 around the middle of the cell, so the shapes scale
            // with the cell size.
            const float u = (x + 0.5f) / cell - 0.5f, v = (y + 0.5f) / cell - 0.5f;
            const float r = std::sqrt(u * u + v * v);
            bool ink = (kind % 3 == 0) ? (r > 0.25f && r < 0.42f)
                       : (kind % 3 == 1) ? (std::fabs(u - v) < 0.08f || std::fabs(u + v) < 0.08f) && r < 0.45f
                                         : (std::fabs(u) < 0.08f && std::fabs(v) < 0.4f) || (std::fabs(v + 0.35f) < 0.06f && std::fabs(u) < 0.3f);
            // Cell origin plus pixel, 4 bytes each. In a 512 wide atlas with cells of 64, cell (2,
            // 1) begins at (64 * 512 + 128) * 4 = byte 131584.
            unsigned char* p = &rgba[(static_cast<size_t>(cy * cell + y) * atlasW + cx * cell + x) * 4];
            // White also where alpha is 0, so that linear filtering at an edge blends only the
            // alpha and no dark fringe appears. The vertex colour then tints the shape by
            // modulation.
            p[0] = p[1] = p[2] = 255;
            p[3] = ink ? 255 : 0;
        }
}

// Growing client-side vertex arrays: 3 position, 2 texture and 4 colour floats per vertex. One
// object should be filled by one kind of call, Quad or Line, because Draw interprets the whole
// array with a single primitive mode.
struct Arrays
{
    std::vector<float> v, t, c;
    void Clear()
    {
        v.clear();
        t.clear();
        c.clear();
    }
    // Appends four corners in the order GL_QUADS expects, around the edge from (x0, y0). Swapping
    // s0 with s1 or t0 with t1 flips the picture. With a null rgba no colours are stored, and such
    // an array must be drawn with coloured off.
    void Quad(float x0, float y0, float x1, float y1, float s0, float t0, float s1, float t1, const float* rgba)
    {
        const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
        const float ss[4] = {s0, s1, s1, s0}, ts[4] = {t0, t0, t1, t1};
        for (int i = 0; i < 4; ++i)
        {
            v.insert(v.end(), {xs[i], ys[i], 0.0f});
            t.insert(t.end(), {ss[i], ts[i]});
            if (rgba)
                c.insert(c.end(), rgba, rgba + 4);
        }
    }
    // Appends two vertices with colours but no texture coordinates, so arrays made of lines must
    // be drawn with textured off.
    void Line(float x0, float y0, float x1, float y1, const float* rgba)
    {
        v.insert(v.end(), {x0, y0, 0.0f, x1, y1, 0.0f});
        c.insert(c.end(), rgba, rgba + 4);
        c.insert(c.end(), rgba, rgba + 4);
    }
    // Hands the vectors to GL by pointer, and glDrawArrays reads them during the call. While a
    // display list is being compiled the values are copied into the list, so a replay no longer
    // touches these vectors.
    void Draw(GLenum mode, bool textured, bool coloured) const
    {
        if (v.empty())
            return;
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, v.data());
        if (textured)
        {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, t.data());
        }
        if (coloured)
        {
            glEnableClientState(GL_COLOR_ARRAY);
            glColorPointer(4, GL_FLOAT, 0, c.data());
        }
        // Three floats make one vertex, so a quad with 12 floats counts as 4.
        glDrawArrays(mode, 0, static_cast<GLsizei>(v.size() / 3));
        // Client state outlasts the call. A colour or texture array left enabled would be read by
        // the next Draw through a stale pointer.
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
    }
};

// Textures, vertex arrays and performer positions of the test picture. o must be set first, then
// Build runs once with a current context, and Frame may follow any number of times. Field, grid,
// number and prop arrays are fixed after Build; path, label and marker arrays are refilled by each
// Frame.
struct Scene
{
    Options o;
    GLuint grass = 0, overlayA = 0, overlayB = 0, ground = 0, numbers = 0, marker = 0, glyphs = 0, sky[6] = {};
    std::vector<GLuint> charTextures;
    Arrays fieldLines, grid, gridMajor, props, numberQuads, markerQuads, pathLines, glyphQuads, labelLines;
    // Both hold x, y pairs in the same performer order, and tags follows that order too. Frame
    // indexes all of them with one i.
    std::vector<float> from, to; // positions of two sets, 2 floats per performer
    std::vector<std::string> tags;
    std::vector<Arrays> perCharQuads;
    // Drives the playback position and advances only when Frame runs, so replaying a display list
    // leaves it unchanged.
    int frame = 0;
    // Field half extents (a 120-yard field with 0.3 units per yard: end lines at +-18, sidelines at +-8).
    const float W = 18.0f, Y = 8.0f, kHalfLine = 0.025f;

    void Build()
    {
        // Repeating and mipmapped, since Frame tiles it 96 times along the field and each tile
        // shrinks to a few pixels. With all levels present, each of the min filters Frame can
        // select is valid.
        grass = MakeTexture(512, 512, Noise(512, 512, 3, 1, 40, 60), GL_RGB, true, GL_REPEAT, GL_LINEAR,
                            GL_LINEAR_MIPMAP_LINEAR);
        overlayA = MakeTexture(512, 512, Noise(512, 512, 3, 2, 180, 75), GL_RGB, false, GL_CLAMP, GL_NEAREST, GL_NEAREST);
        overlayB = MakeTexture(512, 512, Noise(512, 512, 3, 3, 200, 55), GL_RGB, false, GL_CLAMP, GL_NEAREST, GL_NEAREST);
        ground = MakeTexture(512, 512, Noise(512, 512, 3, 4, 60, 80), GL_RGB, false, GL_CLAMP, GL_NEAREST, GL_NEAREST);
        for (int f = 0; f < 6; ++f)
            sky[f] = MakeTexture(512, 512, Noise(512, 512, 3, 10 + f, 100, 100), GL_RGB, false, GL_CLAMP, GL_NEAREST,
                                 GL_NEAREST);
        {
            // Yard numbers 0..5 in one atlas of 6 cells of 256^2, mipmapped.
            const int cell = 256;
            // One row of six cells, 1536 x 256 pixels. Cell d holds digit d, and the number quads
            // find it at s = d / 6.
            std::vector<unsigned char> a(static_cast<size_t>(6 * cell) * cell * 4);
            for (int d = 0; d < 6; ++d)
                DrawCell(a, 6 * cell, d, 0, cell, d);
            numbers = MakeTexture(6 * cell, cell, a, GL_RGBA, true, GL_CLAMP, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR);
        }
        {
            std::vector<unsigned char> a(64 * 64 * 4);
            DrawCell(a, 64, 0, 0, 64, 1);
            marker = MakeTexture(64, 64, a, GL_RGBA, false, GL_CLAMP, GL_LINEAR, GL_LINEAR);
        }
        {
            // 64 glyphs of 64^2 in one 512^2 atlas.
            std::vector<unsigned char> a(512 * 512 * 4);
            // Glyph g sits in column g % 8 and row g / 8. The label code in Frame repeats this
            // arithmetic, so both must change together.
            for (int g = 0; g < 64; ++g)
                DrawCell(a, 512, g % 8, g / 8, 64, g);
            glyphs = MakeTexture(512, 512, a, GL_RGBA, false, GL_CLAMP, GL_LINEAR, GL_LINEAR);
            // Made only when the option is already set at Build time. Frame indexes charTextures
            // by glyph number and relies on all 64 being there.
            if (o.perChar)
                for (int g = 0; g < 64; ++g)
                {
                    std::vector<unsigned char> b(64 * 64 * 4);
                    DrawCell(b, 64, 0, 0, 64, g);
                    charTextures.push_back(MakeTexture(64, 64, b, GL_RGBA, false, GL_REPEAT, GL_LINEAR, GL_LINEAR));
                }
        }
        glBindTexture(GL_TEXTURE_2D, 0);

        // Field lines as the project's canvas lays them: end lines at +-18,
        // sidelines at +-8, yard lines every 1.5 units, hashes at +-2, one-yard
        // ticks on 4 rows, the midfield cross: one array of quads.
        const float white[4] = {1, 1, 1, 1};
        const float w = kHalfLine, h = 2.0f;
        for (float x : {-W, W})
            fieldLines.Quad(x - w, -Y, x + w, Y, 0, 0, 0, 0, white);
        for (float y : {-Y, Y})
            fieldLines.Quad(-W - w, y - w, W + w, y + w, 0, 0, 0, 0, white);
        // 21 lines from x = -15 to 15, 5 yards apart at 0.3 units per yard.
        for (int k = 0; k <= 20; ++k)
        {
            const float x = -15.0f + 1.5f * k;
            fieldLines.Quad(x - w, -Y, x + w, Y, 0, 0, 0, 0, white);
            for (float row : {h, -h})
                fieldLines.Quad(x - 0.2f, row - 0.05f, x + 0.2f, row + 0.05f, 0, 0, 0, 0, white);
            // The last line has no interval to its right, so its ticks would run past x = 15
            // towards the end line.
            if (k == 20)
                break;
            // Four ticks fill the gap between two lines; a fifth at 0.3 * 5 = 1.5 would fall on
            // the next yard line.
            for (int j = 1; j <= 4; ++j)
            {
                const float xj = x + 0.3f * j;
                // Each y is the top end of a tick 0.2 long. The uneven offsets make the rows
                // symmetric: 7.75..7.95 and 1.95..2.15 above the middle, -2.15..-1.95 and
                // -7.95..-7.75 below.
                for (float y : {Y - 0.05f, h + 0.15f, -h + 0.05f, -(Y - 0.25f)})
                    fieldLines.Quad(xj - w, y - 0.2f, xj + w, y, 0, 0, 0, 0, white);
            }
        }
        fieldLines.Quad(-0.4f, -w, 0.4f, w, 0, 0, 0, 0, white);
        fieldLines.Quad(-w, -0.4f, w, 0.4f, 0, 0, 0, 0, white);
        // Yard numbers: two digits at every 10 yards, front (y -5.9) and back (+5.9, turned).
        for (int side = 0; side < 2; ++side)
            for (int step = 0; step <= 10; ++step)
            {
                const float x = -15.0f + 3.0f * step;
                // Tens digit, counting up to 5 at midfield and down again. Step 3 gives x = -6 and
                // (15 - 6) / 3 = 3; step 7 gives x = 6 and again 3.
                const int n = static_cast<int>(std::lround((15.0f - std::fabs(x)) / 3.0f));
                for (int d = 0; d < 2; ++d)
                {
                    const int digit = d == 0 ? 0 : n;
                    // Right edge of the digit. d = 0 is the zero on the right, d = 1 the tens
                    // digit 0.48 further left. For x = -6 they cover -5.9..-5.6 and -6.38..-6.08.
                    const float xr = x + 0.4f - (d == 0 ? 0.0f : 0.48f);
                    // The bottom edge takes the larger t, because row 0 of the atlas is the top of
                    // the shape. Only the first 0.8 of the cell is sampled in each direction. The
                    // back row negates x and swaps both texture axes, which turns the digit by 180
                    // degrees.
                    if (side == 0)
                        numberQuads.Quad(xr - 0.3f, -5.9f, xr, -5.3f, digit / 6.0f, 0.8f, (digit + 0.8f) / 6.0f, 0.0f, white);
                    else
                        numberQuads.Quad(-xr, 5.3f, -xr + 0.3f, 5.9f, (digit + 0.8f) / 6.0f, 0.0f, digit / 6.0f, 0.8f, white);
                }
            }
        // Grid: small steps of 0.1875 (1 px wide), every 4th a major line (2 px wide).
        const float step = 0.1875f;
        const float minor[4] = {0.176f, 0.36f, 0.094f, 1}, major[4] = {0.3f, 0.5f, 0.2f, 1};
        // 200 steps of 0.1875 span 37.5, exactly twice GX. Vertically 91 steps end at 8.5, a
        // little short of GY.
        const float GX = 18.75f, GY = 8.5625f;
        for (int i = 0; i <= 200; ++i)
        {
            // Major lines come every 0.75 units from -18.75, so i = 4 and i = 196 fall on the end
            // lines at -18 and 18.
            const float x = -GX + step * i;
            (i % 4 == 0 ? gridMajor : grid).Line(x, -GY, x, GY, i % 4 == 0 ? major : minor);
        }
        for (int i = 0; i <= 91; ++i)
        {
            // The shift by one in the test below puts a major line on the lower sideline: i = 3
            // gives -8.5625 + 0.5625 = -8.
            const float y = -GY + step * i;
            ((i + 1) % 4 == 0 ? gridMajor : grid).Line(-GX, y, GX, y, (i + 1) % 4 == 0 ? major : minor);
        }
        // Venue props: four flat quads around the field (top view), alpha tested.
        const float prop[4] = {0.75f, 0.72f, 0.65f, 1};
        // The four quads meet at the corners of an open rectangle of +-21 by +-11, leaving the
        // field uncovered.
        props.Quad(-21, 11, 21, 16, 0, 0, 0, 0, prop);
        props.Quad(21, -11, 26, 11, 0, 0, 0, 0, prop);
        props.Quad(-21, -16, 21, -11, 0, 0, 0, 0, prop);
        props.Quad(-26, -11, -21, 11, 0, 0, 0, 0, prop);
        // Performers: a block of 40 columns 0.5 apart, positions of two sets.
        for (int i = 1; i <= o.performers; ++i)
        {
            // Integer division selects the row. i starts at 1, so the first place of row 0 stays
            // empty and performer 40 opens row 1 at (0, 0.5).
            const float x = 0.5f * (i % 40), y = 0.5f * (i / 40);
            // Each performer starts 2 units above its target, so playback moves the whole block
            // straight down.
            from.insert(from.end(), {x, y + 2});
            to.insert(to.end(), {x, y});
            tags.push_back("T" + std::to_string(i));
        }
    }

    // Linear blend of the two sets into p, which is resized to fit: f = 0 gives from, f = 1 gives
    // to.
    void Positions(float f, std::vector<float>& p) const
    {
        p.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i)
            p[i] = from[i] + f * (to[i] - from[i]);
    }

    // Draws one complete picture into the current back buffer. With the depth test off the order
    // of the calls decides what covers what: sky, ground, field, paths, labels, markers, props. It
    // leaves blending off, which the opaque layers at the start of the next call depend on.
    void Frame()
    {
        ++frame;
        // The counter is raised first, so playback opens at 1/120, reaches 119/120 and jumps back
        // to 0 on every 120th frame. A still frame keeps f at 0 and thus has identical content
        // each time.
        const float f = o.step ? (frame % 120) / 120.0f : 0.0f;
        std::vector<float> p;
        Positions(f, p);

        glViewport(0, 0, o.width, o.height);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(o.left, o.right, o.bottom, o.top, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        // Textured layers multiply by the current colour, and drawing with a colour array leaves
        // that colour undefined, so each frame sets it back to white.
        glColor4f(1, 1, 1, 1);

        if (o.skybox)
        {
            // Six 512^2 faces around the eye, as a perspective view draws them.
            glMatrixMode(GL_PROJECTION);
            // Saves the orthographic projection, which all later layers need again after the sky.
            glPushMatrix();
            glLoadIdentity();
            // Top and near distance are equal, which gives a vertical view of 90 degrees. The
            // cube's faces lie 0.5 from the eye, between the near plane at 0.1 and the far plane
            // at 10.
            glFrustum(-0.1 * o.width / o.height, 0.1 * o.width / o.height, -0.1, 0.1, 0.1, 10);
            glMatrixMode(GL_MODELVIEW);
            glPushMatrix();
            glLoadIdentity();
            glRotatef(-20, 1, 0, 0);
            glEnable(GL_TEXTURE_2D);
            const float s = 0.5f;
            const float faces[6][4][3] = {
                {{-s, -s, -s}, {s, -s, -s}, {s, s, -s}, {-s, s, -s}}, {{s, -s, -s}, {s, -s, s}, {s, s, s}, {s, s, -s}},
                {{s, -s, s}, {-s, -s, s}, {-s, s, s}, {s, s, s}},     {{-s, -s, s}, {-s, -s, -s}, {-s, s, -s}, {-s, s, s}},
                {{-s, s, -s}, {s, s, -s}, {s, s, s}, {-s, s, s}},     {{-s, -s, s}, {s, -s, s}, {s, -s, -s}, {-s, -s, -s}}};
            const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int face = 0; face < 6; ++face)
            {
                glBindTexture(GL_TEXTURE_2D, sky[face]);
                glBegin(GL_QUADS);
                for (int k = 0; k < 4; ++k)
                {
                    glTexCoord2fv(uv[k]);
                    glVertex3fv(faces[face][k]);
                }
                glEnd();
            }
            glDisable(GL_TEXTURE_2D);
            // Each pop acts on the stack of the current matrix mode, so the modelview is restored
            // before the mode changes to projection.
            glPopMatrix();
            glMatrixMode(GL_PROJECTION);
            glPopMatrix();
            glMatrixMode(GL_MODELVIEW);
        }
        if (o.ground)
        {
            // The ground face behind the flat view, full screen or in the strips around the field.
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, ground);
            glMatrixMode(GL_PROJECTION);
            glPushMatrix();
            glLoadIdentity();
            // Together with the identity modelview this makes a quad from -1 to 1 cover the whole
            // viewport, independent of the view options.
            glOrtho(-1, 1, -1, 1, -1, 1);
            if (o.ground == 1)
            {
                // Field rectangle on screen.
                const auto sx = [&](double x) { return static_cast<int>((x - o.left) / (o.right - o.left) * o.width); };
                const auto sy = [&](double y) { return static_cast<int>((y - o.bottom) / (o.top - o.bottom) * o.height); };
                // Clamped to the window, since the view may cut the field off. With the default
                // view sx(-18) is about -500 and becomes 0, while sx(18) is 812.
                int fx0 = std::max(0, sx(-W)), fx1 = std::min(o.width, sx(W));
                int fy0 = std::max(0, sy(-Y)), fy1 = std::min(o.height, sy(Y));
                // x, y, width and height of the areas below, above, left and right of the field.
                // With the defaults and fy1 = 434 the first and third are empty, leaving {0, 434,
                // 1024, 206} and {812, 0, 212, 434}.
                const int strips[4][4] = {{0, 0, o.width, fy0}, {0, fy1, o.width, o.height - fy1},
                                          {0, fy0, fx0, fy1 - fy0}, {fx1, fy0, o.width - fx1, fy1 - fy0}};
                glEnable(GL_SCISSOR_TEST);
                for (const auto& s : strips)
                    if (s[2] > 0 && s[3] > 0)
                    {
                        // The same full-screen quad is drawn for each strip and only the scissor
                        // changes, so the texture runs on unbroken from strip to strip.
                        glScissor(s[0], s[1], s[2], s[3]);
                        glBegin(GL_QUADS);
                        glTexCoord2f(0, 0); glVertex2f(-1, -1);
                        glTexCoord2f(1, 0); glVertex2f(1, -1);
                        glTexCoord2f(1, 1); glVertex2f(1, 1);
                        glTexCoord2f(0, 1); glVertex2f(-1, 1);
                        glEnd();
                    }
                // glClear obeys the scissor too, so leaving it on would limit the next frame's
                // clear to the last strip.
                glDisable(GL_SCISSOR_TEST);
            }
            else
            {
                glBegin(GL_QUADS);
                glTexCoord2f(0, 0); glVertex2f(-1, -1);
                glTexCoord2f(1, 0); glVertex2f(1, -1);
                glTexCoord2f(1, 1); glVertex2f(1, 1);
                glTexCoord2f(0, 1); glVertex2f(-1, 1);
                glEnd();
            }
            glPopMatrix();
            glMatrixMode(GL_MODELVIEW);
            glDisable(GL_TEXTURE_2D);
        }
        if (o.field)
        {
            // Surface.
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, grass);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                            o.filter == 2 ? GL_LINEAR_MIPMAP_LINEAR : o.filter == 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, o.surfacePasses == 3 ? GL_DECAL : GL_MODULATE);
            // With surface off the same four vertices go out as points: binding and state changes
            // stay while nearly all the filled area disappears.
            if (o.surface)
            glBegin(GL_QUADS);
            else glBegin(GL_POINTS);
            glTexCoord2f(0, 0); glVertex2f(-W, -Y);
            // 96 repeats over 36 units and 42.67 over 16 both make a tile 0.375 units wide, so the
            // grass is not stretched.
            glTexCoord2f(96, 0); glVertex2f(W, -Y);
            glTexCoord2f(96, 42.67f); glVertex2f(W, Y);
            glTexCoord2f(0, 42.67f); glVertex2f(-W, Y);
            glEnd();
            // Back to modulation, without which the numbers, glyphs and markers would lose their
            // vertex colour.
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
            glDisable(GL_TEXTURE_2D);
            // Grid lines and field lines.
            if (o.smooth)
            {
                glEnable(GL_LINE_SMOOTH);
                glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
            }
            // Line smoothing delivers its coverage through alpha, so smooth lines need blending to
            // show soft edges.
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            if (o.grid)
            {
                glLineWidth(1.0f);
                grid.Draw(GL_LINES, false, true);
                glLineWidth(2.0f);
                gridMajor.Draw(GL_LINES, false, true);
                glLineWidth(1.0f);
            }
            if (o.markings)
                fieldLines.Draw(GL_QUADS, false, true);
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, numbers);
            if (o.numbers)
                numberQuads.Draw(GL_QUADS, true, true);
            glDisable(GL_TEXTURE_2D);
            if (o.surfacePasses == 3)
            {
                // Two overlays multiplied over the whole surface, as the project draws them.
                glEnable(GL_TEXTURE_2D);
                // The result is the stored colour times the overlay colour. Coming after the lines
                // and numbers, the overlays darken these as well as the grass.
                glBlendFunc(GL_ZERO, GL_SRC_COLOR);
                for (GLuint overlay : {overlayA, overlayB})
                {
                    glBindTexture(GL_TEXTURE_2D, overlay);
                    glBegin(GL_QUADS);
                    glTexCoord2f(0, 0); glVertex2f(-W, -Y);
                    glTexCoord2f(1, 0); glVertex2f(W, -Y);
                    glTexCoord2f(1, 1); glVertex2f(W, Y);
                    glTexCoord2f(0, 1); glVertex2f(-W, Y);
                    glEnd();
                }
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                glDisable(GL_TEXTURE_2D);
            }
        }
        // Set again here because the field block, which also enables blending, can be switched
        // off.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (o.smooth)
        {
            glEnable(GL_LINE_SMOOTH);
            glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
        }
        else
            glDisable(GL_LINE_SMOOTH);
        const size_t n = p.size() / 2;
        if (o.paths && n)
        {
            // Into and out of the current set: two lines per performer.
            pathLines.Clear();
            const float toC[4] = {0.2f, 0.2f, 0.2f, 1}, fromC[4] = {0.7f, 0.7f, 0.8f, 1};
            for (size_t i = 0; i < n; ++i)
            {
                // Built from the two fixed sets and not from p, so the paths stand still while
                // markers and labels travel along them.
                pathLines.Line(from[2 * i], from[2 * i + 1], to[2 * i], to[2 * i + 1], toC);
                pathLines.Line(from[2 * i] - 0.5f, from[2 * i + 1] - 1.0f, from[2 * i], from[2 * i + 1], fromC);
            }
            glLineWidth(o.lineWidth);
            pathLines.Draw(GL_LINES, false, true);
        }
        if (o.labels && n)
        {
            labelLines.Clear();
            glyphQuads.Clear();
            const float white[4] = {1, 1, 1, 1}, labelC[4] = {1, 1, 0.6f, 1};
            const float cw = 0.2f, ch = 0.28f;
            if (o.perChar)
                perCharQuads.assign(64, Arrays());
            for (size_t i = 0; i < n; ++i)
            {
                const float x = p[2 * i], y = p[2 * i + 1];
                labelLines.Line(x, y, x + 0.17f, y + 0.17f, white);
                float at = x + 0.2f;
                for (char c : tags[i])
                {
                    // Folds the character code into the 64 cells: 'T' is 84 and becomes 20, the
                    // digits stay 48 to 57. Codes 64 apart would share a cell.
                    const int g = static_cast<unsigned char>(c) % 64;
                    if (o.perChar)
                        perCharQuads[g].Quad(at, y + 0.2f, at + cw, y + 0.2f + ch, 0, 1, 1, 0, labelC);
                    else
                        glyphQuads.Quad(at, y + 0.2f, at + cw, y + 0.2f + ch, (g % 8) / 8.0f, (g / 8 + 1) / 8.0f,
                                        (g % 8 + 1) / 8.0f, (g / 8) / 8.0f, labelC);
                    at += cw + 0.02f;
                }
            }
            glLineWidth(1.0f);
            labelLines.Draw(GL_LINES, false, true);
            glEnable(GL_TEXTURE_2D);
            if (o.perChar)
            {
                // One bind and one draw for each character in use. The tags consist of T and
                // digits, so at most 11 of the 64 slots are filled.
                for (int g = 0; g < 64; ++g)
                    if (!perCharQuads[g].v.empty())
                    {
                        glBindTexture(GL_TEXTURE_2D, charTextures[g]);
                        perCharQuads[g].Draw(GL_QUADS, true, true);
                    }
            }
            else
            {
                glBindTexture(GL_TEXTURE_2D, glyphs);
                glyphQuads.Draw(GL_QUADS, true, true);
            }
            glDisable(GL_TEXTURE_2D);
        }
        if (o.markers && n)
        {
            markerQuads.Clear();
            // Half the side of a marker; the full 0.28125 units are about 10 pixels in the default
            // view and window.
            const float h = 0.140625f;
            const float c[4] = {1, 0.5f, 0, 1};
            for (size_t i = 0; i < n; ++i)
                markerQuads.Quad(p[2 * i] - h, p[2 * i + 1] - h, p[2 * i] + h, p[2 * i + 1] + h, 0, 1, 1, 0, c);
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, marker);
            markerQuads.Draw(GL_QUADS, true, true);
            glDisable(GL_TEXTURE_2D);
        }
        if (o.props)
        {
            // The props have alpha 1 and pass the 0.7 threshold in full; the test adds its state
            // change and per-fragment work, not a visible cut.
            glEnable(GL_ALPHA_TEST);
            glAlphaFunc(GL_GEQUAL, 0.7f);
            props.Draw(GL_QUADS, false, true);
            glDisable(GL_ALPHA_TEST);
        }
        glDisable(GL_BLEND);
    }
};

// Matches name=value and points value at the text inside arg, without copying. On a mismatch value
// is left alone. The check for '=' right after the name keeps --surface from accepting
// --surfacequad=1.
bool Flag(const char* arg, const char* name, const char*& value)
{
    const size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) == 0 && arg[n] == '=')
    {
        value = arg + n + 1;
        return true;
    }
    return false;
}
} // namespace

// Parses the options, opens the window and context, builds the scene, times the frames and prints
// one result line. Returns 2 for an unknown option and 1 when no display or framebuffer
// configuration is found.
int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i)
    {
        const char* v = nullptr;
        const char* a = argv[i];
        // atoi turns text that is not a number into 0, so such a value switches a boolean off. An
        // option given without '=' matches nothing and ends as unknown.
        if (Flag(a, "--frames", v)) o.frames = std::atoi(v);
        else if (Flag(a, "--performers", v)) o.performers = std::atoi(v);
        else if (Flag(a, "--smooth", v)) o.smooth = std::atoi(v);
        else if (Flag(a, "--ground", v)) o.ground = std::atoi(v);
        else if (Flag(a, "--surface", v)) o.surfacePasses = std::atoi(v);
        else if (Flag(a, "--skybox", v)) o.skybox = std::atoi(v);
        else if (Flag(a, "--paths", v)) o.paths = std::atoi(v);
        else if (Flag(a, "--labels", v)) o.labels = std::atoi(v);
        else if (Flag(a, "--grid", v)) o.grid = std::atoi(v);
        else if (Flag(a, "--field", v)) o.field = std::atoi(v);
        else if (Flag(a, "--markers", v)) o.markers = std::atoi(v);
        else if (Flag(a, "--props", v)) o.props = std::atoi(v);
        else if (Flag(a, "--markings", v)) o.markings = std::atoi(v);
        else if (Flag(a, "--numbers", v)) o.numbers = std::atoi(v);
        else if (Flag(a, "--surfacequad", v)) o.surface = std::atoi(v);
        else if (Flag(a, "--filter", v)) o.filter = std::atoi(v);
        else if (Flag(a, "--step", v)) o.step = std::atoi(v);
        else if (Flag(a, "--perchar", v)) o.perChar = std::atoi(v);
        else if (Flag(a, "--cache", v)) o.cache = std::atoi(v);
        else if (Flag(a, "--linewidth", v)) o.lineWidth = std::atof(v);
        else if (Flag(a, "--gridx", v)) o.gridStepsX = std::atoi(v);
        else if (Flag(a, "--gridy", v)) o.gridStepsY = std::atoi(v);
        else if (Flag(a, "--view", v)) std::sscanf(v, "%lf,%lf,%lf,%lf", &o.left, &o.right, &o.bottom, &o.top);
        else if (Flag(a, "--verbose", v)) o.verbose = std::atoi(v);
        else if (Flag(a, "--shot", v)) o.shot = v;
        else if (Flag(a, "--size", v)) std::sscanf(v, "%dx%d", &o.width, &o.height);
        else
        {
            std::fprintf(stderr, "unknown option %s\n", a);
            return 2;
        }
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    // The project's request: RGBA, 8/8/8 and no alpha asked, double buffered, depth 24.
    // The same attribute list, in the same order, as the project's canvas asks (seen in its GL trace).
    const int attributes[] = {GLX_RENDER_TYPE, GLX_RGBA_BIT, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
                              GLX_ALPHA_SIZE, 0, GLX_DOUBLEBUFFER, True, GLX_DEPTH_SIZE, 24, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
    if (!configs || count == 0)
    {
        std::fprintf(stderr, "no fbconfig\n");
        return 1;
    }
    // GLX returns the matches sorted by its own preference rules, so the first is the best fit.
    // The requested sizes are minimums, which is why the real ones are read back for the verbose
    // line.
    GLXFBConfig config = configs[0];
    XVisualInfo* visual = glXGetVisualFromFBConfig(display, config);
    int id = 0, depth = 0, stencil = 0, alpha = 0;
    glXGetFBConfigAttrib(display, config, GLX_FBCONFIG_ID, &id);
    glXGetFBConfigAttrib(display, config, GLX_DEPTH_SIZE, &depth);
    glXGetFBConfigAttrib(display, config, GLX_STENCIL_SIZE, &stencil);
    glXGetFBConfigAttrib(display, config, GLX_ALPHA_SIZE, &alpha);
    XSetWindowAttributes swa{};
    // The window may use another visual than its parent, and X then rejects it unless it brings a
    // colormap made for that visual.
    swa.colormap = XCreateColormap(display, RootWindow(display, visual->screen), visual->visual, AllocNone);
    // StructureNotifyMask is what delivers MapNotify; without it the loop below would wait
    // forever.
    swa.event_mask = StructureNotifyMask | ExposureMask;
    Window window = XCreateWindow(display, RootWindow(display, visual->screen), 0, 0, o.width, o.height, 0,
                                  visual->depth, InputOutput, visual->visual, CWColormap | CWEventMask, &swa);
    XMapWindow(display, window);
    // Drawing waits until the window is mapped, since pixels of a window that is not shown are
    // undefined and could be skipped.
    for (XEvent e;;)
    {
        XNextEvent(display, &e);
        if (e.type == MapNotify)
            break;
    }
    GLXContext context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
    // Must come before Build and every other GL call, which act on the current context.
    glXMakeCurrent(display, window, context);
    if (o.verbose)
        std::fprintf(stderr, "renderer %s, fbconfig 0x%x visual 0x%lx depth %d stencil %d alpha %d\n",
                     glGetString(GL_RENDERER), id, visual->visualid, depth, stencil, alpha);

    Scene scene;
    scene.o = o;
    scene.Build();
    std::vector<double> wall, proc, thread;
    GLuint frameList = 0;
    // The first warm passes run the same code but are not recorded, which keeps first-use costs
    // out of the medians.
    for (int i = 0; i < o.warm + o.frames; ++i)
    {
        // The wall clock is read last here and first after the frame, so the wall interval does
        // not include the CPU clock calls.
        const double p0 = Cpu(CLOCK_PROCESS_CPUTIME_ID), t0 = Cpu(CLOCK_THREAD_CPUTIME_ID), w0 = Now();
        if (o.cache && !o.step)
        {
            if (!frameList)
            {
                frameList = glGenLists(1);
                // Compiles and draws in one go, so the first pass also shows a picture. It happens
                // in pass 0, a warm-up pass by default, and the measured passes then only replay.
                glNewList(frameList, GL_COMPILE_AND_EXECUTE);
                scene.Frame();
                glEndList();
            }
            else
                glCallList(frameList);
        }
        else
            scene.Frame();
        // Read before the swap, because the back buffer's content is undefined afterwards. The
        // copy falls within the timed span of the last frame, which a median over many frames
        // hardly notices.
        if (!o.shot.empty() && i == o.warm + o.frames - 1)
        {
            std::vector<unsigned char> px(static_cast<size_t>(o.width) * o.height * 3);
            // Without this GL pads rows to 4 bytes: at width 1023 a row of 3069 bytes would take
            // 3072 and overrun px.
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, o.width, o.height, GL_RGB, GL_UNSIGNED_BYTE, px.data());
            if (FILE* f = std::fopen(o.shot.c_str(), "wb"))
            {
                std::fprintf(f, "P6\n%d %d\n255\n", o.width, o.height);
                // GL stores the bottom row first and PPM expects the top row first, so the rows
                // are written in reverse.
                for (int y = o.height - 1; y >= 0; --y)
                    std::fwrite(&px[static_cast<size_t>(y) * o.width * 3], 1, static_cast<size_t>(o.width) * 3, f);
                std::fclose(f);
            }
        }
        if (o.swap)
            glXSwapBuffers(display, window);
        // Waits until GL has carried out all commands; otherwise the wall time would cover little
        // more than queueing them.
        glFinish();
        const double w1 = Now(), p1 = Cpu(CLOCK_PROCESS_CPUTIME_ID), t1 = Cpu(CLOCK_THREAD_CPUTIME_ID);
        if (i >= o.warm)
        {
            wall.push_back(w1 - w0);
            proc.push_back(p1 - p0);
            thread.push_back(t1 - t0);
        }
    }
    // frame_pct is the share of a 60 Hz frame: 2.5 ms of 16.667 is 15 percent. cpu_ms counts all
    // threads of the process, including any the GL driver starts, while main_ms counts only this
    // one.
    std::printf("frame_ms %.3f frame_pct %.2f cpu_ms %.3f main_ms %.3f frames %d\n", Median(wall),
                Median(wall) / (1000.0 / 60.0) * 100.0, Median(proc), Median(thread), o.frames);
    // The context is released first, since GLX delays the destruction of a context that is still
    // current.
    glXMakeCurrent(display, None, nullptr);
    glXDestroyContext(display, context);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
