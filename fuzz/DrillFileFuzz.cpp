// A whole drill file through the main frame's opening path: a damaged file
// must be refused and leave the open production as it was.
#include "support/FrameFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString& path = fuzzsupport::InputFile("stridera-fuzz-drill", ".drl", data, size);
    fuzzsupport::Frame(true).Load(path, true);
    return 0;
}
