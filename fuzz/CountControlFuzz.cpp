// The count containers from text archives: one CountObject, and a
// CountControl (current layout and the older list layout, as its class version
// says); and a CountControl from a "countEvents" JSON array, then applied to
// an event state.
#include "motion/CountControl.h"
#include "motion/CountObject.h"
#include "motion/EventState.h"
#include "support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    fuzzsupport::WithArchive(text, [](srd::archive::InputArchive& archive) {
        CountObject object;
        archive >> object;
    });
    fuzzsupport::WithArchive(text, [](srd::archive::InputArchive& archive) {
        CountControl control;
        archive >> control;
    });
    fuzzsupport::WithJson(text, [](const rapidjson::Document& document) {
        CountControl control;
        control.ImportJsonRapid(document);
    });
    return 0;
}
