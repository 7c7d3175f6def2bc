// Entry point of every test executable: starts the toolkit on the test
// display, gives the process a private STRIDERA_HOME, and resets every
// process-wide singleton before each test.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

#include "support/GtkLog.h"
#include "core/SingletonRegistry.h"

namespace
{
// Nothing the toolkit reports may open a window under test: log targets,
// message output and its last-resort message box all write to standard error.
class StderrTraits : public wxGUIAppTraits
{
public:
    wxLog* CreateLogTarget() override { return new wxLogStderr; }
    wxMessageOutput* CreateMessageOutput() override { return new wxMessageOutputStderr; }
    bool SafeMessageBox(const wxString& text, const wxString& title) override
    {
        std::cerr << title.utf8_str().data() << ": " << text.utf8_str().data() << "\n";
        return true;
    }
    bool ShowAssertDialog(const wxString& msg) override
    {
        std::cerr << msg.utf8_str().data() << "\n";
        return false;
    }
};

class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
    wxAppTraits* CreateTraits() override { return new StderrTraits; }
};

// Fails a test that runs longer than its limit, naming it, so a hang ends in
// minutes with a message instead of at the runner's time-out. The limit is
// STRIDERA_TEST_TIMEOUT seconds (default 120) per test.
class HangWatchdog : public ::testing::EmptyTestEventListener
{
public:
    explicit HangWatchdog(std::chrono::seconds limit) : _state(std::make_shared<State>())
    {
        // The watcher shares the state, so it stays valid while the runner
        // deletes its listeners at exit.
        std::thread([state = _state, limit] { Watch(*state, limit); }).detach();
    }

private:
    struct State
    {
        std::mutex mutex;
        std::string name;
        std::chrono::steady_clock::time_point started;
        bool running = false;
    };

    void OnTestStart(const ::testing::TestInfo& info) override
    {
        std::lock_guard<std::mutex> lock(_state->mutex);
        _state->name = std::string(info.test_suite_name()) + "." + info.name();
        _state->started = std::chrono::steady_clock::now();
        _state->running = true;
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::lock_guard<std::mutex> lock(_state->mutex);
        _state->running = false;
    }
    static void Watch(State& state, std::chrono::seconds limit)
    {
        for (;;)
        {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::lock_guard<std::mutex> lock(state.mutex);
            if (state.running && std::chrono::steady_clock::now() - state.started > limit)
            {
                std::fprintf(stderr, "\n*** test %s hung: still running after %lld s; stopped ***\n",
                             state.name.c_str(), static_cast<long long>(limit.count()));
                std::fflush(stderr);
                _exit(3);
            }
        }
    }

    std::shared_ptr<State> _state;
};

std::chrono::seconds TestTimeLimit()
{
    const char* text = std::getenv("STRIDERA_TEST_TIMEOUT");
    const long seconds = text ? std::strtol(text, nullptr, 10) : 0;
    return std::chrono::seconds(seconds > 0 ? seconds : 120);
}

class SingletonReset : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { SingletonRegistry::ResetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override { SingletonRegistry::ResetAll(); }
};

// A toolkit assertion would open a modal dialog that nobody answers; make it
// a test failure instead.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion in " << func.utf8_str().data() << ": " << cond.utf8_str().data() << " "
        << msg.utf8_str().data();
}

// Each executable gets a home folder of its own, so tests run in parallel
// never share settings, logs or content folders.
void MakePrivateHome()
{
    wxString base = wxGetenv("STRIDERA_HOME");
    if (base.empty())
        base = wxFileName::GetTempDir();
    wxFileName::Mkdir(base, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxString home = wxFileName::CreateTempFileName(base + "/test-");
    wxRemoveFile(home);
    wxFileName::Mkdir(home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxSetEnv("STRIDERA_HOME", home);
    // No test reaches the real web service: a command that asks it gets a
    // refused connection unless the test runs a loopback server.
    if (!wxGetEnv("STRIDERA_SERVICE_URL", nullptr))
        wxSetEnv("STRIDERA_SERVICE_URL", "http://127.0.0.1:9");
}
// A display that is busy with many clients starting at once can refuse a
// connection; try again briefly before giving up.
bool StartToolkit(int& argc, char** argv)
{
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        if (attempt > 0)
            wxMilliSleep(500);
        // A failed start tears down the log target; set ours again each time.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxApp::SetInstance(new TestApp);
        if (wxEntryStart(argc, argv))
            return true;
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    // Standard error from the first line: the toolkit's default target
    // would open modal message boxes, which nobody answers under test.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    ::testing::InitGoogleTest(&argc, argv);

    if (!std::getenv("DISPLAY"))
        std::cerr << "warning: DISPLAY is not set; run the tests through scripts/test\n";

    wxSetAssertHandler(FailOnAssert);
    if (!StartToolkit(argc, argv))
    {
        const char* display = std::getenv("DISPLAY");
        std::cerr << "the toolkit could not start on display " << (display ? display : "(none)") << "\n";
        return 1;
    }
    wxTheApp->CallOnInit();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Info);
    MakePrivateHome();

    testsupport::GtkLog::Install();
    ::testing::UnitTest::GetInstance()->listeners().Append(new SingletonReset);
    ::testing::UnitTest::GetInstance()->listeners().Append(new HangWatchdog(TestTimeLimit()));
    int result = RUN_ALL_TESTS();

    SingletonRegistry::DestroyAll();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
