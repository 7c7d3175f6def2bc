// Starts the toolkit once for every fuzz target, both under libFuzzer and in
// the replay runner, and keeps the log quiet: refused inputs log errors by
// design, and a log window or message box must never open.
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/debug.h>
#include <wx/utils.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{
class FuzzApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// A toolkit assertion is a fault the input found: reported and stopped, so
// the fuzzer keeps the input instead of waiting on a dialog until it times out.
void ReportAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                     const wxString& message)
{
    std::fprintf(stderr, "fuzz: toolkit assertion \"%s\" failed in %s (%s:%d): %s\n",
                 static_cast<const char*>(condition.utf8_str()), static_cast<const char*>(function.utf8_str()),
                 static_cast<const char*>(file.utf8_str()), line, static_cast<const char*>(message.utf8_str()));
    std::abort();
}

// Settings, content folders and logs of the inputs go to a home folder of
// the run's own, never the user's, and go with it at the end.
void UsePrivateHome()
{
    static std::string home = (std::filesystem::temp_directory_path() / "stridera-fuzz-home-XXXXXX").string();
    if (!mkdtemp(home.data()))
        return;
    setenv("STRIDERA_HOME", home.c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    });
}

// A connection to the display through the display library the toolkit has
// loaded, tried a few times: a display busy with many clients starting at
// once (the whole test suite) can refuse one. Null when it did not answer,
// or when there is no such library to ask.
void* ConnectToDisplay()
{
    using Open = void* (*)(const char*);
    static const auto open = reinterpret_cast<Open>(dlsym(RTLD_DEFAULT, "XOpenDisplay"));
    if (!open)
        return nullptr;
    void* display = open(nullptr);
    for (int attempt = 1; attempt < 3 && !display; ++attempt)
    {
        wxMilliSleep(500);
        display = open(nullptr);
    }
    return display;
}

void Disconnect(void* display)
{
    using Close = int (*)(void*);
    static const auto close = reinterpret_cast<Close>(dlsym(RTLD_DEFAULT, "XCloseDisplay"));
    if (display && close)
        close(display);
}

bool StartToolkit(int* argc, char*** argv)
{
    // Without a display only the non-graphical part of the toolkit is started;
    // targets that need fonts or windows then run on the test display only.
    if (!std::getenv("DISPLAY"))
        return wxInitialize();
    // The toolkit is started once, once the display answers: a start that
    // fails leaves the toolkit's stock lists made, and a second start would
    // make them anew and leak the first. The connection that answered is
    // held meanwhile, since a display whose last client leaves resets.
    void* answered = ConnectToDisplay();
    bool started = false;
    if (answered || !dlsym(RTLD_DEFAULT, "XOpenDisplay"))
    {
        wxApp::SetInstance(new FuzzApp);
        started = wxEntryStart(*argc, *argv);
    }
    Disconnect(answered);
    if (!started)
    {
        std::fprintf(stderr, "fuzz: cannot start the toolkit on display %s\n", std::getenv("DISPLAY"));
        return false;
    }
    return wxTheApp->CallOnInit();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    UsePrivateHome();
    wxSetAssertHandler(ReportAssertion);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(std::getenv("STRIDERA_FUZZ_LOG") ? wxLOG_Info : wxLOG_FatalError);
    if (!StartToolkit(argc, argv))
        std::abort();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    return 0;
}
