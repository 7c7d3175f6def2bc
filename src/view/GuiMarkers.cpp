// The scene's small markers: handle marbles turned to the camera, the
// highlighters, the sky box, and the equipment look-ups.
#include "view/Gui.h"

#include "core/BillboardFaceCamera.h"
#include "equipment/EquipmentTexture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace
{
bool IsTopView(int mode)
{
    return mode == Camera::kModeTop || mode == Camera::kModeTopFast;
}

// The colour of a marble drawn as a plain square, before the scene is set up.
const float kPlainColours[5][3] = {{0, 0, 1}, {0, 1, 0}, {1, 0.5f, 0}, {1, 0, 0}, {1, 1, 0}};
} // namespace

// Gives world units that follow the zoom: a size of 0.5 makes 0.3 in a top view at zoom 0.01, and
// 0.4 in other views at zoom factor 10.
float Gui::GetMarbleHalfSide(float size) const
{
    const Camera& camera = _camera;
    return IsTopView(camera.GetMode()) ? size * camera.GetOrthoZoom() * 60.0f
                                       : size * 0.08f * camera.GetZoomFactor();
}

// A tenth of the view's scale, so the lift follows the zoom as well: 0.065 in a top view at zoom
// 0.01.
float Gui::GetMarbleLift() const
{
    const Camera& camera = _camera;
    const float scale = IsTopView(camera.GetMode()) ? camera.GetOrthoZoom() * 65.0f : 0.1f * camera.GetZoomFactor();
    return 0.1f * scale;
}

// Lifts the quad towards the viewer and, in the perspective view, turns it
// to face the eye.
void Gui::prv_BeginBillboard(const VECTOR3& position)
{
    // Each call needs its prv_EndBillboard, with the camera mode unchanged in between, since the
    // mode decides how many matrices are popped there.
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, GetMarbleLift());
    if (_camera.GetMode() == Camera::kModePerspective)
        BillboardFaceCamera(_camera.GetLocation(), position);
    glEnable(GL_ALPHA_TEST);
    // Texels with alpha below 0.7 are dropped, so the clear parts of the square write neither
    // colour nor depth.
    glAlphaFunc(GL_GEQUAL, 0.7f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void Gui::prv_EndBillboard()
{
    // The turn's own matrix.
    if (_camera.GetMode() == Camera::kModePerspective)
        glPopMatrix();
    // The alpha test goes off and the matrix pushed first is popped last.
    glDisable(GL_ALPHA_TEST);
    glPopMatrix();
}

// The caller must already have moved the origin to the position, as prv_DrawMarbleAt does; here
// the position only serves to turn the square towards the eye.
void Gui::DrawMarble(const VECTOR3& position, unsigned int texture, float size)
{
    prv_BeginBillboard(position);
    const float r = GetMarbleHalfSide(size);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    prv_DrawTexturedSquare(r);
    glDisable(GL_TEXTURE_2D);
    prv_EndBillboard();
}

void Gui::prv_DrawMarbleAt(const VECTOR3& point, int group)
{
    Gui* gui = GetGui();
    // Until GL is ready the texture is 0, which selects the plain square.
    const unsigned int texture = gui->_glReady ? gui->_textures.GetMarble(group, gui->_canvas.GetMarbleStyle()) : 0;
    if (texture == 0)
    {
        // The group indexes the colours, so their rows must keep the numbering of the marble
        // groups.
        glColor3fv(kPlainColours[group]);
        // The square takes the point itself, hence no translation, and has a fixed size that
        // ignores the zoom.
        prv_DrawSquare(point, kMarbleSize / 2.0f);
        return;
    }
    glPushMatrix();
    glTranslatef(point.x, point.y, point.z);
    gui->DrawMarble(point, texture, kMarbleSizes[group]);
    glPopMatrix();
}

void Gui::DrawBlueMarble(const VECTOR3& point)
{
    prv_DrawMarbleAt(point, kMarbleBlue);
}

void Gui::DrawGreenMarble(const VECTOR3& point)
{
    prv_DrawMarbleAt(point, kMarbleGreen);
}

void Gui::DrawOrangeMarble(const VECTOR3& point)
{
    prv_DrawMarbleAt(point, kMarbleOrange);
}

void Gui::DrawRedMarble(const VECTOR3& point)
{
    prv_DrawMarbleAt(point, kMarbleRed);
}

void Gui::DrawYellowMarble(const VECTOR3& point)
{
    prv_DrawMarbleAt(point, kMarbleYellow);
}

void Gui::DrawTriangleHighlighter()
{
    // May be null: with no scene, or no display list, the triangle is drawn directly.
    Gui* gui = _instance;
    // The depth test is off so that the highlighter shows over whatever is in front of it, and
    // comes back on only if it was on before.
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    glTranslatef(0.0f, -0.05f, 0.0f);
    if (const unsigned int list = gui ? gui->prv_HighlighterList(2) : 0)
        glCallList(list);
    else
    {
        glBegin(GL_TRIANGLES);
        glVertex3f(0.0f, 0.25f, 0.0f);
        glVertex3f(-0.2f, -0.15f, 0.0f);
        glVertex3f(0.2f, -0.15f, 0.0f);
        glEnd();
    }
    glPopMatrix();
    if (depth)
        glEnable(GL_DEPTH_TEST);
}

void Gui::DrawCircleHighlighter()
{
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);
    // A list of 0 means there is none, and nothing is drawn.
    if (const unsigned int list = prv_HighlighterList(0))
        glCallList(list);
    if (depth)
        glEnable(GL_DEPTH_TEST);
}

