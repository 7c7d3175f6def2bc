// The field scene's images: what is registered at set-up, the sky box read,
// the highlighters' lists made when first drawn.
#include "view/Gui.h"

#include "core/ImageFile.h"

#include "app/GlobalSettings.h"

#include <wx/log.h>

#include <GL/gl.h>

namespace
{
constexpr int kPaperTextureCode = 41;
const char* const kHighlighters[3] = {"bitmaps/Highlighter/HiCircle.png", "bitmaps/Highlighter/HiSquare.png",
                                      "bitmaps/Highlighter/HiTri.png"};
const float kHighlighterHalves[3] = {0.1875f, 0.234375f, 0.1875f};
const char* const kDotImage = "bitmaps/Dots/Dot_3.png";
const float kDotHalf = 0.09375f;
} // namespace

void Gui::prv_EnsureImageHandlers()
{
    ImageFile::EnsureHandlers();
}

void Gui::CreateTextures()
{
    prv_EnsureImageHandlers();
    _canvas.SetUsingTexture(false);
    _canvas.SetTextureScale(VECTOR2(1.0f, 1.0f));
    CreateSkyboxTextures();
    CreateEquipmentTextures();
    LoadPerformerMarkers();
}

// Every face is read at once: a face whose file cannot be read keeps the
// texture it had, told once here rather than at every frame that shows it.
void Gui::CreateSkyboxTextures()
{
    const int code = GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->GetCanvasTexture();
    const wxString folder = code == kPaperTextureCode ? "PaperBox/" : _canvas.IsCustom() ? "IndoorBox/" : "GrassBox/";
    for (int face = 0; face < SceneTextures::kSkyFaces; ++face)
    {
        const wxString path = SceneTextures::GetSkyFacePath(folder, face);
        wxImage image;
        if (SceneTextures::LoadSkyFace(path, image))
            _textures.ReplaceSkyFace(face, image);
        else
            wxLogError("Gui::CreateSkyboxTextures: UNABLE TO LOAD Skybox file: %s", path);
    }
}

unsigned int Gui::prv_HighlighterList(int index)
{
    return prv_AlphaSquareList(_highlighterLists[index], kHighlighters[index], kHighlighterHalves[index]);
}

unsigned int Gui::prv_DotList()
{
    return prv_AlphaSquareList(_dotList, kDotImage, kDotHalf);
}

unsigned int Gui::prv_AlphaSquareList(unsigned int& list, const char* file, float half)
{
    if (list != 0 || !_glReady)
        return list;
    const unsigned int texture = _textures.GetAlphaImage(file);
    if (texture == 0)
        return 0;
    // The image's alpha blended in the current colour on a square.
    list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, texture);
    prv_DrawTexturedSquare(half);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDisable(GL_TEXTURE_2D);
    glEndList();
    return list;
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
