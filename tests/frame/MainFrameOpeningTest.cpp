// Opening a production on the real main window, as a user does it: File >
// Open, Import drlx and the New Drill Wizard's drill put the window back to
// its start, whatever tool, view and selection mode it was left in; the
// import asks the unsaved-changes question as Open does; a file that does not
// open leaves the window's title, and one a newer program wrote says so;
// the recent-files submenu ends at an entry of no path; a drill whose file
// name is not UTF-8 is listed in the open dialog and opens; and the opened
// show is drawn once.
#include "MainFrameFixture.h"

#include "app/AdministrationSettings.h"
#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "app/Publisher.h"
#include "frame/ToggleToolbar.h"
#include "frame/commands/CommandIds.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "print/DrillPanel.h"
#include "sets/DrillSetListSingleton.h"
#include "support/FrameReadback.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/WindowManager.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/view/CanvasEditor.h"
#include "tools/view/ToolCEPanel.h"
#include "undo/UndoSingleton.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/Gui.h"
#include "wizard/NewDrillWizardSelections.h"

#include <boost/make_shared.hpp>

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/eventfilter.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace
{
enum class Entry
{
    OpenDrill,
    OpenPackage,
    ImportPackage,
    Wizard
};

// Answers every question as the double does, but lets the user choose a
// file in the toolkit's own open dialog.
class ToolkitFileChooser : public PromptsDouble
{
public:
    explicit ToolkitFileChooser(std::shared_ptr<Record> record) : PromptsDouble(std::move(record), wxNO, wxString(), -1)
    {
    }
    wxString ChooseFileToOpen(const wxString& message, const wxString& folder, const wxString& wildcard) override
    {
        return _toolkit->ChooseFileToOpen(message, folder, wildcard);
    }

private:
    std::unique_ptr<UserPrompts> _toolkit = UserPrompts::MakeDefault();
};

// Plays the user in the next file dialog the toolkit shows (GTK's chooser,
// reached by its own calls): when the dialog's filter lists the file as the
// system names it, the file is chosen and the dialog accepted; otherwise
// the dialog is cancelled.
class ChooseInFileDialog
{
public:
    explicit ChooseInFileDialog(std::string bytes) : _bytes(std::move(bytes))
    {
        // The native chooser is in no list of top-level windows: the
        // watch of modal dialogs finds it.
        testsupport::ModalDialogs();
        _timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { prv_Poll(); });
        _timer.Start(50);
    }

    bool Shown() const { return _shown; }
    bool Listed() const { return _listed; }

private:
    struct FilterInfo
    {
        int contains;
        const char* filename;
        const char* uri;
        const char* displayName;
        const char* mimeType;
    };
    static constexpr int kFilename = 1, kDisplayName = 4;
    static constexpr int kAccept = -3, kCancel = -6;

    template <class F> static F Call(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name)); }

    // The name the chooser shows for the file, as the system's file
    // information gives it.
    std::string prv_DisplayName() const
    {
        void* file = Call<void* (*)(const char*)>("g_file_new_for_path")(_bytes.c_str());
        void* info = Call<void* (*)(void*, const char*, int, void*, void**)>("g_file_query_info")(
            file, "standard::display-name", 0, nullptr, nullptr);
        std::string name = info ? Call<const char* (*)(void*)>("g_file_info_get_display_name")(info) : "";
        const auto unref = Call<void (*)(void*)>("g_object_unref");
        if (info)
            unref(info);
        unref(file);
        return name;
    }

    void prv_Poll()
    {
        wxFileDialog* dialog = nullptr;
        for (wxDialog* shown : testsupport::ModalDialogs())
            if (auto* found = dynamic_cast<wxFileDialog*>(shown))
                dialog = found;
        if (!dialog)
            return;
        void* chooser = dialog->GetHandle();
        const auto respond = Call<void (*)(void*, int)>("gtk_dialog_response");
        if (!_shown)
        {
            _shown = true;
            const std::string display = prv_DisplayName();
            void* filter = Call<void* (*)(void*)>("gtk_file_chooser_get_filter")(chooser);
            const FilterInfo info{kFilename | kDisplayName, _bytes.c_str(), nullptr, display.c_str(), nullptr};
            _listed = filter && Call<int (*)(void*, const FilterInfo*)>("gtk_file_filter_filter")(filter, &info);
            if (!_listed)
            {
                _timer.Stop();
                respond(chooser, kCancel);
                return;
            }
            Call<int (*)(void*, const char*)>("gtk_file_chooser_select_filename")(chooser, _bytes.c_str());
        }
        // The chooser selects once it has read the folder.
        char* selected = Call<char* (*)(void*)>("gtk_file_chooser_get_filename")(chooser);
        const bool chosen = selected && _bytes == selected;
        Call<void (*)(void*)>("g_free")(selected);
        // A loaded machine may take seconds to read the folder: wait up to
        // half a minute before giving up.
        if (chosen || ++_polls > 600)
        {
            _timer.Stop();
            respond(chooser, chosen ? kAccept : kCancel);
        }
    }

    std::string _bytes;
    wxTimer _timer;
    bool _shown = false;
    bool _listed = false;
    int _polls = 0;
};

