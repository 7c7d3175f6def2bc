// Saving through the real main window as a user does: Save, Save again,
// Save As over a file and Export drlx over a package each replace their
// file by one rename after a flush and never remove it, and clear what a
// save cut short left; a Save As that fails leaves the drill bound to its
// file, so the next Save writes there; a drill of no name is saved only
// under a name the user gives.
#include "MainFrameFixture.h"

#include "files/ProgressSink.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "support/DiskCalls.h"
#include "support/ScopedSeam.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "support/ZipFiles.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace
{
constexpr int kExportDrlx = 16017;

class MainFrameSavingTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        SeamSlot<UserPrompts>::Set(std::make_unique<testsupport::ScriptedPrompts>(script));
        frame->UseOwnTimelineModel();
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int set = 1; set <= 3; ++set)
            sets.AddNewSet(8, -1, false, true);
        auto performer = boost::make_shared<Performer>();
        performer->SetName("1");
        for (int set = 1; set <= sets.GetNumberOfSets(); ++set)
            performer->SetPositionFromVector(VECTOR3(1.0f, 1.0f * set, 0.0f), set, 0);
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        sets.SetCurrentSetAndCount(1, 0);
        folder = testsupport::TempFolder(wxString("saving-") +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    bool Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        return frame->ProcessWindowEvent(event);
    }

    wxString Path(const std::string& name) const { return wxString::FromUTF8((folder / name).string()); }

    std::set<std::string> Names(const fs::path& in) const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(in))
            names.insert(entry.path().filename().string());
        return names;
    }

    bool Told(const wxString& start) const
    {
        return std::any_of(script.asked.begin(), script.asked.end(),
                           [&start](const wxString& message) { return message.StartsWith(start); });
    }

    testsupport::ScriptedPrompts::Script script;
    fs::path folder;
};

TEST_F(MainFrameSavingTest, SaveSaveAsAndExportReplaceTheirFilesAndNeverRemoveThem)
{
    // The first Save asks for the drill's name, then the show file's.
    script.files = {Path("Show.drl"), Path("Show.Sdr")};
    script.answers = {wxOK};
    {
        const testsupport::DiskCallLog log;
        ASSERT_TRUE(Command(wxID_SAVE));
        EXPECT_TRUE(log.ReplacedSafely(folder / "Show.drl"));
        EXPECT_TRUE(log.ReplacedSafely(folder / "Show.Sdr"));
    }
    EXPECT_EQ("Stridera ~ Show.drl", frame->GetTitle());

    // Saved again after a change, without a question; what a save killed
    // midway left beside the drill goes.
    GetDrillSetList().AddNewSet(8, -1, false, true);
    testsupport::WriteBytes(folder / "Show.drl.k1LLed.tmp", "partial");
    const std::size_t chosen = script.chooserMessages.size();
    {
        const testsupport::DiskCallLog log;
        ASSERT_TRUE(Command(wxID_SAVE));
        EXPECT_TRUE(log.ReplacedSafely(folder / "Show.drl"));
        EXPECT_TRUE(log.ReplacedSafely(folder / "Show.Sdr"));
    }
    EXPECT_EQ(chosen, script.chooserMessages.size());

    // Save As over another file, the overwrite allowed.
    testsupport::WriteBytes(folder / "Copy.drl", "old");
    script.files = {Path("Copy.drl")};
    script.answers = {wxYES};
    {
        const testsupport::DiskCallLog log;
        ASSERT_TRUE(Command(wxID_SAVEAS));
        EXPECT_TRUE(log.ReplacedSafely(folder / "Copy.drl"));
        EXPECT_TRUE(log.ReplacedSafely(folder / "Show.Sdr"));
    }
    EXPECT_EQ("Stridera ~ Copy.drl", frame->GetTitle());

    // Export drlx over a package: the range, the overwrite, the report.
    testsupport::WriteBytes(folder / "Show.drlx", "old");
    script.files = {Path("Show.drlx")};
    script.answers = {wxOK, wxYES, wxOK};
    {
        const testsupport::DiskCallLog log;
        ASSERT_TRUE(Command(kExportDrlx));
        EXPECT_TRUE(log.ReplacedSafely(folder / "Show.drlx"));
    }
    const std::vector<std::string> entries = testsupport::ZipEntryNames(Path("Show.drlx"));
    EXPECT_NE(std::find(entries.begin(), entries.end(), "manifest.json"), entries.end());

    // Nothing else is left beside them, and the copy opens as saved.
    EXPECT_EQ((std::set<std::string>{"Copy.drl", "Show.Sdr", "Show.drl", "Show.drlx"}), Names(folder));
    ASSERT_TRUE(Command(wxID_NEW));
    script.files = {Path("Copy.drl")};
    ASSERT_TRUE(Command(wxID_OPEN));
    EXPECT_EQ(4, GetDrillSetList().GetNumberOfSets());
    EXPECT_EQ("Stridera ~ Copy.drl", frame->GetTitle());
}

