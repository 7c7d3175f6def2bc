// A whole ensemble file through the main frame's ensemble reader.
#include "app/UserPrompts.h"
#include "frame/DrillFrame.h"
#include "performers/PerformerMetadataList.h"
#include "support/FuzzTarget.h"

#include <wx/filename.h>

#include <fstream>

namespace
{
class SilentPrompts : public UserPrompts
{
public:
    int Ask(const wxString&, const wxString&, long) override { return wxNO; }
    void Tell(const wxString&, const wxString&) override {}
    wxString ChooseFileToOpen(const wxString&, const wxString&, const wxString&) override { return wxString(); }
    int ChooseOne(const wxString&, const wxString&, const wxArrayString&) override { return -1; }
};

DrillFrame& Frame()
{
    static DrillFrame* frame = [] {
        UserPrompts::Set(std::make_unique<SilentPrompts>());
        return new DrillFrame;
    }();
    return *frame;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const wxString path = wxFileName::CreateTempFileName("stridera-fuzz-ensemble") + ".json";
    std::ofstream(path.utf8_string(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Frame().LoadEnsembleFrom(path);
    return 0;
}
