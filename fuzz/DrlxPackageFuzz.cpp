// A whole JSON drill package (or plain production file) through the main
// frame's import: a damaged package must be refused, the open production
// kept or replaced by a new drill, never half read.
#include "support/FrameFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString& path = fuzzsupport::InputFile("stridera-fuzz-drlx", ".drlx", data, size);
    fuzzsupport::Frame(true).LoadDrlxRapid(path);
    return 0;
}