class MainFrameOpeningTest : public MainFrameFixture
{
protected:
    static constexpr int kImportDrlx = 16018;
    static constexpr int kAddSet = 300;
    static constexpr int kPrintedPage = 700;
    static constexpr int kPerspective = 701;
    static constexpr int kTopView = 702;
    static constexpr int kPerformerMode = 1101;
    static constexpr int kFormMode = 1102;
    static constexpr int kPathMode = 1103;
    static constexpr int kShowGridToggle = 400;
    static constexpr int kCanvasEditor = 805;
    const wxColour kImportedCanvas{"#0000FF"};
    const wxColour kOpenCanvas{"#727F1E"};

    void SetUp() override
    {
        MainFrameFixture::SetUp();
        folder = wxString::FromUTF8(testsupport::TempFolder("opening"));
        // A drill of three sets; its two performers stand either side of the
        // field's centre, and its canvas is blue.
        DrillSetListSingleton& sets = GetDrillSetList();
        for (int set = 1; set <= 3; ++set)
            sets.AddNewSet(8, -1, false, true);
        for (int number = 1; number <= 2; ++number)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(number));
            for (int set = 1; set <= 3; ++set)
                performer->SetPositionFromVector(VECTOR3(number == 1 ? -8.0f : 8.0f, 0.0f, 0.0f), set, 0);
            PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        }
        sets.SetCurrentSetAndCount(1, 0);
        GetGui()->SetColour(Gui::kColourCanvas, kImportedCanvas);
        drill = folder + "/Opener.drl";
        package = folder + "/Opener.drlx";
        ASSERT_TRUE(frame->SaveDrl(drill));
        ASSERT_TRUE(frame->SaveDrlxRapid(package, 1, 3));
        frame->NewDrill();
        GetGui()->SetColour(Gui::kColourCanvas, kOpenCanvas);
        // The camera moves only where the open moves it.
        Display().SetAutoFitCamera(false);
        prompts = PromptsDouble::Install(wxNO);
    }

    static DisplaySettings& Display() { return *GlobalSettings::GetInstance()->GetCurrentDisplaySettings(); }
    static AdministrationSettings& Admin() { return *GlobalSettings::GetInstance()->GetAdministrationSettings(); }

    bool Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        return frame->ProcessWindowEvent(event);
    }

    void Enter(Entry entry)
    {
        switch (entry)
        {
        case Entry::OpenDrill:
            prompts->files = {drill};
            Command(wxID_OPEN);
            break;
        case Entry::OpenPackage:
            prompts->files = {package};
            Command(wxID_OPEN);
            break;
        case Entry::ImportPackage:
            prompts->files = {package};
            Command(kImportDrlx);
            break;
        case Entry::Wizard:
        {
            // What finishing the wizard does.
            NewDrillWizardSelections selections;
            selections.Apply();
            break;
        }
        }
    }

    // The field point at the centre of the top view.
    static VECTOR3 ViewCentre()
    {
        const Camera::CameraState& state = GetGui()->GetCamera()->GetState();
        const int* window = state._orthoLocation;
        return VECTOR3((static_cast<float>(window[0]) + static_cast<float>(window[2]) / 2.0f) * state._orthoZoom,
                       (static_cast<float>(window[1]) + static_cast<float>(window[3]) / 2.0f) * state._orthoZoom,
                       0.0f);
    }

    // A press on the printed page that starts a selection square.
    wxRect PressOnThePage()
    {
        DrillPanel* page = frame->GetDrillPanel();
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(wxPoint(30, page->GetClientSize().y - 30));
        page->ProcessWindowEvent(press);
        return page->GetSelectionSquareRect();
    }

    ToggleToolbar& Toggles() { return *frame->GetToggleToolbar(); }

    wxString folder;
    wxString drill;
    wxString package;
};
} // namespace

