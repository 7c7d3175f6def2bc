// Field positions from a text archive, read through the base pointer as the
// performer and dot readers do, and from JSON.
#include "core/FieldPosition.h"
#include "support/FuzzTarget.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    fuzzsupport::WithArchive(text, [](srd::archive::InputArchive& archive) {
        Position* position = nullptr;
        archive >> position;
        std::unique_ptr<Position> owned(position);
    });
    fuzzsupport::WithJson(text, [](const rapidjson::Document& document) {
        FieldPosition position;
        position.ImportJsonRapid(document);
    });
    return 0;
}
