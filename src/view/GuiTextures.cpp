// The field scene's textures, made once per scene from the scene images
// under bitmaps/.
#include "view/Gui.h"

#include "app/GlobalSettings.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <GL/gl.h>

#include <vector>

namespace
{
const char* const kSkyFaces[6] = {"posz.jpg", "negx.jpg", "negz.jpg", "posx.jpg", "posy.jpg", "negy.jpg"};
constexpr int kPaperTextureCode = 41;

bool LoadImage(const wxString& file, wxImage& image, wxBitmapType type = wxBITMAP_TYPE_ANY)
{
    wxLogNull quiet;
    return wxFileName::FileExists(file) && image.LoadFile(file, type) && image.IsOk();
}

void SetParameters(GLint wrap, GLint magnify, GLint minify)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
}

unsigned int NewTexture()
{
    GLuint name = 0;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &name);
    wxLogDebug("glGenTextures %d", name);
    glBindTexture(GL_TEXTURE_2D, name);
    return name;
}

// RGB and alpha interleaved; an image without alpha counts as opaque.
std::vector<unsigned char> RgbaOf(const wxImage& image)
{
    const int pixels = image.GetWidth() * image.GetHeight();
    std::vector<unsigned char> rgba(static_cast<std::size_t>(pixels) * 4);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (int i = 0; i < pixels; ++i)
    {
        rgba[i * 4 + 0] = rgb[i * 3 + 0];
        rgba[i * 4 + 1] = rgb[i * 3 + 1];
        rgba[i * 4 + 2] = rgb[i * 3 + 2];
        rgba[i * 4 + 3] = alpha ? alpha[i] : 255;
    }
    return rgba;
}

void UploadRgb(const wxImage& image, int level = 0)
{
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGB, image.GetWidth(), image.GetHeight(), 0, GL_RGB, GL_UNSIGNED_BYTE,
                 image.GetData());
}

void UploadRgba(const wxImage& image)
{
    const std::vector<unsigned char> rgba = RgbaOf(image);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.GetWidth(), image.GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
}

// A texture from the image file with clamped, unfiltered sampling; 0 when
// the file cannot be read.
unsigned int CreateRGBGLTexture(const wxString& file, wxBitmapType type)
{
    wxImage image;
    if (!LoadImage(file, image, type))
    {
        wxLogError("Gui::CreateGLTexture could not load texture %s", file);
        return 0;
    }
    const unsigned int name = NewTexture();
    SetParameters(GL_CLAMP, GL_NEAREST, GL_NEAREST);
    wxLogStatus("Gui::CreateGLTexture image %s loaded successfully", file);
    UploadRgb(image);
    return name;
}
} // namespace

// The scene images come in several formats; the program's start loads
// every handler, a test or a tool may not have.
void Gui::prv_EnsureImageHandlers()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG) || !wxImage::FindHandler(wxBITMAP_TYPE_JPEG) ||
        !wxImage::FindHandler(wxBITMAP_TYPE_TGA))
        wxInitAllImageHandlers();
}

void Gui::CreateTextures()
{
    prv_EnsureImageHandlers();
    _canvas.SetUsingTexture(false);
    _canvas.SetTextureScale(VECTOR2(1.0f, 1.0f));
    CreateSkyboxTextures();
    prv_CreateAlphaTexture("bitmaps/Highlighter/HiCircle.png", _highlighterTextures[0], _highlighterLists[0], 0.1875f);
    prv_CreateAlphaTexture("bitmaps/Highlighter/HiSquare.png", _highlighterTextures[1], _highlighterLists[1],
                           0.234375f);
    prv_CreateAlphaTexture("bitmaps/Highlighter/HiTri.png", _highlighterTextures[2], _highlighterLists[2], 0.1875f);
    prv_CreateMarbleTextures();
    prv_CreateGrassTextures();
    prv_CreateFieldNumbersTextures();
    CreateEquipmentTextures();
    prv_CreateAlphaTexture("bitmaps/Dots/Dot_3.png", _dotTexture, _dotDisplayList, 0.09375f);
    LoadPerformerMarkers();
    for (const char character : wxString("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890[]!@#$%^&*()"))
        GetPerformerMarkerForCharacter(character);
}

void Gui::CreateSkyboxTextures()
{
    const int code = GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->GetCanvasTexture();
    const wxString box = code == kPaperTextureCode ? "PaperBox/" : _canvas.IsCustom() ? "IndoorBox/" : "GrassBox/";
    for (int face = 0; face < 6; ++face)
    {
        const wxString path = "bitmaps/Skybox/" + box + kSkyFaces[face];
        wxImage image;
        if (!LoadImage(path, image, wxBITMAP_TYPE_JPEG))
        {
            wxLogError("Gui::CreateSkyboxTextures: UNABLE TO LOAD Skybox file: %s", path);
            continue;
        }
        wxLogDebug("glDeleteTextures%d %d", 8, _skyboxTextures[face]);
        glDeleteTextures(1, &_skyboxTextures[face]);
        _skyboxTextures[face] = NewTexture();
        SetParameters(GL_CLAMP, GL_NEAREST, GL_NEAREST);
        UploadRgb(image);
    }
}

// A texture of the image's alpha channel and a display list drawing it on
// a square of the half size.
void Gui::prv_CreateAlphaTexture(const wxString& file, unsigned int& texture, unsigned int& list, float half)
{
    wxImage image;
    if (!LoadImage(file, image) || !image.HasAlpha())
        return;
    texture = NewTexture();
    SetParameters(GL_REPEAT, GL_LINEAR, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, image.GetWidth(), image.GetHeight(), 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 image.GetAlpha());
    list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, texture);
    prv_DrawTexturedSquare(half);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDisable(GL_TEXTURE_2D);
    glEndList();
}