// The window is left as a user leaves it: a tool open over another view and
// selection mode, the top view moved far from the field's centre, a display
// option changed behind the toggle bar's back, a selection square half drawn
// on the page. The production each entry puts in place is shown from its
// start.
TEST_F(MainFrameOpeningTest, OpeningImportingOrANewDrillPutsTheWindowBackToItsStart)
{
    struct Row
    {
        const char* name;
        Entry entry;
        int view;
        int mode;
        int tool;
    };
    const Row rows[] = {
        {"File > Open of a drill over the canvas editor", Entry::OpenDrill, kPerspective, kPathMode, kCanvasEditor},
        {"File > Open of a drill over the printed page", Entry::OpenDrill, kPrintedPage, kFormMode, 0},
        {"File > Open of a package over the groups tool", Entry::OpenPackage, kPerspective, kPathMode, 802},
        {"Import drlx over the line tool", Entry::ImportPackage, kPerspective, kPerformerMode, 811},
        {"Import drlx over the camera tool", Entry::ImportPackage, kTopView, kPathMode, 806},
        {"the wizard's drill over the display options", Entry::Wizard, kPrintedPage, kFormMode, 861},
    };
    ToolSingleton* tools = ToolSingleton::GetInstance();
    Camera& camera = *GetGui()->GetCamera();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Command(kTopView);
        camera.MoveFocusTo(VECTOR3(60.0f, 40.0f, 0.0f));
        Command(kPrintedPage);
        ASSERT_FALSE(PressOnThePage().IsEmpty());
        Command(row.view);
        Command(row.mode);
        if (row.tool)
            Command(row.tool);
        const int toolBefore = tools->GetToolId();
        ASSERT_NE(toolBefore, ToolSingleton::kWelcomeTool);
        Display().SetShowGrid(!Display().GetShowGrid());

        Enter(row.entry);

        if (row.entry != Entry::Wizard)
            EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 3);
        EXPECT_EQ(tools->GetToolId(), ToolSingleton::kWelcomeTool) << "the tool " << toolBefore << " stays open";
        EXPECT_EQ(tools->GetToolMode(), kPerformerMode);
        EXPECT_TRUE(Toggles().IsToggleOn(kPerformerMode));
        EXPECT_FALSE(Toggles().IsToggleOn(kFormMode) || Toggles().IsToggleOn(kPathMode));
        EXPECT_EQ(frame->GetPanelMain()->GetDisplayMode(), kTopView);
        EXPECT_TRUE(Toggles().IsToggleOn(kTopView));
        const VECTOR3 centre = ViewCentre();
        EXPECT_LT(std::abs(centre.x), 2.0f) << centre.x << ", " << centre.y;
        EXPECT_LT(std::abs(centre.y), 2.0f) << centre.x << ", " << centre.y;
        EXPECT_EQ(Toggles().IsToggleOn(kShowGridToggle), Display().GetShowGrid());
        EXPECT_TRUE(frame->GetDrillPanel()->GetSelectionSquareRect().IsEmpty());
    }
}

namespace
{
// The frames the field view draws, each by the number of sets of the
// production it drew.
class FieldFrames : public wxEventFilter
{
public:
    explicit FieldFrames(wxWindow* view) : _view(view) { wxEvtHandler::AddFilter(this); }
    ~FieldFrames() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == _view)
            sets.push_back(GetDrillSetList().GetNumberOfSets());
        return Event_Skip;
    }
    std::vector<int> sets;

private:
    wxWindow* _view;
};
} // namespace

