// The main window's start and its autosave recovery, on the real frame with
// the prompts answered by a double; and the crash test: the real program,
// run as a child, edits a production and is killed after an autosave, or
// during the playback it started right after the edit; the next start offers
// the autosaved production, which holds the edit.
#include "MainFrameFixture.h"

#include "app/AdministrationSettings.h"
#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/Toast.h"
#include "core/AtomicFile.h"
#include "files/ProductionFiles.h"
#include "frame/Autosave.h"
#include "frame/LifeCycle.h"
#include "frame/commands/CommandIds.h"
#include "performers/PerformerList.h"
#include "view/Camera.h"
#include "view/Gui.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "support/ChildProgram.h"
#include "support/LogCapture.h"
#include "support/ScreenPixels.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/show/ShowManager.h"
#include "tools/show/ToolShowManager.h"
#include "undo/UndoSingleton.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{
constexpr int kInitCommand = 337;

// The autosaved copies in the folder, sorted; not the temporary file of a
// write under way, which the runs that keep autosaving leave there for a
// moment.
wxArrayString AutosaveCopies(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, "__autoSave*.tmp", wxDIR_FILES);
    wxArrayString copies;
    for (const wxString& file : files)
        if (!wxFileName(file).GetFullName().Contains(".tmp."))
            copies.Add(file);
    copies.Sort();
    return copies;
}

class LifeCycleTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        autoSavePath = srd::misc::GetAutoSavePath();
        wxFileName::Mkdir(wxFileName(autoSavePath).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        ProductionFiles::RemoveAutosaveCopy(autoSavePath);
    }
    void TearDown() override
    {
        ProductionFiles::RemoveAutosaveCopy(autoSavePath);
        MainFrameFixture::TearDown();
    }

    void Start()
    {
        wxCommandEvent init(wxEVT_MENU, kInitCommand);
        frame->ProcessWindowEvent(init);
    }

    // The recovery question, answered as given, on a start that finds the
    // autosaved production.
    void StartAnswering(int answer)
    {
        prompts = PromptsDouble::Install(answer);
        Start();
    }

    // One tick of the window's autosave timer, as the timer sends it.
    void TickTimer()
    {
        wxTimerEvent tick(*frame->GetAutoSaveTimer());
        frame->ProcessWindowEvent(tick);
    }

    void KillAndRecover(const std::vector<std::string>& variables, const wxString& killedAfter);

    wxString autoSavePath;
};

bool AskedAboutRecovery(const PromptsDouble::Record& record)
{
    for (const wxString& question : record.asked)
        if (question.Contains("detected an automatically saved file"))
            return true;
    return false;
}
} // namespace

TEST_F(LifeCycleTest, AFirstStartAsksNothingStartsTheTimerAndOpensTheWizard)
{
    testsupport::LogCapture log;
    Start();
    EXPECT_TRUE(prompts->asked.empty());
    ASSERT_NE(frame->GetAutoSaveTimer(), nullptr);
    EXPECT_TRUE(frame->GetAutoSaveTimer()->IsRunning());
    EXPECT_EQ(frame->GetAutoSaveTimer()->GetInterval(), 60000);
    EXPECT_EQ(frame->GetAutosave()->GetPath(), autoSavePath);
    // The wizard's command comes after the start has returned.
    EXPECT_FALSE(log.Contains("DrillFrame::OnWizard"));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return wizardOpenings == 1; }, 2000));
}

TEST_F(LifeCycleTest, TheAutosavedProductionIsOfferedAndOpensAsARecoveredFile)
{
    frame->NewDrill();
    frame->AddSet();
    frame->AddSet();
    ASSERT_TRUE(frame->SaveDrl(autoSavePath));
    for (int answer : {wxNO, wxYES})
    {
        SCOPED_TRACE(answer);
        frame->NewDrill();
        frame->SetTitle("Stridera");
        StartAnswering(answer);
        EXPECT_TRUE(AskedAboutRecovery(*prompts));
        EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), answer == wxYES ? 3 : 1);
        EXPECT_EQ(frame->GetTitle(), answer == wxYES ? "Stridera ~ Recovered File" : "Stridera");
    }
    // The recovered work is in no file of the user's: Save asks for one,
    // closing asks first, and the copy is no recent production.
    EXPECT_FALSE(frame->HasDrillFile());
    EXPECT_TRUE(frame->HasUnsavedChanges());
    EXPECT_TRUE(GlobalSettings::GetInstance()->GetAdministrationSettings()->GetRecentFiles(false).IsEmpty());
    EXPECT_TRUE(wxFileExists(autoSavePath));
}

