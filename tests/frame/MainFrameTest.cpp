// The main window on the test display: its panes, the routing of every
// command id, the toolbars and the close.
#include "MainFrameFixture.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "frame/LeftPanelContainer.h"
#include "frame/MainToolbar.h"
#include "frame/ToggleToolbar.h"
#include "frame/commands/CommandTable.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "platform/wxSkinButton.h"
#include "support/LogCapture.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolPanelEditor.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoAction.h"
#include "undo/UndoSingleton.h"
#include "view/PanelMain.h"

#include <wx/bmpbuttn.h>
#include <wx/filename.h>
#include <wx/statbmp.h>
#include <wx/tglbtn.h>

#include <set>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
std::set<int> Ids(const std::vector<int>& ids)
{
    return {ids.begin(), ids.end()};
}

// Saves what the test display shows of the window (read from the X server's
// screen), for whoever looks at the run; false when nothing was drawn there.
bool SaveScreenshot(wxWindow& window, const wxString& path)
{
    // The toolkit maps and paints the window in its own event loop.
    for (int i = 0; i < 50; ++i)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    const wxRect rect = window.GetScreenRect();
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XImage* shot = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, static_cast<unsigned>(rect.width),
                             static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
    wxImage image(rect.width, rect.height);
    std::set<unsigned long> colours;
    for (int y = 0; shot && y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
        {
            const unsigned long pixel = XGetPixel(shot, x, y);
            colours.insert(pixel);
            image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    if (shot)
        XDestroyImage(shot);
    XCloseDisplay(display);
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return image.SaveFile(path, wxBITMAP_TYPE_PNG) && colours.size() > 2;
}
} // namespace

TEST_F(MainFrameFixture, OpensWithItsPanesAndTheWelcomeTool)
{
    wxAuiManager& manager = frame->GetAuiManager();
    std::set<wxString> shown;
    wxAuiPaneInfoArray& panes = manager.GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
        if (panes[i].IsShown())
            shown.insert(panes[i].name);
    EXPECT_EQ(shown, (std::set<wxString>{"panelMain", "PanelTimeline", "tb", "tbt", "LeftPanelContainer"}));
    EXPECT_TRUE(manager.GetPane("panelMain").window->IsShownOnScreen());
    EXPECT_EQ(manager.GetPane("panelMain").window->GetName(), "panel");
    EXPECT_EQ(manager.GetPane("LeftPanelContainer").window, frame->GetLeftPanelContainer());
    // The timeline's pane fits itself, collapsed: it asks for its height
    // only, not for 800 pixels of the window's width.
    const wxAuiPaneInfo& timeline = manager.GetPane("PanelTimeline");
    EXPECT_EQ(timeline.min_size, wxSize(1, 76));
    EXPECT_EQ(timeline.best_size.y, 76);

    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), ToolSingleton::kWelcomeTool);
    wxWindow* body = frame->GetLeftPanelContainer()->GetBodyPanel();
    ASSERT_EQ(body->GetChildren().size(), 1u);
    EXPECT_EQ(body->GetChildren().front()->GetName(), "ToolWPanel");
    EXPECT_TRUE(body->GetChildren().front()->IsShownOnScreen());

    EXPECT_TRUE(SaveScreenshot(*frame, "artefacts/MainFrame.png"));
}

// Every id the menus, keys, toolbar and toggle bar send is handled by the
// frame: none falls through unhandled.
TEST_F(MainFrameFixture, EveryCommandReachesAHandler)
{
    // Exports stop at their question when the drill is unsaved and the
    // answer is Cancel; Exit is the close's own test.
    const bool cascade = true;
    std::set<int> menuIds;
    for (const commands::MenuLayout& menu : commands::MenuBarLayout(cascade))
        for (const commands::MenuEntry& entry : menu.entries)
        {
            if (entry.type == commands::MenuEntry::Type::Command)
                menuIds.insert(entry.id);
            for (const commands::MenuEntry& sub : entry.entries)
                menuIds.insert(sub.id);
        }
    for (const commands::AcceleratorRow& row : commands::AcceleratorRows())
        menuIds.insert(row.id);
    menuIds.erase(wxID_EXIT);
    // The about and credits boxes and the printer's dialog are modal: their
    // own tests answer them.
    for (int modal : {int(wxID_ABOUT), 16020, int(wxID_PRINT)})
        menuIds.erase(modal);

    std::set<int> buttonIds;
    for (const commands::ToolbarRow& row : commands::MainToolbarLayout(cascade))
        if (row.id)
            buttonIds.insert(row.id);
    std::set<int> toggleIds;
    for (const commands::ToggleRow& row : commands::ToggleBarLayout())
        if (row.id)
            toggleIds.insert(row.id);

    const std::vector<std::pair<wxEventType, std::set<int>>> kinds = {
        {wxEVT_MENU, menuIds}, {wxEVT_BUTTON, buttonIds}, {wxEVT_TOGGLEBUTTON, toggleIds}};
    for (const auto& [type, ids] : kinds)
        for (int id : ids)
        {
            testsupport::LogCapture log;
            wxCommandEvent event(type, id);
            GetUndoSingleton()->SetSaved(false);
            EXPECT_TRUE(frame->ProcessWindowEvent(event)) << "command " << id << " is not handled";
        }
    // The timeline's own buttons.
    for (int id : {102, 103, 1214})
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        EXPECT_TRUE(frame->ProcessWindowEvent(event)) << "button " << id;
    }
    // The previews opened their windows.
    for (wxWindow* top : wxTopLevelWindows)
        if (top != frame && !top->IsBeingDeleted() && top->IsKindOf(wxCLASSINFO(wxFrame)))
            top->Destroy();
}

