#include <gtest/gtest.h>

#include "core/DrillTime.h"
#include "core/DrillTimeRange.h"
#include "sets/DrillSetListSingleton.h"

// Times are written (set, count, subset) below, as the constructor takes them.

namespace
{
void ExpectTime(const DrillTime& time, int set, int count, int subset)
{
    EXPECT_EQ(time.set, set);
    EXPECT_EQ(time.count, count);
    EXPECT_EQ(time.subset, subset);
}
} // namespace

TEST(DrillTimeTest, SetKeepsTheSubsetForANegativeOne)
{
    DrillTime time(1, 0, 2);
    time.Set(3, 4, -1);
    ExpectTime(time, 3, 4, 2);
    time.Set(3, 4, 0);
    ExpectTime(time, 3, 4, 0);
}

TEST(DrillTimeTest, Ordering)
{
    EXPECT_TRUE(DrillTime(1, 8, 1) > DrillTime(1, 8, 0));
    EXPECT_TRUE(DrillTime(1, 8, 0) < DrillTime(1, 8, 1));
    EXPECT_TRUE(DrillTime(2, 0, 0) > DrillTime(1, 99, 5));
    EXPECT_FALSE(DrillTime(1, 99, 5) > DrillTime(2, 0, 0));
    EXPECT_TRUE(DrillTime(1, 8, 0) >= DrillTime(1, 8, 0));
    EXPECT_TRUE(DrillTime(1, 8, 0) <= DrillTime(1, 8, 0));

    DrillTime marked(1, 8, 0);
    marked.markerRect = wxRect(40, 7, 30, 8);
    EXPECT_TRUE(marked == DrillTime(1, 8, 0));
    EXPECT_FALSE(marked != DrillTime(1, 8, 0));

    // A time whose subset does not hold its count orders both ways.
    const DrillTime a(2, 5, 0), b(2, 3, 1);
    EXPECT_TRUE(a > b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b < a);
}

TEST(DrillTimeTest, AssignmentCopiesOnlyTheMarkerX)
{
    DrillTime source(2, 3, 1);
    source.markerRect = wxRect(40, 7, 30, 8);
    DrillTime target;
    target = source;
    ExpectTime(target, 2, 3, 1);
    EXPECT_EQ(target.markerRect, wxRect(40, 8, 16, 8));

    const DrillTime copy(source);
    EXPECT_EQ(copy.markerRect, wxRect(40, 7, 30, 8));
}

TEST(DrillTimeTest, NormalizeSwapsByCountAndSetOnly)
{
    DrillTimeRange range;
    range.GetStart().markerRect.y = 3;
    range.SetStart(DrillTime(3, 0, 0));
    range.SetEnd(DrillTime(2, 8, 1));
    ASSERT_EQ(range.GetCurrentIndex(), 1);

    DrillTimeRange unordered = range;
    unordered.SetUnordered(true);
    ExpectTime(unordered.GetStart(), 3, 0, 0);
    ExpectTime(unordered.GetEnd(), 2, 8, 1);

    range.Normalize();
    ExpectTime(range.GetStart(), 2, 8, 1);
    ExpectTime(range.GetEnd(), 3, 0, 0);
    EXPECT_EQ(range.GetCurrentIndex(), 0);
    EXPECT_EQ(&range.GetCurrent(), &range.GetStart());
    EXPECT_EQ(range.GetStart().markerRect.y, 3); // the markers stay with their ends

    unordered.SetUnordered(false);
    ExpectTime(unordered.GetStart(), 2, 8, 1);
    ExpectTime(unordered.GetEnd(), 3, 0, 0);

    DrillTimeRange sameCount;
    sameCount.SetStart(DrillTime(2, 4, 1));
    sameCount.SetEnd(DrillTime(2, 4, 0));
    sameCount.Normalize();
    ExpectTime(sameCount.GetStart(), 2, 4, 1);
    EXPECT_EQ(sameCount.GetCurrentIndex(), 1);
}

TEST(DrillTimeTest, RangeEditsTheCurrentEndAndKeepsItInOrder)
{
    DrillTimeRange range;
    range.SetCurrent(0);
    range.SetCurrentTime(4, 2, 1);
    // The start moved past the end: they swap and the edited time follows.
    ExpectTime(range.GetStart(), 1, 0, 0);
    ExpectTime(range.GetEnd(), 4, 2, 1);
    EXPECT_EQ(range.GetCurrentIndex(), 1);
    range.SetCurrentTime(5, 0, -1);
    ExpectTime(range.GetEnd(), 5, 0, 1);

    range.SetCurrent(7); // an index other than 0 or 1 leaves the end being edited
    EXPECT_EQ(&range.GetCurrent(), &range.GetEnd());
}

TEST(DrillTimeTest, RangeCopiesPointAtTheirOwnEnds)
{
    DrillTimeRange source;
    source.SetCurrent(0);
    source.SetSnapToSubsets(false);
    source.SetStartLocked(true);
    source.GetStart().markerRect = wxRect(12, 1, 2, 3);

    const DrillTimeRange copied(source);
    EXPECT_EQ(&copied.GetCurrent(), &copied.GetStart());
    EXPECT_EQ(copied.GetStart().markerRect, wxRect(12, 1, 2, 3));

    DrillTimeRange assigned;
    assigned = source;
    EXPECT_EQ(&assigned.GetCurrent(), &assigned.GetStart());
    EXPECT_EQ(assigned.GetCurrentIndex(), 0);
    EXPECT_FALSE(assigned.GetSnapToSubsets());
    EXPECT_TRUE(assigned.IsStartLocked());
    EXPECT_FALSE(assigned.IsEndLocked());
    EXPECT_EQ(assigned.GetStart().markerRect, wxRect(12, 8, 16, 8));
}

TEST(DrillTimeTest, FromSubsetCountMovesAtMostOneSubset)
{
    // Set 1: subsets of 8 and 4 counts; set 2: 6 counts; set 3: the end.
    DrillSetListSingleton& setList = GetDrillSetList();
    setList.AddNewSet(12, -1, false, true);
    setList.InsertSubsetAtCount(1, 8);
    setList.AddNewSet(6, -1, false, true);
    setList.AddNewSet(8, -1, false, true);

    ExpectTime(DrillTime::FromSubsetCount(1, 3, 0), 1, 3, 0);
    ExpectTime(DrillTime::FromSubsetCount(1, 3, 1), 1, 11, 1);
    // A count equal to the subset's length is the first count of the next.
    ExpectTime(DrillTime::FromSubsetCount(1, 8, 0), 1, 8, 1);
    ExpectTime(DrillTime::FromSubsetCount(1, 4, 1), 2, 0, 0);
    // Twice the length still moves one subset only.
    ExpectTime(DrillTime::FromSubsetCount(1, 16, 0), 1, 16, 1);
    // The last subset of the drill has nowhere to go.
    ExpectTime(DrillTime::FromSubsetCount(3, 9, 0), 3, 1, 0);
}
