// The drawing form tools on the real main window: the curve and the clone
// tool take every click while they draw, the block and the arc follow a
// press, a drag and a release on the field view.
#include "tests/frame/MainFrameFixture.h"

#include "core/Bezier.h"
#include "forms/Form.h"
#include "forms/FormBezier.h"
#include "forms/FormBlock.h"
#include "forms/FormClone.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "support/PumpEvents.h"
#include "support/SyntheticMouse.h"
#include "tools/forms/ToolFormBezier.h"
#include "tools/forms/ToolFormBlock.h"
#include "tools/forms/ToolFormClone.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"

namespace
{
// Drives the drawing tools through synthetic mouse events on the top view, then checks the forms
// in the current subset and the state of the current tool. SetUp makes set 1 current with one
// performer at the field's origin, which the curve test clicks on deliberately. Tools are opened
// by menu command before any mouse input, since the clicks go to whichever tool is current.
class FormDrawingFrameTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        DrillSetListSingleton& sets = GetDrillSetList();
        // Index 1 is used below, so at least two sets must exist first.
        while (sets.GetNumberOfSets() < 2)
            sets.AddNewSet(8, -1, false, true);
        PerformerListSingleton::GetInstance()->AddNewPerformer(0.0f, 0.0f, "James")->SetPositionToSubset(1, 0);
        sets.SetCurrentSetAndCount(1, 0);
        view = ShowTopView();
    }

    wxPoint At(float x, float y) const { return TopViewPoint(*view, x, y); }
    void Click(float x, float y)
    {
        testsupport::SendMouse(view, wxEVT_LEFT_DOWN, At(x, y), true);
        testsupport::SendMouse(view, wxEVT_LEFT_UP, At(x, y));
    }
    void Drag(float x0, float y0, float x1, float y1)
    {
        testsupport::SendMouse(view, wxEVT_LEFT_DOWN, At(x0, y0), true);
        // One stop halfway, then the end: a drag from (10, -2) to (4, 4) passes (7, 1).
        testsupport::SendMouse(view, wxEVT_MOTION, At((x0 + x1) / 2, (y0 + y1) / 2), true);
        testsupport::SendMouse(view, wxEVT_MOTION, At(x1, y1), true);
        testsupport::SendMouse(view, wxEVT_LEFT_UP, At(x1, y1));
    }
    // Returns a reference to the live list, so each call sees the forms as they are after the
    // latest click or command.
    static std::vector<FormPtr>& Forms() { return GetDrillSetList().GetDrillSetAt(-1)->GetSubset()->GetForms(); }
    template <class T>
    static T* Current()
    {
        // Null when the current tool is of another type, which the tests use to confirm that the
        // command opened the right one.
        return dynamic_cast<T*>(ToolSingleton::GetInstance()->GetTool());
    }

    GL_Window* view = nullptr;
};
} // namespace

TEST_F(FormDrawingFrameTest, CurveClicksAddNodesEvenOverAPerformerAndASwitchDropsTheCurve)
{
    ASSERT_TRUE(RunMenuCommand(ToolFormBezier::kId));
    ToolFormBezier* tool = Current<ToolFormBezier>();
    ASSERT_NE(tool, nullptr);
    Click(-6.0f, 4.0f);
    Click(0.0f, 0.0f); // over the performer
    Click(6.0f, 4.0f);
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(tool->GetNumNodes(), 3);
    // The middle click landed on the performer; a selection count of 0 shows it went to the curve
    // instead of selecting.
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetSelectionCount(), 0);
    EXPECT_TRUE(tool->IsFinishing());

    // Another tool while the curve is drawn: the curve goes.
    ASSERT_TRUE(RunMenuCommand(ToolFormBlock::kId));
    EXPECT_TRUE(Forms().empty());
}

TEST_F(FormDrawingFrameTest, BlockAndCloneFollowTheMouse)
{
    ASSERT_TRUE(RunMenuCommand(ToolFormBlock::kId));
    Drag(10.0f, -2.0f, 4.0f, 4.0f);
    ASSERT_EQ(Forms().size(), 1u);
    auto block = boost::dynamic_pointer_cast<FormBlock>(Forms()[0]);
    ASSERT_TRUE(block);
    EXPECT_GT(block->GetNumDots(), 4);
    EXPECT_FALSE(Current<ToolFormBlock>()->IsDrawing());

    ASSERT_TRUE(RunMenuCommand(ToolFormClone::kId));
    ToolFormClone* clone = Current<ToolFormClone>();
    ASSERT_NE(clone, nullptr);
    Click(-8.0f, 2.0f);
    // The midpoint of the block's drag, so the click must add a clone point rather than pick the
    // block.
    Click(7.0f, 1.0f); // inside the block
    ASSERT_EQ(Forms().size(), 2u);
    EXPECT_EQ(clone->GetNumPoints(), 2);
    clone->FinishForm();
    // One dot for each of the two clicks.
    EXPECT_EQ(clone->GetClone()->GetNumDots(), 2);
}
