// Raw texture files as material maps read them: the header's sizes and
// depth are checked before a byte of pixels is kept, and every texture made
// holds exactly its pixels.
#include "core/RawTexture.h"
#include "core/TextureSlot.h"
#include "models/CalCoreModelLoader.h"
#include "support/FuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const RawTexture::Depths depths : {RawTexture::Depths::Colour, RawTexture::Depths::Any})
    {
        RawTexture raw;
        if (raw.ReadBytes(fuzzsupport::AsText(data, size), depths) == RawTexture::Result::Read &&
            raw.pixels.size() != static_cast<std::size_t>(raw.width) * raw.height * raw.depth)
            std::abort();
    }
    const std::string path = fuzzsupport::InputFile("stridera-raw", ".raw", data, size).utf8_string();
    CalCoreModelLoader loader;
    for (const std::unique_ptr<TextureSlot>& slot : {loader.LoadTexture(path), loader.LoadTextureAlpha(path)})
        if (slot && !slot->HasPixels())
            std::abort();
    return 0;
}