TEST_F(MainFrameFixture, ToolCommandsOpenTheirToolsAndShowIt)
{
    const struct
    {
        wxEventType type;
        int command;
        int tool;
        const char* caption;
    } cases[] = {
        {wxEVT_MENU, 802, 802, "Groups"},
        {wxEVT_BUTTON, 806, 806, "Camera"},
        {wxEVT_MENU, 1009, 822, "Revert To..."},
        {wxEVT_BUTTON, 811, 811, "Line Tool"},
    };
    for (const auto& c : cases)
    {
        wxCommandEvent event(c.type, c.command);
        frame->ProcessWindowEvent(event);
        EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), c.tool) << c.command;
        EXPECT_TRUE(frame->GetLeftPanelContainer()->GetHeader()->IsShown());
    }
    // The line tool put the registry into the form mode, and the bar shows it.
    EXPECT_TRUE(frame->GetToggleToolbar()->IsToggleOn(1102));
    EXPECT_FALSE(frame->GetToggleToolbar()->IsToggleOn(1101));

    // The close button of the left pane returns to the welcome tool, which
    // has no close button.
    wxCommandEvent close(wxEVT_BUTTON, LeftPanelContainer::kCloseButtonId);
    frame->GetLeftPanelContainer()->GetCloseButton()->ProcessWindowEvent(close);
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), ToolSingleton::kWelcomeTool);
    EXPECT_FALSE(frame->GetLeftPanelContainer()->GetCloseButton()->IsShown());
}

TEST_F(MainFrameFixture, MainToolbarButtonsDividersAndHighlight)
{
    MainToolbar* bar = frame->GetMainToolbar();
    int buttons = 0;
    int dividers = 0;
    for (wxWindow* child : bar->GetChildren())
    {
        buttons += dynamic_cast<wxBitmapButton*>(child) ? 1 : 0;
        dividers += dynamic_cast<wxStaticBitmap*>(child) ? 1 : 0;
    }
    const bool cascade = DrillFrame::IsCascadeToolEnabled();
    EXPECT_EQ(buttons, cascade ? 28 : 27);
    EXPECT_EQ(bar->GetButtons().count(832), cascade ? 1u : 0u);
    // A divider is left out when its image is missing.
    EXPECT_TRUE(dividers == 5 || dividers == 0) << dividers;

    // Switching from a tool with a button to one without (reached from a
    // menu): the toolbar says it has no button to light.
    ToolSingleton::GetInstance()->SetTool(802);
    testsupport::LogCapture log;
    ToolSingleton::GetInstance()->SetTool(860);
    EXPECT_EQ(log.Count(wxLOG_Warning), 1) << log.Messages(wxLOG_Warning);
    EXPECT_TRUE(log.Contains("MainToolbar::HighlightTool Button map does not contain key", wxLOG_Warning));
}

TEST_F(MainFrameFixture, HighlightShowsTheClickImageAtRest)
{
    MainToolbar* bar = frame->GetMainToolbar();
    const ToolbarButton& groups = bar->GetButtons().at(802);
    if (!groups.images.off.IsOk())
        GTEST_SKIP() << "the toolbar images are not installed";
    bar->HighlightTool(802, true);
    ASSERT_TRUE(groups.images.click.IsOk()) << "read when first highlighted";
    EXPECT_TRUE(groups.button->GetBitmapLabel().IsSameAs(groups.images.click));
    bar->HighlightTool(802, false);
    EXPECT_TRUE(groups.button->GetBitmapLabel().IsSameAs(groups.images.off));
}