void Gui::DrawDiamondHighlighter()
{
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    // The turn applies to this list only, as the matrix is pushed before and popped after.
    glRotatef(45.0f, 0.0f, 0.0f, 1.0f);
    if (const unsigned int list = prv_HighlighterList(1))
        glCallList(list);
    glPopMatrix();
    if (depth)
        glEnable(GL_DEPTH_TEST);
}

// Projects the field's corners with the matrices now in effect, so it must be called while those
// are the ones the field will be drawn with. Results are window pixels counted from the bottom
// left.
bool Gui::prv_FieldPlacement(FieldEdges& field) const
{
    if (_fieldList == 0)
        return false;
    GLdouble model[16];
    GLdouble projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    double xs[4];
    double ys[4];
    for (int i = 0; i < 4; ++i)
    {
        // Bit 0 of i picks the side in x, bit 1 the side in y: corners 0 and 2 share the left
        // edge, 0 and 1 the lower one.
        const double x = (i & 1) ? _fieldHalf.x : -_fieldHalf.x;
        const double y = (i & 2) ? _fieldHalf.y : -_fieldHalf.y;
        double z = 0.0;
        if (gluProject(x, y, 0.0, model, projection, viewport, &xs[i], &ys[i], &z) != GL_TRUE)
            return false;
    }
    // Only an upright rectangle on screen: the corners pair up on two
    // columns and two rows.
    constexpr double kSlack = 0.01;
    // A perspective or a quarter turn breaks these pairs and is refused; a half turn passes.
    if (std::fabs(xs[0] - xs[2]) > kSlack || std::fabs(xs[1] - xs[3]) > kSlack || std::fabs(ys[0] - ys[1]) > kSlack ||
        std::fabs(ys[2] - ys[3]) > kSlack)
        return false;
    // Not sorted: after a half turn x[0] is the larger, so users must take the minimum and
    // maximum.
    field.x[0] = xs[0];
    field.x[1] = xs[1];
    field.y[0] = ys[0];
    field.y[1] = ys[2];
    return true;
}

