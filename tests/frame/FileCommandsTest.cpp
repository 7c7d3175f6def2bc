// The file commands without a window: open, open recent, save routing, save
// as, the overwrite question and the recent-files submenu, with every
// question and file choice answered by a scripted double.
#include "frame/commands/FileCommands.h"

#include "../app/FreshHome.h"
#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/UserPrompts.h"
#include "files/ProductionFiles.h"
#include "files/ProductionFilesHost.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionSegment.h"
#include "support/RecordingRefresh.h"
#include "support/ScopedSeam.h"
#include "support/ScriptedPrompts.h"
#include "support/SoundFiles.h"
#include "undo/UndoSingleton.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include <algorithm>
#include <deque>

namespace
{
// Keeps the last title it is given. The title callback in the fixture's Context() writes the same
// field, so a test that reads it sees the latest title whichever of the two routes brought it.
class TitleHost : public ProductionFilesHost
{
public:
    void SetTitle(const wxString& title) override { this->title = title; }
    wxString title;
};

// Runs the file commands on real ProductionFiles in a fresh home folder, with the questions and
// redraws going to doubles. Each test starts on a new drill, fills the script with the files and
// answers to give, calls a command with Context(), then reads back the script, the disk and the
// settings.
class FileCommandsTest : public FreshHome
{
protected:
    void SetUp() override
    {
        FreshHome::SetUp();
        // The double works on the fixture's own script, so a test can change files and answers, or
        // clear what was asked, between two commands.
        seam = std::make_unique<testsupport::ScopedSeam<UserPrompts, testsupport::ScriptedPrompts>>(script);
        refresh = std::make_unique<testsupport::ScopedSeam<ViewRefresh, testsupport::RecordingRefresh>>();
        files = std::make_unique<ProductionFiles>(host);
        // Comes after both seams, so that the doubles are already in place when the production is
        // set up.
        files->NewDrill();
        folder = _home + "/shows";
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        GlobalSettings::GetInstance()->SetLastDirectory(folder + "/");
    }
    // Undoes SetUp backwards: the production goes while the doubles and its host still stand, and
    // the home folder goes last.
    void TearDown() override
    {
        files.reset();
        refresh.reset();
        seam.reset();
        FreshHome::TearDown();
    }

    // The context works on the fixture's production and its callbacks capture the fixture, so it
    // must not outlive the test. goOn is read when a command asks, not when the context is made: a
    // test may change it afterwards.
    commands::FileContext Context()
    {
        return commands::FileContext{*files, [this] { return goOn; }, [] {},
                                     [this](const wxString& title) { host.title = title; }};
    }

    // The text is no valid drill, and it also serves as a marker: a test that reads it back knows
    // the file was not overwritten. The temporary wxFFile closes at the end of its statement, so
    // the file is complete on return.
    wxString Write(const wxString& name)
    {
        const wxString path = folder + "/" + name;
        wxFFile(path, "w").Write("not a drill");
        return path;
    }

    // Fetched anew at each call, as a kept reference would dangle once a test deletes the settings
    // instance.
    static AdministrationSettings& Admin() { return *GlobalSettings::GetInstance()->GetAdministrationSettings(); }

    // Declared before the seam that uses it, so it is destroyed after it; host stands before files
    // for the same reason.
    testsupport::ScriptedPrompts::Script script;
    std::unique_ptr<testsupport::ScopedSeam<UserPrompts, testsupport::ScriptedPrompts>> seam;
    TitleHost host;
    std::unique_ptr<ProductionFiles> files;
    wxString folder;
    bool goOn = true;
    std::unique_ptr<testsupport::ScopedSeam<ViewRefresh, testsupport::RecordingRefresh>> refresh;
    int Redraws() const { return (*refresh)->Count("DrawingChanged"); }
};
} // namespace

TEST_F(FileCommandsTest, OpenRefusesAShowFileAndHandsAnyOtherFileToTheOpen)
{
    const wxString lastFolder = GlobalSettings::GetInstance()->GetLastDirectory();
    // The capitals matter: the refusal has to work whatever the case of the extension.
    script.files = {Write("Demo.SDR")};
    commands::FileContext context = Context();
    commands::Open(context);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_TRUE(script.asked[0].Contains("You cannot open a .Sdr file directly."));
    EXPECT_EQ(GlobalSettings::GetInstance()->GetLastDirectory(), lastFolder);
    EXPECT_EQ(script.chooserFolders, std::vector<wxString>{lastFolder});

    // A file of a foreign extension is read as a drill file, which this one
    // is not: the user is told and the open production stays.
    script.asked.clear();
    const wxString other = folder + "/notes/notes.txt";
    wxFileName::Mkdir(folder + "/notes");
    wxFFile(other, "w").Write("notes");
    script.files = {other};
    commands::Open(context);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_TRUE(script.asked[0].Contains("Error occurred while trying to load this file"));
    // The one set of the new drill made in SetUp is still there after the failed load.
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 1);
    // The folder is remembered although the load failed.
    EXPECT_TRUE(GlobalSettings::GetInstance()->GetLastDirectory().StartsWith(folder + "/notes"));
    // Counted over both opens so far. The new drill in SetUp adds none, as the recent-files test,
    // which expects 0, shows.
    EXPECT_EQ(Redraws(), 2);

    // The unsaved-changes question's Cancel stops before the dialog.
    goOn = false;
    commands::Open(context);
    // Still the two choosers of the earlier opens, so this one never got as far as a third.
    EXPECT_EQ(script.chooserFolders.size(), 2u);
}

