// Two running copies of the program on one drill, as a user with two
// windows has them: the real program, run as a child on the same home, and
// the file commands here. A save over the drill that the other copy saved
// since asks whether to overwrite it, save under another name or cancel;
// opening the drill while the other copy has it open says so, and says
// nothing once that copy has ended.
#include "frame/commands/FileCommands.h"

#include "../app/FreshHome.h"
#include "app/GlobalSettings.h"
#include "app/RunningDrills.h"
#include "app/UserPrompts.h"
#include "files/ProductionFiles.h"
#include "files/ProductionFilesHost.h"
#include "sets/DrillSetListSingleton.h"
#include "support/ChildProgram.h"
#include "support/ScopedSeam.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include <algorithm>
#include <filesystem>

namespace
{
namespace fs = std::filesystem;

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
    // This window saves the drill, which the other copy opens at its start.
    GlobalSettings::GetInstance()->SetAutoOpenLatest(true);
    script.files = {drill, folder + "/Parade.Sdr"};
    script.answers = {wxOK};
    commands::Save(context);
    ASSERT_TRUE(wxFileExists(drill));
    const std::string ours = Bytes();
    // The other copy opens it first: nobody else has it open then.
    RunningDrills::SetOpen(wxString());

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