TEST_F(MainFrameFixture, ToolbarHoverAndPressedImagesAreReadWhenTheMouseFirstComes)
{
    MainToolbar* bar = frame->GetMainToolbar();
    const ToolbarButton& undo = bar->GetButtons().at(wxID_UNDO);
    if (!undo.images.off.IsOk())
        GTEST_SKIP() << "the toolbar images are not installed";
    EXPECT_FALSE(undo.button->GetBitmapCurrent().IsOk());
    EXPECT_FALSE(undo.button->GetBitmapPressed().IsOk());
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    enter.SetId(undo.button->GetId());
    enter.SetEventObject(undo.button);
    undo.button->GetEventHandler()->ProcessEvent(enter);
    ASSERT_TRUE(undo.images.onover.IsOk());
    EXPECT_TRUE(undo.button->GetBitmapCurrent().IsSameAs(undo.images.onover));
    EXPECT_TRUE(undo.button->GetBitmapPressed().IsSameAs(undo.images.click));

    // A toggle that is on shows its pressed image from the start; its hover
    // image comes with the mouse as well.
    auto* toggle = dynamic_cast<wxBitmapToggleButton*>(frame->FindWindow(commands::ViewModeToggles().front()));
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->GetBitmapPressed().IsOk());
    EXPECT_FALSE(toggle->GetBitmapCurrent().IsOk());
    enter.SetId(toggle->GetId());
    enter.SetEventObject(toggle);
    toggle->GetEventHandler()->ProcessEvent(enter);
    EXPECT_TRUE(toggle->GetBitmapCurrent().IsOk());
}

namespace
{
// A tool whose own stacks answer Undo and Redo.
class EditorPanel : public ToolPanelEditor
{
};

class EditorTool : public Tool
{
public:
    ToolPanelEditor* GetEditorPanel() const override { return &_panel; }
    mutable EditorPanel _panel;
};
} // namespace

TEST_F(MainFrameFixture, UndoAndRedoButtonsFollowTheToolsOwnStacks)
{
    wxWindow* undo = frame->GetMainToolbar()->FindWindow(wxID_UNDO);
    wxWindow* redo = frame->GetMainToolbar()->FindWindow(wxID_REDO);
    frame->UpdateUndoRedoButtons();
    EXPECT_FALSE(undo->IsEnabled());

    // The drill's stack has a step, the editor's has none: the editor wins.
    struct Step : UndoAction
    {
        void HandleUndo() override {}
    };
    GetUndoSingleton()->AddUndo(std::make_unique<Step>());
    frame->UpdateUndoRedoButtons();
    EXPECT_TRUE(undo->IsEnabled());
    auto editor = std::make_unique<EditorTool>();
    EditorTool* tool = editor.get();
    ToolSingleton::GetInstance()->SetCurrentTool(std::move(editor), 805);
    frame->UpdateUndoRedoButtons();
    EXPECT_FALSE(undo->IsEnabled());
    EXPECT_FALSE(redo->IsEnabled());

    tool->_panel.GetUndoStack().AddUndo(std::make_unique<Step>());
    frame->UpdateUndoRedoButtons();
    EXPECT_TRUE(undo->IsEnabled());
    wxCommandEvent press(wxEVT_BUTTON, wxID_UNDO);
    frame->ProcessWindowEvent(press);
    EXPECT_FALSE(undo->IsEnabled());
    EXPECT_TRUE(redo->IsEnabled());
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
    ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
}

TEST_F(MainFrameFixture, ToggleGroupsAreExclusive)
{
    ToggleToolbar* bar = frame->GetToggleToolbar();
    const struct
    {
        void (ToggleToolbar::*set)(int);
        std::vector<int> group;
    } groups[] = {
        {&ToggleToolbar::SetViewMode, commands::ViewModeToggles()},
        {&ToggleToolbar::SetToolMode, commands::ToolModeToggles()},
        {&ToggleToolbar::SetSelectionType, commands::SelectionTypeToggles()},
    };
    for (const auto& g : groups)
        for (int chosen : g.group)
        {
            // Whatever the group showed before, even all on.
            for (int id : g.group)
                bar->SetToggle(id, true);
            (bar->*g.set)(chosen);
            for (int id : g.group)
                EXPECT_EQ(bar->IsToggleOn(id), id == chosen) << chosen << " " << id;
        }
}