// The opened show is drawn at each step of the camera's glide from the whole
// field to its performers, until the camera has settled. The show being
// replaced is not drawn again by the switch to the top view the open makes
// (checked for the drill: the package's progress runs the event loop, where
// such a window may ask for a frame of it). The frame the open leaves is kept
// for a person to look at.
TEST_F(MainFrameOpeningTest, OpeningDrawsEachStepOfTheCamerasGlideUntilItSettles)
{
    GL_Window* view = ShowTopView();
    Camera& camera = view->GetCamera();
    for (const Entry entry : {Entry::OpenDrill, Entry::OpenPackage})
    {
        SCOPED_TRACE(entry == Entry::OpenDrill ? "drill" : "package");
        frame->NewDrill();
        view->FitCameraToDrill();
        testsupport::YieldFor(100);
        FieldFrames frames(view);

        Enter(entry);
        testsupport::YieldFor(300);

        ASSERT_EQ(GetDrillSetList().GetNumberOfSets(), 3);
        // The fit takes several steps, each drawn.
        EXPECT_GT(std::count(frames.sets.begin(), frames.sets.end(), 3), 3);
        if (entry == Entry::OpenDrill)
            EXPECT_EQ(std::count(frames.sets.begin(), frames.sets.end(), 1), 0) << "frames of the replaced show";
        EXPECT_TRUE(testsupport::KeepShot(testsupport::ReadFrame(*view),
                                          entry == Entry::OpenDrill ? "opened-drill.png" : "opened-package.png"));
        const float zoom = camera.GetOrthoZoom();
        view->AutoFitCamera();
        EXPECT_LT(std::fabs(camera.GetOrthoZoom() - zoom), 0.001f);
    }
}

// A reopened show wider than the field's middle: the open fits the view to
// its performers; Center View puts the field's centre in the middle of the
// view at the zoom in force; Play All, with the camera fitting playback,
// keeps the moving band in view; Ctrl+Space stops it where the last frame
// fitted it (the performers are drawn at the start of their subset again).
TEST_F(MainFrameOpeningTest, AReopenedShowIsFittedAndPlaybackFitsTheMovingBand)
{
    frame->UseOwnTimelineModel();
    GL_Window* view = ShowTopView();
    Camera& camera = view->GetCamera();
    DrillSetListSingleton& sets = GetDrillSetList();
    while (sets.GetNumberOfSets() < 3)
        sets.AddNewSet(8, -1, false, true);
    const VECTOR3 spots[3][2] = {{VECTOR3(-16.0f, -6.0f, 0.0f), VECTOR3(16.0f, 6.0f, 0.0f)},
                                 {VECTOR3(-3.0f, 0.0f, 0.0f), VECTOR3(3.0f, 1.0f, 0.0f)},
                                 {VECTOR3(-15.0f, 6.0f, 0.0f), VECTOR3(15.0f, -6.0f, 0.0f)}};
    for (int number = 0; number < 2; ++number)
    {
        auto performer = boost::make_shared<Performer>();
        performer->SetName(std::to_string(number + 1));
        for (int set = 1; set <= 3; ++set)
            performer->SetPositionFromVector(spots[set - 1][number], set, 0);
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
    }
    sets.SetCurrentSetAndCount(1, 0);
    const wxString wide = folder + "/Wide.drl";
    ASSERT_TRUE(frame->SaveDrl(wide));
    frame->NewDrill();

    // Every performer where it stands now lies inside the view.
    const auto bandInView = [&] {
        const Camera::CameraState& state = camera.GetState();
        for (const auto& performer : PerformerListSingleton::GetPerformers())
        {
            const VECTOR3 p = performer->GetPosition();
            const float x = p.x / state._orthoZoom - static_cast<float>(state._orthoLocation[0]);
            const float y = p.y / state._orthoZoom - static_cast<float>(state._orthoLocation[1]);
            if (x < 0.0f || y < 0.0f || x > static_cast<float>(state._orthoLocation[2]) ||
                y > static_cast<float>(state._orthoLocation[3]))
                return false;
        }
        return true;
    };
    camera.ResetView();
    camera.Zoom(10.0f, -1, -1);
    prompts->files = {wide};
    ASSERT_TRUE(Command(wxID_OPEN));
    ASSERT_EQ(PerformerListSingleton::GetPerformers().size(), 2u);
    EXPECT_TRUE(bandInView()) << "zoom " << camera.GetOrthoZoom();

    camera.Zoom(3.0f, -1, -1);
    camera.SetLastMouse(100, 100);
    camera.Pan(160, 130);
    const float zoom = camera.GetOrthoZoom();
    ASSERT_TRUE(Command(cmd::kCenterView));
    EXPECT_NEAR(ViewCentre().x, 0.0f, 2.0f * zoom);
    EXPECT_NEAR(ViewCentre().y, 0.0f, 2.0f * zoom);
    EXPECT_EQ(camera.GetOrthoZoom(), zoom);

    Display().SetAutoFitCamera(true);
    ASSERT_TRUE(Command(cmd::kPlayAll));
    ASSERT_TRUE(PerformerListSingleton::GetInstance()->IsPlaying());
    testsupport::YieldFor(1500);
    ASSERT_TRUE(PerformerListSingleton::GetInstance()->IsPlaying());
    EXPECT_TRUE(bandInView()) << "zoom " << camera.GetOrthoZoom();
    EXPECT_NE(camera.GetOrthoZoom(), zoom) << "the band was fitted, not the view kept";
    const Camera::CameraState fitted = camera.GetState();
    ASSERT_TRUE(Command(cmd::kPlayOrStop));
    EXPECT_FALSE(PerformerListSingleton::GetInstance()->IsPlaying());
    testsupport::YieldFor(100);
    EXPECT_EQ(camera.GetOrthoZoom(), fitted._orthoZoom);
    EXPECT_EQ(camera.GetOrthoX(), fitted._orthoLocation[0]);
}

