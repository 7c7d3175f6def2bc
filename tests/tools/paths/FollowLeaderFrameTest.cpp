// Follow the leader on the program's window: the command opens the tool on
// the selection, a route point is clicked on the field view, the segment is
// made a line and the path accepted from the panel; played through set 1,
// every performer walks the route and ends where the column turned. The
// command sent again while the tool is open starts a new path; Cancel puts
// the column back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Bezier.h"
#include "frame/MainFrameFixture.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/PumpEvents.h"
#include "support/SyntheticMouse.h"
#include "support/VectorExpect.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/paths/ToolFTLPanel.h"
#include "tools/paths/ToolFollowLeader.h"
#include "undo/UndoSingleton.h"
#include "undo/UndoTestSupport.h"
#include "view/Camera.h"
#include "view/GL_Window.h"
#include "view/Gui.h"
#include "view/PanelMain.h"

#include <boost/make_shared.hpp>

namespace
{
// Distance from p to the route (0, 0) -> (3, 0) -> (3, 4).
float OffRoute(const VECTOR3& p)
{
    const float alongX = std::hypot(p.x - std::clamp(p.x, 0.0f, 3.0f), p.y);
    const float alongY = std::hypot(p.x - 3.0f, p.y - std::clamp(p.y, 0.0f, 4.0f));
    return std::min(alongX, alongY);
}

// How far along the route p lies.
float Along(const VECTOR3& p)
{
    return p.y > 0.001f ? 3.0f + p.y : p.x;
}

class FollowLeaderFrameTest : public MainFrameFixture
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
        sets.AddNewSet(0, -1, false, true);
        // A, B, C, D in a line at set 1; all four elsewhere afterwards.
        for (int i = 1; i <= 4; ++i)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(i));
            performer->SetPositionFromVector(VECTOR3(static_cast<float>(i - 1), 0.0f, 0.0f), 1, 0);
            for (int set = 2; set <= 3; ++set)
                performer->SetPositionFromVector(VECTOR3(-5.0f, 3.0f * static_cast<float>(i), 0.0f), set, 0);
            PerformerListSingleton::GetInstance()->AppendPerformer(performer);
        }
        for (int i = 1; i <= 4; ++i)
            PerformerListSingleton::GetInstance()->SelectPerformerByName(std::to_string(i), false);
        sets.SetCurrentSetSubsetAndCount(2, 0, 0);
        GetGui()->SetSnapToGrid(false);

        view = frame->GetPanelMain()->GetGLWindow();
        ASSERT_TRUE(testsupport::PumpUntil([this] { return view->IsShownOnScreen(); }, 5000));
        Camera& camera = view->GetCamera();
        camera.SetMode(Camera::kModeTop);
        camera.SetOrthoZoom(0.05f);
        camera.MoveFocusTo(VECTOR3(0.0f, 0.0f, 0.0f));
        frame->UpdateDisplay();
        testsupport::PumpFor(50);
    }

    // The window point over a field point in the top view.
    wxPoint At(float x, float y) const
    {
        const Camera& camera = view->GetCamera();
        const int height = view->GetClientSize().y;
        return wxPoint(static_cast<int>(std::lround(x / camera.GetOrthoZoom() - camera.GetOrthoX())),
                       height - static_cast<int>(std::lround(y / camera.GetOrthoZoom() - camera.GetOrthoY())));
    }

    void Command(int id)
    {
        RunMenuCommand(id);
    }

    void Panel(wxEventType type, int id)
    {
        ToolPanel* panel = ToolSingleton::GetInstance()->GetTool()->GetPanel();
        ASSERT_TRUE(panel);
        wxCommandEvent event(type, id);
        wxWindow* control = panel->FindWindow(id);
        event.SetEventObject(control ? control : panel);
        (control ? control : panel)->GetEventHandler()->ProcessEvent(event);
    }

    GL_Window* view = nullptr;
};
} // namespace