// An autosave stopped after it wrote its new copy whole but before the copy
// took the autosaved file's name left the newest work only in that copy
// (also at the first autosave, with no older copy): the start offers it.
// A copy cut short is not.
TEST_F(LifeCycleTest, TheNewestCopyThatAStoppedAutosaveWroteWholeIsOffered)
{
    frame->NewDrill();
    frame->AddSet();
    const wxString older = autoSavePath;
    const wxString newer = autoSavePath + ".k1LLed.tmp";
    const wxString cutShort = autoSavePath + ".cUtSht.tmp";
    for (const bool withOlderCopy : {true, false})
    {
        SCOPED_TRACE(withOlderCopy);
        frame->NewDrill();
        frame->AddSet();
        ASSERT_TRUE(frame->SaveDrl(older));
        frame->AddSet();
        ASSERT_TRUE(frame->SaveDrl(newer));
        const std::string whole = testsupport::ReadBytes(newer);
        testsupport::WriteBytes(cutShort.utf8_string(), whole.substr(0, whole.size() - 40));
        const auto now = std::filesystem::file_time_type::clock::now();
        std::filesystem::last_write_time(older.utf8_string(), now - std::chrono::seconds(10));
        std::filesystem::last_write_time(newer.utf8_string(), now - std::chrono::seconds(5));
        std::filesystem::last_write_time(cutShort.utf8_string(), now);
        if (!withOlderCopy)
            wxRemoveFile(older);

        frame->NewDrill();
        StartAnswering(wxYES);
        EXPECT_TRUE(AskedAboutRecovery(*prompts));
        EXPECT_EQ(frame->GetTitle(), "Stridera ~ Recovered File");
        EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 3);
        EXPECT_FALSE(wxFileExists(newer));
        wxRemoveFile(cutShort);
    }
}

TEST_F(LifeCycleTest, AStartRemovesTheCopiesKilledWritesCutShortAndKeepsWholeOnesAndThoseInFlight)
{
    namespace fs = std::filesystem;
    const fs::path shows = fs::path(testsupport::TempFolder("start-shows"));
    const fs::path flags = fs::path(srd::misc::GetSrdFlagsDir().utf8_string());
    const fs::path drills = fs::path(wxFileName(autoSavePath).GetPath().utf8_string());
    testsupport::WriteBytes(shows / "Parade.drl", "drill");
    GlobalSettings::GetInstance()->GetAdministrationSettings()->SetLastOpenedDrill(
        wxString::FromUTF8((shows / "Parade.drl").string()));
    // Cut short while written: a part of a drill, of a flag package, of a
    // printed document, of the autosaved copy; only its owner may write it.
    const std::vector<fs::path> partial = {shows / "Parade.drl.Part01.tmp", shows / "Parade.pdf.Part02.tmp",
                                           flags / "Sunrise.flag.Part03.tmp",
                                           drills / (fs::path(autoSavePath.utf8_string()).filename().string() +
                                                     ".Sdr.Part04.tmp")};
    for (const fs::path& file : partial)
    {
        testsupport::WriteBytes(file, "part");
        fs::permissions(file, fs::perms::owner_write);
    }
    // Whole, and one that this process still writes.
    const fs::path whole = shows / "Parade.Sdr.Whole1.tmp";
    testsupport::WriteBytes(whole, "whole");
    AtomicFile inFlight(wxString::FromUTF8((shows / "Parade.drl").string()));
    ASSERT_TRUE(inFlight.Write("in flight", 9));

    StartAnswering(wxNO);
    for (const fs::path& file : partial)
        EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::exists(whole));
    EXPECT_TRUE(fs::exists(fs::path(inFlight.GetTemporaryPath().utf8_string())));
    EXPECT_EQ("drill", testsupport::ReadBytes(shows / "Parade.drl"));
}

