// Two running copies of the program on one drill, as a user with two
// windows has them: the real program, run as a child on the same home, and
// the file commands here. A save over the drill that the other copy saved
// since asks whether to overwrite it, save under another name or cancel;
// opening the drill while the other copy has it open says so, and says
// nothing once that copy has ended. Of two saves that overlap, the second
// asks, and the first leaves the other's copy in flight alone. A save waits
// for the other copy's rename however long it stalls, then asks; the user
// may cancel the wait and save under another name.
#include "frame/commands/FileCommands.h"

#include "../app/FreshHome.h"
#include "app/GlobalSettings.h"
#include "app/RunningDrills.h"
#include "app/UserPrompts.h"
#include "core/AtomicFile.h"
#include "files/ProductionFiles.h"
#include "files/ProductionFilesHost.h"
#include "files/ProgressSink.h"
#include "sets/DrillSetListSingleton.h"
#include "support/ChildProgram.h"
#include "support/ScopedSeam.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The longest a save once waited for another window's rename before it
// wrote regardless.
constexpr auto kLongestFormerWait = 5s;

// The progress this window shows while its save waits for the other
// window's stalled rename. Past any wait a save ever had, the user either
// cancels, or the other window's disk wakes and its rename goes on.
struct StalledRenameProgress : ProgressSink::Factory
{
    struct Sink : ProgressSink
    {
        explicit Sink(StalledRenameProgress& record) : record(record) {}
        bool Update(int, const wxString& message) override
        {
            record.messages.push_back(message);
            if (Clock::now() - record.opened < kLongestFormerWait + 1s)
                return true;
            if (record.cancel)
                return false;
            testsupport::WriteBytes(fs::path(record.release.utf8_string()), "go");
            return true;
        }
        StalledRenameProgress& record;
    };
    using Clock = std::chrono::steady_clock;
    StalledRenameProgress(wxString release, bool cancel) : release(std::move(release)), cancel(cancel) {}
    std::unique_ptr<ProgressSink> Open(wxWindow*, const wxString& title) override
    {
        titles.push_back(title);
        opened = Clock::now();
        return std::make_unique<Sink>(*this);
    }
    wxString release;
    bool cancel;
    Clock::time_point opened;
    std::vector<wxString> titles;
    std::vector<wxString> messages;
};

class SharedDrillTest : public FreshHome
{
protected:
    void SetUp() override
    {
        FreshHome::SetUp();
        seam = std::make_unique<testsupport::ScopedSeam<UserPrompts, testsupport::ScriptedPrompts>>(script);
        files = std::make_unique<ProductionFiles>(host);
        files->NewDrill();
        folder = _home + "/shows";
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        drill = folder + "/Parade.drl";
    }
    void TearDown() override
    {
        files.reset();
        seam.reset();
        FreshHome::TearDown();
    }

    commands::FileContext Context()
    {
        return commands::FileContext{*files, [] { return true; }, [] {}, [](const wxString&) {}};
    }

    int Asked(const wxString& text) const
    {
        return static_cast<int>(std::count_if(script.asked.begin(), script.asked.end(),
                                              [&text](const wxString& message) { return message.Contains(text); }));
    }

    std::string Bytes() const { return testsupport::ReadBytes(fs::path(drill.utf8_string())); }

    // This window saves the drill, which the other copy opens at its start,
    // and lets it go as if nobody else had it open.
    void SaveForTheOtherCopy(commands::FileContext& context)
    {
        GlobalSettings::GetInstance()->SetAutoOpenLatest(true);
        // The settings the other copy starts on are this window's: a copy
        // that has shown its version's release notes opens without them.
        GlobalSettings::GetInstance()->SetLastVersion(Stridera::GetBuildVersionString());
        script.files = {drill, folder + "/Parade.Sdr"};
        script.answers = {wxOK};
        commands::Save(context);
        ASSERT_TRUE(wxFileExists(drill));
        RunningDrills::SetOpen(wxString());
    }

