// A drill package imported, saved as a drill file (with its show file, as
// the Save command asks for one), opened again and exported again, as a
// user moves a production between the two formats: what the import gave the
// production, the drill file must keep, so the package exported after the
// round trip holds what the one exported right after the import holds.
#include "core/SeamSlot.h"
#include "sets/DrillSetListSingleton.h"
#include "support/FrameFuzz.h"
#include "support/FuzzTarget.h"
#include "support/PackageEntries.h"

#include <memory>

namespace
{
// Answers the Save command's question for a show file with one.
class ShowFilePrompts : public fuzzsupport::SilentPrompts
{
public:
    wxString ChooseFileToSave(const wxString&, const wxString&, const wxString&) override
    {
        return fuzzsupport::SavedFile("stridera-fuzz-round-trip", ".Sdr");
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DrillFrame& frame = fuzzsupport::FreshFrame();
    const wxString& path = fuzzsupport::InputFile("stridera-fuzz-round-trip", ".drlx", data, size);
    frame.LoadDrlxRapid(path);
    if (frame.GetDrlxPath() != path)
        return 0;
    const wxString& drill = fuzzsupport::SavedFile("stridera-fuzz-round-trip", ".drl");
    SeamSlot<UserPrompts>::Set(std::make_unique<ShowFilePrompts>());
    const bool saved = frame.Save(drill);
    SeamSlot<UserPrompts>::Set(std::make_unique<fuzzsupport::SilentPrompts>());
    if (!saved)
        fuzzsupport::Fail("what was imported cannot be saved as a drill file", std::string());
    // Exported once the production has its files, which the package names.
    const wxString& exported = fuzzsupport::SavedFile("stridera-fuzz-round-trip-exported", ".drlx");
    std::string imported;
    if (!frame.SaveDrlxRapid(exported, 1, GetDrillSetList().GetNumberOfSets()) ||
        !fuzzsupport::PackageEntries(exported, imported))
        fuzzsupport::Fail("what was imported cannot be exported", imported);

    frame.NewDrill();
    frame.Load(drill, true);
    if (!frame.HasDrillFile())
        fuzzsupport::Fail("the drill file saved from the package does not open", imported);
    std::string again;
    if (!frame.SaveDrlxRapid(exported, 1, GetDrillSetList().GetNumberOfSets()) ||
        !fuzzsupport::PackageEntries(exported, again))
        fuzzsupport::Fail("the drill file saved from the package cannot be exported", imported);
    if (again != imported)
        fuzzsupport::FailMismatch(imported, again, "the drill file does not keep what the package gave");
    return 0;
}
