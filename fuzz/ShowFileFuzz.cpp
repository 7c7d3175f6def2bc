// A whole show file through the main frame's show-file reader, and the
// production segment a drill file keeps. The show file the program saves
// from what it read must load again and save to the same bytes.
#include "sets/ProductionSegment.h"
#include "support/FrameFuzz.h"
#include "support/FuzzTarget.h"

namespace
{
// Reads the show file into the open production; false when it was refused
// (the show information then keeps no path of it).
bool LoadShow(DrillFrame& frame, const wxString& path)
{
    frame.GetProductionInfo().SetPath(wxString());
    wxString showPath = path;
    wxString folder = wxFileName(path).GetPath();
    frame.LoadProductionInfo(showPath, folder, true);
    return frame.GetProductionInfo().GetPath() == path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DrillFrame& frame = fuzzsupport::FreshFrame();
    const wxString& path = fuzzsupport::InputFile("stridera-fuzz-show", ".Sdr", data, size);
    ProductionSegment segment;
    DrillFrame::LoadProduction(path, segment);
    if (!LoadShow(frame, path))
        return 0;
    fuzzsupport::CheckFileResave(
        fuzzsupport::SavedFile("stridera-fuzz-show-saved", ".Sdr"),
        [&frame](const wxString& saved) { return frame.SaveProductionInfo(saved); },
        [&frame](const wxString& saved) { return LoadShow(frame, saved); });
    return 0;
}