    // The other copy saves the drill with its rename stalled (its disk
    // asleep) while this window saves it too; the user waits for it, or
    // cancels the wait and saves under another name. Both saves end on
    // disk, and nothing is written over the other's unasked.
    void SaveWhileTheOthersRenameStalls(bool cancel);

    testsupport::ScriptedPrompts::Script script;
    std::unique_ptr<testsupport::ScopedSeam<UserPrompts, testsupport::ScriptedPrompts>> seam;
    ProductionFilesHost host;
    std::unique_ptr<ProductionFiles> files;
    wxString folder;
    wxString drill;
};
} // namespace

TEST_F(SharedDrillTest, TheOtherCopysSaveIsNotOverwrittenUnaskedAndItsOpenDrillIsNamed)
{
    commands::FileContext context = Context();
    SaveForTheOtherCopy(context);
    if (HasFatalFailure())
        return;
    const std::string ours = Bytes();

    testsupport::ChildProgram other;
    ASSERT_TRUE(other.Start(testsupport::Executable(), _home, {}, {"STRIDERA_TEST_EDIT=add-set-and-save"}));
    const wxString log = _home + "/Documents/Stridera/StrideraLog_1.log";
    ASSERT_TRUE(testsupport::WaitForLog(other, log, "the test run saved the drill")) << testsupport::ReadText(log);
    EXPECT_FALSE(testsupport::ReadText(log).Contains("is also open"));
    const std::string theirs = Bytes();
    ASSERT_NE(theirs, ours);

    // This window's Save finds the drill changed since it wrote it.
    GetDrillSetList().AddNewSet(8, -1, false, true);
    script.answers = {wxCANCEL};
    commands::Save(context);
    EXPECT_EQ(1, Asked("\"" + drill + "\" has changed on disk"));
    EXPECT_EQ(theirs, Bytes());

    // Save As keeps theirs and saves this one under another name.
    script.answers = {wxNO};
    script.files = {folder + "/Ours.drl"};
    commands::Save(context);
    EXPECT_EQ(2, Asked("has changed on disk"));
    EXPECT_EQ(theirs, Bytes());
    EXPECT_TRUE(wxFileExists(folder + "/Ours.drl"));

    // Opening the drill that the other copy has open says so.
    script.asked.clear();
    script.files = {drill};
    commands::Open(context);
    EXPECT_EQ(1, Asked("\"" + drill + "\" is open in another Stridera window"));
    EXPECT_EQ(2, GetDrillSetList().GetNumberOfSets());

    // Changed again by another program: Overwrite writes this window's.
    fs::last_write_time(fs::path(drill.utf8_string()), fs::file_time_type::clock::now() + std::chrono::seconds(5));
    GetDrillSetList().AddNewSet(8, -1, false, true);
    script.answers = {wxYES};
    commands::Save(context);
    EXPECT_EQ(1, Asked("has changed on disk"));
    EXPECT_NE(theirs, Bytes());

    // Once the other copy has ended, however it ended, nothing is said.
    other.Kill();
    files->NewDrill();
    script.asked.clear();
    script.files = {drill};
    commands::Open(context);
    EXPECT_TRUE(script.asked.empty()) << script.asked.front();
    EXPECT_EQ(3, GetDrillSetList().GetNumberOfSets());
}