// A print to PDF stopped midway (killed, a power cut) leaves its copy cut
// short in the folder it printed into, which may hold no drill at all: the
// next start removes it there too, and leaves the printed file and the
// user's own files.
TEST_F(LifeCycleTest, AStartRemovesACopyCutShortWhereTheProgramPrinted)
{
    namespace fs = std::filesystem;
    const fs::path prints = fs::path(testsupport::TempFolder("start-prints"));
    const wxString printed = wxString::FromUTF8((prints / "Show.pdf").string());
    frame->AddSet();
    prompts = PromptsDouble::Install(wxNO, printed);
    wxCommandEvent print(wxEVT_MENU, cmd::kPrintToPdf);
    frame->ProcessWindowEvent(print);
    ASSERT_TRUE(wxFileExists(printed));
    const fs::path partial = prints / "Show.pdf.Part01.tmp";
    const fs::path mine = prints / "Notes.txt";
    for (const fs::path& file : {partial, mine})
    {
        testsupport::WriteBytes(file, "part");
        fs::permissions(file, fs::perms::owner_write);
    }

    StartAnswering(wxNO);
    EXPECT_FALSE(fs::exists(partial));
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_TRUE(wxFileExists(printed));
}

TEST_F(LifeCycleTest, ACopyThatCannotBeReadLeavesTheStartToGoOn)
{
    wxFFile(autoSavePath, "w").Write("damaged");
    frame->NewDrill();
    testsupport::LogCapture log;
    StartAnswering(wxYES);
    EXPECT_TRUE(AskedAboutRecovery(*prompts));
    EXPECT_NE(frame->GetTitle(), "Stridera ~ Recovered File");
    EXPECT_TRUE(testsupport::PumpUntil([&] { return wizardOpenings == 1; }, 2000));
}

TEST_F(LifeCycleTest, ACompletedCloseDeletesTheAutosavedCopy)
{
    Start();
    ASSERT_TRUE(frame->SaveDrl(autoSavePath));
    EXPECT_TRUE(frame->Close(true));
    EXPECT_FALSE(wxFileExists(autoSavePath));
    wxTheApp->ProcessIdle();
    frame = nullptr;
}

