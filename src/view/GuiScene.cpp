// The field scene's GL side: set-up and reset, and the field and grid
// display lists compiled from the canvas.
#include "view/Gui.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "equipment/EquipmentTexture.h"
#include "performers/PerformerMarker.h"
#include "platform/GlMultitexture.h"
#include "forms/BullPen.h"
#include "view/FieldMarkings.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

bool Gui::texturesPending = true;

namespace
{
constexpr int kGrassCode = 40;
constexpr int kPaperCode = 41;
constexpr float kHalfLine = FieldMarkings::kHalfLine;
// The field units across one repeat of each field texture: the surface
// grain repeats 96 times over the width, the line grain once per 0.4
// units along and across every mark.
constexpr float kSurfaceRepeats = 96.0f;
constexpr float kLineGrainRepeat = 0.4f;

void Colour(const VECTOR4& c)
{
    glColor4f(c.r, c.g, c.b, c.a);
}

// A quad with texture coordinates, corners in drawing order.
void TexturedQuad(const float (&corners)[4][2], const float (&uv)[4][2])
{
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i)
    {
        glTexCoord2f(uv[i][0], uv[i][1]);
        glVertex3f(corners[i][0], corners[i][1], 0.0f);
    }
    glEnd();
}

// Draws the quads' arrays (in a list being compiled, their data is
// copied into it): one batch, however many quads.
void DrawQuads(const FieldMarkings::Quads& quads, bool textured)
{
    if (quads.GetCorners() == 0)
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, quads.positions.data());
    glColorPointer(4, GL_FLOAT, 0, quads.colours.data());
    if (textured)
    {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, quads.texCoords.data());
    }
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(quads.GetCorners()));
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void DrawLines(const std::vector<float>& xy)
{
    if (xy.empty())
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, xy.data());
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(xy.size() / 2));
    glDisableClientState(GL_VERTEX_ARRAY);
}

DisplaySettings* CurrentDisplay()
{
    return GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
}
} // namespace

void Gui::Initialize()
{
    _canvas.SetHooks({[this] { CreateGrid(); }, [this] { CreateField(); }, [this] { CreateSkyboxTextures(); },
                      [this](const wxString& path) { return LoadFloorTexture(path); }});
    // The fonts of the printed canvas are made when it is first drawn.
    // The model renderer switches texture units through these.
    GlMultitexture::Load();
    // The lists exist before the canvas defaults rebuild them.
    _hashList = glGenLists(1);
    _gridList = glGenLists(1);
    _fieldList = glGenLists(1);
    _glReady = true;
    if (texturesPending)
    {
        texturesPending = false;
        CreateTextures();
    }
    _canvas.SetDefaults();
    _lightingType = 40;
}

// Everything the scene made in the GL context; the scene's own context
// outlives it, and a later scene makes its own.
void Gui::prv_FreeGlNames()
{
    for (unsigned int* list : {&_fieldList, &_gridList, &_hashList, &_highlighterLists[0], &_highlighterLists[1],
                               &_highlighterLists[2], &_dotList})
        if (*list != 0)
        {
            glDeleteLists(*list, 1);
            *list = 0;
        }
    for (const auto& entry : _equipmentTextures)
        entry->ReleaseGl();
    _textures.Release();
    if (_floorTexture != 0)
        glDeleteTextures(1, &_floorTexture);
}

void Gui::prv_MakeFonts()
{
    _largeFont = std::make_unique<wxFont>(wxFontInfo(wxSize(0, 80)).Family(wxFONTFAMILY_SWISS).Bold());
    _smallFont = std::make_unique<wxFont>(wxFontInfo(wxSize(0, 28)).Family(wxFONTFAMILY_SWISS).Bold());
}

void Gui::Reset()
{
    _fieldOpaque = false;
    if (_glReady)
        for (unsigned int* list : {&_fieldList, &_gridList, &_hashList})
        {
            glDeleteLists(*list, 1);
            *list = 0;
        }
    _largeFont.reset();
    _smallFont.reset();
    ClearFloorTexture();
    _floorBitmap = wxBitmap();
    _floorImage = wxImage();
    _canvas.ClearFloorImage();
    if (_glReady)
        Initialize();
    else
        _canvas.SetDefaults();
}

