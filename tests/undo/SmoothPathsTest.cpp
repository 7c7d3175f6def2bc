// The span of a path smoothing: one record per subset from the start up to,
// not including, the end, across sets; an empty span records nothing, and an
// end beyond the drill stops at its last subset.
#include <gtest/gtest.h>

#include "UndoTestSupport.h"
#include "sets/DrillSetListSingleton.h"
#include "undo/UASmoothPaths.h"

using namespace undotest;

TEST(SmoothPathsTest, RecordsEachSubsetOfTheSpan)
{
    BuildDrill();
    const PerformerGroup group = GroupOf({1, 2});
    struct Span
    {
        DrillTime from;
        DrillTime to;
        int subsets;
    };
    const Span spans[] = {
        {DrillTime(1, 0, 0), DrillTime(3, 0, 0), 3}, // (1,0), (1,1), (2,0)
        {DrillTime(1, 4, 1), DrillTime(2, 0, 0), 1},
        {DrillTime(2, 0, 0), DrillTime(2, 0, 0), 0},
        {DrillTime(3, 0, 0), DrillTime(1, 0, 0), 0},
        {DrillTime(2, 0, 0), DrillTime(9, 0, 0), 2},
    };
    for (const Span& span : spans)
        EXPECT_EQ(UASmoothPaths(span.from, span.to, group).GetCount(), span.subsets)
            << span.from.set << "," << span.from.subset << " to " << span.to.set;
}

TEST(SmoothPathsTest, EmptySpanChangesNothing)
{
    BuildDrill();
    const std::string before = Snapshot();
    UASmoothPaths action(DrillTime(2, 0, 0), DrillTime(2, 0, 0), GroupOf({1, 2, 3}));
    action.HandleUndo();
    EXPECT_EQ(Snapshot(), before);
}

TEST(SmoothPathsTest, SmoothingOverASubsetThatIsGoneStaysToBeUndone)
{
    BuildDrill();
    UndoSingleton stack;
    stack.AddUndo(std::make_unique<UASmoothPaths>(DrillTime(1, 0, 0), DrillTime(3, 0, 0), GroupOf({1, 2})));
    Find(1)->MoveBy(VECTOR3(1.0f, 0.0f, 0.0f), 1, 0);
    // The second subset of set 1 becomes a set of its own.
    GetDrillSetList().ConvertSubsetToSet(1, 1);
    const std::string before = Snapshot();
    stack.Undo();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(stack.GetUndoCount(), 1);
    EXPECT_EQ(stack.GetRedoCount(), 0);
}