// Exit and a terminate request ask about unsaved changes as the close button
// does: Cancel, or Yes with the Save As dialog cancelled, keeps the program
// and its autosaved copy; No closes and deletes the copy.
TEST_F(LifeCycleTest, ExitAndTerminateAskFirstAndCancelKeepsTheProgram)
{
    Start();
    // The start's New Drill command runs first, over a production unchanged.
    testsupport::PumpFor(200);
    wxCommandEvent addSet(wxEVT_MENU, 300);
    frame->ProcessWindowEvent(addSet);
    ASSERT_FALSE(GetUndoSingleton()->IsSaved());
    ASSERT_TRUE(frame->SaveDrl(autoSavePath));
    wxTheApp->SetTopWindow(frame);
    wxTheApp->SetSignalHandler(SIGTERM, &lifecycle::OnTerminateSignal);
    struct Restore
    {
        ~Restore()
        {
            wxTheApp->SetSignalHandler(SIGTERM, SIG_DFL);
            wxTheApp->SetTopWindow(nullptr);
        }
    } restore;
    const auto exitCommand = [this] {
        wxCommandEvent exit(wxEVT_MENU, wxID_EXIT);
        frame->ProcessWindowEvent(exit);
    };
    // The toolkit's event loop hands the signal to the handler.
    const auto terminateSignal = [] {
        std::raise(SIGTERM);
        for (int pass = 0; pass < 20; ++pass)
        {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
    };
    const std::function<void()> requests[] = {exitCommand, terminateSignal};
    for (const int answer : {wxCANCEL, wxYES})
        for (const auto& request : requests)
        {
            prompts = PromptsDouble::Install(answer);
            request();
            wxTheApp->ProcessIdle();
            ASSERT_EQ(prompts->asked.size(), 1u) << answer;
            EXPECT_TRUE(prompts->asked[0].Contains("have not been saved"));
            EXPECT_FALSE(frame->IsBeingDeleted()) << answer;
            EXPECT_TRUE(wxFileExists(autoSavePath)) << answer;
        }

    prompts = PromptsDouble::Install(wxNO);
    terminateSignal();
    EXPECT_TRUE(frame->IsBeingDeleted());
    EXPECT_FALSE(wxFileExists(autoSavePath));
    wxTheApp->ProcessIdle();
    frame = nullptr;
}

// A second run beside the first autosaves into a file of its own; a third
// run beside both is offered neither copy, as both runs still write them,
// and its clean close leaves them in place.
TEST_F(LifeCycleTest, ARunBesideOthersNeverTouchesTheirAutosaves)
{
    const wxString home = testsupport::MakeHome();
    const wxString logPath = home + "/Documents/Stridera/StrideraLog_1.log";
    const wxString drills = home + "/Documents/Stridera/Drills";
    const wxString firstCopy = drills + "/__autoSave.tmp";
    const std::vector<std::string> editing = {"STRIDERA_TEST_AUTOSAVE_MS=200", "STRIDERA_TEST_EDIT=add-set"};
    testsupport::ChildProgram first;
    ASSERT_TRUE(first.Start(testsupport::Executable(), home, {}, editing));
    ASSERT_TRUE(testsupport::WaitForLog(first, logPath, "] Saved.\n")) << testsupport::ReadText(logPath);
    ASSERT_TRUE(wxFileExists(firstCopy));
    // Each run writes a log of its own from its start.
    wxRemoveFile(logPath);
    testsupport::ChildProgram second;
    ASSERT_TRUE(second.Start(testsupport::Executable(), home, {}, editing));
    ASSERT_TRUE(testsupport::WaitForLog(second, logPath, "] Saved.\n")) << testsupport::ReadText(logPath);
    const wxArrayString copies = AutosaveCopies(drills);
    EXPECT_EQ(copies.size(), 2u);
    {
        wxRemoveFile(logPath);
        testsupport::ChildProgram third;
        ASSERT_TRUE(third.Start(testsupport::Executable(), home));
        // The wizard opens once the start has offered what it found.
        ASSERT_TRUE(testsupport::WaitForLog(third, logPath, "DrillFrame::OnWizard")) << testsupport::ReadText(logPath);
        EXPECT_FALSE(testsupport::ReadText(logPath).Contains("offers the autosaved copy"));
        third.Terminate();
        ASSERT_TRUE(third.WaitForExit(std::chrono::seconds(30)));
        EXPECT_TRUE(testsupport::ReadText(logPath).Contains("Shutdown completed successfully"));
    }
    EXPECT_EQ(AutosaveCopies(drills), copies);
    second.Kill();
    first.Kill();
}

// The real program, run as a child with the variables, makes its edit and
// is killed once it logged the text; the next start here offers its
// autosaved copy, which holds the edit.
void LifeCycleTest::KillAndRecover(const std::vector<std::string>& variables, const wxString& killedAfter)
{
    const wxString home = testsupport::MakeHome();
    const wxString logPath = home + "/Documents/Stridera/StrideraLog_1.log";
    const wxString childCopy = home + "/Documents/Stridera/Drills/__autoSave.tmp";
    long setsAfterEdit = 0;
    {
        testsupport::ChildProgram program;
        ASSERT_TRUE(program.Start(testsupport::Executable(), home, {}, variables));
        ASSERT_TRUE(testsupport::WaitForLog(program, logPath, killedAfter)) << testsupport::ReadText(logPath);
        program.Kill();
        const wxString log = testsupport::ReadText(logPath);
        EXPECT_FALSE(log.Contains("PLS::StopPlayback()")) << log;
        // The number of sets the edit left, as the child logged it.
        const wxString marker = "the test run added a set; sets: ";
        ASSERT_NE(log.Find(marker), wxNOT_FOUND) << log;
        const wxString count = log.Mid(static_cast<size_t>(log.Find(marker)) + marker.length()).BeforeFirst('\n');
        ASSERT_TRUE(count.ToLong(&setsAfterEdit)) << count;
    }
    ASSERT_TRUE(wxFileExists(childCopy));
    // The next start, here in the test's own home and over a production of
    // another size.
    ASSERT_TRUE(wxCopyFile(childCopy, autoSavePath));
    ASSERT_TRUE(wxCopyFile(ProductionFiles::AutosaveShowPath(childCopy), ProductionFiles::AutosaveShowPath(autoSavePath)));
    frame->NewDrill();
    for (int set = 1; set < setsAfterEdit + 3; ++set)
        frame->AddSet();
    StartAnswering(wxYES);
    EXPECT_TRUE(AskedAboutRecovery(*prompts));
    EXPECT_EQ(frame->GetTitle(), "Stridera ~ Recovered File");
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), setsAfterEdit);
    EXPECT_TRUE(prompts->told.empty()) << prompts->told.front();
}

