// A whole JSON drill package (or plain production file) through the main
// frame's import: a damaged package must be refused, the open production
// kept or replaced by a new drill, never half read.
#include "app/UserPrompts.h"
#include "files/ProgressSink.h"
#include "frame/DrillFrame.h"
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

class SilentProgress : public ProgressSink
{
public:
    bool Update(int, const wxString&) override { return true; }
};

DrillFrame& Frame()
{
    static DrillFrame* frame = [] {
        UserPrompts::Set(std::make_unique<SilentPrompts>());
        ProgressSink::SetFactory([](const wxString&) { return std::make_unique<SilentProgress>(); });
        auto* made = new DrillFrame;
        made->NewDrill();
        return made;
    }();
    return *frame;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const wxString path = wxFileName::CreateTempFileName("stridera-fuzz-drlx") + ".drlx";
    std::ofstream(path.utf8_string(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Frame().LoadDrlxRapid(path);
    return 0;
}
