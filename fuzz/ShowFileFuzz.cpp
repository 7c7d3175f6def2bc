// A whole show file through the main frame's show-file reader, and the
// production segment a drill file keeps.
#include "sets/ProductionSegment.h"
#include "support/FrameFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString& path = fuzzsupport::InputFile("stridera-fuzz-show", ".Sdr", data, size);
    wxString showPath = path;
    wxString folder = wxFileName(path).GetPath();
    fuzzsupport::Frame(false).LoadProductionInfo(showPath, folder, true);
    ProductionSegment segment;
    DrillFrame::LoadProduction(path, segment);
    return 0;
}
