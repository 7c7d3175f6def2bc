// The print arrow tool driven through the page view as the user drives it,
// without its panel: placing, node drags, delete, and their undo.
#include "PrintToolFixture.h"

#include "core/Bezier.h"
#include "sets/Subset.h"
#include "tools/print/ToolPrintArrow.h"

using ToolPrintArrowTest = PrintToolFixture;

TEST_F(ToolPrintArrowTest, TheFirstDragPlacesAnArrowAndTheNextOnlyAfterNewArrow)
{
    auto* tool = Open<ToolPrintArrow>(ToolPrintArrow::kToolId);
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->IsPlacing());
    const wxPoint from = page->FieldToPagePoint(-5.0f, 0.0f);
    const wxPoint to = page->FieldToPagePoint(3.0f, 2.0f);
    Drag(from, to);
    ASSERT_EQ(CurrentPage().GetPrintArrows().size(), 1u);
    const Bezier& arrow = *CurrentPage().GetPrintArrows().front();
    EXPECT_NEAR(arrow.GetNodePoint(0)->x, -5.0f, 0.05f);
    EXPECT_NEAR(arrow.GetNodePoint(1)->x, 3.0f, 0.05f);
    EXPECT_NEAR(arrow.GetNodePoint(1)->y, 2.0f, 0.05f);
    EXPECT_FALSE(tool->IsPlacing());
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1);

    // Without New Arrow a drag elsewhere places nothing.
    Drag(page->FieldToPagePoint(0.0f, -5.0f), page->FieldToPagePoint(1.0f, -5.0f));
    EXPECT_EQ(CurrentPage().GetPrintArrows().size(), 1u);

    // A press and release without motion: an arrow of no length. Placing
    // wins over the node under the press.
    tool->NewArrow();
    Drag(from, from);
    ASSERT_EQ(CurrentPage().GetPrintArrows().size(), 2u);
    const Bezier& dot = *CurrentPage().GetPrintArrows().back();
    EXPECT_EQ(*dot.GetNodePoint(0), *dot.GetNodePoint(1));
    EXPECT_NEAR(dot.GetNodePoint(0)->x, -5.0f, 0.05f);
}

TEST_F(ToolPrintArrowTest, ANodeDragIsOneUndoStepAndDeleteTakesTheHeldArrow)
{
    auto* tool = Open<ToolPrintArrow>(ToolPrintArrow::kToolId);
    Drag(page->FieldToPagePoint(-5.0f, 0.0f), page->FieldToPagePoint(3.0f, 2.0f));
    UndoSingleton* undo = GetUndoSingleton();
    const VECTOR3 end = *CurrentPage().GetPrintArrows().front()->GetNodePoint(1);

    // A press on a node without motion still records a step.
    Drag(page->FieldToPagePoint(end.x, end.y), page->FieldToPagePoint(end.x, end.y));
    EXPECT_EQ(undo->GetUndoCount(), 2);
    Drag(page->FieldToPagePoint(end.x, end.y), page->FieldToPagePoint(end.x, end.y + 4.0f));
    EXPECT_NEAR(CurrentPage().GetPrintArrows().front()->GetNodePoint(1)->y, end.y + 4.0f, 0.05f);
    EXPECT_EQ(undo->GetUndoCount(), 3);

    // Delete takes the arrow held (the last grabbed).
    ASSERT_TRUE(tool->HasArrow());
    tool->DeleteArrow();
    EXPECT_TRUE(CurrentPage().GetPrintArrows().empty());
    EXPECT_FALSE(tool->HasArrow());
    EXPECT_EQ(undo->GetUndoCount(), 4);
    // Undo brings it back, then its node where it was, then no arrow.
    undo->Undo();
    ASSERT_EQ(CurrentPage().GetPrintArrows().size(), 1u);
    undo->Undo();
    EXPECT_NEAR(CurrentPage().GetPrintArrows().front()->GetNodePoint(1)->y, end.y, 1e-4f);
    undo->Undo();
    undo->Undo();
    EXPECT_TRUE(CurrentPage().GetPrintArrows().empty());
}
