// Path Mode on the program's window: a click on a performer's path opens the
// paths tool on that performer and path, its Split Segment button splits the
// path, and Undo puts it back.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Bezier.h"
#include "frame/MainFrameFixture.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/PumpEvents.h"
#include "support/SyntheticMouse.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myStaticText.h"
#include "tools/paths/SegmentControls.h"
#include "tools/paths/ToolPPanel.h"
#include "tools/paths/ToolPaths.h"
#include "undo/UndoSingleton.h"
#include "view/GL_Window.h"
#include "view/Gui.h"

#include <boost/make_shared.hpp>

namespace
{
// Plays mouse and menu input through the main window against a drill with one performer, whose
// straight path in set 1 is known in field units. The tests turn field points into window points,
// send presses and motions to the view, and read the outcome from the tool, its panel and the
// performer. The same number serves as the menu command, the tool mode and the id of the tool that
// a click opens. Events are pumped after redraws and input so that the window has caught up before
// the next check.
constexpr int kPathMode = 1103;

// Builds on the main frame fixture, whose SetUp must run first because the window and view come
// from it. The default drill is then replaced by two sets of 8 counts and a single performer.
class PathClickFrameTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        DrillSetListSingleton& sets = GetDrillSetList();
        sets.Clear();
        PerformerListSingleton::GetInstance()->Clear();
        sets.AddNewSet(8, -1, false, true);
        sets.AddNewSet(8, -1, false, true);
        // "T1" walks from (-4, 0) to (4, 0) in set 1.
        auto performer = boost::make_shared<Performer>();
        performer->SetName("1");
        performer->SetTag("T1");
        performer->SetPositionFromVector(VECTOR3(-4.0f, 0.0f, 0.0f), 1, 0);
        // The dot at set 2 is also where the path through set 1 ends, so it serves both as the
        // path's end node and as the next set's start.
        performer->SetPositionFromVector(VECTOR3(4.0f, 0.0f, 0.0f), 2, 0);
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        sets.SetCurrentSetSubsetAndCount(1, 0, 0);
        // Snapping would pull a dragged node to the grid, away from the point under the mouse.
        GetGui()->SetSnapToGrid(false);
        view = ShowTopView();
        frame->UpdateDisplay();
        testsupport::PumpFor(50);
    }

    void Command(int id)
    {
        RunMenuCommand(id);
    }

    GL_Window* view = nullptr;
};
} // namespace

TEST_F(PathClickFrameTest, AClickedPathIsEditedInThePathsTool)
{
    Command(kPathMode);
    ASSERT_EQ(ToolSingleton::GetInstance()->GetToolMode(), kPathMode);
    frame->UpdateDisplay();
    testsupport::PumpFor(50);

    // The point (1, 0) is 5 units from the path's start and 3 from its end, so the click lands on
    // the line itself and not on an end node or the performer.
    const wxPoint onPath = TopViewPoint(*view, 1.0f, 0.0f);
    testsupport::Press(view, onPath);
    testsupport::Release(view, onPath);
    testsupport::PumpFor(50);

    ToolSingleton* tools = ToolSingleton::GetInstance();
    ASSERT_EQ(tools->GetToolId(), kPathMode);
    auto* tool = static_cast<ToolPaths*>(tools->GetTool());
    ASSERT_TRUE(tool->GetPerformer());
    EXPECT_EQ(tool->GetPerformer()->GetTag(), "T1");
    auto* panel = dynamic_cast<ToolPPanel*>(tool->GetPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetPerformerText()->GetLabel(), "Performer: T1");
    ASSERT_TRUE(tool->GetPath());
    // Counted before the split so the test depends on the change alone: one segment cut in two
    // adds one node, and Undo must return to this number.
    const int nodes = tool->GetPath()->GetNumNodes();

    // Split Segment, pressed on the panel.
    wxWindow* split = panel->FindWindow(SegmentControls::kSplit);
    ASSERT_NE(split, nullptr);
    // The event goes straight to the button's handler, with the button as its source, as a real
    // press would. No pointer position on the panel is involved.
    wxCommandEvent press(wxEVT_BUTTON, SegmentControls::kSplit);
    press.SetEventObject(split);
    split->GetEventHandler()->ProcessEvent(press);
    ASSERT_TRUE(tool->GetPath());
    EXPECT_EQ(tool->GetPath()->GetNumNodes(), nodes + 1);

    Command(wxID_UNDO);
    // Fetched again rather than reusing the old pointer, as Undo may have closed or replaced the
    // tool. The checked cast fails the test cleanly if another tool is now open.
    tool = dynamic_cast<ToolPaths*>(tools->GetTool());
    ASSERT_NE(tool, nullptr);
    // Has the tool look up its path again after the undo, so the node count is not read from the
    // split path.
    tool->UpdateCurrentPath();
    ASSERT_TRUE(tool->GetPath());
    EXPECT_EQ(tool->GetPath()->GetNumNodes(), nodes);
}

// A drag of the end node of the performer's path in Path Mode moves where
// the path ends and where the next set starts.
TEST_F(PathClickFrameTest, DraggingThePathsEndNodeMovesTheNextSetsStart)
{
    Command(kPathMode);
    frame->UpdateDisplay();
    testsupport::PumpFor(50);

    const wxPoint from = TopViewPoint(*view, 4.0f, 0.0f);
    const wxPoint to = TopViewPoint(*view, 5.0f, 2.0f);
    testsupport::Press(view, from);
    // The button is held during both motions. The first moves a single pixel from the press, the
    // second goes to the target, so the drag passes through a small step before the jump.
    testsupport::SendMouse(view, wxEVT_MOTION, from + wxPoint(1, -1), true);
    testsupport::SendMouse(view, wxEVT_MOTION, to, true);
    testsupport::Release(view, to);
    testsupport::PumpFor(50);

    const boost::shared_ptr<Performer> performer = PerformerListSingleton::GetInstance()->GetPerformerByName("1");
    ASSERT_TRUE(performer);
    const VECTOR3 start = performer->GetStartPosition(2);
    // The tolerance of 0.1 allows for window points being whole pixels, which cannot hit (5, 2)
    // exactly. The start of the path was not dragged and is checked much more tightly.
    EXPECT_NEAR(start.x, 5.0f, 0.1f);
    EXPECT_NEAR(start.y, 2.0f, 0.1f);
    EXPECT_NEAR(performer->GetPositionAtCount(1, 0).x, -4.0f, 1e-3f) << "the start of the path stays";
}
