// The tool registry with a host of its own: which tool a request opens, a
// refusing panel, nested and queued switches, the tool modes and picks.
#include "tools/framework/Tool.h"
#include "tools/framework/ToolFactory.h"
#include "tools/framework/ToolHost.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "support/LogCapture.h"
#include "support/PumpEvents.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <string>
#include <vector>

namespace
{
// Records what the registry asks of the main window.
class RecordingHost : public ToolHost
{
public:
    // The window switches tools on the queued event, as the main frame does.
    RecordingHost() : _window(new wxFrame(nullptr, wxID_ANY, "host"))
    {
        // The event's id carries the tool number, so a queued request ends as an ordinary SetTool
        // call. The handler captures nothing and asks for the registry when the event arrives, so
        // it holds no pointer to a registry that a test has since deleted.
        _window->Bind(EVT_SET_TOOL, [](wxCommandEvent& event) { ToolSingleton::GetInstance()->SetTool(event.GetId()); });
    }
    // A wxWidgets top-level window is closed down with Destroy, not delete. TearDown has deleted
    // the registry by then, so the window outlives the tools whose panels it parents.
    ~RecordingHost() override { _window->Destroy(); }

    wxWindow* GetToolParent() override { return _window; }
    void ShowToolPane() override { ++paneShown; }
    // The panel and the close button keep only the last call's values, while captions grows by one
    // each call, so its size also tells whether a panel was docked at all. The parameter hides the
    // member of the same name, hence this->.
    void ShowToolPanel(wxWindow* panel, const wxString& caption, bool closeButton) override
    {
        shownPanel = panel;
        captions.push_back(caption);
        this->closeButton = closeButton;
    }
    // Keeps sign and id in call order: switching 830 off and then 899 on reads "-830", "+899".
    void HighlightTool(int id, bool on) override { highlights.push_back((on ? "+" : "-") + std::to_string(id)); }
    void ShowToolMode(int mode) override { modes.push_back(mode); }
    void UpdateToggleToolbar() override {}
    void UpdateAfterToolSwitch() override { ++updates; }

    int paneShown = 0;
    int updates = 0;
    wxWindow* shownPanel = nullptr;
    std::vector<wxString> captions;
    bool closeButton = false;
    std::vector<std::string> highlights;
    std::vector<int> modes;

private:
    wxFrame* _window;
};

// A panel that may refuse to close.
class TestPanel : public ToolPanel
{
public:
    // A close handler that vetoes makes wxWindow::Close return false, which is how a panel with
    // unsaved work would refuse.
    TestPanel(wxWindow* parent, bool refuse) : ToolPanel(parent, false, false)
    {
        if (refuse)
            Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) { event.Veto(); });
    }
};

// What the test tools report. It belongs to the fixture, because the registry creates and destroys
// the tools while a test runs and their own fields would go with them.
struct ToolLog
{
    // One entry for each time tool 700 is made, in order.
    std::vector<bool> reachedAsDefault;
    int refreshes = 0;
    std::vector<int> hits;
    // Starts true, so that false can only come from a SetTool call that was refused.
    bool nestedSwitch = true;
};

// A tool whose panel may veto its closing and which may ask for another tool while it is being
// opened. It writes to the fixture's log by reference, so it must not outlive the fixture.
class TestTool : public Tool
{
public:
    TestTool(ToolLog& log, bool refuse, bool switchWhileOpening) : _log(log), _refuse(refuse), _switch(switchWhileOpening)
    {
    }
    ToolPanel* CreateToolPanel(wxWindow* parent) override
    {
        // This runs inside the registry's own SetTool, before the new panel exists, which makes
        // the inner request a nested one.
        if (_switch)
            _log.nestedSwitch = ToolSingleton::GetInstance()->SetTool(ToolSingleton::kWelcomeTool);
        // The base class reaches the panel through _panel; without this assignment GetPanel would
        // not find it.
        _panel = new TestPanel(parent, _refuse);
        return _panel;
    }
    void UpdateToolDisplay() override { ++_log.refreshes; }
    // Replaces the earlier hits. A count of 0 makes both ends of the range equal and leaves the
    // log empty.
    void SetHits(int count, const int* names) override { _log.hits.assign(names, names + count); }

private:
    ToolLog& _log;
    bool _refuse;
    bool _switch;
};

class ToolSingletonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tools = ToolSingleton::GetInstance();
        // The host has to be in place before the first switch, since opening a tool asks it for
        // the parent window and docks the panel there.
        tools->SetFrame(&host);
        // The id is captured by value because the loop variable is gone when the factory runs. The
        // fixture is captured by pointer, so refusingTool and nestingTool are read when a tool is
        // made, not when it is registered.
        for (int id : kIds)
            ToolFactory::Register(id, [this, id](const ToolCreation& creation) {
                if (id == 700)
                    log.reachedAsDefault.push_back(creation.reachedAsDefault);
                return std::make_unique<TestTool>(log, id == refusingTool, id == nestingTool);
            });
    }
    void TearDown() override
    {
        // The registry goes first, while the host window and the log its tools refer to still
        // exist. Unregistering afterwards matters too: the factories capture this fixture, which
        // ends with the test.
        ToolSingleton::DeleteInstance();
        for (int id : kIds)
            ToolFactory::Unregister(id);
    }

    static constexpr int kIds[] = {700, 806, 811, 830, 1103, 851};
    RecordingHost host;
    ToolLog log;
    ToolSingleton* tools = nullptr;
    int refusingTool = 851;
    int nestingTool = 806;
};
} // namespace

TEST_F(ToolSingletonTest, DefaultToolFollowsTheViewAndTheMode)
{
    // Each row sets a view mode and a tool mode, requests a tool and names the one that must open.
    // Requests 0 and 899 both ask for the default: in view 700 they give 700, in view 702 with
    // mode 1103 request 0 gives 1103, and otherwise the result is 899. The last row asks for 700
    // by its own number.
    const struct
    {
        int viewMode;
        int toolMode;
        int request;
        int opened;
    } cases[] = {
        {700, 1101, 0, 700},   {700, 1103, 899, 700}, {702, 1103, 0, 1103},
        {702, 1101, 0, 899},   {701, 1102, 899, 899}, {702, 1101, 700, 700},
    };
    for (const auto& c : cases)
    {
        // Starts each row from the same tool, so the request under test is a real switch and not a
        // reselection of the tool left open by the row before.
        tools->SetTool(811);
        tools->SetViewMode(c.viewMode);
        tools->SetToolMode(c.toolMode);
        EXPECT_TRUE(tools->SetTool(c.request));
        EXPECT_EQ(tools->GetToolId(), c.opened) << c.viewMode << " " << c.toolMode << " " << c.request;
    }
    // The print-mode tool knows whether it came as the page's default.
    EXPECT_EQ(log.reachedAsDefault, (std::vector<bool>{true, true, false}));
}

TEST_F(ToolSingletonTest, ASwitchDocksThePanelAndMarksTheButtons)
{
    EXPECT_TRUE(tools->SetTool(830));
    EXPECT_EQ(host.captions.back(), "Follow the Leader");
    EXPECT_TRUE(host.closeButton);
    ASSERT_NE(host.shownPanel, nullptr);
    EXPECT_TRUE(tools->SetTool(0));
    EXPECT_EQ(host.captions.back(), "Welcome");
    EXPECT_FALSE(host.closeButton);
    // No tool was open before the first switch, so the id switched off is 0. The second request
    // was 0 as well, but the button lit is that of the tool it resolved to, 899.
    EXPECT_EQ(host.highlights, (std::vector<std::string>{"-0", "+830", "-830", "+899"}));

    // Asking for the welcome tool while it is current only shows the pane.
    const int shown = host.paneShown;
    // The counts are taken and the log capture begun only now, so that the two switches above do
    // not show in the checks below.
    const size_t captions = host.captions.size();
    testsupport::LogCapture capture;
    EXPECT_TRUE(tools->SetTool(899));
    EXPECT_EQ(host.paneShown, shown + 1);
    EXPECT_EQ(host.captions.size(), captions);
    EXPECT_FALSE(capture.Contains("New tool is same as old tool."));
}