TEST_F(FileCommandsTest, SaveAsAppendsTheExtensionAndAsksBeforeReplacingAFile)
{
    commands::FileContext context = Context();
    // Save of a new drill asks for a name: "Finale" as typed, then no show file.
    script.files = {folder + "/Finale"};
    GetUndoSingleton()->SetSaved(false);
    // A date a week back makes the new one clearly later, with no need to wait for the clock to
    // move on.
    const wxDateTime lastWeek = wxDateTime::Now() - wxDateSpan::Week();
    files->GetProductionInfo().SetSaveDate(lastWeek);
    commands::Save(context);
    EXPECT_TRUE(wxFileExists(folder + "/Finale.drl"));
    EXPECT_GT(files->GetProductionInfo().GetSaveDate(), lastWeek) << "the save is dated";
    EXPECT_EQ(host.title, "Stridera ~ Finale");
    EXPECT_TRUE(files->HasDrillFile());
    EXPECT_TRUE(GetUndoSingleton()->IsSaved());

    // A second Save writes the same file without asking for its name.
    wxRemoveFile(folder + "/Finale.drl");
    commands::Save(context);
    EXPECT_TRUE(wxFileExists(folder + "/Finale.drl"));
    EXPECT_EQ(script.Chosen("Save Drill As"), 1);

    // Onto an existing file: No keeps it as it was.
    const wxString existing = Write("Opener.drl");
    script.files = {folder + "/Opener"};
    script.answers = {wxNO};
    script.asked.clear();
    commands::SaveAs(context);
    ASSERT_EQ(script.asked.size(), 1u);
    // The name was given without an extension, so the question shows that ".drl" is added before
    // the check for an existing file.
    EXPECT_TRUE(script.asked[0].Contains("A file named \"Opener.drl\" already exists."));
    wxString content;
    wxFFile(existing).ReadAll(&content);
    EXPECT_EQ(content, "not a drill");

    // The file chosen as it is: the window asks too, after the dialog's own
    // question, and No keeps it.
    script.files = {existing};
    script.answers = {wxNO};
    script.asked.clear();
    commands::SaveAs(context);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_TRUE(script.asked[0].Contains("A file named \"Opener.drl\" already exists."));
    wxFFile(existing).ReadAll(&content);
    EXPECT_EQ(content, "not a drill");

    // Yes replaces it; "Opener.DRL" keeps its own extension.
    script.files = {folder + "/Opener.DRL"};
    // Where file names are case-sensitive, "Opener.DRL" would not exist without this rename and no
    // question would come.
    wxRenameFile(existing, folder + "/Opener.DRL");
    script.answers = {wxYES};
    script.asked.clear();
    commands::SaveAs(context);
    ASSERT_FALSE(script.asked.empty());
    EXPECT_TRUE(script.asked[0].Contains("A file named \"Opener.DRL\" already exists.")) << script.asked[0];
    wxFFile(folder + "/Opener.DRL").ReadAll(&content);
    EXPECT_NE(content, "not a drill");
    EXPECT_EQ(host.title, "Stridera ~ Opener.DRL");
}

TEST_F(FileCommandsTest, SaveWritesAPackageBackWithoutAskingAndSaveAsLeavesIt)
{
    const wxString package = folder + "/Parade.drlx";
    ASSERT_TRUE(files->SaveDrlxRapid(package, 1, 1));
    files->LoadDrlxRapid(package);
    ASSERT_EQ(files->GetDrlxPath(), package);
    // Removed so that finding it again proves that Save wrote it.
    wxRemoveFile(package);
    GetUndoSingleton()->SetSaved(false);
    const wxDateTime lastWeek = wxDateTime::Now() - wxDateSpan::Week();
    files->GetProductionInfo().SetSaveDate(lastWeek);

    commands::FileContext context = Context();
    commands::Save(context);
    EXPECT_TRUE(wxFileExists(package));
    EXPECT_GT(files->GetProductionInfo().GetSaveDate(), lastWeek) << "the save is dated";
    EXPECT_TRUE(script.chooserMessages.empty());
    EXPECT_TRUE(GetUndoSingleton()->IsSaved());
    EXPECT_EQ(Admin().GetRecentFile(0), package);

    // Save As, even cancelled, leaves the package: Save no longer writes it.
    commands::SaveAs(context);
    EXPECT_TRUE(files->GetDrlxPath().empty());
    wxRemoveFile(package);
    commands::Save(context);
    EXPECT_FALSE(wxFileExists(package));
}