TEST_F(FollowLeaderFrameTest, ARouteDrawnOnTheFieldIsWalkedByTheWholeColumn)
{
    Command(ToolFollowLeader::kToolId);
    ToolSingleton* tools = ToolSingleton::GetInstance();
    ASSERT_EQ(tools->GetToolId(), ToolFollowLeader::kToolId);
    auto* tool = static_cast<ToolFollowLeader*>(tools->GetTool());
    ASSERT_TRUE(tool->HasGroup());
    ASSERT_TRUE(tool->TakesMouse());

    const wxPoint corner = At(3.0f, 4.0f);
    testsupport::Press(view, corner);
    testsupport::Release(view, corner);
    ASSERT_EQ(tool->GetPath()->GetNumNodes(), 2);
    testsupport::ExpectNear(VECTOR3(3, 4, 0), *tool->GetPath()->GetNodePoint(1), 0.03f);

    Panel(wxEVT_BUTTON, ToolFTLPanel::kFinish);
    Panel(wxEVT_RADIOBUTTON, SegmentControls::kLine);
    Panel(wxEVT_BUTTON, ToolFTLPanel::kFinish);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return tools->GetToolId() != ToolFollowLeader::kToolId; }));
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1);

    // Played through set 1, count by count (its counts are 0 to 7).
    DrillSetListSingleton& sets = GetDrillSetList();
    float previous[4] = {0.0f, 1.0f, 2.0f, 3.0f};
    for (int count = 1; count < 8; ++count)
    {
        sets.SetCurrentSetAndCount(1, count);
        for (int i = 1; i <= 4; ++i)
        {
            const VECTOR3 at = PerformerListSingleton::GetInstance()->GetPerformerByName(std::to_string(i))->GetPosition();
            EXPECT_LT(OffRoute(at), 0.05f) << "performer " << i << " count " << count;
            EXPECT_GT(Along(at), previous[i - 1]) << "performer " << i << " count " << count;
            previous[i - 1] = Along(at);
        }
    }
    sets.SetCurrentSetSubsetAndCount(2, 0, 0);
    for (int i = 1; i <= 4; ++i)
        testsupport::ExpectNear(VECTOR3(3.0f, static_cast<float>(i), 0.0f),
                                PerformerListSingleton::GetInstance()->GetPerformerByName(std::to_string(i))->GetPosition(),
                                0.05f);
}

TEST_F(FollowLeaderFrameTest, TheCommandAgainStartsANewPath)
{
    const std::string before = undotest::Snapshot();
    Command(ToolFollowLeader::kToolId);
    ToolSingleton* tools = ToolSingleton::GetInstance();
    auto* tool = static_cast<ToolFollowLeader*>(tools->GetTool());
    const wxPoint corner = At(3.0f, 4.0f);
    testsupport::Press(view, corner);
    testsupport::Release(view, corner);
    Panel(wxEVT_BUTTON, ToolFTLPanel::kFinish);
    ASSERT_FALSE(tool->IsDrawing());
    ASSERT_TRUE(undotest::Snapshot() != before) << "the column moved";

    Command(ToolFollowLeader::kToolId);
    ASSERT_EQ(tools->GetTool(), tool) << "the same tool, still open";
    EXPECT_EQ(tool->GetPath()->GetNumNodes(), 1);
    EXPECT_TRUE(tool->IsDrawing());
    EXPECT_TRUE(tool->TakesMouse());
    EXPECT_EQ(tools->GetTool()->GetPanel()->FindWindow(ToolFTLPanel::kFinish)->GetLabel(), "Finish Setting Points");
    EXPECT_TRUE(undotest::Snapshot() == before) << "the first path's change is undone";

    // The new path is drawn and accepted as one undo step.
    const wxPoint ahead = At(0.0f, 5.0f);
    testsupport::Press(view, ahead);
    testsupport::Release(view, ahead);
    Panel(wxEVT_BUTTON, ToolFTLPanel::kFinish);
    Panel(wxEVT_BUTTON, ToolFTLPanel::kFinish);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return tools->GetToolId() != ToolFollowLeader::kToolId; }));
    ASSERT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(undotest::Snapshot() == before);
}

// Cancel closes the tool and undoes the column's move; the undo of the
// paths shows where they start, the subset before at count 0.
TEST_F(FollowLeaderFrameTest, CancelPutsTheColumnBackAtTheStartOfItsPaths)
{
    const std::string before = undotest::Snapshot();
    Command(ToolFollowLeader::kToolId);
    ToolSingleton* tools = ToolSingleton::GetInstance();
    const wxPoint corner = At(3.0f, 4.0f);
    testsupport::Press(view, corner);
    testsupport::Release(view, corner);
    ASSERT_TRUE(undotest::Snapshot() != before) << "the column moved";
    EXPECT_EQ(GetDrillSetList().GetCurrentDrillTime(), DrillTime(2, 0, 0));

    Panel(wxEVT_BUTTON, ToolFTLPanel::kCancel);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return tools->GetToolId() != ToolFollowLeader::kToolId; }));
    EXPECT_TRUE(undotest::Snapshot() == before);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 0);
    EXPECT_EQ(GetDrillSetList().GetCurrentDrillTime(), DrillTime(1, 0, 0));
}