void Gui::ResetCanvas()
{
    _canvas.ClearFloorImage();
    _canvas.SetDefaults();
}

void Gui::MatchFloorImageToCanvas()
{
    const wxString named = _canvas.GetTexturePath();
    if (named == _floorImagePath)
        return;
    const bool shown = _canvas.IsUsingTexture();
    ClearFloorTexture();
    _floorBitmap = wxBitmap();
    _floorImage = wxImage();
    _canvas.SetTexturePath(named);
    // Read again only when shown, and only where nothing needs asking: the
    // file is where the canvas names it.
    if (shown && !named.empty() && named != "NONE" && wxFileName::FileExists(named))
        LoadFloorTexture(named);
    _canvas.SetUsingTexture(shown);
    CreateField();
}

void Gui::ClearFloorTexture()
{
    _canvas.SetTexturePath(wxString());
    _floorImagePath.clear();
    if (_floorTexture != 0)
    {
        wxLogDebug("glDeleteTextures%d %d", 7, _floorTexture);
        glDeleteTextures(1, &_floorTexture);
        _floorTexture = 0;
    }
}

void Gui::prv_UploadFloorTexture()
{
    if (!_glReady || !_floorImage.IsOk())
        return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &_floorTexture);
    wxLogDebug("glGenTextures %d", _floorTexture);
    glBindTexture(GL_TEXTURE_2D, _floorTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, _floorImage.GetWidth(), _floorImage.GetHeight(), 0, GL_RGB,
                 GL_UNSIGNED_BYTE, _floorImage.GetData());
}

SceneTextures::Look Gui::prv_Look(int textureCode)
{
    return textureCode == kPaperCode ? SceneTextures::kPaper : SceneTextures::kGrass;
}

int Gui::prv_TexelsFor(float units, int full) const
{
    return SceneTextures::TexelsFor(units * _camera.GetMostPixelsPerUnit(), full);
}

void Gui::CreateGrid()
{
    if (!_glReady || _gridList == 0)
    {
        wxLogWarning("Gui::CreateGrid: _gridList is NOT valid.");
        return;
    }
    wxLogStatus("Gui::CreateGrid: _gridList is valid.");
    const CanvasColourSet& colours = _canvas.GetColoursForTexture(CurrentDisplay()->GetCanvasTexture());
    const float scale = _canvas.GetCanvasScale();
    const VECTOR2 half = _canvas.GetCanvasSize();
    const float mw = _canvas.GetMajorDistances().first * 0.1f * scale;
    const float md = _canvas.GetMajorDistances().second * 0.1f * scale;
    const float ew = half.x * scale + mw, ed = half.y * scale + md;
    const float lw = half.x * scale + mw / 2.0f, ld = half.y * scale + md / 2.0f;
    CanvasGridIterator& depth = _canvas.GetDepthIterator();
    CanvasGridIterator& width = _canvas.GetWidthIterator();
    _canvas.RecalculateIterators();

    // The lines and labels first: nothing may be made in GL (a label's
    // character markers) while the list compiles.
    const bool shown = CurrentDisplay()->GetShowGrid();
    std::vector<float> minor;
    while (shown && depth.HasNextSmall())
    {
        const float y = depth.GetNextSmall();
        minor.insert(minor.end(), {ew, y, -ew, y});
    }
    while (shown && width.HasNextSmall())
    {
        const float x = width.GetNextSmall();
        minor.insert(minor.end(), {x, ed, x, -ed});
    }
    struct Majors
    {
        std::vector<float> lines;
        std::vector<std::pair<VECTOR2, wxString>> labels;
    };
    // Major lines, and on a custom canvas their labels at both ends.
    const auto majorLines = [&](CanvasGridIterator& lines, bool alongDepth) {
        Majors majors;
        while (shown && lines.HasNext())
        {
            const float at = lines.GetNext();
            majors.lines.insert(majors.lines.end(), {alongDepth ? ew : at, alongDepth ? at : ed, alongDepth ? -ew : at,
                                                     alongDepth ? at : -ed});
            wxString label;
            if (_canvas.IsCustom())
                lines.GetGridMarkerPruned(label);
            if (label.empty())
                continue;
            for (const float end : {1.0f, -1.0f})
                majors.labels.emplace_back(alongDepth ? VECTOR2(end * lw, at) : VECTOR2(at, end * ld), label);
            for (const wxUniChar character : label)
                prv_CharacterMarker(character);
        }
        return majors;
    };
    const Majors across = majorLines(depth, true);
    const Majors along = majorLines(width, false);

    glNewList(_gridList, GL_COMPILE);
    glPushMatrix();
    if (shown)
    {
        // Each set of lines in one batch, smoothed as the view smooths its
        // lines.
        glLineWidth(1.0f);
        glColor3f(colours.stepColor.r, colours.stepColor.g, colours.stepColor.b);
        DrawLines(minor);
        glLineWidth(2.0f);
        for (const Majors* majors : {&across, &along})
        {
            glColor3f(colours.minorColor.r, colours.minorColor.g, colours.minorColor.b);
            DrawLines(majors->lines);
            glColor3f(1.0f, 1.0f, 1.0f);
            for (const auto& [at, label] : majors->labels)
            {
                glPushMatrix();
                glTranslatef(at.x, at.y, 0.0f);
                DrawGLChars(label);
                glPopMatrix();
            }
        }
    }
    glPopMatrix();
    glEndList();
}