// File > Open says in the log which drill it reads, and then that it reads
// the show information beside it.
TEST_F(MainFrameOpeningTest, OpeningADrillLogsItsFileAndThenItsShowInformation)
{
    frame->NewDrill();
    testsupport::LogCapture log;
    Enter(Entry::OpenDrill);
    EXPECT_TRUE(log.Contains("Load file Name: ", wxLOG_Status));
    EXPECT_TRUE(log.Contains("DrillFrame::load productionInfo", wxLOG_Status));
}

// A file that does not open, reached from the 3D view as the start's
// wizard and its open of the latest file reach it, leaves the window in the
// top view the open switched to, and the production that stays is drawn in
// it at the next paint: the view shows no picture of the view it left.
TEST_F(MainFrameOpeningTest, AFileThatDoesNotOpenLeavesItsProductionDrawnInTheTopView)
{
    GL_Window* view = ShowTopView();
    Command(kPerspective);
    testsupport::YieldFor(100);
    const wxString broken = folder + "/Broken.drl";
    testsupport::WriteBytes(std::filesystem::path(broken.utf8_string()), "not a drill");
    FieldFrames frames(view);

    frame->OpenFile(broken);
    testsupport::YieldFor(300);

    EXPECT_EQ(prompts->told.size(), 1u);
    EXPECT_EQ(frame->GetPanelMain()->GetDisplayMode(), kTopView);
    EXPECT_GE(std::count(frames.sets.begin(), frames.sets.end(), 1), 1) << "the view was not drawn again";
}

// The settings that list an opened file first among the recent ones are on
// the disk once the open ends, as they were when they were written before
// the opened show was drawn.
TEST_F(MainFrameOpeningTest, TheRecentFilesOnTheDiskListTheOpenedFileWhenTheOpenEnds)
{
    ShowTopView();
    for (const Entry entry : {Entry::OpenDrill, Entry::OpenPackage})
    {
        const wxString& path = entry == Entry::OpenDrill ? drill : package;
        SCOPED_TRACE(path);
        Admin().ClearRecentFiles();
        GlobalSettings::GetInstance()->Save();
        const auto listed = [&path] {
            return testsupport::ReadBytes(GlobalSettings::GetSettingsPath()).find(path.utf8_string()) !=
                   std::string::npos;
        };
        ASSERT_FALSE(listed());

        Enter(entry);

        EXPECT_EQ(Admin().GetRecentFile(0), path);
        EXPECT_TRUE(listed());
    }
}