TEST_F(LifeCycleTest, AKilledProgramsEditIsOfferedAtTheNextStart)
{
    KillAndRecover({"STRIDERA_TEST_AUTOSAVE_MS=200", "STRIDERA_TEST_EDIT=add-set"}, "] Saved.\n");
}

// Killed while the drill plays, right after an edit and before the timer's
// first tick (a minute): the start of playback wrote the edit to the copy.
TEST_F(LifeCycleTest, AnEditMadeJustBeforePlaybackSurvivesAKillDuringIt)
{
    KillAndRecover({"STRIDERA_TEST_EDIT=add-set-and-play"}, "the test run started playback; playing: 1");
}

// A terminate request while a modal dialog waits (here the offer of a killed
// run's copy, which nobody answers) ends the program: the dialog is
// cancelled, nothing else is asked, and the unanswered offer's copy stays
// for the next start.
TEST_F(LifeCycleTest, ATerminateRequestUnderAnOpenDialogEndsTheProgramKeepingTheCopy)
{
    const wxString home = testsupport::MakeHome();
    const wxString logPath = home + "/Documents/Stridera/StrideraLog_1.log";
    const wxString childCopy = home + "/Documents/Stridera/Drills/__autoSave.tmp";
    {
        testsupport::ChildProgram program;
        ASSERT_TRUE(program.Start(testsupport::Executable(), home, {},
                                  {"STRIDERA_TEST_AUTOSAVE_MS=200", "STRIDERA_TEST_EDIT=add-set"}));
        ASSERT_TRUE(testsupport::WaitForLog(program, logPath, "] Saved.\n")) << testsupport::ReadText(logPath);
        program.Kill();
    }
    wxFFile copy(childCopy, "rb");
    wxString edited;
    ASSERT_TRUE(copy.IsOpened() && copy.ReadAll(&edited));
    copy.Close();

    testsupport::ChildProgram program;
    ASSERT_TRUE(program.Start(testsupport::Executable(), home));
    ASSERT_TRUE(testsupport::WaitForLog(program, logPath, "offers the autosaved copy"))
        << testsupport::ReadText(logPath);
    // The question is on the screen and waits.
    testsupport::PumpFor(500);
    ASSERT_FALSE(program.HasExited());
    program.Terminate();
    ASSERT_TRUE(program.WaitForExit(std::chrono::seconds(30))) << testsupport::ReadText(logPath);
    EXPECT_TRUE(WIFEXITED(program.Status()) && WEXITSTATUS(program.Status()) == 0) << program.Status();
    const wxString log = testsupport::ReadText(logPath);
    EXPECT_TRUE(log.Contains("Shutdown completed successfully")) << log;
    wxFFile kept(childCopy, "rb");
    wxString keptText;
    ASSERT_TRUE(kept.IsOpened() && kept.ReadAll(&keptText));
    EXPECT_EQ(keptText, edited);
}

// What the show manager edits lives in the show file, which the drill file
// does not hold: the autosave keeps it beside the drill's copy, and the
// recovery brings it back with the drill, bound to the user's show file. A
// copy without it says what it could not bring back.
TEST_F(LifeCycleTest, TheAutosavedCopyKeepsTheShowAndARecoveryWithoutItSaysSo)
{
    Start();
    testsupport::PumpFor(200);
    frame->NewDrill();
    frame->AddSet();
    const wxString folder = wxString::FromUTF8(testsupport::TempFolder("autosaved-show"));
    const wxString show = folder + "/Show.Sdr";
    frame->GetProductionInfo().SetEnsemble("Old Unit");
    prompts->files = {folder + "/Show.drl", show};
    wxCommandEvent saveAs(wxEVT_MENU, wxID_SAVEAS);
    frame->ProcessWindowEvent(saveAs);
    ASSERT_TRUE(wxFileExists(show));

    ToolSingleton::GetInstance()->SetTool(ToolShowManager::kToolId);
    auto* tool = dynamic_cast<ToolShowManager*>(ToolSingleton::GetInstance()->GetTool());
    ASSERT_NE(tool, nullptr);
    tool->GetManager().SetPerformingUnit("Harbour Winds");
    tool->GetManager().SetNotes("Shako plumes on");
    ToolSingleton::GetInstance()->SetTool(ToolSingleton::kDefaultTool);
    ASSERT_EQ(frame->GetAutosave()->Tick({false, false}), Autosave::Outcome::Written);

    for (const bool withShow : {true, false})
    {
        SCOPED_TRACE(withShow);
        if (!withShow)
            wxRemoveFile(ProductionFiles::AutosaveShowPath(autoSavePath));
        frame->NewDrill();
        StartAnswering(wxYES);
        ASSERT_EQ(frame->GetTitle(), "Stridera ~ Recovered File");
        const ProductionInfo& info = frame->GetProductionInfo();
        EXPECT_EQ(info.GetEnsemble(), withShow ? "Harbour Winds" : "Old Unit");
        EXPECT_EQ(info.GetNotes(), withShow ? "Shako plumes on" : "");
        EXPECT_EQ(info.GetPath(), show);
        ASSERT_EQ(prompts->told.size(), withShow ? 0u : 1u);
        if (!withShow)
            EXPECT_TRUE(prompts->told[0].Contains("could not be recovered")) << prompts->told[0];
    }
}

