#pragma once
// A texture uploader that makes no GL texture: it records each upload and
// deletion and hands out names of its own.

#include "core/TextureUploader.h"

#include <vector>

namespace testsupport
{
class RecordingTextureUploader : public TextureUploader
{
public:
    unsigned Upload(const TexturePixels& pixels) override
    {
        uploads.push_back(pixels);
        return ++lastName;
    }
    void Delete(unsigned name) override { deleted.push_back(name); }

    std::vector<TexturePixels> uploads;
    std::vector<unsigned> deleted;
    unsigned lastName = 100;
};
} // namespace testsupport
