// Saving through the real main window as a user does: Save, Save again,
// Save As over a file and Export drlx over a package each replace their
// file by one rename after a flush and never remove it, and clear what a
// save cut short left; replacing a file is asked once; a Save As that fails
// leaves the drill bound to its file, so the next Save writes there, and
// says which file failed and why; a drill of no name is saved only under a
// name the user gives; a drill saved under a new name (also from an export
// that asks for a save) is that file's from then on; the show file a save
// writes lies in the drill's own folder unless the user chose it; a newer
// copy that a stopped save left beside a drill is offered when it opens; a
// drill opened through a link is saved where the link leads; a save that
// finds the drill saved by another window while it wrote asks first; a save
// that a read-only folder refuses says why and offers Save As.
#include "MainFrameFixture.h"

#include "core/AtomicFile.h"
#include "files/DialogExport.h"
#include "files/ProgressSink.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "undo/UndoSingleton.h"
#include "support/AsUser.h"
#include "support/DiskCalls.h"
#include "support/ScopedSeam.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "support/ZipFiles.h"

#include <boost/make_shared.hpp>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace
{
constexpr int kExportDrlx = 16017;
constexpr int kExportProduction = 16015;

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

    // How many questions asked since the last Clear held the text.
    int Asked(const wxString& text) const
    {
        return static_cast<int>(std::count_if(script.asked.begin(), script.asked.end(),
                                              [&text](const wxString& message) { return message.Contains(text); }));
    }

    // The first Save: the drill's name, then the show file's.
    void SaveAs(const fs::path& drill, const fs::path& show)
    {
        script.files = {wxString::FromUTF8(drill.string()), wxString::FromUTF8(show.string())};
        script.answers = {wxOK};
        ASSERT_TRUE(Command(wxID_SAVE));
        ASSERT_TRUE(fs::exists(drill) && fs::exists(show));
    }

    void Open(const fs::path& drill)
    {
        script.files = {wxString::FromUTF8(drill.string())};
        ASSERT_TRUE(Command(wxID_OPEN));
    }

    testsupport::ScriptedPrompts::Script script;
    fs::path folder;
};

// Closes the export dialog as its Cancel button does, once it is shown.
void CancelExportDialogWhenShown()
{
    auto* timer = new wxTimer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    timer->Bind(wxEVT_TIMER, [timer, deadline](wxTimerEvent&) {
        bool closed = false;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<DialogExport*>(window); dialog && dialog->IsModal())
            {
                dialog->EndModal(wxID_CANCEL);
                closed = true;
            }
        if (closed || std::chrono::steady_clock::now() > deadline)
        {
            timer->Stop();
            wxTheApp->CallAfter([timer] { delete timer; });
        }
    });
    timer->Start(20);
}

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

    // Save As over another file chosen in the dialog, which asked; the
    // window asks too.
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

    // Export drlx over a package chosen in the dialog: the range, the
    // window's question, the report.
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
    // Which file, and why.
    EXPECT_TRUE(Told("The drill could not be saved to\n" + wxString::FromUTF8((full / "Other.drl").string()) +
                     "\n\nThere is no space left on the disk."))
        << script.asked.back();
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
// The save dialog asks before it replaces the file chosen in it; this
// window asks too, about the file the name with its extension names, and
// No keeps it.
TEST_F(MainFrameSavingTest, ReplacingAFileIsAskedByTheWindow)
{
    SaveAs(folder / "Show.drl", folder / "Show.Sdr");
    const wxString existing = "already exists";
    const struct
    {
        int command;
        const char* chosen;
        const char* replaced;
        // The answer to the question of this window, when it asks.
        int answer;
        int questions;
    } cases[] = {
        {wxID_SAVEAS, "Copy.drl", "Copy.drl", wxNO, 1},
        {wxID_SAVEAS, "Copy.drl", "Copy.drl", wxYES, 1},
        {wxID_SAVEAS, "Copy", "Copy.drl", wxNO, 1},
        {wxID_SAVEAS, "Copy", "Copy.drl", wxYES, 1},
        {kExportDrlx, "Show.drlx", "Show.drlx", wxNO, 1},
        {kExportDrlx, "Show.drlx", "Show.drlx", wxYES, 1},
        {kExportDrlx, "Show", "Show.drlx", wxNO, 1},
        {kExportDrlx, "Show", "Show.drlx", wxYES, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.chosen << " " << c.answer);
        testsupport::WriteBytes(folder / c.replaced, "old");
        script.asked.clear();
        script.files = {Path(c.chosen)};
        // Export drlx asks about its range of sets first, and reports.
        script.answers = c.command == kExportDrlx ? std::deque<int>{wxOK} : std::deque<int>{};
        if (c.questions > 0)
            script.answers.push_back(c.answer);
        script.answers.push_back(wxOK);
        {
            const testsupport::DiskCallLog log;
            ASSERT_TRUE(Command(c.command));
            EXPECT_EQ(!log.ReplacedFrom(folder / c.replaced).empty(), c.questions == 0 || c.answer == wxYES);
        }
        EXPECT_EQ(c.questions, Asked(existing));
    }
}