TEST_F(FileCommandsTest, TheRecentSubmenuShowsTheStoredListAndDropsWhatIsGone)
{
    wxMenu menu;
    commands::BuildRecentFilesMenu(menu);
    ASSERT_EQ(menu.GetMenuItemCount(), 1u);
    // An empty list still fills the first id, 16002, with a disabled placeholder.
    EXPECT_EQ(menu.FindItem(16002)->GetItemLabelText(), "(no recent files yet)");
    EXPECT_FALSE(menu.IsEnabled(16002));

    const wxString first = Write("First.drl");
    const wxString gone = Write("Gone & Back.drl");
    const wxString last = Write("Last.drl");
    // Stored oldest first and shown newest first: Last gets 16002, Gone 16003 and First 16004.
    for (const wxString& path : {first, gone, last})
        Admin().SetLastOpenedDrill(path);
    wxRemoveFile(gone);
    commands::BuildRecentFilesMenu(menu);
    // Three, not four: building again into the same menu removes the placeholder.
    ASSERT_EQ(menu.GetMenuItemCount(), 3u);
    const wxString time = " (" + Admin().GetRecentFileTime(0).Format("%Y-%m-%d %H:%M:%S") + ")";
    EXPECT_EQ(menu.FindItem(16002)->GetItemLabelText(), last + time);
    EXPECT_EQ(menu.FindItem(16002)->GetHelp(), last);
    // GetItemLabelText strips mnemonics, so the "&" of the name survives only if the builder
    // escapes it.
    EXPECT_EQ(menu.FindItem(16003)->GetItemLabelText(), gone + Admin().GetRecentFileTime(1).Format(" (%Y-%m-%d %H:%M:%S)"));
    EXPECT_EQ(menu.FindItem(16004)->GetHelp(), first);
    EXPECT_TRUE(menu.IsEnabled(16002));
    // A file that is gone keeps its place in the list but cannot be chosen.
    EXPECT_FALSE(menu.IsEnabled(16003));
    EXPECT_TRUE(menu.IsEnabled(16004));

    // Cleared: stored at once, and the submenu's next build drops the items.
    commands::ClearRecentFiles();
    // Drops the settings in memory, so that the next line reads what was stored.
    GlobalSettings::DeleteInstance();
    EXPECT_TRUE(Admin().GetRecentFiles(false).IsEmpty());
    commands::BuildRecentFilesMenu(menu);
    ASSERT_EQ(menu.GetMenuItemCount(), 1u);
    EXPECT_FALSE(menu.IsEnabled(16002));

    // An item of an older, longer list opens nothing.
    commands::FileContext context = Context();
    script.asked.clear();
    // 16004 was the third item before the clearing; now no entry stands behind it.
    commands::OpenRecent(context, 16004);
    EXPECT_TRUE(script.asked.empty());
    EXPECT_EQ(Redraws(), 0);
}

TEST_F(FileCommandsTest, LoadMusicKeepsTheSegmentsMusicUnlessTheFileLoads)
{
    // A lambda, so that each check reads the segment's path as it is at that moment.
    const auto musicPath = [this] { return files->GetProductionInfo().GetSegment()->GetMusicPath(); };
    commands::FileContext context = Context();
    // With no file scripted the chooser is cancelled, and the path stays empty.
    commands::LoadMusic(context);
    EXPECT_TRUE(musicPath().empty());
    // Music is looked for in the music folder, not in the last directory that SetUp stored.
    EXPECT_EQ(script.chooserFolders, std::vector<wxString>{srd::misc::GetSrdMusicDir()});

    // A file the player cannot read is reported.
    script.files = {Write("broken.wav")};
    commands::LoadMusic(context);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_TRUE(script.asked[0].Contains("broken.wav"));
    EXPECT_TRUE(musicPath().empty());

    const wxString tone = folder + "/tone.wav";
    // A real WAV file this time, so the load succeeds and only now does the segment take the path.
    ASSERT_TRUE(testsupport::WriteTone(tone.utf8_string(), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 4410));
    script.files = {tone};
    commands::LoadMusic(context);
    EXPECT_EQ(musicPath(), tone);
}
