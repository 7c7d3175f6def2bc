// TGA files as material maps read them: the reader from memory and from a
// file, then the colour and transparency textures the model loader makes of
// them. Whatever a file declares, nothing is read or written past a buffer
// and every texture made holds exactly its pixels.
#include "core/TextureSlot.h"
#include "core/TgaImage.h"
#include "models/CalCoreModelLoader.h"
#include "support/FuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = fuzzsupport::AsText(data, size);
    // Sides up to the reader's cap are legal and cost their gigabyte; the
    // fuzzer keeps to pictures of a few million pixels.
    if (size >= 16)
    {
        const long width = data[12] | (data[13] << 8), height = data[14] | (data[15] << 8);
        if (width * height > (1L << 22))
            return 0;
    }
    TgaImage image;
    if (image.LoadTgaBytes(bytes))
    {
        if (image.GetWidth() <= 0 || image.GetHeight() <= 0 || !image.GetData() ||
            (image.GetBitsPerPixel() != 8 && image.GetBitsPerPixel() != 32))
            std::abort();
        image.Release();
    }
    const std::string path = fuzzsupport::InputFile("stridera-tga", ".tga", data, size).utf8_string();
    CalCoreModelLoader loader;
    for (const std::unique_ptr<TextureSlot>& slot : {loader.LoadTexture(path), loader.LoadTextureAlpha(path)})
        if (slot && !slot->HasPixels())
            std::abort();
    return 0;
}
