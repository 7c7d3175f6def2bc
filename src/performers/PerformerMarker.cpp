#include "performers/PerformerMarker.h"

#include "core/ImageFile.h"

#include <GL/gl.h>
#include <wx/log.h>

#include <map>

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
    return VECTOR2(kMarkerHalfSidePer64 * static_cast<float>(width) / 64.0f,
                   kMarkerHalfSidePer64 * static_cast<float>(height) / 64.0f);
}

bool PerformerMarker::Create(const wxFileName& file)
{
    if (!file.FileExists())
    {
        wxLogError("PerformerMarker::Create File %s does not exist", file.GetFullPath());
        return false;
    }
    _fileName = file.GetFullName();
    if (!CreateTexture(_image, file.GetFullPath(), _texture, _displayList))
        return false;
    _image.ConvertAlphaToMask(255, 255, 255, 128);
    _bitmap = wxBitmap(_image);
    _created = true;
    SetSymbolFromFileName(_fileName);
    return true;
}

bool PerformerMarker::CreateTexture(wxImage& image, const wxString& path, unsigned int& texture,
                                    unsigned int& displayList)
{
    wxLogDebug("PerformerMarker::CreateTexture %s", path);
    if (!ImageFile::Load(path, image))
    {
        wxLogError("PerformerMarker::CreateTexture UNABLE TO LOAD Performer Marker %s", path);
        return false;
    }
    if (!image.HasAlpha())
        return false;

    MarkerReadGlError();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint name = 0;
    glGenTextures(1, &name);
    texture = name;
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, image.GetWidth(), image.GetHeight(), 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 image.GetAlpha());
    if (MarkerReportListError())
        return false;

    const VECTOR2 half = GetHalfExtents(image.GetWidth(), image.GetHeight());
    displayList = glGenLists(1);
    if (MarkerReportListError())
        return false;
    glNewList(displayList, GL_COMPILE);
    if (MarkerReportListError())
        return false;
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, name);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-half.x, half.y, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-half.x, -half.y, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(half.x, -half.y, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(half.x, half.y, 0.0f);
    glEnd();
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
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
