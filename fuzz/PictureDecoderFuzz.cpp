// The one decoder of pictures from files (PictureDecoder): whatever the
// bytes, a picture is refused or decoded to exactly the size its
// examination read, within the bounds; nothing the examination refuses is
// decoded; and decoding never crashes, hangs or allocates past the bounds.
#include "support/FuzzTarget.h"

#include "core/PictureDecoder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = fuzzsupport::AsText(data, size);
    const std::optional<PictureDecoder::Examined> examined = PictureDecoder::Examine(bytes);
    wxImage image;
    wxString reason;
    const bool decoded = PictureDecoder::Decode(bytes, image, &reason);
    if (decoded != image.IsOk() || (!decoded && reason.empty()))
        std::abort();
    if (decoded && (!examined || image.GetSize() != examined->size ||
                    !PictureBounds::Within(image.GetWidth(), image.GetHeight())))
        std::abort();
    return 0;
}
