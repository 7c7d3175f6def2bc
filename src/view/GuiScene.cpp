// The field scene's GL side: set-up and reset, and the field and grid
// display lists compiled from the canvas.
#include "view/Gui.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "performers/PerformerMarker.h"
#include "platform/GlMultitexture.h"
#include "view/BullPen.h"

#include <wx/log.h>

#include <GL/gl.h>

#include <cmath>

bool Gui::texturesPending = true;

namespace
{
constexpr int kGrassCode = 40;
constexpr int kPaperCode = 41;
// Half the width of every painted line: 6 inches.
constexpr float kHalfLine = 0.025f;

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

void BindIf(bool textured, unsigned int texture)
{
    if (!textured)
        return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// An end line or yard line at x, across the whole depth.
void CrossLine(float x, float depth)
{
    const float w = kHalfLine;
    TexturedQuad({{x - w, depth}, {x + w, depth}, {x + w, -depth}, {x - w, -depth}},
                 {{0.0f, 0.0f}, {0.125f, 0.0f}, {0.125f, 42.67f}, {0.0f, 42.67f}});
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
    prv_MakeFonts();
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
    for (unsigned int* list : {&_fieldList, &_gridList, &_hashList, &_dotDisplayList, &_highlighterLists[0],
                               &_highlighterLists[1], &_highlighterLists[2]})
        if (*list != 0)
        {
            glDeleteLists(*list, 1);
            *list = 0;
        }
    glDeleteLists(_grassNumberLists[0], 6);
    glDeleteLists(_paperNumberLists[0], 6);
    std::vector<unsigned int> textures = GetSceneTextures();
    textures.push_back(_floorTexture);
    for (unsigned int name : textures)
        if (name != 0)
            glDeleteTextures(1, &name);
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

void Gui::ClearFloorTexture()
{
    _canvas.SetTexturePath(wxString());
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

    glNewList(_gridList, GL_COMPILE);
    glPushMatrix();
    _canvas.RecalculateIterators();
    if (CurrentDisplay()->GetShowGrid())
    {
        glLineWidth(1.0f);
        glColor3f(colours.stepColor.r, colours.stepColor.g, colours.stepColor.b);
        glBegin(GL_LINES);
        while (depth.HasNextSmall())
        {
            const float y = depth.GetNextSmall();
            glVertex3f(ew, y, 0.0f);
            glVertex3f(-ew, y, 0.0f);
        }
        while (width.HasNextSmall())
        {
            const float x = width.GetNextSmall();
            glVertex3f(x, ed, 0.0f);
            glVertex3f(x, -ed, 0.0f);
        }
        glEnd();
        glLineWidth(2.0f);
        // Major lines, and on a custom canvas their labels at both ends.
        const auto majorLines = [&](CanvasGridIterator& lines, bool alongDepth) {
            while (lines.HasNext())
            {
                const float at = lines.GetNext();
                glColor3f(colours.minorColor.r, colours.minorColor.g, colours.minorColor.b);
                glBegin(GL_LINES);
                glVertex3f(alongDepth ? ew : at, alongDepth ? at : ed, 0.0f);
                glVertex3f(alongDepth ? -ew : at, alongDepth ? at : -ed, 0.0f);
                glEnd();
                wxString label;
                if (_canvas.IsCustom())
                    lines.GetGridMarkerPruned(label);
                if (label.empty())
                    continue;
                glColor3f(1.0f, 1.0f, 1.0f);
                for (const float end : {1.0f, -1.0f})
                {
                    glPushMatrix();
                    glTranslatef(alongDepth ? end * lw : at, alongDepth ? at : end * ld, 0.0f);
                    DrawGLChars(label);
                    glPopMatrix();
                }
            }
        };
        majorLines(depth, true);
        majorLines(width, false);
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
    // The surface's first pass takes its alpha from the canvas colour, or
    // from white over a floor image (see prv_CompileSurface).
    const bool floorImage = _canvas.IsUsingTexture() && textures && _floorTexture != 0;
    _fieldOpaque = floorImage || colours.canvasColor.a >= 1.0f;
    _fieldHalf = _canvas.GetCanvasSize() * _canvas.GetCanvasScale();
    const unsigned int lineTexture = code == kGrassCode ? _grassLineTexture : _paperLineTexture;

    glNewList(_hashList, GL_COMPILE);
    glPushMatrix();
    BindIf(textures, lineTexture);
    Colour(colours.hashColor);
    TexturedQuad({{-kHalfLine, 0.0f}, {kHalfLine, 0.0f}, {kHalfLine, -0.2f}, {-kHalfLine, -0.2f}},
                 {{0.0f, 0.0f}, {0.125f, 0.0f}, {0.125f, 0.5f}, {0.0f, 0.5f}});
    glPopMatrix();
    if (textures)
        glDisable(GL_TEXTURE_2D);
    glEndList();

    glNewList(_fieldList, GL_COMPILE);
    for (int pass = 0; pass < 3; ++pass)
    {
        glPushMatrix();
        glEnable(GL_BLEND);
        prv_CompileSurface(pass, colours, textures, code);
        if (pass == 1)
        {
            glCallList(_gridList);
            if (!_canvas.IsCustom())
                prv_CompileMarkings(colours, textures, lineTexture,
                                    code == kGrassCode ? _grassNumberLists : _paperNumberLists);
        }
        glPopMatrix();
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glEndList();
}

// One pass of the canvas surface: the floor image, or the base texture and
// the two overlays that multiply it, or the plain canvas colour.
void Gui::prv_CompileSurface(int pass, const CanvasColourSet& colours, bool textures, int code) const
{
    const float s = _canvas.GetCanvasScale();
    const float W = _canvas.GetCanvasSize().x * s, Y = _canvas.GetCanvasSize().y * s;
    const float surface[4][2] = {{-W, Y}, {-W, -Y}, {W, -Y}, {W, Y}};
    const bool textured = textures && !_canvas.IsCustom();
    const bool floorImage = _canvas.IsUsingTexture() && textures && _floorTexture != 0;
    // Only the grass and paper looks have overlays to multiply in; a plain
    // or floor-image surface is drawn once, so the later passes do not
    // cover the grid and the markings of pass 1.
    if (pass > 0 && (floorImage || !textured))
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
    if (!textured)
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
        glBindTexture(GL_TEXTURE_2D, code == kGrassCode ? _grassTexture : _paperTexture);
        Colour(colours.canvasColor);
        TexturedQuad(surface, {{0.0f, 0.0f}, {0.0f, 42.67f}, {96.0f, 42.67f}, {96.0f, 0.0f}});
    }
    else
    {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        const unsigned int overlay = pass == 2 ? _cloudsTexture : code == kGrassCode ? _grassDiffuse : _paperDiffuse;
        glBindTexture(GL_TEXTURE_2D, overlay);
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

// End lines, sidelines, yard lines with hashes and one-yard ticks, the
// midfield cross and the field numbers of a football field.
void Gui::prv_CompileMarkings(const CanvasColourSet& colours, bool textured, unsigned int lineTexture,
                              const unsigned int* digitLists) const
{
    const float s = _canvas.GetCanvasScale();
    const float W = _canvas.GetCanvasSize().x * s, Y = _canvas.GetCanvasSize().y * s;
    const float h = _canvas.GetHashDistance();
    const float w = kHalfLine;

    BindIf(textured, lineTexture);
    Colour(colours.majorColor);
    CrossLine(-18.0f, Y);
    CrossLine(18.0f, Y);
    for (const float y : {-Y, Y})
        TexturedQuad({{-W - w, y - w}, {W + w, y - w}, {W + w, y + w}, {-W - w, y + w}},
                     {{0.0f, 0.0f}, {96.0f, 0.0f}, {96.0f, 0.125f}, {0.0f, 0.125f}});
    if (textured)
        glDisable(GL_TEXTURE_2D);

    for (double yard = -15.0; yard <= 15.0 + 1e-9; yard += 1.5)
    {
        const float x = static_cast<float>(yard);
        BindIf(textured, lineTexture);
        Colour(colours.majorColor);
        CrossLine(x, Y);
        Colour(colours.hashColor);
        for (const float row : {h, -h})
            TexturedQuad({{x - 0.2f, row + 0.05f}, {x + 0.2f, row + 0.05f}, {x + 0.2f, row - 0.05f},
                          {x - 0.2f, row - 0.05f}},
                         {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.25f}, {0.0f, 0.25f}});
        if (textured)
            glDisable(GL_TEXTURE_2D);
        if (yard > 15.0 - 1e-9)
            break;
        for (int j = 1; j <= 4; ++j)
        {
            const float xj = x + 0.3f * static_cast<float>(j);
            for (const float y : {Y - 0.05f, h + 0.2f - 0.05f, -h + 0.05f, -(Y - 0.25f)})
            {
                glPushMatrix();
                glTranslatef(xj, y, 0.0f);
                glCallList(_hashList);
                glPopMatrix();
            }
        }
    }

    glPushMatrix();
    BindIf(textured, lineTexture);
    Colour(colours.majorColor);
    for (const float turn : {45.0f, -90.0f})
    {
        glRotatef(turn, 0.0f, 0.0f, 1.0f);
        TexturedQuad({{-w, 0.4f}, {w, 0.4f}, {w, -0.4f}, {-w, -0.4f}},
                     {{0.0f, 0.0f}, {0.125f, 0.0f}, {0.125f, 2.0f}, {0.0f, 2.0f}});
    }
    glPopMatrix();
    if (textured)
        glDisable(GL_TEXTURE_2D);

    // Numbers every ten yards, read from the front and, turned, from the back.
    for (const float turn : {0.0f, 180.0f})
    {
        glPushMatrix();
        glRotatef(turn, 0.0f, 0.0f, 1.0f);
        for (int step = 0; step <= 10; ++step)
        {
            const float x = -15.0f + 3.0f * static_cast<float>(step);
            const int n = static_cast<int>(std::lround((15.0f - std::fabs(x)) / 3.0f));
            glPushMatrix();
            glTranslatef(x + 0.4f, -5.9f, 0.0f);
            glCallList(digitLists[0]);
            glTranslatef(-0.48f, 0.0f, 0.0f);
            glCallList(digitLists[n]);
            glPopMatrix();
        }
        glPopMatrix();
    }
}

void Gui::DrawField()
{
    if (_fieldList != 0)
        glCallList(_fieldList);
    _bullPen->Draw(GL_RENDER);
}

void Gui::DrawGrid()
{
    if (_gridList != 0)
        glCallList(_gridList);
}