// Two windows save the drill at nearly the same time: the other copy's save
// is held just before its rename while this window saves. This save leaves
// the other's copy in flight alone, and the other, let go, finds this
// window's drill and asks instead of writing over it.
TEST_F(SharedDrillTest, OfTwoOverlappingSavesTheSecondAsksAndTheFirstLeavesItsCopyInFlight)
{
    commands::FileContext context = Context();
    SaveForTheOtherCopy(context);
    if (HasFatalFailure())
        return;

    const wxString release = _home + "/release-the-rename";
    testsupport::ChildProgram other;
    ASSERT_TRUE(other.Start(testsupport::Executable(), _home, {},
                            {"STRIDERA_TEST_EDIT=add-set-and-save",
                             "STRIDERA_TEST_HOLD_RENAME=" + release.utf8_string()}));
    const wxString log = _home + "/Documents/Stridera/StrideraLog_1.log";
    ASSERT_TRUE(testsupport::WaitForLog(other, log, "the test run holds the rename of " + drill))
        << testsupport::ReadText(log);
    const auto copies = [this] {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(fs::path(folder.utf8_string())))
            count += AtomicFile::IsTemporaryCopy(wxString::FromUTF8(entry.path().string()), drill) ? 1 : 0;
        return count;
    };
    ASSERT_EQ(1, copies());

    // This window saves meanwhile, unasked: nothing changed since it saved.
    GetDrillSetList().AddNewSet(8, -1, false, true);
    script.asked.clear();
    commands::Save(context);
    EXPECT_TRUE(script.asked.empty()) << script.asked.front();
    const std::string ours = Bytes();
    EXPECT_EQ(1, copies()) << "the other window's copy in flight was removed";

    // Let go, the other copy finds the drill changed and asks.
    testsupport::WriteBytes(fs::path(release.utf8_string()), "go");
    EXPECT_TRUE(testsupport::WaitForLog(other, log, drill + " changed on disk since this window read or wrote it"))
        << testsupport::ReadText(log);
    EXPECT_EQ(ours, Bytes());
    EXPECT_FALSE(testsupport::ReadText(log).Contains("the test run saved the drill"));
    other.Kill();
    EXPECT_EQ(0, copies());
}

void SharedDrillTest::SaveWhileTheOthersRenameStalls(bool cancel)
{
    commands::FileContext context = Context();
    SaveForTheOtherCopy(context);
    if (HasFatalFailure())
        return;
    const std::string ours = Bytes();
    const wxString release = _home + "/release-the-rename";
    testsupport::ChildProgram other;
    ASSERT_TRUE(other.Start(testsupport::Executable(), _home, {},
                            {"STRIDERA_TEST_EDIT=add-set-and-save",
                             "STRIDERA_TEST_STALL_RENAME=" + release.utf8_string()}));
    const wxString log = _home + "/Documents/Stridera/StrideraLog_1.log";
    ASSERT_TRUE(testsupport::WaitForLog(other, log, "the test run stalls the rename of " + drill))
        << testsupport::ReadText(log);

    const testsupport::ScopedSeam<ProgressSink::Factory, StalledRenameProgress> progress(release, cancel);
    GetDrillSetList().AddNewSet(8, -1, false, true);
    script.asked.clear();
    // Waited for: the drill changed on disk, Save As. Cancelled: Save As.
    script.answers = {cancel ? wxYES : wxNO};
    script.files = {folder + "/Ours.drl"};
    const auto saving = StalledRenameProgress::Clock::now();
    commands::Save(context);
    EXPECT_GT(StalledRenameProgress::Clock::now() - saving, kLongestFormerWait);
    // The other copy's disk wakes.
    if (!wxFileExists(release))
        testsupport::WriteBytes(fs::path(release.utf8_string()), "go");
    EXPECT_TRUE(testsupport::WaitForLog(other, log, "the test run saved the drill")) << testsupport::ReadText(log);

    ASSERT_FALSE(progress->titles.empty());
    EXPECT_TRUE(progress->messages.front().Contains("Another Stridera window is saving \"" + drill + "\""))
        << progress->messages.front();
    EXPECT_EQ(1, Asked(cancel ? "cancelled while another window was still saving the file"
                              : "\"" + drill + "\" has changed on disk"));
    // Theirs in the drill, ours beside it.
    EXPECT_NE(ours, Bytes());
    EXPECT_FALSE(testsupport::ReadText(log).Contains("changed on disk"));
    EXPECT_TRUE(wxFileExists(folder + "/Ours.drl"));
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 2);
    other.Kill();
}

TEST_F(SharedDrillTest, ASaveWaitsForTheOthersStalledRenameHoweverLongAndThenAsks)
{
    SaveWhileTheOthersRenameStalls(false);
}

TEST_F(SharedDrillTest, ASaveWhoseWaitIsCancelledWritesNothingAndOffersSaveAs)
{
    SaveWhileTheOthersRenameStalls(true);
}
