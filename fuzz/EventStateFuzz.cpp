// A performer's event state from JSON.
#include "motion/EventState.h"
#include "support/FuzzTarget.h"

// Reads the input as JSON into a fresh state, then copies that state.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::WithJson(fuzzsupport::AsText(data, size), [](const rapidjson::Document& document) {
        EventState state;
        state.ImportJsonRapid(document);
        // Runs the copy constructor on whatever the import left behind.
        EventState copy(state);
    });
    return 0;
}
