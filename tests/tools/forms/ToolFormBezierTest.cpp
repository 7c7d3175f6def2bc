// The curve form tool: its states with the panel's button texts, finishing
// and cancelling, holding the mouse while drawing, a tool switch dropping the
// curve being drawn, and the segment edits keeping what the locks keep.
#include "FormToolFixture.h"

#include "core/Bezier.h"
#include "forms/FormBezier.h"
#include "tools/forms/FormToolLocks.h"
#include "tools/forms/ToolBezPanel.h"
#include "tools/forms/ToolFormBezier.h"
#include "tools/forms/ToolFormLine.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/framework/myStaticText.h"

namespace
{
class ToolFormBezierTest : public FormToolFixture
{
protected:
    ToolFormBezier* tool = nullptr;
    ToolBezPanel* panel = nullptr;

    void SetUp() override
    {
        FormToolFixture::SetUp();
        tool = Open<ToolFormBezier>(ToolFormBezier::kId);
        ASSERT_NE(tool, nullptr);
        panel = PanelOf<ToolBezPanel>(tool);
    }
    void Click(float x, float y) { EXPECT_TRUE(tool->OnMouseDown(VECTOR3(x, y, 0))); }
    // What the panel shows: the two buttons' texts and whether the
    // sections are on.
    std::string Shown() const
    {
        return (panel->GetCreateButton()->GetLabel() + "|" + panel->GetDeleteButton()->GetLabel() + "|" +
                (panel->GetReverseLastButton()->IsEnabled() || panel->GetSlideSlider()->IsEnabled() ? "on" : "off"))
            .utf8_string();
    }
};
} // namespace

TEST_F(ToolFormBezierTest, TheStatesShowOnThePanel)
{
    EXPECT_FALSE(tool->IsDrawing());
    EXPECT_EQ(Shown(), "Create New Form|Delete Form|off");

    tool->StartNewForm();
    EXPECT_TRUE(tool->IsMouseExclusive());
    EXPECT_TRUE(panel->GetHint()->IsShown());
    EXPECT_EQ(Shown(), "Create New Form|Cancel|off");

    Click(0, 0);
    panel->UpdateToolDisplay();
    EXPECT_EQ(Forms().size(), 1u);
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_EQ(Shown(), "Create New Form|Cancel|off");

    Click(4, 4);
    panel->UpdateToolDisplay();
    EXPECT_EQ(Shown(), "Finish Setting Points|Cancel|on");
    EXPECT_TRUE(panel->GetCreateButton()->IsHighlighted());

    tool->CreateOrFinish();
    panel->UpdateToolDisplay();
    EXPECT_FALSE(tool->IsDrawing());
    EXPECT_FALSE(tool->IsMouseExclusive());
    EXPECT_FALSE(panel->GetHint()->IsShown());
    EXPECT_EQ(Shown(), "Create New Form|Delete Form|on");

    // A new curve: its ten dots show while the panel waits for its points.
    ASSERT_TRUE(tool->SetNumDots(5));
    panel->UpdateToolDisplay();
    ASSERT_EQ(panel->GetNumDotsSpin()->GetValue(), 5);
    tool->StartNewForm();
    EXPECT_EQ(Shown(), "Create New Form|Cancel|off");
    EXPECT_EQ(panel->GetNumDotsSpin()->GetValue(), ToolFormBezier::kNewDots);
}

TEST_F(ToolFormBezierTest, FinishingTwoNodesLeavesOneCurvedSegmentWithItsDotsAndUndoOfTheWholeCurve)
{
    tool->StartNewForm();
    Click(0, 0);
    Click(8, 0);
    tool->CreateOrFinish();
    const auto curve = tool->GetCurve();
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->GetBezier()->GetNumNodes(), 2);
    EXPECT_EQ(curve->GetBezier()->GetSegmentType(0), ToolFormBezier::kCurveSegment);
    EXPECT_EQ(curve->GetNumDots(), ToolFormBezier::kNewDots);
    EXPECT_EQ(curve->GetDotCount(), ToolFormBezier::kNewDots);
    EXPECT_FALSE(tool->IsDrawing());

    GetUndoSingleton()->Undo();
    EXPECT_TRUE(Forms().empty());
    GetUndoSingleton()->Redo();
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(boost::static_pointer_cast<FormBezier>(Forms()[0])->GetBezier()->GetNumNodes(), 2);
}

TEST_F(ToolFormBezierTest, CancelAndANewCurveDropTheCurveBeingDrawnWithoutARecord)
{
    tool->StartNewForm();
    Click(0, 0);
    Click(4, 0);
    Click(8, 4);
    ASSERT_TRUE(tool->DeleteForm());
    EXPECT_TRUE(Forms().empty());
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(tool->IsDrawing());

    // One point, then Create New Form: the point goes, a new curve waits.
    tool->StartNewForm();
    Click(0, 0);
    tool->CreateOrFinish();
    EXPECT_TRUE(Forms().empty());
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_TRUE(tool->IsDrawing());
    EXPECT_EQ(tool->GetNumNodes(), 0);
}

TEST_F(ToolFormBezierTest, SwitchingToolsWhileDrawingDropsTheCurve)
{
    tool->StartNewForm();
    Click(0, 0);
    Click(4, 0);
    ASSERT_EQ(Forms().size(), 1u);
    ASSERT_TRUE(ToolSingleton::GetInstance()->SetTool(ToolFormLine::kId));
    EXPECT_TRUE(Forms().empty());
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(ToolFormBezierTest, SegmentEditsKeepTheLockedSpacing)
{
    tool->StartNewForm();
    Click(0, 0);
    Click(6, 6);
    Click(12, 0);
    tool->CreateOrFinish();
    const auto curve = tool->GetCurve();
    ASSERT_TRUE(tool->SetAllSegmentsLike(0));
    ASSERT_TRUE(tool->SetSegmentType(0, ToolFormBezier::kLineSegment));
    ASSERT_TRUE(tool->SetSegmentType(1, ToolFormBezier::kLineSegment));

    // The interval locked: deleting a segment keeps it, the dots follow.
    ASSERT_TRUE(tool->SetInterval(2.0f));
    const int dotsBefore = curve->GetNumDots();
    const int before = UndoCount();
    ASSERT_TRUE(tool->DeleteSegment(0));
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(curve->GetBezier()->GetNumNodes(), 2);
    EXPECT_FLOAT_EQ(curve->GetInterval(), 2.0f);
    EXPECT_NE(curve->GetNumDots(), dotsBefore);

    // The dots locked: splitting and retyping keep the count.
    ASSERT_TRUE(tool->ClickLock(formlocks::kNumDots));
    ASSERT_TRUE(tool->SetNumDots(7));
    ASSERT_TRUE(tool->SplitSegment(0));
    ASSERT_TRUE(tool->SetSegmentType(0, ToolFormBezier::kCurveSegment));
    EXPECT_EQ(curve->GetBezier()->GetNumNodes(), 3);
    EXPECT_EQ(curve->GetNumDots(), 7);

    // A path of two nodes keeps its segment.
    ASSERT_TRUE(tool->DeleteSegment(0));
    ASSERT_TRUE(tool->DeleteSegment(0));
    EXPECT_EQ(curve->GetBezier()->GetNumNodes(), 2);
}