// A drill copied to another folder (with its show file under another name,
// or without it) names the show file of the folder it came from: the save
// reads that show, but writes one in the drill's own folder and leaves the
// other folder's as it was.
TEST_F(MainFrameSavingTest, ASaveWritesTheShowFileInTheDrillsOwnFolder)
{
    const fs::path original = folder / "fix";
    fs::create_directories(original);
    frame->GetProductionInfo().SetEnsemble("Harbour Winds");
    SaveAs(original / "big.drl", original / "big.sdr");
    const std::string originalShow = testsupport::ReadBytes(original / "big.sdr");

    const struct
    {
        const char* name;
        std::vector<std::pair<const char*, const char*>> copies;
        const char* written;
    } cases[] = {
        {"renamed", {{"big.drl", "copy.drl"}, {"big.sdr", "copy.sdr"}}, "copy.sdr"},
        {"alone", {{"big.drl", "copy.drl"}}, "copy.Sdr"},
        {"as it was", {{"big.drl", "big.drl"}, {"big.sdr", "big.sdr"}}, "big.sdr"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const fs::path copy = folder / c.name;
        fs::create_directories(copy);
        for (const auto& [from, to] : c.copies)
            fs::copy_file(original / from, copy / to);
        Open(copy / c.copies.front().second);
        ASSERT_EQ(frame->GetTitle(), wxString("Stridera ~ ") + c.copies.front().second);

        GetDrillSetList().AddNewSet(8, -1, false, true);
        script.asked.clear();
        {
            const testsupport::DiskCallLog log;
            ASSERT_TRUE(Command(wxID_SAVE));
            EXPECT_TRUE(log.ReplacedSafely(copy / c.written));
            EXPECT_TRUE(log.ReplacedFrom(original / "big.sdr").empty());
        }
        EXPECT_TRUE(script.asked.empty()) << script.asked.front();
        EXPECT_EQ(testsupport::ReadBytes(original / "big.sdr"), originalShow);
        // The show written holds what was read, and is the drill's now.
        EXPECT_EQ(frame->GetProductionInfo().GetPath(), wxString::FromUTF8((copy / c.written).string()));
        EXPECT_EQ(frame->GetProductionInfo().GetEnsemble(), "Harbour Winds");
    }
}

// A package opened, then saved as a drill file by Export Production's
// "must be saved first": the next Save writes that drill file, not the
// package.
TEST_F(MainFrameSavingTest, ADrillSavedUnderANewNameForAnExportIsThatFilesFromThen)
{
    ASSERT_TRUE(frame->SaveDrlxRapid(Path("In.drlx"), 1, 3));
    script.files = {Path("In.drlx")};
    script.answers = {wxOK};
    ASSERT_TRUE(Command(wxID_OPEN));
    const std::string package = testsupport::ReadBytes(folder / "In.drlx");

    GetDrillSetList().AddNewSet(8, -1, false, true);
    GetUndoSingleton()->MarkChanged();
    // Saved first: Yes, the drill's name, the show file's name.
    script.answers = {wxYES, wxOK};
    script.files = {Path("New.drl"), Path("New.Sdr")};
    CancelExportDialogWhenShown();
    ASSERT_TRUE(Command(kExportProduction));
    ASSERT_TRUE(fs::exists(folder / "New.drl"));
    EXPECT_EQ("Stridera ~ New.drl", frame->GetTitle());

    GetDrillSetList().AddNewSet(8, -1, false, true);
    script.asked.clear();
    {
        const testsupport::DiskCallLog log;
        ASSERT_TRUE(Command(wxID_SAVE));
        EXPECT_TRUE(log.ReplacedSafely(folder / "New.drl"));
        EXPECT_TRUE(log.ReplacedFrom(folder / "In.drlx").empty());
    }
    EXPECT_EQ(package, testsupport::ReadBytes(folder / "In.drlx"));
    EXPECT_TRUE(script.asked.empty()) << script.asked.front();
}

// A drill that cannot be written leaves its show file as it was, and the
// user hears once which file failed and why: the disk fills up within the
// drill (the show file would still fit), or at once.
TEST_F(MainFrameSavingTest, ADrillThatCannotBeSavedLeavesBothFilesAndIsToldOnce)
{
    frame->GetProductionInfo().SetEnsemble("Old Unit");
    SaveAs(folder / "Show.drl", folder / "Show.Sdr");
    const std::string drill = testsupport::ReadBytes(folder / "Show.drl");
    const std::string show = testsupport::ReadBytes(folder / "Show.Sdr");
    // The show file, a little longer with the edit below, fits in the room.
    const std::size_t showRoom = show.size() + 64;
    ASSERT_GT(drill.size(), 2 * showRoom);

    for (const std::size_t room : {showRoom, std::size_t{0}})
    {
        SCOPED_TRACE(room);
        GetDrillSetList().AddNewSet(8, -1, false, true);
        GetUndoSingleton()->MarkChanged();
        frame->GetProductionInfo().SetEnsemble("New Unit");
        script.asked.clear();
        {
            const testsupport::FullFolder disk(folder, room);
            ASSERT_TRUE(Command(wxID_SAVE));
        }
        ASSERT_EQ(script.asked.size(), 1u) << script.asked.back();
        EXPECT_EQ(script.asked[0], "The drill could not be saved to\n" + Path("Show.drl") +
                                       "\n\nThere is no space left on the disk.");
        EXPECT_EQ(testsupport::ReadBytes(folder / "Show.drl"), drill);
        EXPECT_EQ(testsupport::ReadBytes(folder / "Show.Sdr"), show);
        EXPECT_EQ((std::set<std::string>{"Show.Sdr", "Show.drl"}), Names(folder));
        EXPECT_TRUE(frame->HasUnsavedChanges());
        EXPECT_EQ(frame->GetProductionInfo().GetPath(), Path("Show.Sdr"));
    }

    // With room again, both are written.
    ASSERT_TRUE(Command(wxID_SAVE));
    EXPECT_NE(testsupport::ReadBytes(folder / "Show.Sdr").find("New Unit"), std::string::npos);
    EXPECT_FALSE(frame->HasUnsavedChanges());
}

// The drill is in place and its show file (in a folder of its own) could
// not be written: the user hears just that, naming the show file and why,
// and the show's part stays unsaved.
TEST_F(MainFrameSavingTest, AShowFileThatFailsAfterTheDrillIsToldAsSuch)
{
    const fs::path shows = folder / "shows";
    fs::create_directories(shows);
    SaveAs(folder / "Show.drl", shows / "Show.Sdr");
    const std::string show = testsupport::ReadBytes(shows / "Show.Sdr");
    GetDrillSetList().AddNewSet(8, -1, false, true);
    GetUndoSingleton()->MarkChanged();
    script.asked.clear();
    {
        const testsupport::FullFolder disk(shows);
        const testsupport::DiskCallLog log;
        ASSERT_TRUE(Command(wxID_SAVE));
        EXPECT_TRUE(log.ReplacedSafely(folder / "Show.drl"));
    }
    ASSERT_EQ(script.asked.size(), 1u) << script.asked.back();
    EXPECT_EQ(script.asked[0], "The drill was saved to\n" + Path("Show.drl") +
                                   "\n\nbut its show file could not be saved to\n" +
                                   wxString::FromUTF8((shows / "Show.Sdr").string()) +
                                   "\n\nThere is no space left on the disk.");
    EXPECT_EQ(testsupport::ReadBytes(shows / "Show.Sdr"), show);
    EXPECT_TRUE(frame->HasUnsavedChanges());
    EXPECT_EQ("Stridera ~ Show.drl", frame->GetTitle());

    // The drill on disk is the one saved: the next save asks nothing more.
    ASSERT_TRUE(Command(wxID_NEW));
    Open(folder / "Show.drl");
    EXPECT_EQ(4, GetDrillSetList().GetNumberOfSets());
}

// The drill's folder was moved or deleted while the drill was open: Save
// says so at once, before it asks or writes anything, and offers Save As.
TEST_F(MainFrameSavingTest, SaveInAFolderThatIsGoneSaysSoAndOffersSaveAs)
{
    const fs::path gone = folder / "gone";
    fs::create_directories(gone);
    SaveAs(gone / "Show.drl", gone / "Show.Sdr");
    GetDrillSetList().AddNewSet(8, -1, false, true);
    GetUndoSingleton()->MarkChanged();
    fs::remove_all(gone);

    for (const int answer : {wxNO, wxYES})
    {
        SCOPED_TRACE(answer);
        script.asked.clear();
        script.chooserMessages.clear();
        script.chooserFolders.clear();
        // Yes: the drill's new name, then the show file's (its own is gone too).
        script.answers = {answer, wxOK};
        script.files = {Path("Moved.drl"), Path("Moved.Sdr")};
        {
            const testsupport::DiskCallLog log;
            ASSERT_TRUE(Command(wxID_SAVE));
            if (answer == wxNO)
                EXPECT_TRUE(log.Calls().empty());
        }
        ASSERT_FALSE(script.asked.empty());
        EXPECT_TRUE(script.asked[0].StartsWith("The drill \"Show.drl\" cannot be saved where it was: its folder "
                                               "no longer exists"))
            << script.asked[0];
        EXPECT_TRUE(script.asked[0].Contains("\n" + wxString::FromUTF8(gone.string()) + "\n\nSave the drill under "
                                             "another name?"))
            << script.asked[0];
        EXPECT_FALSE(fs::exists(gone));
        if (answer == wxNO)
        {
            EXPECT_EQ(script.asked.size(), 1u);
            EXPECT_TRUE(script.chooserMessages.empty());
            EXPECT_TRUE(frame->HasUnsavedChanges());
            continue;
        }
        ASSERT_FALSE(script.chooserMessages.empty());
        EXPECT_EQ(script.chooserMessages[0], "Save Drill As");
        EXPECT_NE(script.chooserFolders[0], wxString::FromUTF8(gone.string()));
        EXPECT_TRUE(fs::exists(folder / "Moved.drl"));
        EXPECT_EQ("Stridera ~ Moved.drl", frame->GetTitle());
        EXPECT_FALSE(frame->HasUnsavedChanges());
    }
}

// The drill's folder was made read-only while the drill was open: the save
// says which file could not be written and why, and offers Save As as for a
// folder that is gone.
TEST_F(MainFrameSavingTest, SaveInAReadOnlyFolderSaysWhyAndOffersSaveAs)
{
    const fs::path locked = folder / "locked";
    fs::create_directories(locked);
    // The show file the user chose elsewhere can be written.
    SaveAs(locked / "Show.drl", folder / "Show.Sdr");
    const std::string drill = testsupport::ReadBytes(locked / "Show.drl");
    GetDrillSetList().AddNewSet(8, -1, false, true);
    GetUndoSingleton()->MarkChanged();
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);

    for (const int answer : {wxNO, wxYES})
    {
        SCOPED_TRACE(answer);
        script.asked.clear();
        script.chooserMessages.clear();
        script.answers = {answer};
        script.files = {Path("Moved.drl")};
        {
            const testsupport::AsUser user;
            ASSERT_TRUE(Command(wxID_SAVE));
        }
        ASSERT_FALSE(script.asked.empty());
        EXPECT_EQ(script.asked[0], "The drill could not be saved to\n" +
                                       wxString::FromUTF8((locked / "Show.drl").string()) +
                                       "\n\nPermission was denied.\n\nSave the drill under another name?");
        EXPECT_EQ(testsupport::ReadBytes(locked / "Show.drl"), drill);
        if (answer == wxNO)
        {
            EXPECT_EQ(script.asked.size(), 1u);
            EXPECT_TRUE(script.chooserMessages.empty());
            EXPECT_TRUE(frame->HasUnsavedChanges());
            continue;
        }
        ASSERT_FALSE(script.chooserMessages.empty());
        EXPECT_EQ(script.chooserMessages[0], "Save Drill As");
        EXPECT_TRUE(fs::exists(folder / "Moved.drl"));
        EXPECT_EQ("Stridera ~ Moved.drl", frame->GetTitle());
        EXPECT_FALSE(frame->HasUnsavedChanges());
    }
    fs::permissions(locked, fs::perms::owner_all);
}

