// Rotate path without its panel's events: the turn about the middle of the
// previous positions, the widget's centre and handle (Ctrl snapping to 45
// degrees), performing as one undo step and closing without it.
#include <gtest/gtest.h>

#include <wx/defs.h>
#include <wx/frame.h>

#include <cmath>

#include "PathToolsDrill.h"
#include "motion/MORotate.h"
#include "motion/MotionControl.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"
#include "support/HeldInput.h"
#include "support/PumpEvents.h"
#include "support/ScopedSeam.h"
#include "support/VectorExpect.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/paths/ToolRPPanel.h"
#include "tools/paths/ToolRotatePath.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

using namespace pathtest;

namespace
{
// Two performers at (0, 0) and (2, 0) at set 1, elsewhere later.
Placement Pair()
{
    return [](int i, int set) {
        return set == 1 ? VECTOR3(2.0f * static_cast<float>(i - 1), 0.0f, 0.0f)
                        : VECTOR3(5.0f * static_cast<float>(i), 5.0f * static_cast<float>(set), 0.0f);
    };
}

class RotatePathTest : public ::testing::Test
{
protected:
    RotatePathTest() : _drill({8, 8}, 2, Pair())
    {
        GetGui()->SetSnapToGrid(false);
        GetDrillSetList().SetCurrentSetSubsetAndCount(2, 0, 0);
        Select({1, 2});
    }

    static PerformerGroup* Selection() { return PerformerListSingleton::GetInstance()->GetSelectionGroup(false); }
    static VECTOR3 Dot(int performer) { return Find(performer)->GetPositionAtSubset(2, 0); }

    Drill _drill;
};
} // namespace

TEST_F(RotatePathTest, AngleZeroKeepsThePreviousDotsAndAQuarterTurnsAboutTheMiddle)
{
    ToolRotatePath tool;
    tool.StartRotation(Selection());
    testsupport::ExpectNear(VECTOR3(1, 0, 0), VECTOR3(tool.GetWidget().GetCenter()));
    testsupport::ExpectNear(VECTOR3(0, 0, 0), Dot(1), 1e-4f);
    testsupport::ExpectNear(VECTOR3(2, 0, 0), Dot(2), 1e-4f);

    tool.SetAngle(90.0f);
    const VECTOR3 a = Dot(1);
    const VECTOR3 b = Dot(2);
    // A quarter turn about (1, 0): both stand on the vertical through the
    // centre, one unit away on opposite sides.
    EXPECT_NEAR(a.x, 1.0f, 1e-3f);
    EXPECT_NEAR(b.x, 1.0f, 1e-3f);
    EXPECT_NEAR(std::fabs(a.y), 1.0f, 1e-3f);
    EXPECT_NEAR(a.y, -b.y, 1e-3f);
}

TEST_F(RotatePathTest, TheWidgetTurnsAndMovesTheRotation)
{
    ToolRotatePath tool;
    tool.StartRotation(Selection());
    const int handle[] = {WidgetRotate::kNameHandle};
    tool.SetHits(1, handle);
    // Ten degrees above the centre's right: the handle sets 100 degrees,
    // or 90 with Ctrl held alone.
    const VECTOR3 towards(1.0f + 10.0f * std::cos(0.1745329f), 10.0f * std::sin(0.1745329f), 0.0f);
    tool.OnMouseMotion(towards);
    EXPECT_NEAR(tool.GetWidget().GetAngle(), 100.0, 1e-3);
    {
        testsupport::ScopedSeam<InputState, testsupport::HeldInput> ctrl(wxMOD_CONTROL);
        tool.OnMouseMotion(towards);
    }
    EXPECT_NEAR(tool.GetWidget().GetAngle(), 90.0, 1e-3);
    const VECTOR3 turned = Dot(1);

    const int centre[] = {WidgetRotate::kNameCentre};
    tool.SetHits(1, centre);
    tool.OnMouseMotion(VECTOR3(1.0f, 1.0f, 0.0f));
    testsupport::ExpectNear(VECTOR3(1, 1, 0), VECTOR3(tool.GetWidget().GetCenter()));
    EXPECT_NEAR(tool.GetWidget().GetAngle(), 90.0, 1e-3);
    // Same quarter turn about a centre one unit higher.
    const VECTOR3 again = Dot(1);
    EXPECT_NEAR(std::hypot(again.x - 1.0f, again.y - 1.0f), std::hypot(1.0f, 1.0f), 1e-3f);
    EXPECT_GT(std::hypot(again.x - turned.x, again.y - turned.y), 0.5f);
}

TEST_F(RotatePathTest, PerformedIsOneUndoStepAndClosingPutsTheDrillBack)
{
    const std::string before = undotest::Snapshot();
    {
        ToolRotatePath tool;
        tool.StartRotation(Selection());
        tool.SetAngle(45.0f);
        ASSERT_TRUE(undotest::Snapshot() != before);
    }
    EXPECT_TRUE(undotest::Snapshot() == before);
    // Undoing the paths shows where they start: the subset before, count 0.
    EXPECT_EQ(GetDrillSetList().GetCurrentDrillTime(), DrillTime(1, 0, 0));
    GetDrillSetList().SetCurrentSetSubsetAndCount(2, 0, 0);

    ToolSingleton* tools = ToolSingleton::GetInstance();
    tools->SetCurrentTool(std::make_unique<ToolRotatePath>(), ToolRotatePath::kToolId);
    auto* tool = static_cast<ToolRotatePath*>(tools->GetTool());
    tool->StartRotation(Selection());
    tool->SetAngle(90.0f);
    const VECTOR3 turned = Dot(2);
    tool->PerformRotation();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return tools->GetToolId() != ToolRotatePath::kToolId; }));
    const auto path = Find(2)->GetSetData(1)->GetMotionControl()->GetMOForSubset(0);
    ASSERT_TRUE(boost::dynamic_pointer_cast<MORotate>(path));
    testsupport::ExpectNear(turned, Dot(2), 1e-4f);
    ASSERT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
    GetUndoSingleton()->Undo();
    EXPECT_TRUE(undotest::Snapshot() == before);
}

TEST_F(RotatePathTest, TheSpinShowsTheAngleCutTowardZero)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "rotate");
    {
        ToolRotatePath tool;
        auto* panel = static_cast<ToolRPPanel*>(tool.CreateToolPanel(frame));
        const int handle[] = {WidgetRotate::kNameHandle};
        tool.SetHits(1, handle);
        const struct
        {
            float degrees;
            int shown;
        } cases[] = {{1.5f, 1}, {-1.5f, -1}, {90.0f, 90}};
        for (const auto& c : cases)
        {
            // The handle points 90 degrees behind the angle it sets.
            const float radians = (c.degrees - 90.0f) * 3.14159265f / 180.0f;
            tool.OnMouseMotion(VECTOR3(1.0f + 10.0f * std::cos(radians), 10.0f * std::sin(radians), 0.0f));
            EXPECT_EQ(panel->GetAngleSpin()->GetValue(), c.shown) << c.degrees;
        }
        panel->Destroy();
    }
    frame->Destroy();
}
