// The arc and circle form tools: the arc's own drag keeps a half circle and
// is part of its creation, the circle's drag is undone before its creation,
// a form dropped mid-drag leaves no trace, the sides are clamped, and which
// edits clear the last-selection flag.
#include "FormToolFixture.h"

#include "forms/FormArc.h"
#include "forms/FormCircle.h"
#include "tools/forms/ToolFAPanel.h"
#include "tools/forms/ToolFormArc.h"
#include "tools/forms/FormToolLocks.h"
#include "tools/forms/ToolFormCircle.h"
#include "tools/framework/mySpinCtrl.h"

#include <cmath>
#include <functional>

namespace
{
// Drives both tools with simulated mouse events and reads the outcome from the form, the list of
// forms and the undo history. The arc's press, motion and release all go through its tool and end
// as one undo record. The circle exists from the press on and is then reshaped by dragging a
// handle, which leaves a second record. Tests that need a finished form start from DrawArc or
// DrawCircle, and each of these opens its tool first.
class ToolFormArcCircleTest : public FormToolFixture
{
protected:
    // The motion passes through a point off the x axis before it reaches the end, so a caller's
    // checks on the end point hold only if the arc follows the last position. The release repeats
    // that position and ends the drawing.
    ToolFormArc* DrawArc(float endX)
    {
        auto* tool = Open<ToolFormArc>(ToolFormArc::kId);
        tool->OnMouseDown(VECTOR3(0, 0, 0));
        tool->OnMouseMotion(VECTOR3(endX / 2, 1, 0));
        tool->OnMouseMotion(VECTOR3(endX, 0, 0));
        tool->OnMouseUp(VECTOR3(endX, 0, 0));
        return tool;
    }
    // Only the press goes to the tool; the drag is made on the form's handle. Starting from a
    // centre at the origin, the handle's distance along x becomes the radius.
    ToolFormCircle* DrawCircle(float radius)
    {
        auto* tool = Open<ToolFormCircle>(ToolFormCircle::kId);
        tool->OnMouseDown(VECTOR3(0, 0, 0));
        DragFormHandle(radius, 0.0f);
        return tool;
    }
};
} // namespace

TEST_F(ToolFormArcCircleTest, TheArcDragKeepsAHalfCircleAndBelongsToTheCreation)
{
    ToolFormArc* tool = DrawArc(8.0f);
    const auto arc = tool->GetArc();
    ASSERT_TRUE(arc);
    EXPECT_FALSE(tool->IsDrawing());
    EXPECT_FLOAT_EQ(arc->GetPoint(FormArc::kEnd).x, 8.0f);
    // The sign of the sweep depends on the side the arc bends to, so only its size is compared.
    // For a half circle the centre lies midway between the ends: from 0 to 8 that is x = 4, y = 0.
    EXPECT_NEAR(std::fabs(arc->GetSweepAngle()), 180.0f, 0.01f);
    EXPECT_NEAR(arc->GetPoint(FormArc::kCentre).x, 4.0f, 1e-4);
    EXPECT_NEAR(arc->GetPoint(FormArc::kCentre).y, 0.0f, 1e-4);
    EXPECT_EQ(UndoCount(), 1);

    GetUndoSingleton()->Undo();
    EXPECT_TRUE(Forms().empty());
    GetUndoSingleton()->Redo();
    ASSERT_EQ(Forms().size(), 1u);
    // The form is read from the list again, because the check is about what Redo put back there.
    EXPECT_FLOAT_EQ(boost::static_pointer_cast<FormArc>(Forms()[0])->GetPoint(FormArc::kEnd).x, 8.0f);
}

TEST_F(ToolFormArcCircleTest, AnArcDroppedDuringItsDragLeavesNoFormAndNoRecord)
{
    auto* tool = Open<ToolFormArc>(ToolFormArc::kId);
    tool->OnMouseDown(VECTOR3(0, 0, 0));
    tool->OnMouseMotion(VECTOR3(6, 0, 0));
    // The arc is already listed while it is being dragged, before any release, so dropping it has
    // to take it out of the list again.
    ASSERT_EQ(Forms().size(), 1u);
    tool->ClearCurrentForm();
    EXPECT_TRUE(Forms().empty());
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(tool->TakesMouse());

    // Waiting for a first click and dropped: nothing to remove.
    tool->StartNewForm();
    tool->ClearCurrentForm();
    EXPECT_FALSE(tool->IsDrawing());
}

TEST_F(ToolFormArcCircleTest, SidesAreClampedTheArcCountingOneVertexMore)
{
    ToolFormArc* arcTool = DrawArc(8.0f);
    auto* panel = PanelOf<ToolFAPanel>(arcTool);
    // SetSides writes the clamped number back into its argument. For the arc 1 becomes 2, and an
    // open path of 2 sides has 3 vertices.
    int sides = 1;
    ASSERT_TRUE(arcTool->SetSides(sides));
    EXPECT_EQ(sides, 2);
    EXPECT_EQ(arcTool->GetArc()->GetNumOfVertices(), 3);
    panel->UpdateToolDisplay();
    EXPECT_EQ(panel->GetSidesSpin()->GetValue(), 2);

    ToolFormCircle* circleTool = DrawCircle(4.0f);
    // The circle's minimum is one higher: 2 becomes 3. Its path is closed, so 3 sides have 3
    // vertices.
    sides = 2;
    ASSERT_TRUE(circleTool->SetSides(sides));
    EXPECT_EQ(sides, 3);
    EXPECT_EQ(circleTool->GetCircle()->GetNumOfVertices(), 3);
}