TEST_F(LifeCycleTest, TheWaitForTheCameraSettlesAndHoldsTheAutosaveMeanwhile)
{
    Start();
    Autosave* autosave = frame->GetAutosave();
    ASSERT_NE(autosave, nullptr);
    // A tick that arrives while the wait lets events run writes nothing.
    std::vector<Autosave::Outcome> outcomes;
    frame->CallAfter([&] { outcomes.push_back(autosave->Tick({false, false})); });
    EXPECT_TRUE(frame->WaitForCameraToSettle());
    testsupport::PumpFor(50);
    ASSERT_FALSE(outcomes.empty());
    EXPECT_EQ(outcomes[0], Autosave::Outcome::Revoked);
    EXPECT_FALSE(wxFileExists(autoSavePath));
}

// The events that wait run between the steps of the camera's glide, not
// only once it has come to rest.
TEST_F(LifeCycleTest, TheWaitForTheCameraLetsEventsRunBetweenItsSteps)
{
    ShowTopView();
    if (GetDrillSetList().GetNumberOfSets() == 0)
        GetDrillSetList().AddNewSet(8, -1, false, true);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    list->AddNewPerformer(-15.0f, -7.0f, "James")->SetPositionToSubset(1, 0);
    list->AddNewPerformer(15.0f, 7.0f, "James")->SetPositionToSubset(1, 0);
    Camera& camera = *GetGui()->GetCamera();
    const float start = 0.005f;
    camera.SetOrthoZoom(start);
    std::vector<float> seen;
    frame->CallAfter([&] { seen.push_back(camera.GetOrthoZoom()); });
    EXPECT_TRUE(frame->WaitForCameraToSettle());
    const float end = camera.GetOrthoZoom();
    ASSERT_GT(end, start * 4.0f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_GT(seen[0], start);
    EXPECT_LT(seen[0] - start, (end - start) / 2.0f) << start << " .. " << seen[0] << " .. " << end;
}

namespace
{
// The notices shown on the window, by their messages.
std::vector<wxString> NoticesShown(wxWindow* window)
{
    std::vector<wxString> shown;
    for (wxWindow* child : window->GetChildren())
        if (auto* toast = dynamic_cast<Toast*>(child); toast && toast->IsShown())
            for (wxWindow* label : toast->GetChildren())
                if (auto* text = dynamic_cast<wxStaticText*>(label); text && text->GetLabel() != "X")
                    shown.push_back(text->GetLabel());
    return shown;
}

void CloseNotices(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
        if (auto* toast = dynamic_cast<Toast*>(child); toast && toast->IsShown())
            for (wxWindow* label : toast->GetChildren())
                if (auto* text = dynamic_cast<wxStaticText*>(label); text && text->GetLabel() == "X")
                {
                    wxMouseEvent click(wxEVT_LEFT_DOWN);
                    click.SetEventObject(text);
                    text->GetEventHandler()->ProcessEvent(click);
                }
    testsupport::PumpFor(50);
}
} // namespace

// A Drills folder that cannot be written: the first autosave that fails says
// so in a notice on the window, playback goes on beneath it, later failures
// add no notice, and the first autosave that works again says so. In between,
// the window's title keeps saying that autosave fails.
TEST_F(LifeCycleTest, AnAutosaveThatFailsIsToldOnceAndShownUntilItWorks)
{
    const wxString drills = wxFileName(autoSavePath).GetPath();
    wxFileName::Rmdir(drills, wxPATH_RMDIR_RECURSIVE);
    wxFFile(drills, "w").Write("a file where the folder should be");
    // The timeline's own clock, as the program's window has it, plays.
    frame->UseOwnTimelineModel();
    Start();
    testsupport::PumpFor(200);
    wxCommandEvent addSet(wxEVT_MENU, 300);
    frame->ProcessWindowEvent(addSet);
    const wxString title = frame->GetTitle();
    const auto failingShown = [this] { return frame->GetTitle().Contains("autosave is failing"); };

    TickTimer();
    std::vector<wxString> shown = NoticesShown(frame);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].StartsWith("Autosave failed")) << shown[0];
    EXPECT_TRUE(failingShown()) << frame->GetTitle();
    EXPECT_TRUE(prompts->asked.empty() && prompts->told.empty());
    testsupport::PumpFor(100);
    const wxImage shot = testsupport::CaptureWindow(frame);
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.IsOk() && shot.SaveFile("artefacts/AutosaveFailedNotice.png", wxBITMAP_TYPE_PNG));

    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    ASSERT_TRUE(RunMenuCommand(105));
    ASSERT_TRUE(performers->IsPlaying());
    TickTimer();
    testsupport::PumpFor(200);
    EXPECT_TRUE(performers->IsPlaying());
    EXPECT_EQ(NoticesShown(frame).size(), 1u);
    performers->StopPlayback();

    // The notice closed, the warning stays where the user looks, also over
    // a title that changes meanwhile.
    CloseNotices(frame);
    TickTimer();
    EXPECT_TRUE(NoticesShown(frame).empty());
    frame->SetTitle(title);
    EXPECT_TRUE(failingShown()) << frame->GetTitle();

    wxRemoveFile(drills);
    TickTimer();
    shown = NoticesShown(frame);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].StartsWith("Autosave works again")) << shown[0];
    EXPECT_TRUE(wxFileExists(autoSavePath));
    EXPECT_EQ(frame->GetTitle(), title);
    EXPECT_TRUE(prompts->asked.empty() && prompts->told.empty());
}