// A package that cannot be written says which one and why.
TEST_F(MainFrameSavingTest, AFailedExportSaysWhichFileAndWhy)
{
    const fs::path full = folder / "full";
    fs::create_directories(full);
    script.files = {wxString::FromUTF8((full / "Show.drlx").string())};
    script.answers = {wxOK};
    {
        const testsupport::FullFolder disk(full);
        ASSERT_TRUE(Command(kExportDrlx));
    }
    EXPECT_TRUE(Told("An Error occurred while trying to save drlx file\n" +
                     wxString::FromUTF8((full / "Show.drlx").string()) + "\n\nThere is no space left on the disk."))
        << script.asked.back();
    EXPECT_TRUE(Names(full).empty());
}

// A save stopped after it wrote the new drill whole beside its file, but
// before the copy took the file's name, left the newer drill only in that
// copy: opening the drill offers it. A copy cut short, or older than the
// drill, is not offered.
TEST_F(MainFrameSavingTest, ANewerCopyThatAStoppedSaveLeftIsOfferedWhenTheDrillOpens)
{
    SaveAs(folder / "Show.drl", folder / "Show.Sdr");
    GetDrillSetList().AddNewSet(8, -1, false, true);
    ASSERT_TRUE(frame->SaveDrl(Path("next.drl")));
    const std::string newer = testsupport::ReadBytes(folder / "next.drl");
    fs::remove(folder / "next.drl");
    const auto drillTime = fs::last_write_time(folder / "Show.drl");
    const fs::path copy = folder / "Show.drl.k1LLed.tmp";

    const struct
    {
        const char* name;
        std::string bytes;
        std::chrono::seconds age;
        int answer;
        bool offered;
        int sets;
    } cases[] = {
        {"newer, taken", newer, std::chrono::seconds(5), wxYES, true, 4},
        {"newer, declined", newer, std::chrono::seconds(5), wxNO, true, 3},
        {"cut short", newer.substr(0, newer.size() / 2), std::chrono::seconds(5), wxYES, false, 3},
        {"older", newer, std::chrono::seconds(-5), wxYES, false, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        testsupport::WriteBytes(copy, c.bytes);
        fs::last_write_time(copy, drillTime + c.age);
        ASSERT_TRUE(Command(wxID_NEW));
        script.asked.clear();
        script.answers = {c.answer};
        Open(folder / "Show.drl");
        EXPECT_EQ(c.offered ? 1 : 0, Asked("A newer copy of \"Show.drl\""));
        EXPECT_EQ(c.sets, GetDrillSetList().GetNumberOfSets());
        EXPECT_EQ("Stridera ~ Show.drl", frame->GetTitle());
        // Taken, it is in no file of its name yet.
        EXPECT_EQ(c.offered && c.answer == wxYES, frame->HasUnsavedChanges());
    }

    // Saved, the newer drill takes the name and the copy goes.
    testsupport::WriteBytes(copy, newer);
    fs::last_write_time(copy, drillTime + std::chrono::seconds(5));
    ASSERT_TRUE(Command(wxID_NEW));
    script.answers = {wxYES};
    Open(folder / "Show.drl");
    ASSERT_EQ(4, GetDrillSetList().GetNumberOfSets());
    ASSERT_TRUE(Command(wxID_SAVE));
    EXPECT_FALSE(fs::exists(copy));
    ASSERT_TRUE(Command(wxID_NEW));
    Open(folder / "Show.drl");
    EXPECT_EQ(4, GetDrillSetList().GetNumberOfSets());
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
    EXPECT_TRUE(Told("An Error occurred while trying to save drlx file\n" + Path("Show.drlx") + "\n\nSave cancelled by user"))
        << script.asked.back();
    EXPECT_FALSE(Told("drlx file exported successfully!"));
    EXPECT_TRUE(testsupport::ReadBytes(folder / "Show.drlx") == "old") << "the package that was there stays";
    EXPECT_EQ((std::set<std::string>{"Show.drlx"}), Names(folder));
}

// A drill opened through a symbolic link: Ctrl+S writes the file the link
// leads to and its show file there, and the link stays a link.
TEST_F(MainFrameSavingTest, CtrlSOnADrillOpenedThroughALinkSavesWhereTheLinkLeads)
{
    const fs::path real = folder / "real";
    const fs::path links = folder / "links";
    fs::create_directories(real);
    fs::create_directories(links);
    SaveAs(real / "Show.drl", real / "Show.Sdr");
    const int sets = GetDrillSetList().GetNumberOfSets();
    fs::create_symlink("../real/Show.drl", links / "Show.drl");
    ASSERT_TRUE(Command(wxID_NEW));
    Open(links / "Show.drl");
    ASSERT_EQ(sets, GetDrillSetList().GetNumberOfSets());
    frame->GetProductionInfo().SetName("Linked Show");
    frame->AddSet();

    script.asked.clear();
    // The keys reach the window that has the focus once it settled.
    const auto settle = [] {
        for (int i = 0; i < 30; ++i)
        {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
    };
    frame->Raise();
    frame->GetPanelMain()->SetFocus();
    settle();
    const FileStamp before = FileStamp::Of(Path("real/Show.drl"));
    wxUIActionSimulator keys;
    keys.Char('s', wxMOD_CONTROL);
    for (int i = 0; i < 10 && FileStamp::Of(Path("real/Show.drl")) == before; ++i)
        settle();
    EXPECT_NE(before, FileStamp::Of(Path("real/Show.drl"))) << "Ctrl+S saved nothing there";
    EXPECT_TRUE(script.asked.empty()) << script.asked.front();

    EXPECT_TRUE(fs::is_symlink(links / "Show.drl"));
    EXPECT_EQ(fs::path("../real/Show.drl"), fs::read_symlink(links / "Show.drl"));
    EXPECT_EQ((std::set<std::string>{"Show.drl"}), Names(links));
    EXPECT_EQ((std::set<std::string>{"Show.drl", "Show.Sdr"}), Names(real));
    EXPECT_EQ("Stridera ~ Show.drl", frame->GetTitle());
    ASSERT_TRUE(Command(wxID_NEW));
    Open(real / "Show.drl");
    EXPECT_EQ(sets + 1, GetDrillSetList().GetNumberOfSets());
    EXPECT_EQ("Linked Show", frame->GetProductionInfo().GetName());
}

// Another window saves the drill while this window's save writes it (held
// here just before its rename): this save does not overwrite it unasked but
// asks as a save over a changed file does, and the other window's copy in
// flight is never taken for one a killed save left.
TEST_F(MainFrameSavingTest, ADrillAnotherWindowSavesWhileThisSaveWritesItIsNotOverwrittenUnasked)
{
    SaveAs(folder / "Show.drl", folder / "Show.Sdr");
    const int sets = GetDrillSetList().GetNumberOfSets();
    const std::string theirs = "the other window's drill";
    bool held = false;
    AtomicFile::HoldBeforeRename([&](const wxString& target) {
        if (held || !target.EndsWith("Show.drl"))
            return;
        held = true;
        AtomicFile other(Path("Show.drl"));
        other.ReplaceOnlyIf(FileStamp::Of(Path("Show.drl")));
        EXPECT_TRUE(other.Write(theirs.data(), theirs.size()) && other.Commit());
        // This save's copy stays beside the drill, still held.
        EXPECT_EQ(3u, Names(folder).size());
    });
    frame->AddSet();
    GetUndoSingleton()->SetSaved(false);
    script.asked.clear();
    script.answers = {wxCANCEL};
    ASSERT_TRUE(Command(wxID_SAVE));
    AtomicFile::HoldBeforeRename(nullptr);
    ASSERT_TRUE(held);
    EXPECT_EQ(1, Asked("\"" + Path("Show.drl") + "\" has changed on disk"));
    EXPECT_EQ(0, Asked("could not be saved"));
    EXPECT_EQ(theirs, testsupport::ReadBytes(folder / "Show.drl"));
    EXPECT_TRUE(frame->HasUnsavedChanges());
    EXPECT_EQ((std::set<std::string>{"Show.Sdr", "Show.drl"}), Names(folder));

    // Asked again, Overwrite writes this window's drill.
    script.asked.clear();
    script.answers = {wxYES};
    ASSERT_TRUE(Command(wxID_SAVE));
    EXPECT_EQ(1, Asked("has changed on disk"));
    EXPECT_FALSE(frame->HasUnsavedChanges());
    ASSERT_TRUE(Command(wxID_NEW));
    Open(folder / "Show.drl");
    EXPECT_EQ(sets + 1, GetDrillSetList().GetNumberOfSets());
}
