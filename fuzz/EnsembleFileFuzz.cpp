// A whole ensemble file through the main frame's ensemble reader.
#include "performers/PerformerMetadataList.h"
#include "support/FrameFuzz.h"
#include "support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString& path = fuzzsupport::InputFile("stridera-fuzz-ensemble", ".json", data, size);
    fuzzsupport::Frame().LoadEnsembleFrom(path);
    return 0;
}
