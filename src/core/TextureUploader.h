#pragma once
// The seam through which decoded pixels become GL textures. The default
// (platform/GlTextureUploader) makes a texture in the current GL
// context; a test installs a double that records what would be uploaded.
// Nothing calls it while no context is current: textures are made when they
// are first bound (TextureSlot), inside a paint.

#include "core/TexturePixels.h"

#include <memory>

class TextureUploader
{
public:
    virtual ~TextureUploader() = default;

    // Makes a texture of the pixels: unpack alignment 1, repeat wrapping,
    // linear filters, one level, the pixels' own format inside and out. The
    // texture is left bound. Its name, or 0 when none could be made (no
    // context current).
    virtual unsigned Upload(const TexturePixels& pixels) = 0;
    // Deletes a texture made by Upload.
    virtual void Delete(unsigned name) = 0;

    static std::unique_ptr<TextureUploader> MakeDefault();
};
