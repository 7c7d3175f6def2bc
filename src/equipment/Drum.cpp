#include "equipment/Drum.h"

#include <GL/gl.h>
#include <wx/log.h>

Drum::Drum(const wxString& name) : _name(name) {}

void Drum::SetTexture(const wxImage& image)
{
    // A drum read without keeping its images has none; giving that back
    // must not rescale an empty image.
    _texture = image.IsOk() ? image.Scale(kTextureSize, kTextureSize, wxIMAGE_QUALITY_HIGH) : wxImage();
    _glTextureStale = true;
}

int Drum::GetGLTexture()
{
    if (!_glTextureStale)
        return _glTexture;
    _glTextureStale = false;
    // The new texture is made before the old one is deleted, as the model
    // renderer may still hold the old name in this frame's display state.
    const int previous = _glTexture;
    _glTexture = _texture.IsOk() ? prv_CreateGLTexture(_texture) : -1;
    if (previous >= 0)
    {
        wxLogDebug("glDeleteTextures2 %d", previous);
        const GLuint name = static_cast<GLuint>(previous);
        glDeleteTextures(1, &name);
    }
    return _glTexture;
}

int Drum::prv_CreateGLTexture(const wxImage& image)
{
    wxLogDebug("Drum::CreateGLTexture");
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint name = 0;
    glGenTextures(1, &name);
    wxLogDebug("glGenTextures %d", static_cast<int>(name));
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, image.GetWidth(), image.GetHeight(), 0, GL_RGB, GL_UNSIGNED_BYTE,
                 image.GetData());
    wxLogDebug("Drum::CreateGLTexture Texture created successfully: %i", static_cast<int>(name));
    return static_cast<int>(name);
}