// The canvas editor's undo steps speak of the canvas it was opened on: after
// an import they would change the imported one.
TEST_F(MainFrameOpeningTest, UndoAfterAnImportOverTheCanvasEditorLeavesTheImportedCanvas)
{
    ASSERT_TRUE(Command(kCanvasEditor));
    auto* panel = dynamic_cast<ToolCEPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    ASSERT_NE(panel, nullptr);
    panel->GetEditor().SetColour(Gui::kColourCanvas, *wxRED);

    Enter(Entry::ImportPackage);
    EXPECT_EQ(GetGui()->GetColour(Gui::kColourCanvas), kImportedCanvas);
    Command(wxID_UNDO);
    EXPECT_EQ(GetGui()->GetColour(Gui::kColourCanvas), kImportedCanvas);
}

// Yes saves the open drill first, No drops its changes, Cancel keeps it and
// imports nothing.
TEST_F(MainFrameOpeningTest, ImportAsksAboutUnsavedChangesAsOpenDoes)
{
    const wxString question = "Warning: Some changes have not been saved,\nwould you like to save them now?\n"
                              "Any unsaved changes may be lost.";
    struct Row
    {
        int answer;
        bool saved;
        bool imported;
    };
    for (const Row& row : {Row{wxYES, true, true}, Row{wxNO, false, true}, Row{wxCANCEL, false, false}})
    {
        SCOPED_TRACE(row.answer);
        frame->NewDrill();
        ASSERT_TRUE(Command(kAddSet));
        ASSERT_EQ(GetDrillSetList().GetNumberOfSets(), 2);
        const wxString saveAs = folder + wxString::Format("/Unsaved%d.drl", row.answer);
        prompts = PromptsDouble::Install(row.answer);
        // Save As asks for the drill's name, then for its show file.
        prompts->files = {saveAs, wxString(), package};
        if (!row.saved)
            prompts->files = {package};

        Command(kImportDrlx);

        ASSERT_FALSE(prompts->asked.empty());
        EXPECT_EQ(prompts->asked.front(), question);
        EXPECT_EQ(wxFileExists(saveAs), row.saved);
        EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), row.imported ? 3 : 2);
        if (!row.imported)
            EXPECT_TRUE(prompts->fileFolders.empty()) << "no file is chosen after Cancel";
    }
}

TEST_F(MainFrameOpeningTest, AFileThatDoesNotOpenLeavesTheUnsavedDrillAndTheTitle)
{
    for (const char* name : {"Broken.drl", "Broken.drlx"})
    {
        SCOPED_TRACE(name);
        frame->NewDrill();
        ASSERT_TRUE(Command(kAddSet));
        const wxString title = frame->GetTitle();
        const wxString broken = folder + "/" + name;
        testsupport::WriteBytes(std::filesystem::path(broken.utf8_string()), "not a drill");
        prompts = PromptsDouble::Install(wxNO, broken);

        Command(wxID_OPEN);

        EXPECT_EQ(prompts->told.size(), 1u);
        EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 2);
        EXPECT_EQ(frame->GetTitle(), title);
    }
}

namespace
{
// The bytes with one number of the archive's header replaced by the next:
// 2 the archive library's version, 4 the drill's class version, 5 its file
// version ("22 serialization::archive 17 0 5 32 ...").
std::string WithNewerHeaderNumber(std::string bytes, int index)
{
    std::size_t start = 0;
    for (int skipped = 0; skipped < index; ++skipped)
        start = bytes.find(' ', start) + 1;
    const std::size_t end = bytes.find(' ', start);
    const long number = std::stol(bytes.substr(start, end - start));
    return bytes.replace(start, end - start, std::to_string(number + 1));
}
} // namespace

