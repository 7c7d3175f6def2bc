/*
 * Turns a picture file into a textured quad, recorded in a GL display list, and a masked bitmap of
 * the same picture. Create decodes the file and hands the image to prv_CreateTexture, which takes
 * the quad's corners from GetInkedQuad, uploads the texels and compiles the list. The texture has
 * to be made first, because building the bitmap's mask removes the alpha it is made from. The GL
 * helpers read the error state after the main steps, and an error ends the creation.
 */
#include "performers/PerformerMarker.h"

#include "core/PictureDecoder.h"

#include <GL/gl.h>
#include <wx/log.h>

#include <algorithm>
#include <map>
#include <vector>

namespace
{
constexpr float kMarkerHalfSidePer64 = 0.140625f;

// Clears a pending GL error; the code of a new one (0 when none).
GLenum MarkerReadGlError()
{
    return glGetError();
}

const char* MarkerListErrorText(GLenum code)
{
    if (code == GL_INVALID_OPERATION)
        return "GL_INVALID_OPERATION";
    if (code == GL_INVALID_VALUE)
        return "GL_INVALID_VALUE";
    return "Unknown Error";
}

// True means that an error was waiting and has been logged; the caller then gives up.
bool MarkerReportListError()
{
    const GLenum code = MarkerReadGlError();
    if (code == GL_NO_ERROR)
        return false;
    wxLogError("PerformerMarker::CreateTexture error creating list: %i : %s", static_cast<int>(code),
               MarkerListErrorText(code));
    return true;
}
} // namespace

VECTOR2 PerformerMarker::GetHalfExtents(int width, int height)
{
    // The size follows the pixels, so a picture 32 wide and 64 high gives 0.0703125 and 0.140625.
    return VECTOR2(kMarkerHalfSidePer64 * static_cast<float>(width) / 64.0f,
                   kMarkerHalfSidePer64 * static_cast<float>(height) / 64.0f);
}

PerformerMarker::Quad PerformerMarker::GetInkedQuad(const unsigned char* alpha, int width, int height)
{
    const VECTOR2 half = GetHalfExtents(width, height);
    Quad quad{-half.x, half.x, -half.y, half.y, 0.0f, 1.0f, 0.0f, 1.0f};
    // The starting values lie outside the image on the far side, so the first inked texel replaces
    // all four. lastColumn still being -1 afterwards means there is no ink, and the whole square
    // is returned.
    int firstColumn = width, lastColumn = -1, firstRow = height, lastRow = -1;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if (alpha[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)] != 0)
            {
                firstColumn = std::min(firstColumn, column);
                lastColumn = std::max(lastColumn, column);
                firstRow = std::min(firstRow, row);
                lastRow = std::max(lastRow, row);
            }
    if (lastColumn < 0)
        return quad;
    // The texels kept, one clear texel around the ink so that no sample
    // outside them can reach it.
    if (firstColumn > 0 && lastColumn < width - 1)
    {
        // The + 2 is one clear texel plus the step to that texel's right edge. With ink in columns
        // 10 to 20 of 64, columns 9 to 21 are kept: sLeft is 9/64 and sRight 22/64. The test above
        // keeps both within 0 to 1.
        quad.sLeft = static_cast<float>(firstColumn - 1) / static_cast<float>(width);
        quad.sRight = static_cast<float>(lastColumn + 2) / static_cast<float>(width);
        quad.left = -half.x + 2.0f * half.x * quad.sLeft;
        quad.right = -half.x + 2.0f * half.x * quad.sRight;
    }
    if (firstRow > 0 && lastRow < height - 1)
    {
        quad.tTop = static_cast<float>(firstRow - 1) / static_cast<float>(height);
        quad.tBottom = static_cast<float>(lastRow + 2) / static_cast<float>(height);
        // The field's y grows upwards while t grows downwards, hence the subtraction. In a
        // 64-pixel height with ink down to row 30, tBottom is 32/64 and the bottom edge lies at 0,
        // level with the dot.
        quad.top = half.y - 2.0f * half.y * quad.tTop;
        quad.bottom = half.y - 2.0f * half.y * quad.tBottom;
    }
    return quad;
}

