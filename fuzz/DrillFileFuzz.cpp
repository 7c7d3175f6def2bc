// A whole drill file through the main frame's opening path, into a new
// drill: a damaged file must be refused. What is read is evaluated as
// drawing and playback evaluate it, and what the program saves from it must
// open again and save to the same bytes.
#include "support/Evaluate.h"
#include "support/FrameFuzz.h"
#include "support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DrillFrame& frame = fuzzsupport::FreshFrame();
    const wxString& path = fuzzsupport::InputFile("stridera-fuzz-drill", ".drl", data, size);
    frame.Load(path, true);
    if (!frame.HasDrillFile())
        return 0;
    fuzzsupport::EvaluatePerformers();
    fuzzsupport::CheckFileResave(
        fuzzsupport::SavedFile("stridera-fuzz-drill-saved", ".drl"),
        [&frame](const wxString& saved) { return frame.SaveDrl(saved); },
        [&frame](const wxString& saved) { return frame.LoadDrl(saved); });
    return 0;
}
