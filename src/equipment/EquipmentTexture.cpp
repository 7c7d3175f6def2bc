#include "equipment/EquipmentTexture.h"

#include "core/PictureDecoder.h"
#include "core/TextureSlot.h"

#include <wx/image.h>
#include <wx/log.h>

#include <GL/gl.h>

namespace
{
// Numbers the picture's texture in the debug line logged when it is made.
constexpr int kEquipmentPictureOrigin = 12;

// The image's coverage, one byte a pixel: its alpha, or fully covered for an
// image without one.
TexturePixels CoverageOf(const wxImage& image)
{
    TexturePixels pixels;
    pixels.format = TexturePixels::Format::Alpha;
    pixels.width = image.GetWidth();
    pixels.height = image.GetHeight();
    const size_t count = static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height);
    if (const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr)
        pixels.bytes.assign(alpha, alpha + count);
    else
        pixels.bytes.assign(count, 255);
    return pixels;
}
} // namespace

EquipmentTexture::EquipmentTexture() = default;

EquipmentTexture::~EquipmentTexture() = default;

unsigned int EquipmentTexture::GetDisplayList()
{
    if (_displayList != 0 || !prv_ReadPicture())
        return _displayList;
    // Without a current context no texture is made, and no list either.
    if (const unsigned int texture = _picture->GetName())
        prv_CompileList(texture);
    return _displayList;
}

void EquipmentTexture::ReleaseGl()
{
    if (_displayList != 0)
        glDeleteLists(_displayList, 1);
    _displayList = 0;
    _picture.reset();
    _pictureTried = false;
}

bool EquipmentTexture::prv_ReadPicture()
{
    if (_pictureTried)
        return _picture != nullptr;
    _pictureTried = true;
    if (path.empty())
        return false;
    wxImage image;
    if (!PictureDecoder::DecodeFile(path, image))
    {
        wxLogDebug("EquipmentTexture: the picture of %s, %s, could not be read", name, path);
        return false;
    }
    _picture = std::make_unique<TextureSlot>(CoverageOf(image), kEquipmentPictureOrigin);
    return true;
}

void EquipmentTexture::prv_CompileList(unsigned int texture)
{
    // The coverage modulates the current colour: the picture takes the
    // colour it is drawn in, as the markers do.
    const float half = width / 2.0f;
    _displayList = glGenLists(1);
    glNewList(_displayList, GL_COMPILE);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-half, 0.0f, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-half, -height, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(half, -height, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(half, 0.0f, 0.0f);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glEndList();
}
