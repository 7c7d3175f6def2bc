// A whole drill file through the main frame's opening path: a damaged file
// must be refused and leave the open production as it was.
#include "app/UserPrompts.h"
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

DrillFrame& Frame()
{
    static DrillFrame* frame = [] {
        UserPrompts::Set(std::make_unique<SilentPrompts>());
        auto* made = new DrillFrame;
        made->NewDrill();
        return made;
    }();
    return *frame;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const wxString path = wxFileName::CreateTempFileName("stridera-fuzz-drill") + ".drl";
    std::ofstream(path.utf8_string(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Frame().Load(path, true);
    return 0;
}
