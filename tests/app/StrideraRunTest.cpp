// Starts the built program as a child process on the test display and closes
// it the way a session end does, with a terminate signal.
#include "support/ChildProgram.h"
#include "support/DisplayWindows.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testsupport::ChildProgram;
using testsupport::Executable;
using testsupport::MakeHome;
using testsupport::ReadText;
using testsupport::ShownWindowTitles;
using testsupport::WaitForLog;
using testsupport::WaitForWindowTitled;

const char* const kMarkedOpen = "Stridera::prv_OnMainFrameInit the run is marked as open.";
const char* const kClean = "] DrillFrame::OnInit: Stridera closed properly last time\n";
const char* const kUnclean = "] Stridera didn't close properly last time! Asking to send log\n";
} // namespace

TEST(StrideraRun, StartsLogsAndShutsDownCleanlyOnTerminate)
{
    // ctest runs the tests from the build folder, where the program is built.
    const std::string executable = (wxGetCwd() + "/stridera").utf8_string();
    ASSERT_TRUE(wxFileExists(executable)) << executable;

    wxString harnessHome;
    wxGetEnv("STRIDERA_HOME", &harnessHome);
    const wxString home = wxFileName::CreateTempFileName(harnessHome + "/run-");
    wxRemoveFile(home);
    ASSERT_TRUE(wxFileName::Mkdir(home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const wxString logPath = home + "/Documents/Stridera/StrideraLog_1.log";

    ChildProgram program;
    ASSERT_TRUE(program.Start(executable, home));

    const auto deadline = Clock::now() + 60s;
    bool started = false;
    while (!started && Clock::now() < deadline && !program.HasExited())
    {
        started = ReadText(logPath).Contains("Stridera::OnInit Done");
        if (!started)
            std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(started) << "log:\n" << ReadText(logPath) << "\noutput:\n" << ReadText(home + "/output.txt");
    // The start-up's time is written for its measurement, not to the log.
    EXPECT_TRUE(WaitForLog(program, home + "/output.txt", "first idle event")) << ReadText(home + "/output.txt");

    program.Terminate();
    ASSERT_TRUE(program.WaitForExit(30s)) << ReadText(logPath);
    EXPECT_TRUE(WIFEXITED(program.Status()) && WEXITSTATUS(program.Status()) == 0)
        << "wait status " << program.Status() << "\n" << ReadText(home + "/output.txt");

    const wxString log = ReadText(logPath);
    EXPECT_TRUE(log.Contains("] Starting Stridera Logging...\n")) << log;
    EXPECT_TRUE(log.Contains("] Stridera Version: 2.2.02\n")) << log;
    // The document's singletons are cleared after the shutdown is logged;
    // they may say so, but nothing after it is a warning or an error.
    const int shutdown = log.Find("] Shutdown completed successfully\n");
    ASSERT_NE(shutdown, wxNOT_FOUND) << log;
    const wxString after = log.Mid(static_cast<size_t>(shutdown));
    EXPECT_FALSE(after.Contains("Error:") || after.Contains("Warning:")) << log;
    EXPECT_FALSE(log.Contains("Set list was EMPTY")) << log;
    EXPECT_FALSE(log.Contains("first idle event")) << log;
}

TEST(StrideraRun, AnUncleanExitIsNoticedAtTheNextStartOnly)
{
    const wxString home = MakeHome();
    const wxString logPath = home + "/Documents/Stridera/StrideraLog_1.log";
    {
        ChildProgram program;
        ASSERT_TRUE(program.Start(Executable(), home));
        ASSERT_TRUE(WaitForLog(program, logPath, kMarkedOpen)) << ReadText(logPath);
        EXPECT_FALSE(ReadText(logPath).Contains(kUnclean));
        program.Kill();
    }
    // Each run's own log: the previous one is rotated away only at the start.
    wxRemoveFile(logPath);
    {
        ChildProgram program;
        ASSERT_TRUE(program.Start(Executable(), home));
        ASSERT_TRUE(WaitForLog(program, logPath, kMarkedOpen)) << ReadText(logPath);
        EXPECT_TRUE(ReadText(logPath).Contains(kUnclean)) << ReadText(logPath);
        program.Terminate();
        ASSERT_TRUE(program.WaitForExit(30s));
    }
    wxRemoveFile(logPath);
    {
        ChildProgram program;
        ASSERT_TRUE(program.Start(Executable(), home));
        ASSERT_TRUE(WaitForLog(program, logPath, kMarkedOpen)) << ReadText(logPath);
        EXPECT_FALSE(ReadText(logPath).Contains(kUnclean)) << ReadText(logPath);
        program.Terminate();
        ASSERT_TRUE(program.WaitForExit(30s));
    }
}

TEST(StrideraRun, ASecondInstanceRunsBesideTheFirst)
{
    const wxString home = MakeHome();
    const wxString logPath = home + "/Documents/Stridera/StrideraLog_1.log";
    ChildProgram first;
    ASSERT_TRUE(first.Start(Executable(), home));
    ASSERT_TRUE(WaitForLog(first, logPath, kMarkedOpen)) << ReadText(logPath);

    // The first run keeps writing into its file; the second writes its own.
    wxRemoveFile(logPath);
    ChildProgram second;
    ASSERT_TRUE(second.Start(Executable(), home));
    ASSERT_TRUE(WaitForLog(second, logPath, kMarkedOpen)) << ReadText(logPath);
    const wxString log = ReadText(logPath);
    EXPECT_TRUE(log.Contains(kClean)) << log;
    EXPECT_FALSE(log.Contains(kUnclean)) << log;

    second.Terminate();
    first.Terminate();
    ASSERT_TRUE(second.WaitForExit(30s));
    ASSERT_TRUE(first.WaitForExit(30s));
    EXPECT_TRUE(WIFEXITED(first.Status()) && WEXITSTATUS(first.Status()) == 0);
    EXPECT_TRUE(WIFEXITED(second.Status()) && WEXITSTATUS(second.Status()) == 0);
}

TEST(StrideraRun, AnUnknownArgumentEndsTheStartWithTheUsageMessage)
{
    const wxString home = MakeHome();
    ChildProgram program;
    ASSERT_TRUE(program.Start(Executable(), home, {"--no-such-option"}));
    ASSERT_TRUE(program.WaitForExit(60s));
    EXPECT_FALSE(WIFEXITED(program.Status()) && WEXITSTATUS(program.Status()) == 0);
    const wxString output = ReadText(home + "/output.txt");
    EXPECT_TRUE(output.Contains("Usage")) << output;
    EXPECT_FALSE(ReadText(home + "/Documents/Stridera/StrideraLog_1.log").Contains("Stridera::OnInit Done"));
}

// A home whose path holds characters that the locale cannot read: the log,
// the content folders, the settings and the lock lie under it all the same.
TEST(StrideraRun, AHomeWithCharactersTheLocaleCannotReadIsUsed)
{
    const wxString home = MakeHome() + wxString::FromUTF8("/h\xc3\xb6m\xc3\xa9");
    ASSERT_TRUE(wxFileName::Mkdir(home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const wxString logPath = home + "/Documents/Stridera/StrideraLog_1.log";
    const std::string settings = (home + "/.local/share/Stridera/Stridera.cfg").utf8_string();
    ASSERT_TRUE(GlobalSettings::WriteFreshFile(wxString::FromUTF8(settings), Stridera::GetBuildVersionString()));
    struct stat before = {};
    ASSERT_EQ(::stat(settings.c_str(), &before), 0);
    ChildProgram program;
    ASSERT_TRUE(program.Start(Executable(), home, {}, {"LC_ALL=C", "LANG=C"}));
    ASSERT_TRUE(WaitForLog(program, logPath, kMarkedOpen)) << ReadText(home + "/output.txt");
    program.Terminate();
    ASSERT_TRUE(program.WaitForExit(30s)) << ReadText(logPath);
    EXPECT_TRUE(ReadText(logPath).Contains("Shutdown completed successfully"));
    EXPECT_TRUE(wxDirExists(home + "/Documents/Stridera/Drills"));
    // The program saved its settings there: a save puts a new file in place.
    // A later save may be given the inode number an earlier one freed, so
    // the time it was written tells it too.
    struct stat after = {};
    ASSERT_EQ(::stat(settings.c_str(), &after), 0);
    const bool rewritten = after.st_ino != before.st_ino || after.st_mtim.tv_sec != before.st_mtim.tv_sec ||
                           after.st_mtim.tv_nsec != before.st_mtim.tv_nsec;
    EXPECT_TRUE(rewritten);
}

// A home whose folders cannot be made: before anything else the program
// says so in a message of its own and waits until the user has read it; the
// main window is not made behind it.
TEST(StrideraRun, WithoutItsFoldersTheProgramSaysSoFirst)
{
    const wxString home = MakeHome();
    for (const char* name : {"/Documents", "/.local", "/.config"})
        wxFFile(home + name, "w").Write("a file where a folder should be");
    ChildProgram program;
    ASSERT_TRUE(program.Start(Executable(), home));
    ASSERT_TRUE(WaitForWindowTitled(program.Pid(), "Stridera cannot write its folders", 60000))
        << ReadText(home + "/output.txt");
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(program.HasExited());
    for (const std::string& title : ShownWindowTitles(program.Pid()))
        EXPECT_NE(title.rfind("Stridera ~", 0), 0u) << title;
    program.Kill();
}

// A log file that cannot be made: the toolkit's own log target, which stays
// in use, tells the user in a box of its own, and the program goes on.
TEST(StrideraRun, ALogFileThatCannotBeMadeIsToldByTheToolkit)
{
    const wxString home = MakeHome();
    // Folders in place of every log file: nothing can be rotated or opened.
    for (int number = 1; number <= 4; ++number)
    {
        const wxString folder = wxString::Format("%s/Documents/Stridera/StrideraLog_%d.log", home, number);
        ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        wxFFile(folder + "/keep", "w").Write("x");
    }
    ChildProgram program;
    ASSERT_TRUE(program.Start(Executable(), home));
    const auto told = [&program] {
        const std::vector<std::string> titles = ShownWindowTitles(program.Pid());
        return std::find(titles.begin(), titles.end(), "Stridera Warning") != titles.end() ||
               std::find(titles.begin(), titles.end(), "Stridera Error") != titles.end();
    };
    const auto deadline = Clock::now() + 60s;
    while (!told() && Clock::now() < deadline && !program.HasExited())
        std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(told()) << ReadText(home + "/output.txt");
    EXPECT_FALSE(ReadText(home + "/output.txt").Contains("creating log outputfile stream failed."));
    EXPECT_FALSE(program.HasExited());
    program.Kill();
}

// The content folder removed under the running program (a user tidying up, a
// synchronisation client): the next autosave tick makes the folders again,
// with the shipped content, and the log goes on in a file that can be read,
// not in the removed one.
TEST(StrideraRun, AContentFolderRemovedWhileRunningIsMadeAgainWithItsLog)
{
    const wxString home = MakeHome();
    const wxString content = home + "/Documents/Stridera";
    const wxString logPath = content + "/StrideraLog_1.log";
    ChildProgram program;
    ASSERT_TRUE(program.Start(Executable(), home, {},
                              {"STRIDERA_TEST_AUTOSAVE_MS=200", "STRIDERA_TEST_EDIT=add-set"}));
    ASSERT_TRUE(WaitForLog(program, logPath, "] Saved.\n")) << ReadText(home + "/output.txt");
    // Removed in one go, as a user's removal is: an autosave landing in the
    // middle of the recursive removal would leave the folder not empty.
    program.Pause();
    const bool removed = wxFileName::Rmdir(content, wxPATH_RMDIR_RECURSIVE);
    program.Resume();
    ASSERT_TRUE(removed);

    ASSERT_TRUE(WaitForLog(program, logPath, "RestoreContentFolders the log goes on here"))
        << ReadText(home + "/output.txt");
    for (const char* folder : {"/Drills", "/Uniforms", "/Flags", "/Drums", "/Props", "/Music"})
        EXPECT_TRUE(wxDirExists(content + folder)) << folder;
    // The edit is kept for recovery again.
    EXPECT_TRUE(WaitForLog(program, logPath, "] Saved.\n"));
    EXPECT_TRUE(wxFileExists(content + "/Drills/__autoSave.tmp"));
    program.Kill();
}
