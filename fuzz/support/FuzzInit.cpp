// Starts the toolkit once for every fuzz target, both under libFuzzer and in
// the replay runner, and keeps the log quiet: refused inputs log errors by
// design, and a log window or message box must never open.
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>

namespace
{
class FuzzApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

bool StartToolkit(int* argc, char*** argv)
{
    // Without a display only the non-graphical part of the toolkit is started;
    // targets that need fonts or windows then run on the test display only.
    if (!std::getenv("DISPLAY"))
        return wxInitialize();
    wxApp::SetInstance(new FuzzApp);
    return wxEntryStart(*argc, *argv) && wxTheApp->CallOnInit();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(std::getenv("STRIDERA_FUZZ_LOG") ? wxLOG_Info : wxLOG_FatalError);
    if (!StartToolkit(argc, argv))
        std::abort();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    return 0;
}
