// Entry point of every test executable: starts the toolkit on the test
// display, gives the process a private STRIDERA_HOME, and resets every
// process-wide singleton before each test.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cstdlib>
#include <iostream>

#include "core/SingletonRegistry.h"

namespace
{
class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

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
}
// A display that is busy with many clients starting at once can refuse a
// connection; try again briefly before giving up.
bool StartToolkit(int& argc, char** argv)
{
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        if (attempt > 0)
            wxMilliSleep(500);
        wxApp::SetInstance(new TestApp);
        if (wxEntryStart(argc, argv))
            return true;
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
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
    // Log to standard error: the toolkit's default target would open modal
    // message boxes, which nobody answers under test.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Info);
    MakePrivateHome();

    ::testing::UnitTest::GetInstance()->listeners().Append(new SingletonReset);
    int result = RUN_ALL_TESTS();

    SingletonRegistry::DestroyAll();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
