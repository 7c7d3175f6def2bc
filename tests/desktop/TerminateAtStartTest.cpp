// A terminate request (a desktop logout, a service manager stopping the
// program) while the start shows one dialog inside another: the release
// notes of a newly installed version over the New Drill Wizard, or over the
// offer of a killed run's autosaved copy. The real program, run as a child
// under the window manager, ends at once: both dialogs are cancelled, the
// inner one first, and the copy that was offered stays for the next start.
#include "app/GlobalSettings.h"
#include "support/ChildProgram.h"
#include "support/LoopbackHttpServer.h"
#include "support/WindowManager.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>

#include <chrono>
#include <sys/wait.h>
#include <thread>

namespace
{
using namespace std::chrono_literals;
using testsupport::Clock;

// Reads the whole file; empty when there is none.
wxString FileText(const wxString& path)
{
    wxString text;
    if (!wxFileExists(path))
        return text;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&text);
    return text;
}
} // namespace

TEST(TerminateAtStartTest, TheProgramEndsAtOnceWithTheReleaseNotesOverAnotherDialog)
{
    ASSERT_TRUE(testsupport::WaitForWindowManager()) << "no window manager on the display";
    const struct
    {
        const char* under;
        // The line the program logs once that dialog is open.
        const char* opened;
        bool killedRunBefore;
    } cases[] = {
        {"the New Drill Wizard", "DrillFrame::OnWizard", false},
        {"the offer of a killed run's copy", "offers the autosaved copy", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.under);
        const wxString home = testsupport::MakeHome();
        const wxString logPath = home + "/Documents/Stridera/StrideraLog_1.log";
        const wxString copyPath = home + "/Documents/Stridera/Drills/__autoSave.tmp";
        // Installed over an earlier version: the start asks for the notes of
        // this one.
        ASSERT_TRUE(GlobalSettings::WriteFreshFile(home + "/.local/share/Stridera/Stridera.cfg", "2.2.01"));
        if (c.killedRunBefore)
        {
            testsupport::ChildProgram killed;
            ASSERT_TRUE(killed.Start(testsupport::Executable(), home, {},
                                     {"STRIDERA_TEST_AUTOSAVE_MS=200", "STRIDERA_TEST_EDIT=add-set"}));
            ASSERT_TRUE(testsupport::WaitForLog(killed, logPath, "] Saved.\n")) << testsupport::ReadText(logPath);
            killed.Kill();
        }
        const wxString copy = FileText(copyPath);
        ASSERT_EQ(c.killedRunBefore, !copy.empty());

        // The notes come once the other dialog is open.
        const std::string folder = testsupport::MakeHome().utf8_string();
        testsupport::LoopbackHttpServer service(folder);
        ASSERT_NE(service.GetPort(), 0) << "the loopback HTTP server did not start";
        service.SetReply(testsupport::kServiceBase + "/update", {200, "{}"});
        service.SetReply(testsupport::kServiceBase + "/notifications", {200, "{\"notifications\": []}"});
        service.SetReply(testsupport::kServiceBase + "/version", {200, "{\"release_notes\": \"Fixed things\"}", 1, 3.0});

        testsupport::ChildProgram program;
        ASSERT_TRUE(program.Start(testsupport::Executable(), home, {},
                                  {"STRIDERA_SERVICE_URL=" + service.GetUrl(testsupport::kServiceBase)}));
        ASSERT_TRUE(testsupport::WaitForLog(program, logPath, "shows the release notes of"))
            << testsupport::ReadText(logPath);
        const wxString shown = testsupport::ReadText(logPath);
        ASSERT_NE(shown.Find(c.opened), wxNOT_FOUND) << shown;
        ASSERT_LT(shown.Find(c.opened), shown.Find("shows the release notes of")) << shown;
        std::this_thread::sleep_for(500ms);
        ASSERT_FALSE(program.HasExited());

        const auto asked = Clock::now();
        program.Terminate();
        ASSERT_TRUE(program.WaitForExit(30s)) << testsupport::ReadText(logPath);
        // Within a second on a quiet machine; the bound leaves room for a
        // loaded one.
        const auto ended = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
        EXPECT_LT(ended.count(), 5000);
        EXPECT_TRUE(WIFEXITED(program.Status()) && WEXITSTATUS(program.Status()) == 0) << program.Status();
        const wxString log = testsupport::ReadText(logPath);
        EXPECT_TRUE(log.Contains("Shutdown completed successfully")) << log;
        EXPECT_FALSE(log.Contains("could not be ended")) << log;
        EXPECT_EQ(copy, FileText(copyPath));
    }
}
