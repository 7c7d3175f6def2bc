// The autosave tick: when it writes, when it waits, and that a hold (the
// loaders' wait for the camera) keeps it from writing; the write as
// playback starts.
#include "frame/Autosave.h"
#include "support/ChildProgram.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
struct AutosaveFixture : ::testing::Test
{
    void SetUp() override
    {
        folder = wxFileName::CreateTempFileName("autosave");
        wxRemoveFile(folder);
        path = folder + "/Drills/__autoSave.tmp";
    }
    void TearDown() override { wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE); }

    Autosave Make(bool succeed = true)
    {
        return Autosave(path, [this, succeed](const wxString& target) {
            writes.push_back(target);
            return succeed && wxFFile(target, "w").Write("drill");
        });
    }

    wxString folder;
    wxString path;
    std::vector<wxString> writes;
};
} // namespace

// Whatever window has the focus: the edits of a user who went on to another
// program are kept too.
TEST_F(AutosaveFixture, WritesAChangedProductionWhileNothingPlaysAndWaitsOutPlayback)
{
    const struct
    {
        bool playing, saved;
        Autosave::Outcome outcome;
    } cases[] = {
        {false, false, Autosave::Outcome::Written},
        {true, false, Autosave::Outcome::Deferred},
        {false, true, Autosave::Outcome::Revoked},
        {true, true, Autosave::Outcome::Revoked},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.playing << c.saved);
        writes.clear();
        wxRemoveFile(path);
        Autosave autosave = Make();
        EXPECT_EQ(autosave.Tick({c.playing, c.saved}), c.outcome);
        const bool written = c.outcome == Autosave::Outcome::Written;
        EXPECT_EQ(writes.size(), written ? 1u : 0u);
        // The Drills folder is made when it is missing.
        EXPECT_EQ(autosave.Exists(), written);
    }
}

TEST_F(AutosaveFixture, AHoldKeepsTicksFromWritingUntilItEnds)
{
    Autosave autosave = Make();
    const Autosave::State changed{false, false};
    {
        const Autosave::Hold waiting(&autosave);
        const Autosave::Hold nested(&autosave);
        EXPECT_EQ(autosave.Tick(changed), Autosave::Outcome::Revoked);
    }
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(autosave.Tick(changed), Autosave::Outcome::Written);
    autosave.Remove();
    EXPECT_FALSE(autosave.Exists());
}

// Playback holds the ticks back, so its start writes the copy when a change
// came after the one last written (by a tick or an earlier start), unless
// nothing is unsaved or a hold (a load) is under way.
TEST_F(AutosaveFixture, PlaybackStartsWriteTheCopyWhenAChangeCameAfterIt)
{
    Autosave autosave = Make();
    const struct
    {
        const char* when;
        bool tick;
        Autosave::State state;
        bool held;
        Autosave::Outcome outcome;
    } steps[] = {
        {"never written", false, {false, false, 1}, false, Autosave::Outcome::Written},
        {"nothing since", false, {false, false, 1}, false, Autosave::Outcome::Revoked},
        {"a change since, held", false, {false, false, 2}, true, Autosave::Outcome::Revoked},
        {"a change since", false, {false, false, 2}, false, Autosave::Outcome::Written},
        {"a tick wrote it", true, {false, false, 3}, false, Autosave::Outcome::Written},
        {"nothing since the tick", false, {false, false, 3}, false, Autosave::Outcome::Revoked},
        {"saved since", false, {false, true, 4}, false, Autosave::Outcome::Revoked},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.when);
        writes.clear();
        const Autosave::Hold hold(step.held ? &autosave : nullptr);
        const Autosave::Outcome outcome = step.tick ? autosave.Tick(step.state) : autosave.BeforePlayback(step.state);
        EXPECT_EQ(outcome, step.outcome);
        EXPECT_EQ(writes.size(), outcome == Autosave::Outcome::Written ? 1u : 0u);
    }
}

