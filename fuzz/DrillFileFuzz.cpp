// A whole drill file through the main frame's opening path, into a new
// drill: a damaged file must be refused. What is read is evaluated as
// drawing and playback evaluate it. What the program saves from it must
// keep what it read (seen through the package the program exports, which
// the drill file's own writer does not make), open again and save to the
// same bytes.
#include "sets/DrillSetListSingleton.h"
#include "support/Evaluate.h"
#include "support/FrameFuzz.h"
#include "support/FuzzTarget.h"
#include "support/PackageEntries.h"

namespace
{
// The production as the package export has it.
std::string Exported(DrillFrame& frame)
{
    const wxString& path = fuzzsupport::SavedFile("stridera-fuzz-drill-exported", ".drlx");
    std::string entries;
    if (!frame.SaveDrlxRapid(path, 1, GetDrillSetList().GetNumberOfSets()) ||
        !fuzzsupport::PackageEntries(path, entries))
        fuzzsupport::Fail("what was read cannot be exported", entries);
    return entries;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DrillFrame& frame = fuzzsupport::FreshFrame();
    const wxString& path = fuzzsupport::InputFile("stridera-fuzz-drill", ".drl", data, size);
    frame.Load(path, true);
    if (!frame.HasDrillFile())
        return 0;
    fuzzsupport::EvaluatePerformers();
    const wxString& saved = fuzzsupport::SavedFile("stridera-fuzz-drill-saved", ".drl");
    const auto save = [&frame](const wxString& to) { return frame.SaveDrl(to); };
    const auto load = [&frame](const wxString& from) { return frame.LoadDrl(from); };
    fuzzsupport::CheckFirstSaveKeeps(saved, save, load, [&frame] { return Exported(frame); });
    fuzzsupport::CheckFileResave(saved, save, load);
    return 0;
}