void Gui::CreateField()
{
    if (!_glReady)
        return;
    _fieldOpaque = false;
    const int code = CurrentDisplay()->GetCanvasTexture();
    if (code != kGrassCode && code != kPaperCode)
    {
        wxLogError("Gui::CreateField Canvas texture display is neither grass nor Paper");
        return;
    }
    const bool textures = CurrentDisplay()->GetShowCanvasTextures();
    const CanvasColourSet& colours = _canvas.GetColoursForTexture(code);
    // The surface takes its alpha from the canvas colour, or from white
    // over a floor image (see prv_CompileSurface).
    const bool floorImage = _canvas.IsUsingTexture() && textures && _floorTexture != 0;
    _fieldOpaque = floorImage || colours.canvasColor.a >= 1.0f;
    _fieldHalf = _canvas.GetCanvasSize() * _canvas.GetCanvasScale();
    // Every texture is made before the lists compile: a texture made while
    // a list compiles would be made anew by every call of the list.
    const FieldTextureNames names = prv_FieldTextureNames(textures);

    glNewList(_hashList, GL_COMPILE);
    glPushMatrix();
    if (textures)
    {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, names.lineGrain);
    }
    Colour(colours.hashColor);
    TexturedQuad({{-kHalfLine, 0.0f}, {kHalfLine, 0.0f}, {kHalfLine, -0.2f}, {-kHalfLine, -0.2f}},
                 {{0.0f, 0.0f}, {0.125f, 0.0f}, {0.125f, 0.5f}, {0.0f, 0.5f}});
    glPopMatrix();
    if (textures)
        glDisable(GL_TEXTURE_2D);
    glEndList();

    // The surface in three passes: the grain over the canvas colour, the
    // look's mottling multiplied into it, the grid, the marks and the
    // numbers drawn, and the cloud shadows multiplied into all of them.
    const bool grain = textures && !_canvas.IsCustom() && !floorImage;
    glNewList(_fieldList, GL_COMPILE);
    for (int pass = 0; pass < 3; ++pass)
    {
        glPushMatrix();
        glEnable(GL_BLEND);
        prv_CompileSurface(pass, colours, grain, names);
        if (pass == 1)
        {
            glCallList(_gridList);
            if (!_canvas.IsCustom())
                prv_CompileMarkings(colours, textures, names);
        }
        glPopMatrix();
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glEndList();
}