// A save that works puts the work on disk: the title stops saying that
// autosave fails, and says it again only once autosave fails again, which
// is told again as at first.
TEST_F(LifeCycleTest, ASaveEndsTheAutosaveWarningUntilAutosaveFailsAgain)
{
    const wxString drills = wxFileName(autoSavePath).GetPath();
    wxFileName::Rmdir(drills, wxPATH_RMDIR_RECURSIVE);
    wxFFile(drills, "w").Write("a file where the folder should be");
    Start();
    testsupport::PumpFor(200);
    ASSERT_TRUE(RunMenuCommand(300));
    const auto failingShown = [this] { return frame->GetTitle().Contains("autosave is failing"); };
    TickTimer();
    ASSERT_TRUE(failingShown()) << frame->GetTitle();
    CloseNotices(frame);

    const wxString folder = wxString::FromUTF8(testsupport::TempFolder("saved-while-failing"));
    prompts = PromptsDouble::Install(wxOK);
    prompts->files = {folder + "/Show.drl", folder + "/Show.Sdr"};
    ASSERT_TRUE(RunMenuCommand(wxID_SAVE));
    ASSERT_TRUE(wxFileExists(folder + "/Show.drl"));
    EXPECT_EQ(frame->GetTitle(), "Stridera ~ Show.drl");

    // A new edit alone does not bring it back; the next failure does.
    ASSERT_TRUE(RunMenuCommand(300));
    EXPECT_EQ(frame->GetTitle(), "Stridera ~ Show.drl");
    TickTimer();
    EXPECT_TRUE(failingShown()) << frame->GetTitle();
    const std::vector<wxString> shown = NoticesShown(frame);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].StartsWith("Autosave failed")) << shown[0];
    wxRemoveFile(drills);
}

