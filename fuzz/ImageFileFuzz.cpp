// Images a drill or a canvas names but does not hold, read as the program
// reads them: a performer's marker and a uniform region's picture (through
// PictureDecoder) and the canvas's floor image (Gui::LoadFloorTexture). An
// image past the size bounds is refused from its header, never decoded; one
// that is read is as large as it declared; a refused floor image leaves the
// floor's image as it was.
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include "core/PictureDecoder.h"
#include "view/Gui.h"

#include <cstdlib>

namespace
{
void Marker(const std::string& bytes)
{
    wxImage image;
    if (!PictureDecoder::Decode(bytes, image))
        return;
    const std::optional<PictureDecoder::Examined> examined = PictureDecoder::Examine(bytes);
    if (!examined || image.GetSize() != examined->size || !PictureBounds::Within(image.GetWidth(), image.GetHeight()))
        std::abort();
}

void FloorImage(const uint8_t* data, size_t size)
{
    const wxString& path = fuzzsupport::InputFile("stridera-fuzz-image", ".img", data, size);
    Gui* gui = GetGui();
    const wxString before = gui->GetTexturePath();
    if (!gui->LoadFloorTexture(path))
    {
        if (gui->GetTexturePath() != before)
            std::abort();
        return;
    }
    const VECTOR2 scale = gui->GetCanvas().GetTextureScale();
    if (!(scale.x >= 0.0f && scale.x <= 1.0f && scale.y >= 0.0f && scale.y <= 1.0f))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ResetSingletons();
    Marker(fuzzsupport::AsText(data, size));
    FloorImage(data, size);
    return 0;
}