// The window rectangle (x, y, width, height) that the field surface drawn
// next covers opaque, where the view looks straight down on it; false when
// it covers none of the window.
bool Gui::prv_OpaqueFieldOnScreen(int (&rect)[4]) const
{
    FieldEdges field;
    if (!_fieldOpaque || !prv_FieldPlacement(field))
        return false;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Pixels whose centres lie a pixel inside its edges, within the window.
    const auto inner = [](double a, double b, int low, int high, int& from, int& to) {
        // The end is exclusive. Edges at 10.3 and 50.7 in a window from 0 to 100 give 12 and 49,
        // thus pixels 12 to 48.
        from = std::max(low, static_cast<int>(std::ceil(std::min(a, b))) + 1);
        to = std::min(high, static_cast<int>(std::floor(std::max(a, b))) - 1);
        return to > from;
    };
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!inner(field.x[0], field.x[1], viewport[0], viewport[0] + viewport[2], x0, x1) ||
        !inner(field.y[0], field.y[1], viewport[1], viewport[1] + viewport[3], y0, y1))
        return false;
    // Stored as position and size from the bottom left, the form glScissor takes.
    rect[0] = x0;
    rect[1] = y0;
    rect[2] = x1 - x0;
    rect[3] = y1 - y0;
    return true;
}

void Gui::prv_DrawGroundFace() const
{
    // Each row holds s, t, x and y. The square from -1 to 1 fills the viewport only under the
    // identity and the unit orthographic projection that prv_DrawFlatBackdrop loads.
    const float corners[4][4] = {{1, 0, -1, -1}, {1, 1, 1, -1}, {0, 1, 1, 1}, {0, 0, -1, 1}};
    glBegin(GL_QUADS);
    for (const auto& c : corners)
    {
        glTexCoord2f(c[0], c[1]);
        glVertex2f(c[2], c[3]);
    }
    glEnd();
}