TEST_F(ToolFormArcCircleTest, APressWithoutMotionLeavesACircleWithoutDots)
{
    auto* tool = Open<ToolFormCircle>(ToolFormCircle::kId);
    tool->OnMouseDown(VECTOR3(2, 2, 0));
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(tool->GetCircle()->GetRadius(), 0.0f);
    EXPECT_EQ(tool->GetCircle()->GetNumDots(), 0);
    // The creation, then the circle as it stood before the drag.
    ASSERT_EQ(UndoCount(), 2);
    // Index 0 is the oldest record. The creation therefore sits below the change, and undoing
    // takes the change back first.
    EXPECT_NE(dynamic_cast<UAPasteForms*>(GetUndoSingleton()->GetUndo(0)), nullptr);
    EXPECT_NE(dynamic_cast<UAChangeForm*>(GetUndoSingleton()->GetUndo(1)), nullptr);
}

TEST_F(ToolFormArcCircleTest, ADrawnCircleIsUndoneInTwoStepsItsDragFirst)
{
    const auto circle = DrawCircle(4.0f)->GetCircle();
    // Saved before any undo, to compare with the circle that the second Redo brings back.
    const int dots = circle->GetNumDots();
    ASSERT_GT(dots, 0);
    ASSERT_EQ(UndoCount(), 2);

    UndoSingleton* undo = GetUndoSingleton();
    undo->Undo();
    ASSERT_EQ(Forms().size(), 1u);
    // Fetched from the list after each undo or redo instead of reusing the pointer from the
    // drawing, so the checks see the form that the drill holds now.
    const auto undone = boost::static_pointer_cast<FormCircle>(Forms()[0]);
    EXPECT_EQ(undone->GetRadius(), 0.0f);
    EXPECT_EQ(undone->GetNumDots(), 0);
    undo->Undo();
    EXPECT_TRUE(Forms().empty());

    undo->Redo();
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(boost::static_pointer_cast<FormCircle>(Forms()[0])->GetRadius(), 0.0f);
    undo->Redo();
    ASSERT_EQ(Forms().size(), 1u);
    const auto redone = boost::static_pointer_cast<FormCircle>(Forms()[0]);
    EXPECT_NEAR(redone->GetRadius(), 4.0f, 1e-4f);
    EXPECT_EQ(redone->GetNumDots(), dots);
}

TEST_F(ToolFormArcCircleTest, EditsThatReshapeTheFormClearItsLastSelection)
{
    struct Case
    {
        const char* edit;
        std::function<bool()> apply;
        bool clears;
    };
    ToolFormArc* arcTool = DrawArc(8.0f);
    const auto arc = arcTool->GetArc();
    // Captured by reference in both tables, since SetSides needs a variable it can write to. 10 is
    // above both minimums, 2 for the arc and 3 for the circle, so it is not clamped.
    int sides = 10;
    const Case arcCases[] = {
        {"arc dots", [&] { return arcTool->SetNumDots(7); }, true},
        {"arc interval", [&] { return arcTool->SetInterval(2.0f); }, false},
        {"arc sides", [&] { return arcTool->SetSides(sides); }, true},
    };
    for (const Case& c : arcCases)
    {
        // Set again before each edit. Without this the flag cleared by the dots edit would still
        // be off at the interval edit, which is expected to keep it.
        arc->SetCanReverseLastSelection(true);
        ASSERT_TRUE(c.apply()) << c.edit;
        EXPECT_EQ(arc->CanReverseLastSelection(), !c.clears) << c.edit;
    }

    ToolFormCircle* circleTool = DrawCircle(4.0f);
    const auto circle = circleTool->GetCircle();
    const Case circleCases[] = {
        {"circle dots", [&] { return circleTool->SetNumDots(9, 3.0f); }, true},
        {"circle interval", [&] { return circleTool->SetInterval(2.0f, 9); }, false},
        {"circle radius", [&] { return circleTool->SetRadiusFeet(30.0f); }, true},
        {"circle sides", [&] { return circleTool->SetSides(sides); }, true},
    };
    for (const Case& c : circleCases)
    {
        circle->SetCanReverseLastSelection(true);
        ASSERT_TRUE(c.apply()) << c.edit;
        EXPECT_EQ(circle->CanReverseLastSelection(), !c.clears) << c.edit;
    }
}

TEST_F(ToolFormArcCircleTest, ArcLocksStayOppositeAndExpandToFitIsRecorded)
{
    ToolFormArc* tool = DrawArc(8.0f);
    const auto arc = tool->GetArc();
    // The dots box is clicked twice in a row, so it is tried both when it is locked and when it is
    // not. Only the opposition of the two locks is checked, not which one is on.
    for (const int id : {formlocks::kInterval, formlocks::kNumDots, formlocks::kNumDots})
    {
        ASSERT_TRUE(tool->ClickLock(id));
        EXPECT_NE(arc->IsIntervalLocked(), arc->IsNumDotsLocked());
    }
    // Counted after the lock clicks, so that any records they made do not affect the check on
    // ExpandToFit.
    const int before = UndoCount();
    ASSERT_TRUE(tool->ExpandToFit());
    EXPECT_EQ(UndoCount(), before + 1);
}
