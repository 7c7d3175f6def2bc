#pragma once
// The default texture uploader: a texture in the GL context current on the
// calling thread; none while no context is current.

#include "core/TextureUploader.h"

class GlTextureUploader : public TextureUploader
{
public:
    unsigned Upload(const TexturePixels& pixels) override;
    void Delete(unsigned name) override;
};
