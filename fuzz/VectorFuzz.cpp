// VECTOR2, VECTOR3 and VECTOR4 from text archives and from JSON.
#include "core/Vector.h"
#include "support/FuzzTarget.h"

// Reads one input as a text archive, then again as JSON; a std::exception from the first pass does
// not stop the second.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    fuzzsupport::WithArchive(text, [](srd::archive::InputArchive& archive) {
        VECTOR2 v2;
        VECTOR3 v3;
        VECTOR4 v4;
        // The vectors are read in turn from one stream, so a throw skips the later ones.
        archive >> v2 >> v3 >> v4;
    });
    fuzzsupport::WithJson(text, [](const rapidjson::Document& document) {
        VECTOR2 v2;
        // Each import gets the same whole document, not consecutive parts.
        v2.ImportJsonRapid(document);
        VECTOR3 v3;
        v3.ImportJsonRapid(document);
        VECTOR4 v4;
        v4.ImportJsonRapid(document);
    });
    return 0;
}