TEST_F(MainFrameSavingTest, AFailedSaveAsLeavesTheDrillBoundToItsFile)
{
    script.files = {Path("Show.drl"), Path("Show.Sdr")};
    script.answers = {wxOK};
    ASSERT_TRUE(Command(wxID_SAVE));
    const fs::path full = folder / "full";
    fs::create_directories(full);

    script.files = {wxString::FromUTF8((full / "Other.drl").string())};
    {
        const testsupport::FullFolder disk(full);
        ASSERT_TRUE(Command(wxID_SAVEAS));
    }
    EXPECT_TRUE(Told("The drill could not be saved to"));
    EXPECT_EQ("Stridera ~ Show.drl", frame->GetTitle());
    EXPECT_TRUE(Names(full).empty());

    // Save (Ctrl+S) writes the file the title names.
    GetDrillSetList().AddNewSet(8, -1, false, true);
    {
        const testsupport::DiskCallLog log;
        ASSERT_TRUE(Command(wxID_SAVE));
        EXPECT_TRUE(log.ReplacedSafely(folder / "Show.drl"));
        EXPECT_TRUE(log.ReplacedFrom(full / "Other.drl").empty());
    }
    EXPECT_TRUE(Names(full).empty());
    EXPECT_EQ("Stridera ~ Show.drl", frame->GetTitle());
}

TEST_F(MainFrameSavingTest, ADrillOfNoNameIsSavedOnlyUnderANameTheUserGives)
{
    // A package opened, then Save As cancelled: the production is bound to
    // a drill file that has no name.
    ASSERT_TRUE(frame->SaveDrlxRapid(Path("In.drlx"), 1, 3));
    script.files = {Path("In.drlx")};
    script.answers = {wxOK};
    ASSERT_TRUE(Command(wxID_OPEN));
    script.files = {wxString()};
    ASSERT_TRUE(Command(wxID_SAVEAS));

    // Save asks for the drill's name; cancelled, nothing is written.
    script.files = {wxString()};
    script.chooserMessages.clear();
    {
        const testsupport::DiskCallLog log;
        ASSERT_TRUE(Command(wxID_SAVE));
        EXPECT_EQ(std::vector<wxString>{"Save Drill As"}, script.chooserMessages);
        EXPECT_TRUE(log.Calls().empty());
    }

    // Given a name, the drill is written there and nowhere else.
    script.files = {Path("Named.drl"), wxString()};
    script.answers = {wxOK};
    {
        const testsupport::DiskCallLog log;
        ASSERT_TRUE(Command(wxID_SAVE));
        EXPECT_TRUE(log.ReplacedSafely(folder / "Named.drl"));
        EXPECT_TRUE(log.ReplacedFrom("/.drl").empty());
    }
    EXPECT_EQ("Stridera ~ Named.drl", frame->GetTitle());
}
} // namespace

namespace
{
// The scripted answers; the file names a save dialog offers are kept.
class NamingPrompts : public testsupport::ScriptedPrompts
{
public:
    NamingPrompts(Script& script, std::vector<wxString>& offered) : ScriptedPrompts(script), _offered(offered) {}
    wxString ChooseFileToSaveNamed(const wxString& message, const wxString& folder, const wxString& name,
                                   const wxString& wildcard) override
    {
        _offered.push_back(name);
        return ChooseFileToSave(message, folder, wildcard);
    }

private:
    std::vector<wxString>& _offered;
};

// Progress whose Cancel is pressed once the package is being copied into
// its archive: at the second "Creating archive..." (the first starts the step).
class CancelDuringCopy : public ProgressSink::Factory
{
public:
    std::unique_ptr<ProgressSink> Open(wxWindow*, const wxString&) override
    {
        struct Sink : ProgressSink
        {
            bool Update(int, const wxString& message) override
            {
                creating += message == "Creating archive..." ? 1 : 0;
                return creating < 2;
            }
            int creating = 0;
        };
        return std::make_unique<Sink>();
    }
};
} // namespace

// Export drlx offers the show's name; a cancel while the package is copied
// into its archive is told as the save it cut short, and the package that
// was there stays.
TEST_F(MainFrameSavingTest, ExportDrlxOffersTheShowsNameAndACancelDuringTheCopyIsTold)
{
    std::vector<wxString> offered;
    SeamSlot<UserPrompts>::Set(std::make_unique<NamingPrompts>(script, offered));
    frame->GetProductionInfo().SetName("Fall Show");
    testsupport::WriteBytes(folder / "Show.drlx", "old");
    testsupport::ScopedSeam<ProgressSink::Factory, CancelDuringCopy> progress;
    script.files = {Path("Show.drlx")};
    script.answers = {wxOK, wxYES, wxOK};
    ASSERT_TRUE(Command(kExportDrlx));

    EXPECT_EQ(offered, std::vector<wxString>{"Fall Show"});
    EXPECT_TRUE(Told("An Error occurred while trying to save drlx file\nSave cancelled by user"))
        << script.asked.back();
    EXPECT_FALSE(Told("drlx file exported successfully!"));
    EXPECT_TRUE(testsupport::ReadBytes(folder / "Show.drlx") == "old") << "the package that was there stays";
    EXPECT_EQ((std::set<std::string>{"Show.drlx"}), Names(folder));
}