// A drill that a newer program wrote, whatever it made newer, is told as
// such, not as damaged, naming the file and where the update is found; the
// open drill stays, and the file is listed first among the recent files for
// the updated program to open.
TEST_F(MainFrameOpeningTest, ADrillOfANewerVersionIsToldAsSuch)
{
    const std::string bytes = testsupport::ReadBytes(drill);
    ASSERT_EQ(bytes.rfind("22 serialization::archive ", 0), 0u);
    const struct
    {
        const char* name;
        int index;
    } cases[] = {{"archive library", 2}, {"drill class", 4}, {"file", 5}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString newer = folder + "/Newer.drl";
        testsupport::WriteBytes(std::filesystem::path(newer.utf8_string()), WithNewerHeaderNumber(bytes, c.index));
        Admin().ClearRecentFiles();
        prompts = PromptsDouble::Install(wxNO, newer);
        Command(wxID_OPEN);
        ASSERT_EQ(prompts->told.size(), 1u);
        EXPECT_EQ(prompts->told[0], "The file you are trying to open is from a newer version of Stridera.\n" + newer +
                                        "\n\nTo open this file you must update to a newer version.\nPlease visit "
                                        "us online at " + publisher::kWebAddress + ".");
        EXPECT_EQ(Admin().GetRecentFile(0), newer);
        EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 1);
        EXPECT_EQ(frame->GetTitle(), "Stridera ~ New Drill");
    }
}

// Item n of the submenu opens entry n of the list: an entry of no path ends
// the submenu, with a warning, so no later item opens another's file.
TEST_F(MainFrameOpeningTest, TheRecentSubmenuEndsAtAnEntryOfNoPath)
{
    const wxString other = folder + "/Other.drl";
    ASSERT_TRUE(wxCopyFile(drill, other));
    Admin().ClearRecentFiles();
    // Newest first: the drill, an entry of no path, the other drill.
    for (const wxString& path : {other, wxString(), drill})
        Admin().SetLastOpenedDrill(path);

    testsupport::LogCapture log;
    wxUpdateUIEvent update(16002);
    frame->ProcessWindowEvent(update);

    wxMenu& menu = *frame->GetRecentFilesMenu();
    ASSERT_NE(menu.FindItem(16002), nullptr);
    EXPECT_EQ(menu.FindItem(16002)->GetHelp(), drill);
    EXPECT_EQ(menu.FindItem(16003), nullptr) << menu.FindItem(16003)->GetHelp();
    EXPECT_TRUE(log.Contains("recent opened file doesn't exist", wxLOG_Warning));

    ASSERT_TRUE(Command(16002));
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 3);
    EXPECT_EQ(frame->GetTitle(), "Stridera ~ Opener.drl");
}

// A drill copied from a system that names files in another encoding: the
// user finds it in File > Open's dialog, opens it and saves it again under
// the same name.
TEST_F(MainFrameOpeningTest, ADrillWhoseNameIsNotUtf8IsListedOpenedAndSavedInPlace)
{
    const std::string bytes = folder.utf8_string() + "/Caf\xe9.drl";
    testsupport::WriteBytes(std::filesystem::path(bytes), testsupport::ReadBytes(drill));
    GlobalSettings::GetInstance()->SetLastDirectory(folder + "/");
    auto record = std::make_shared<PromptsDouble::Record>();
    SeamSlot<UserPrompts>::Set(std::make_unique<ToolkitFileChooser>(record));

    ChooseInFileDialog user(bytes);
    Command(wxID_OPEN);

    ASSERT_TRUE(user.Shown());
    EXPECT_TRUE(user.Listed()) << "the dialog leaves the drill out";
    ASSERT_EQ(GetDrillSetList().GetNumberOfSets(), 3);
    EXPECT_TRUE(record->told.empty());
    EXPECT_EQ(frame->GetTitle(), "Stridera ~ " + wxFileName(wxString(bytes.c_str(), *wxConvFileName)).GetFullName());

    const auto drills = [this] {
        size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.utf8_string()))
            count += entry.path().extension() == ".drl" ? 1 : 0;
        return count;
    };
    const size_t drillsBefore = drills();
    const auto before = std::filesystem::file_size(bytes);
    ASSERT_TRUE(Command(kAddSet));
    ASSERT_TRUE(Command(wxID_SAVE));
    EXPECT_GT(std::filesystem::file_size(bytes), before) << "the drill is saved where it was opened from";
    EXPECT_EQ(drills(), drillsBefore) << "no second drill of another name";
}