void Gui::prv_CreateMarbleTextures()
{
    static const char* const kColours[5] = {"Blue", "Yellow", "Orange", "Green", "Red"};
    static const int kGroups[5] = {0, 4, 2, 1, 3};
    static const char* const kStyles[3] = {"Solid", "T1", "T2"};
    for (int colour = 0; colour < 5; ++colour)
        for (int style = 0; style < 3; ++style)
        {
            wxImage image;
            if (!LoadImage(wxString::Format("bitmaps/Marbles/M%s_%s.png", kColours[colour], kStyles[style]), image))
                continue;
            unsigned int& name = _marbles[kGroups[colour]][style];
            name = NewTexture();
            SetParameters(GL_REPEAT, GL_LINEAR, GL_LINEAR);
            UploadRgba(image);
        }
}

void Gui::prv_CreateGrassTextures()
{
    _grassDiffuse = CreateRGBGLTexture("bitmaps/Grass/DiffuseFieldGrass.tga", wxBITMAP_TYPE_TGA);
    _paperDiffuse = CreateRGBGLTexture("bitmaps/Grass/DiffuseFieldPaper.tga", wxBITMAP_TYPE_TGA);
    if (_grassDiffuse == 0 || _paperDiffuse == 0)
        wxLogError("Diffuse field texture did not load");
    _cloudsTexture = CreateRGBGLTexture("bitmaps/Grass/DifClouds.tga", wxBITMAP_TYPE_TGA);
    if (_cloudsTexture == 0)
        wxLogError("Diffuse Clouds Image did not load");

    const struct
    {
        const char* prefix;
        const char* extension;
        unsigned int* texture;
    } chains[4] = {{"GrassWhite_", ".bmp", &_grassLineTexture},
                   {"GrassGreen_", ".bmp", &_grassTexture},
                   {"Paper_", ".png", &_paperTexture},
                   {"PaperBlack_", ".bmp", &_paperLineTexture}};
    for (const auto& chain : chains)
    {
        *chain.texture = NewTexture();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        wxImage top;
        for (int size = 512, level = 0; size > 0; size /= 2, ++level)
        {
            wxImage image;
            // A missing level is made from the largest one, so the chain
            // stays complete.
            if (!LoadImage(wxString::Format("bitmaps/Grass/%s%d%s", chain.prefix, size, chain.extension), image) ||
                image.GetWidth() != size || image.GetHeight() != size)
            {
                if (!top.IsOk())
                    break;
                image = top.Scale(size, size, wxIMAGE_QUALITY_BOX_AVERAGE);
            }
            if (level == 0)
                top = image;
            UploadRgb(image, level);
        }
    }
}

void Gui::prv_CreateFieldNumbersTextures()
{
    glGenTextures(6, _grassNumberTextures);
    glGenTextures(6, _paperNumberTextures);
    const unsigned int grassBase = glGenLists(6);
    const unsigned int paperBase = glGenLists(6);
    for (int d = 0; d < 6; ++d)
    {
        _grassNumberLists[d] = grassBase + static_cast<unsigned int>(d);
        _paperNumberLists[d] = paperBase + static_cast<unsigned int>(d);
    }
    const struct
    {
        const char* suffix;
        unsigned int* textures;
        unsigned int* lists;
    } looks[2] = {{".png", _grassNumberTextures, _grassNumberLists}, {"B.png", _paperNumberTextures, _paperNumberLists}};
    for (const auto& look : looks)
        for (int d = 0; d < 6; ++d)
        {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glBindTexture(GL_TEXTURE_2D, look.textures[d]);
            SetParameters(GL_REPEAT, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
            wxImage image;
            if (!LoadImage(wxString::Format("bitmaps/FieldNumbers/%d_1024%s", d, look.suffix), image))
                continue;
            UploadRgba(image);
            glNewList(look.lists[d], GL_COMPILE);
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, look.textures[d]);
            glBegin(GL_QUADS);
            glTexCoord2f(0.0f, 0.0f);
            glVertex3f(-0.3f, 0.6f, 0.0f);
            glTexCoord2f(0.0f, 0.8f);
            glVertex3f(-0.3f, 0.0f, 0.0f);
            glTexCoord2f(0.8f, 0.8f);
            glVertex3f(0.0f, 0.0f, 0.0f);
            glTexCoord2f(0.8f, 0.0f);
            glVertex3f(0.0f, 0.6f, 0.0f);
            glEnd();
            glDisable(GL_TEXTURE_2D);
            glEndList();
        }
}

std::vector<unsigned int> Gui::GetSceneTextures() const
{
    std::vector<unsigned int> names(_skyboxTextures, _skyboxTextures + 6);
    names.insert(names.end(), {_grassTexture, _grassLineTexture, _paperTexture, _paperLineTexture, _grassDiffuse,
                               _paperDiffuse, _cloudsTexture, _dotTexture});
    names.insert(names.end(), _highlighterTextures, _highlighterTextures + 3);
    names.insert(names.end(), _grassNumberTextures, _grassNumberTextures + 6);
    names.insert(names.end(), _paperNumberTextures, _paperNumberTextures + 6);
    for (const auto& group : _marbles)
        names.insert(names.end(), group, group + 3);
    return names;
}

void Gui::prv_DrawTexturedSquare(float half)
{
    // The texture upright on a square of side 2 × half about the origin.
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-half, half, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-half, -half, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(half, -half, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(half, half, 0.0f);
    glEnd();
}
