// Fonts: the archive form (a native description, applied or parsed leniently),
// the JSON form, and the lenient parser of descriptions written elsewhere.
#include "core/FontPersistence.h"
#include "support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    fuzzsupport::WithArchive(text, [](srd::archive::InputArchive& archive) {
        wxFont font(*wxNORMAL_FONT);
        archive >> font;
    });
    fuzzsupport::WithJson(text, [](const rapidjson::Document& document) {
        wxFont font(*wxNORMAL_FONT);
        ImportFontFromJsonRapid(document, font);
    });
    wxFont font(*wxNORMAL_FONT);
    ParseStringFontData(srd::archive::BytesToText(text), font);
    return 0;
}