TEST_F(ToolSingletonTest, ARefusingPanelKeepsItsTool)
{
    ASSERT_TRUE(tools->SetTool(851));
    // The pointer is kept to show that the very same tool object survives, not a new one with the
    // same id.
    Tool* editor = tools->GetTool();
    testsupport::LogCapture capture;
    EXPECT_FALSE(tools->SetTool(806));
    EXPECT_EQ(tools->GetToolId(), 851);
    EXPECT_EQ(tools->GetTool(), editor);
    EXPECT_NE(editor->GetPanel(), nullptr);
    EXPECT_TRUE(capture.Contains("Closing old tool failed. 851"));
}

TEST_F(ToolSingletonTest, ASwitchInsideASwitchIsRefused)
{
    // Set again here so that the check below depends on the nested call alone.
    log.nestedSwitch = true;
    EXPECT_TRUE(tools->SetTool(nestingTool));
    EXPECT_FALSE(log.nestedSwitch);
    // Only the inner request is turned down; the outer switch runs to its end.
    EXPECT_EQ(tools->GetToolId(), nestingTool);
}

TEST_F(ToolSingletonTest, ReselectingSetsTheToolsModeAndRefreshes)
{
    tools->SetTool(811);
    EXPECT_EQ(tools->GetToolMode(), ToolSingleton::kFormSelection);
    tools->SetToolMode(ToolSingleton::kPerformerSelection);
    // Counted after the opening and the mode change, so that exactly one refresh must come from
    // the reselection.
    const int refreshes = log.refreshes;
    EXPECT_TRUE(tools->SetTool(811));
    EXPECT_EQ(tools->GetToolMode(), ToolSingleton::kFormSelection);
    EXPECT_EQ(log.refreshes, refreshes + 1);

    // Opening follow the leader leaves the mode; choosing it again sets paths.
    tools->SetTool(830);
    EXPECT_EQ(tools->GetToolMode(), ToolSingleton::kFormSelection);
    tools->SetTool(830);
    EXPECT_EQ(tools->GetToolMode(), ToolSingleton::kPaths);
}

TEST_F(ToolSingletonTest, ModesOutOfRangeAreIgnoredAndLeavingPathsClosesThePathsTool)
{
    // A new registry starts in performer selection, so an ignored value leaves that mode standing.
    for (int mode : {1099, 1149})
    {
        tools->SetToolMode(mode);
        EXPECT_EQ(tools->GetToolMode(), ToolSingleton::kPerformerSelection);
    }
    // The mode has to come first: request 0 opens the paths tool only because the mode already is
    // paths.
    tools->SetToolMode(ToolSingleton::kPaths);
    tools->SetTool(0);
    ASSERT_EQ(tools->GetToolId(), ToolSingleton::kPathsTool);
    // No tool is requested here; the change of mode alone closes the paths tool and brings back
    // the welcome tool.
    tools->SetToolMode(ToolSingleton::kPerformerSelection);
    EXPECT_EQ(tools->GetToolId(), ToolSingleton::kWelcomeTool);
    EXPECT_EQ(host.modes.back(), ToolSingleton::kPerformerSelection);
}

TEST_F(ToolSingletonTest, AnUnknownToolIsRefused)
{
    tools->SetTool(806);
    // No factory is registered under this number. The request must fail without closing the tool
    // that is open.
    EXPECT_FALSE(tools->SetTool(12345));
    EXPECT_EQ(tools->GetToolId(), 806);
}

TEST_F(ToolSingletonTest, PicksReachTheToolWithoutItsOwnId)
{
    tools->SetTool(830);
    // The first name is the id of the open tool. The tool receives the three after it, while the
    // registry keeps all four.
    const int names[] = {830, 1, 4, 2};
    tools->ProcessHits(4, names);
    EXPECT_EQ(log.hits, (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(tools->GetHits(), (std::vector<int>{830, 1, 4, 2}));
    // With a count of 1 only the tool's own id is left, so the tool gets an empty list, which also
    // clears its earlier hits.
    tools->ProcessHits(1, names);
    EXPECT_TRUE(log.hits.empty());
}

TEST_F(ToolSingletonTest, AQueuedSwitchWaitsForTheEventLoop)
{
    tools->SetTool(806);
    tools->QueueSetTool(0);
    // Still the old tool: queueing must not switch within the caller's own call.
    EXPECT_EQ(tools->GetToolId(), 806);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return tools->GetToolId() == ToolSingleton::kWelcomeTool; }, 2000));
}