// The ground face as the background of the flat views. A ground of one
// colour is cleared to: the same pixels as the face drawn over the window,
// at the cost of a clear. Otherwise, where the field lies opaque over it,
// it could not be seen: the face is drawn in the strips around the field
// only (scissored, so every pixel drawn is the one the whole face gives).
void Gui::prv_DrawFlatBackdrop()
{
    VECTOR4 ground;
    if (_textures.IsPlainGround(ground))
    {
        // A clear obeys the scissor box, so a box left on would limit it to part of the window.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(ground.r, ground.g, ground.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    int field[4];
    // Has to be asked before the matrices are replaced below, because it reads the field's
    // placement from them.
    const bool around = prv_OpaqueFieldOnScreen(field);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-1.0, 1.0, -1.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glBindTexture(GL_TEXTURE_2D, _textures.GetSkyFace(5));
    if (!around)
        prv_DrawGroundFace();
    else
    {
        const int left = viewport[0], bottom = viewport[1];
        const int right = viewport[0] + viewport[2], top = viewport[1] + viewport[3];
        const int fieldRight = field[0] + field[2], fieldTop = field[1] + field[3];
        // Below, above, left and right of the field, without overlap. A field at (200, 100) of 400
        // by 300 in an 800 by 600 window leaves 800 by 100 below, 800 by 200 above, and 200 by 300
        // on either side.
        const int strips[4][4] = {{left, bottom, viewport[2], field[1] - bottom},
                                  {left, fieldTop, viewport[2], top - fieldTop},
                                  {left, field[1], field[0] - left, field[3]},
                                  {fieldRight, field[1], right - fieldRight, field[3]}};
        glEnable(GL_SCISSOR_TEST);
        // A field that reaches the window's edge leaves strips of no size, which are skipped.
        for (const auto& strip : strips)
            if (strip[2] > 0 && strip[3] > 0)
            {
                glScissor(strip[0], strip[1], strip[2], strip[3]);
                prv_DrawGroundFace();
            }
    }
    // The modelview stack is still selected, so it is popped before the projection. The method
    // ends in modelview mode.
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void Gui::DrawSkybox(unsigned int)
{
    // Saves the enables, the scissor box and the clear colour, all changed on the way; both exits
    // must pop them. The current colour and the bound texture are not covered and stay changed.
    glPushAttrib(GL_ENABLE_BIT | GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    // With the depth test off no depth is written either, so whatever is drawn later covers the
    // sky, however near the cube is.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (_camera.GetMode() != Camera::kModePerspective)
    {
        prv_DrawFlatBackdrop();
        glPopAttrib();
        return;
    }
    // A unit cube around the eye, one face per texture.
    static const float kFaces[6][4][5] = {
        {{0, 0, 0.5f, -0.5f, -0.5f}, {1, 0, -0.5f, -0.5f, -0.5f}, {1, 1, -0.5f, 0.5f, -0.5f}, {0, 1, 0.5f, 0.5f, -0.5f}},
        {{0, 0, 0.5f, -0.5f, 0.5f}, {1, 0, 0.5f, -0.5f, -0.5f}, {1, 1, 0.5f, 0.5f, -0.5f}, {0, 1, 0.5f, 0.5f, 0.5f}},
        {{0, 0, -0.5f, -0.5f, 0.5f}, {1, 0, 0.5f, -0.5f, 0.5f}, {1, 1, 0.5f, 0.5f, 0.5f}, {0, 1, -0.5f, 0.5f, 0.5f}},
        {{0, 0, -0.5f, -0.5f, -0.5f}, {1, 0, -0.5f, -0.5f, 0.5f}, {1, 1, -0.5f, 0.5f, 0.5f}, {0, 1, -0.5f, 0.5f, -0.5f}},
        {{1, 1, -0.5f, -0.5f, -0.5f}, {1, 0, -0.5f, -0.5f, 0.5f}, {0, 0, 0.5f, -0.5f, 0.5f}, {0, 1, 0.5f, -0.5f, -0.5f}},
        {{1, 0, -0.5f, 0.5f, -0.5f}, {1, 1, -0.5f, 0.5f, 0.5f}, {0, 1, 0.5f, 0.5f, 0.5f}, {0, 0, 0.5f, 0.5f, -0.5f}},
    };
    const VECTOR3 eye = _camera.GetLocation();
    glPushMatrix();
    glLoadIdentity();
    // Centred on the eye, the cube keeps its faces equally far away wherever the camera goes.
    glTranslatef(eye.x, eye.y, eye.z);
    // Turns the cube's y axis to point down the world's z: face 5, at y = 0.5, ends up below the
    // eye at z = -0.5, and face 4 above it. The flat views use the same face 5 as their ground.
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    for (int face = 0; face < 6; ++face)
    {
        glBindTexture(GL_TEXTURE_2D, _textures.GetSkyFace(face));
        glBegin(GL_QUADS);
        for (const auto& corner : kFaces[face])
        {
            glTexCoord2f(corner[0], corner[1]);
            glVertex3f(corner[2], corner[3], corner[4]);
        }
        glEnd();
    }
    glPopMatrix();
    glPopAttrib();
}

// The first match wins, and null means no such id. The scene keeps ownership, so the pointer lasts
// only as long as the entry.
const EquipmentTexture* Gui::GetEquipmentTexture(int id) const
{
    for (const auto& entry : _equipmentTextures)
        if (entry->DrillEnum == id)
            return entry.get();
    return nullptr;
}

// Matches the whole name, case included, with the same ownership and null result as the look-up by
// id.
const EquipmentTexture* Gui::GetEquipmentTextureByName(const wxString& name) const
{
    for (const auto& entry : _equipmentTextures)
        if (entry->name == name)
            return entry.get();
    return nullptr;
}

// Numbers below 2000 go to James and those above to Sally; 2000 itself goes to neither, and
// another model gets an empty list.
std::vector<const EquipmentTexture*> Gui::GetEquipmentTexturesForModel(const wxString& model) const
{
    std::vector<const EquipmentTexture*> entries;
    for (const auto& entry : _equipmentTextures)
        if ((model == "James" && entry->DrillEnum < 2000) || (model == "Sally" && entry->DrillEnum > 2000))
            entries.push_back(entry.get());
    return entries;
}