// Nothing is autosaved while the drill plays: an edit made just before Play
// is in the copy as playback starts, whichever way it starts (the Play menu
// items, Ctrl+Space, the space key); a Play with nothing new since the copy
// writes nothing.
TEST_F(LifeCycleTest, PlaybackStartsWithTheEditsMadeBeforeItInTheCopy)
{
    frame->UseOwnTimelineModel();
    Start();
    testsupport::PumpFor(200);
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    const wxString expected = wxString::FromUTF8(testsupport::TempFolder("before-playback")) + "/expected.drl";
    const auto pressSpace = [this] {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_SPACE;
        frame->ProcessWindowEvent(key);
    };
    const struct
    {
        const char* how;
        std::function<void()> play;
    } starts[] = {
        {"Play All", [this] { RunMenuCommand(105); }},
        {"Play Range", [this] { RunMenuCommand(104); }},
        {"Ctrl+Space", [this] { RunMenuCommand(1030); }},
        {"space", pressSpace},
    };
    for (const auto& start : starts)
    {
        SCOPED_TRACE(start.how);
        ASSERT_TRUE(RunMenuCommand(300));
        ASSERT_TRUE(frame->SaveDrl(expected));
        start.play();
        ASSERT_TRUE(performers->IsPlaying());
        EXPECT_EQ(testsupport::ReadBytes(autoSavePath), testsupport::ReadBytes(expected));
        performers->StopPlayback();
    }

    ProductionFiles::RemoveAutosaveCopy(autoSavePath);
    starts[0].play();
    ASSERT_TRUE(performers->IsPlaying());
    EXPECT_FALSE(wxFileExists(autoSavePath));
    performers->StopPlayback();
}

// The timer keeps an edit whichever window has the focus (the shared test
// display gives the main window none); while playback runs it writes nothing
// and looks again soon, so the write follows the stop.
TEST_F(LifeCycleTest, TheTimerKeepsEditsWithoutTheFocusAndWritesWhenPlaybackStops)
{
    frame->UseOwnTimelineModel();
    Start();
    frame->StartAutosave(autoSavePath, 100);
    testsupport::PumpFor(200);
    ASSERT_FALSE(frame->IsActive());
    ASSERT_TRUE(RunMenuCommand(300));
    EXPECT_TRUE(testsupport::YieldUntil([&] { return wxFileExists(autoSavePath); }, 3000));

    ProductionFiles::RemoveAutosaveCopy(autoSavePath);
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    ASSERT_TRUE(RunMenuCommand(105));
    ASSERT_TRUE(performers->IsPlaying());
    testsupport::YieldFor(400);
    EXPECT_FALSE(wxFileExists(autoSavePath));
    EXPECT_EQ(frame->GetAutoSaveTimer()->GetInterval(), lifecycle::kAfterPlaybackMilliseconds);
    performers->StopPlayback();
    EXPECT_TRUE(testsupport::YieldUntil([&] { return wxFileExists(autoSavePath); }, 3000));
    testsupport::YieldFor(lifecycle::kAfterPlaybackMilliseconds + 200);
    EXPECT_EQ(frame->GetAutoSaveTimer()->GetInterval(), 100);
}

// The interface language changed: the application closes the window as its
// close button does and makes it again. The closed window took the
// production's file, show information and set times with it, so the new one
// begins a new drill and keeps autosaving, and its display settings follow
// its own view once the old window is gone.
TEST_F(LifeCycleTest, AWindowMadeAgainInAnotherLanguageStartsANewDrillAndKeepsAutosaving)
{
    frame->UseOwnTimelineModel();
    Start();
    ASSERT_TRUE(RunMenuCommand(300));
    ASSERT_TRUE(RunMenuCommand(300));
    ASSERT_EQ(GetDrillSetList().GetNumberOfSets(), 3);
    prompts = PromptsDouble::Install(wxNO);

    ASSERT_TRUE(frame->Close(false));
    auto* rebuilt = new DrillFrame;
    rebuilt->UseOwnTimelineModel();
    rebuilt->Move(600, 420);
    rebuilt->Show();
    lifecycle::StartAgain(*rebuilt);
    // The closed window goes once the toolkit is idle.
    wxTheApp->ProcessIdle();
    frame = rebuilt;

    ASSERT_NE(frame->GetAutoSaveTimer(), nullptr);
    EXPECT_TRUE(frame->GetAutoSaveTimer()->IsRunning());
    EXPECT_EQ(frame->GetAutosave()->GetPath(), autoSavePath);
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 1);
    EXPECT_EQ(frame->GetTitle(), "Stridera ~ New Drill");

    GlobalSettings* settings = GlobalSettings::GetInstance();
    ASSERT_TRUE(frame->SetViewMode(701, true));
    EXPECT_EQ(settings->GetCurrentDisplaySettings(), settings->GetDisplaySettings(1));
    ASSERT_TRUE(frame->SetViewMode(702, true));
    EXPECT_EQ(settings->GetCurrentDisplaySettings(), settings->GetDisplaySettings(0));
}