// Each view keeps its own display flags; the bar shows those of the view
// the main panel shows, and the sources outside the views stay.
TEST_F(MainFrameFixture, DisplayTogglesShowTheCurrentViewsSettings)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    DisplaySettings* topView = settings->GetDisplaySettings(0);
    DisplaySettings* perspective = settings->GetDisplaySettings(1);
    topView->SetShowGrid(true);
    topView->SetShowCanvasTextures(false);
    perspective->SetShowGrid(false);
    perspective->SetShowCanvasTextures(true);
    perspective->SetPerformerStyle(40);
    topView->SetPerformerStyle(42);
    PerformerListSingleton::GetInstance()->drawProps = false;

    ToggleToolbar* bar = frame->GetToggleToolbar();
    frame->SetViewMode(702, true);
    bar->UpdateToggles();
    EXPECT_TRUE(bar->IsToggleOn(400));
    EXPECT_FALSE(bar->IsToggleOn(345));
    EXPECT_FALSE(bar->IsToggleOn(327));
    EXPECT_FALSE(bar->IsToggleOn(343));

    frame->SetViewMode(701, true);
    bar->UpdateToggles();
    EXPECT_FALSE(bar->IsToggleOn(400));
    EXPECT_TRUE(bar->IsToggleOn(345));
    EXPECT_TRUE(bar->IsToggleOn(327));
    EXPECT_FALSE(bar->IsToggleOn(343));
    EXPECT_TRUE(bar->IsToggleOn(701));
    EXPECT_FALSE(bar->IsToggleOn(702));
}

TEST_F(MainFrameFixture, AQueuedSwitchRunsAfterThePostingHandler)
{
    ToolSingleton* tools = ToolSingleton::GetInstance();
    tools->SetTool(806);
    // As a tool's own handler does: queue, and still be current on return.
    tools->QueueSetTool(ToolSingleton::kDefaultTool);
    EXPECT_EQ(tools->GetToolId(), 806);
    testsupport::PumpUntil([&] { return tools->GetToolId() == ToolSingleton::kWelcomeTool; }, 2000);
    EXPECT_EQ(tools->GetToolId(), ToolSingleton::kWelcomeTool);
}

TEST_F(MainFrameFixture, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow)
{
    GetUndoSingleton()->SetSaved(false);
    EXPECT_FALSE(frame->Close(false));
    ASSERT_EQ(prompts->asked.size(), 1u);
    EXPECT_TRUE(prompts->asked[0].Contains("would you like to save them now?"));
    // Yes, No and Cancel, over every other window.
    ASSERT_EQ(prompts->askedStyles.size(), 1u);
    EXPECT_EQ(prompts->askedStyles[0] & (wxYES_NO | wxCANCEL | wxSTAY_ON_TOP), wxYES_NO | wxCANCEL | wxSTAY_ON_TOP);
    EXPECT_EQ(GetDrillFrame(), frame);
    EXPECT_TRUE(frame->IsShown());
}

TEST_F(MainFrameFixture, TheCloseRunsOnceAndAForcedCloseIsNotStoppedByTheQuestion)
{
    GetUndoSingleton()->SetSaved(false);
    testsupport::LogCapture log;
    EXPECT_TRUE(frame->Close(true));
    EXPECT_EQ(prompts->asked.size(), 1u);
    EXPECT_TRUE(GetUndoSingleton()->IsSaved());
    // A second close finds the shutdown done and does nothing more.
    frame->Close(true);
    EXPECT_EQ(prompts->asked.size(), 1u);
    EXPECT_TRUE(log.Contains("Shutdown completed successfully"));
    wxTheApp->ProcessIdle();
    EXPECT_EQ(GetDrillFrame(), nullptr);
    frame = nullptr;
}

// The window's time model is the one the drill file fills: set times saved
// with a drill come back when the drill is opened in the window.
TEST_F(MainFrameFixture, ADrillOpenedInTheWindowKeepsItsSetTimes)
{
    frame->UseOwnTimelineModel();
    TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetTimelineModel(), timeline);
    frame->AddSet();
    timeline->SetSetTimes({0, 4000});
    const wxString path = wxFileName::CreateTempFileName("set-times") + ".drl";
    ASSERT_TRUE(frame->SaveDrl(path));

    timeline->SetSetTimes({});
    ASSERT_TRUE(frame->LoadDrl(path));
    EXPECT_EQ(GetDrillSetList().GetTimelineModel(), timeline);
    EXPECT_EQ(timeline->GetSetTimes(), (std::vector<int>{0, 4000}));
    wxRemoveFile(path);
}