// One pass of the canvas surface: the grain over the canvas colour (pass
// 0), then the look's mottling (1) or the cloud shadows (2) multiplied into
// what is drawn. The floor image, or the plain canvas colour, is drawn in
// the first pass only: drawn again in the last, after the grid and the
// marks, it would cover them.
void Gui::prv_CompileSurface(int pass, const CanvasColourSet& colours, bool grain, const FieldTextureNames& names)
{
    const float s = _canvas.GetCanvasScale();
    const float W = _canvas.GetCanvasSize().x * s, Y = _canvas.GetCanvasSize().y * s;
    const float surface[4][2] = {{-W, Y}, {-W, -Y}, {W, -Y}, {W, Y}};
    const bool floorImage = _canvas.IsUsingTexture() && CurrentDisplay()->GetShowCanvasTextures() && _floorTexture != 0;
    if (!grain && pass > 0)
        return;
    if (floorImage)
    {
        const VECTOR2 t = _canvas.GetTextureScale();
        glEnable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
        glBindTexture(GL_TEXTURE_2D, _floorTexture);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        TexturedQuad(surface, {{0.0f, 0.0f}, {0.0f, t.y}, {t.x, t.y}, {t.x, 0.0f}});
        glDisable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        return;
    }
    if (!grain)
    {
        Colour(colours.canvasColor);
        TexturedQuad(surface, {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
        return;
    }
    static const GLfloat kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glEnable(GL_TEXTURE_2D);
    if (pass == 0)
    {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
        glBindTexture(GL_TEXTURE_2D, names.surface);
        Colour(colours.canvasColor);
        TexturedQuad(surface, {{0.0f, 0.0f}, {0.0f, 42.67f}, {96.0f, 42.67f}, {96.0f, 0.0f}});
    }
    else
    {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glBindTexture(GL_TEXTURE_2D, pass == 1 ? names.overlay : names.clouds);
        glMaterialfv(GL_FRONT, GL_DIFFUSE, kWhite);
        glBlendFunc(GL_ZERO, GL_SRC_COLOR);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        TexturedQuad(surface, {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
    }
    glDisable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, kWhite);
    glMaterialfv(GL_FRONT, GL_SPECULAR, kWhite);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// End lines, sidelines, yard lines with hashes and one-yard ticks and the
// midfield cross in one batch, then the field numbers, one batch a digit.
void Gui::prv_CompileMarkings(const CanvasColourSet& colours, bool textured, const FieldTextureNames& names)
{
    const float s = _canvas.GetCanvasScale();
    const FieldMarkings marks(_canvas.GetCanvasSize().x * s, _canvas.GetCanvasSize().y * s, _canvas.GetHashDistance(),
                              colours.majorColor, colours.hashColor);
    if (textured)
    {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, names.lineGrain);
    }
    DrawQuads(marks.GetLines(), textured);
    glEnable(GL_TEXTURE_2D);
    for (int digit = 0; digit < 6; ++digit)
    {
        glBindTexture(GL_TEXTURE_2D, names.digits[digit]);
        DrawQuads(marks.GetDigit(digit), true);
    }
    glDisable(GL_TEXTURE_2D);
    Colour(colours.majorColor);
}

Gui::FieldTextureNames Gui::prv_FieldTextureNames(bool textures)
{
    FieldTextureNames names;
    const SceneTextures::Look look = prv_Look(CurrentDisplay()->GetCanvasTexture());
    const float W = _canvas.GetCanvasSize().x * _canvas.GetCanvasScale();
    const bool floorImage = _canvas.IsUsingTexture() && textures && _floorTexture != 0;
    if (textures)
        names.lineGrain = _textures.GetLineGrain(look, prv_TexelsFor(kLineGrainRepeat, SceneTextures::kFullGrain));
    if (textures && !_canvas.IsCustom() && !floorImage)
    {
        names.surface = _textures.GetSurface(look, prv_TexelsFor(2.0f * W / kSurfaceRepeats, SceneTextures::kFullGrain));
        names.overlay = _textures.GetOverlay(look);
        names.clouds = _textures.GetClouds();
    }
    if (!_canvas.IsCustom())
        for (int digit = 0; digit < 6; ++digit)
            names.digits[digit] = _textures.GetDigit(look, digit);
    return names;
}

void Gui::DrawField()
{
    if (_fieldList != 0)
        prv_CallFieldList();
    _bullPen->Draw(GL_RENDER);
}

void Gui::prv_CallFieldList()
{
    // A closer view than the textures were made for makes them again,
    // larger, under the names the list binds.
    const int code = CurrentDisplay()->GetCanvasTexture();
    if (code == kGrassCode || code == kPaperCode)
        prv_FieldTextureNames(CurrentDisplay()->GetShowCanvasTextures());
    glCallList(_fieldList);
}

void Gui::DrawGrid()
{
    if (_gridList != 0)
        glCallList(_gridList);
}