// A failure is told once, not at every tick, and its end once; each tick
// tries again.
TEST_F(AutosaveFixture, AFailureIsToldOnceAndOnceMoreWhenItWorksAgain)
{
    bool succeed = false;
    std::vector<wxString> notices;
    Autosave autosave(
        path, [&](const wxString& target) { return succeed && wxFFile(target, "w").Write("drill"); },
        [&](const wxString& message) { notices.push_back(message); });
    const Autosave::State changed{false, false};
    const struct
    {
        bool succeed;
        Autosave::Outcome outcome;
        const char* told;
    } ticks[] = {
        {true, Autosave::Outcome::Written, nullptr},
        {false, Autosave::Outcome::Failed, "Autosave failed"},
        {false, Autosave::Outcome::Failed, nullptr},
        {true, Autosave::Outcome::Written, "Autosave works again"},
        {true, Autosave::Outcome::Written, nullptr},
        {false, Autosave::Outcome::Failed, "Autosave failed"},
    };
    for (const auto& tick : ticks)
    {
        SCOPED_TRACE(::testing::Message() << &tick - ticks);
        notices.clear();
        succeed = tick.succeed;
        EXPECT_EQ(autosave.Tick(changed), tick.outcome);
        ASSERT_EQ(notices.size(), tick.told ? 1u : 0u);
        if (tick.told)
            EXPECT_TRUE(notices[0].StartsWith(tick.told)) << notices[0];
    }
}

namespace
{
// A process that ends when the test does.
struct ChildProcess
{
    pid_t pid = -1;
    ~ChildProcess()
    {
        if (pid > 0)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

// Another run of this program: a copy of this process that waits.
pid_t StartRunOfThisProgram(ChildProcess& child)
{
    child.pid = fork();
    if (child.pid == 0)
    {
        pause();
        _exit(0);
    }
    return child.pid;
}

// Another program, waiting.
pid_t StartOtherProgram(ChildProcess& child)
{
    char sleep[] = "sleep", seconds[] = "60";
    char* arguments[] = {sleep, seconds, nullptr};
    posix_spawnp(&child.pid, "sleep", nullptr, nullptr, arguments, environ);
    return child.pid;
}

wxString CopyOf(unsigned long processId)
{
    return wxString::Format("__autoSave-%lu.tmp", processId);
}
} // namespace

// The copies that runs beside another left are orphans once no run of this
// program writes them: their process ended, its id went to another program,
// or it is this run's id (an earlier run had it).
TEST_F(AutosaveFixture, TheCopiesOfRunsThatNoLongerRunAreOrphans)
{
    ChildProcess sameProgram, otherProgram;
    const unsigned long running = StartRunOfThisProgram(sameProgram);
    const unsigned long reused = StartOtherProgram(otherProgram);
    ASSERT_GT(sameProgram.pid, 0);
    ASSERT_GT(otherProgram.pid, 0);
    const unsigned long ended = testsupport::EndedProcessId();
    const unsigned long thisRun = getpid();

    const wxString drills = wxFileName(path).GetPath();
    wxFileName::Mkdir(drills, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const struct
    {
        wxString name;
        bool orphan;
    } copies[] = {
        {"__autoSave.tmp", false},
        {CopyOf(running), false},
        {CopyOf(ended), true},
        {CopyOf(reused), true},
        {CopyOf(thisRun), true},
        {"__autoSave-12ab.tmp", false},
        {"__autoSave-.tmp", false},
        {"notes.tmp", false},
    };
    for (const auto& copy : copies)
        wxFFile(drills + "/" + copy.name, "w").Write("drill");

    Autosave autosave = Make();
    const std::vector<wxString> orphans = autosave.FindOrphans();
    for (const auto& copy : copies)
        EXPECT_EQ(std::count(orphans.begin(), orphans.end(), drills + "/" + copy.name), copy.orphan ? 1 : 0)
            << copy.name;

    // A run of its own beside another does not count its own copy.
    const wxString own = drills + "/" + CopyOf(thisRun);
    Autosave beside(own, [](const wxString&) { return true; });
    const std::vector<wxString> besideOrphans = beside.FindOrphans();
    EXPECT_EQ(std::count(besideOrphans.begin(), besideOrphans.end(), own), 0);

    // The copies a run took over go with its own.
    for (const wxString& orphan : orphans)
        autosave.Adopt(orphan);
    autosave.Remove();
    EXPECT_FALSE(wxFileExists(path));
    EXPECT_TRUE(autosave.FindOrphans().empty());
    EXPECT_TRUE(wxFileExists(drills + "/" + CopyOf(running)));
}