bool PerformerMarker::Create(const wxFileName& file)
{
    if (!file.FileExists())
    {
        wxLogError("PerformerMarker::Create File %s does not exist", file.GetFullPath());
        return false;
    }
    _fileName = file.GetFullName();
    const wxString path = file.GetFullPath();
    wxLogDebug("PerformerMarker::CreateTexture %s", path);
    if (!PictureDecoder::DecodeFile(path, _image))
    {
        wxLogError("PerformerMarker::CreateTexture UNABLE TO LOAD Performer Marker %s", path);
        return false;
    }
    // HasAlpha must be asked first, since prv_CreateTexture reads the alpha bytes without a check
    // of its own.
    if (!_image.HasAlpha() || !prv_CreateTexture())
        return false;
    // Pixels with an alpha below 128 become the white mask colour and the alpha channel is
    // dropped, so this cannot move above the texture's creation.
    _image.ConvertAlphaToMask(255, 255, 255, 128);
    _bitmap = wxBitmap(_image);
    _created = true;
    SetSymbolFromFileName(_fileName);
    return true;
}

bool PerformerMarker::prv_CreateTexture()
{
    const int width = _image.GetWidth();
    const int height = _image.GetHeight();
    const unsigned char* alpha = _image.GetAlpha();
    // White with the image's alpha, drawn modulated by the current colour:
    // the colour and coverage an alpha texture blended with the colour gives,
    // in the texel layout the software rasteriser samples fastest.
    std::vector<unsigned char> texels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    // Only the fourth byte of a texel is replaced: pixel 2's alpha goes to byte 11.
    for (size_t i = 0; i < texels.size() / 4; ++i)
        texels[i * 4 + 3] = alpha[i];
    _quad = GetInkedQuad(alpha, width, height);

    // An error left by earlier GL calls would otherwise be blamed on glGenTextures below.
    MarkerReadGlError();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint name = 0;
    glGenTextures(1, &name);
    _texture = name;
    wxLogDebug("glGenTextures %d", static_cast<int>(name));
    if (const GLenum code = MarkerReadGlError(); code != GL_NO_ERROR)
    {
        wxLogError("PerformerMarker::CreateTexture error creating texture: %i : %s", static_cast<int>(code),
                   code == GL_INVALID_VALUE ? "GL_INVALID_VALUE" : "Unknown error");
        wxLogDebug("glDeleteTextures%d %d", 1, static_cast<int>(name));
        glDeleteTextures(1, &name);
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Only level 0 is uploaded. GL's default minifying filter expects mipmaps, and without this
    // line the texture would be incomplete and not show.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    if (MarkerReportListError())
        return false;

    _displayList = glGenLists(1);
    if (MarkerReportListError())
        return false;
    // GL_COMPILE records the calls without drawing. If glGenLists failed and gave 0, this call
    // raises the error that the next check catches.
    glNewList(_displayList, GL_COMPILE);
    if (MarkerReportListError())
        return false;
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // The list stores the texture's name, not its texels, so the texture must live as long as the
    // list is used.
    glBindTexture(GL_TEXTURE_2D, name);
    glBegin(GL_QUADS);
    glTexCoord2f(_quad.sLeft, _quad.tTop);
    glVertex3f(_quad.left, _quad.top, 0.0f);
    glTexCoord2f(_quad.sLeft, _quad.tBottom);
    glVertex3f(_quad.left, _quad.bottom, 0.0f);
    glTexCoord2f(_quad.sRight, _quad.tBottom);
    glVertex3f(_quad.right, _quad.bottom, 0.0f);
    glTexCoord2f(_quad.sRight, _quad.tTop);
    glVertex3f(_quad.right, _quad.top, 0.0f);
    glEnd();
    // Calling the list leaves texturing off, whatever it was before, and leaves this texture
    // bound.
    glDisable(GL_TEXTURE_2D);
    glEndList();
    return true;
}

void PerformerMarker::SetSymbolFromFileName(const wxString& name)
{
    static const std::map<wxString, wxString> kSigns = {
        {"and", "&"}, {"ast", "*"}, {"at", "@"},  {"crt", "^"}, {"dlr", "$"}, {"ex", "!"},
        {"lbr", "("}, {"per", "%"}, {"pnd", "#"}, {"prd", "."}, {"rbr", ")"},
    };
    // Folder and extension are dropped, so "at.png" gives "at" and then "@". The lookup is
    // case-sensitive: "AT" finds no sign.
    const wxString bare = wxFileName(name).GetName();
    if (bare.length() == 1)
    {
        _symbol = bare;
        return;
    }
    const auto found = kSigns.find(bare);
    if (found != kSigns.end())
        _symbol = found->second;
}
