// TGA files as material maps read them: the reader from memory and from a
// file, then the colour and transparency textures the model loader makes of
// them. Whatever a file declares, nothing is read or written past a buffer,
// a picture is no larger than its file can hold nor than the picture bound,
// and every texture made holds exactly its pixels.
#include "core/PictureBounds.h"
#include "core/TextureSlot.h"
#include "core/TgaImage.h"
#include "models/CalCoreModelLoader.h"
#include "support/FuzzTarget.h"

#include <wx/mstream.h>
#include <wx/zstream.h>

#include <cstdlib>

namespace
{
// A corpus input of megabytes is kept gzip-compressed: it is read as what it
// holds (at most 64 MB of it). Any other input is read as it is.
std::string Content(const uint8_t* data, size_t size)
{
    std::string bytes = fuzzsupport::AsText(data, size);
    if (size < 2 || data[0] != 0x1F || data[1] != 0x8B)
        return bytes;
    wxMemoryInputStream compressed(data, size);
    wxZlibInputStream in(compressed, wxZLIB_GZIP);
    std::string content;
    char buffer[65536];
    while (content.size() < (std::size_t(64) << 20))
    {
        const size_t read = in.Read(buffer, sizeof buffer).LastRead();
        if (read == 0)
            break;
        content.append(buffer, read);
    }
    return in.GetLastError() == wxSTREAM_EOF ? content : bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = Content(data, size);
    TgaImage image;
    if (image.LoadTgaBytes(bytes))
    {
        // A run-length packet of two bytes or more holds at most 128 pixels.
        const size_t pixels = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight());
        if (image.GetWidth() <= 0 || image.GetHeight() <= 0 || !image.GetData() ||
            (image.GetBitsPerPixel() != 8 && image.GetBitsPerPixel() != 32) || pixels > 64 * bytes.size() ||
            !PictureBounds::Within(image.GetWidth(), image.GetHeight()))
            std::abort();
        image.Release();
    }
    const std::string path =
        fuzzsupport::InputFile("stridera-tga", ".tga", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())
            .utf8_string();
    CalCoreModelLoader loader;
    for (const std::unique_ptr<TextureSlot>& slot : {loader.LoadTexture(path), loader.LoadTextureAlpha(path)})
        if (slot && !slot->HasPixels())
            std::abort();
    return 0;
}
