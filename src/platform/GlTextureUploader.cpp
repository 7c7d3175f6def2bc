/*
 * Turns pixels into a GL texture name and deletes it again. Both ask for a current context first:
 * without one an upload gives 0 and a deletion leaves the name alone, and 0 means no texture to
 * either.
 */
#include "platform/GlTextureUploader.h"

#include <GL/gl.h>

// From GL/glx.h, which is not included: it brings the X11 macros (None,
// Status, Bool) into the sources compiled in the same batch.
extern "C" void* glXGetCurrentContext();

namespace
{
GLenum GlFormat(TexturePixels::Format format)
{
    switch (format)
    {
    case TexturePixels::Format::Alpha:
        return GL_ALPHA;
    case TexturePixels::Format::Rgb:
        return GL_RGB;
    case TexturePixels::Format::Rgba:
        break;
    }
    return GL_RGBA;
}
} // namespace

unsigned GlTextureUploader::Upload(const TexturePixels& pixels)
{
    if (!glXGetCurrentContext() || !pixels.IsComplete())
        return 0;
    // Rows are read as packed: at GL's default alignment of 4, a 3-pixel RGB row of 9 bytes would
    // be taken as 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    const GLenum format = GlFormat(pixels.format);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), pixels.width, pixels.height, 0, format,
                 GL_UNSIGNED_BYTE, pixels.bytes.data());
    return name;
}

void GlTextureUploader::Delete(unsigned name)
{
    if (name != 0 && glXGetCurrentContext())
        glDeleteTextures(1, &name);
}
