// TGA files as material maps read them: the reader from memory and from a
// file, then the colour and transparency textures the model loader makes of
// them. Whatever a file declares, nothing is read or written past a buffer,
// a picture is no larger than its file can hold, and every texture made
// holds exactly its pixels.
#include "core/TextureSlot.h"
#include "core/TgaImage.h"
#include "models/CalCoreModelLoader.h"
#include "support/FuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = fuzzsupport::AsText(data, size);
    TgaImage image;
    if (image.LoadTgaBytes(bytes))
    {
        // A run-length packet of two bytes or more holds at most 128 pixels.
        const size_t pixels = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight());
        if (image.GetWidth() <= 0 || image.GetHeight() <= 0 || !image.GetData() ||
            (image.GetBitsPerPixel() != 8 && image.GetBitsPerPixel() != 32) || pixels > 64 * size)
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
