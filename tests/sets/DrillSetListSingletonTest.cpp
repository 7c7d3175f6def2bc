/*
 * Checks how the list of sets answers questions about sizes, positions and neighbouring subsets,
 * and how it inserts a set. Most tests work on the drill that Drill() builds in the singleton, and
 * Next and Previous turn the two output arguments of the navigation calls into a pair of set and
 * subset. Drill() adds to the list without clearing it, so it relies on the empty list that the
 * first test expects.
 */
#include <gtest/gtest.h>

#include "core/DrillTime.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"

#include <utility>
#include <vector>

namespace
{
// Set 1: subsets of 8 and 4 (halt) counts; set 2: 16 counts; set 3: subsets
// of 4, 4 and 4 counts; set 4: the end.
DrillSetListSingleton& Drill()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    setList.AddNewSet(12, -1, false, true);
    // Splitting the 12 counts at 8 leaves subsets of 8 and 4. Subset 1 exists only after this, so
    // the halt is set afterwards.
    setList.InsertSubsetAtCount(1, 8);
    setList.GetSubset(1, 1)->SetIsHalt(true);
    setList.AddNewSet(16, -1, false, true);
    setList.AddNewSet(12, -1, false, true);
    setList.InsertSubsetAtCount(3, 4);
    setList.InsertSubsetAtCount(3, 8);
    setList.AddNewSet(8, -1, false, true);
    setList.SetCurrentSetAndCount(1, 0);
    return setList;
}

std::pair<int, int> Next(int set, int subset)
{
    // The pair starts as (0, 0), and 0 is no valid set, so a call that wrote nothing would show up
    // in the comparison.
    std::pair<int, int> result;
    GetDrillSetList().GetNextSubset(set, subset, &result.first, &result.second);
    return result;
}

std::pair<int, int> Previous(int set, int subset)
{
    std::pair<int, int> result;
    GetDrillSetList().GetPreviousSubset(set, subset, &result.first, &result.second);
    return result;
}
} // namespace

TEST(DrillSetListSingletonTest, SingletonIsFreshForEachTest)
{
    DrillSetListSingleton& setList = GetDrillSetList();
    EXPECT_EQ(&setList, &GetDrillSetList());
    EXPECT_EQ(setList.GetNumberOfSets(), 0);
    EXPECT_FLOAT_EQ(setList.drillVersion, 0.9f);
    // Changes the list on purpose: if this state were carried over, running the test again would
    // fail on the checks above.
    setList.drillVersion = 0.5f;
    setList.AddNewSet(8, -1, false, true);
    EXPECT_EQ(setList.GetNumberOfSets(), 1);
}

TEST(DrillSetListSingletonTest, SizesAndCounts)
{
    DrillSetListSingleton& setList = Drill();
    EXPECT_EQ(setList.GetNumberOfSets(), 4);
    // 2 + 1 + 3 + 1 subsets. Below, -1 asks for the current set, while other numbers without a set
    // give -1.
    EXPECT_EQ(setList.GetTotalSubsets(), 7);

    EXPECT_EQ(setList.GetCountsForSet(2), 16);
    EXPECT_EQ(setList.GetCountsForSet(-1), 12);
    EXPECT_EQ(setList.GetCountsForSet(0), -1);
    EXPECT_EQ(setList.GetCountsForSet(-2), -1);
    EXPECT_EQ(setList.GetCountsForSet(5), -1);

    EXPECT_EQ(setList.GetCountsForSubset(1, 1), 4);
    EXPECT_EQ(setList.GetCountsForSubset(3, 2), 4);
    // Moves to the subset of 4 counts so that it can be told from subset 0 with its 8. With -1 as
    // the set, the subset argument 0 is ignored.
    setList.SetCurrentSetAndCount(1, 9);
    EXPECT_EQ(setList.GetCountsForSubset(-1, 0), 4); // the current subset
    EXPECT_EQ(setList.GetCountsForSubset(1, -1), 4);

    // Turns a count within a subset into one within the set: 4 + 4 + 1 = 9. A missing subset or
    // set adds nothing, so the count comes back as it was.
    EXPECT_EQ(setList.GetCountInSet(3, 2, 1), 9);
    EXPECT_EQ(setList.GetCountInSet(3, 3, 1), 1);
    EXPECT_EQ(setList.GetCountInSet(9, 0, 1), 1);

    EXPECT_TRUE(setList.IsValidSubset(3, 2));
    EXPECT_FALSE(setList.IsValidSubset(3, 3));
    EXPECT_FALSE(setList.IsValidSubset(0, 0));
    EXPECT_FALSE(setList.IsValidSubset(5, 0));
    EXPECT_TRUE(setList.GetSubset(DrillTime(1, 9, 1))->IsHalt());
}

TEST(DrillSetListSingletonTest, GetDrillSetAtClampsAndRepairsAnEmptyList)
{
    DrillSetListSingleton& setList = Drill();
    // The current set is made 2 so that falling back to it for 0 and -1 differs from falling back
    // to the first set.
    setList.SetCurrentSetAndCount(2, 3);
    EXPECT_EQ(setList.GetDrillSetAt(0), setList.GetDrillSetAt(2));
    EXPECT_EQ(setList.GetDrillSetAt(-1), setList.GetDrillSetAt(2));
    EXPECT_EQ(setList.GetDrillSetAt(9), setList.GetDrillSetAt(4));

    setList.Clear();
    // This read changes the list: when it is empty, a set of 8 counts is added and returned, so
    // the caller never gets null here.
    DrillSet* repaired = setList.GetDrillSetAt(3);
    ASSERT_NE(repaired, nullptr);
    EXPECT_EQ(setList.GetNumberOfSets(), 1);
    EXPECT_EQ(repaired->GetTotalCounts(), 8);
}

TEST(DrillSetListSingletonTest, CurrentPositionAndTheNextCount)
{
    DrillSetListSingleton& setList = Drill();
    int subset = -1;

    setList.SetCurrentSetAndCount(1, 9);
    EXPECT_EQ(setList.GetCurrentSet(&subset), 1);
    EXPECT_EQ(subset, 1);
    EXPECT_EQ(setList.GetCurrentCount(), 9);
    // Subset 1 starts at count 8, so count 9 of the set is count 1 of the subset.
    EXPECT_EQ(setList.GetCurrentCountInSubset(), 1);
    EXPECT_EQ(setList.GetNextSet(), 1);
    EXPECT_EQ(setList.GetNextCount(), 10);
    EXPECT_EQ(setList.GetCurrentDrillTime(), DrillTime(1, 9, 1));

    setList.SetCurrentSetAndCount(1, 11); // the last count of a set
    EXPECT_EQ(setList.GetNextSet(), 2);
    EXPECT_EQ(setList.GetNextCount(), 0);

    setList.SetCurrentSetAndCount(1, 12); // equal to the set's counts
    EXPECT_EQ(setList.GetCurrentSet(&subset), 1);
    EXPECT_EQ(setList.GetCurrentCount(), 0);
    EXPECT_EQ(subset, 0);

    setList.SetCurrentSetAndCount(4, 3); // the last set is a single moment
    EXPECT_EQ(setList.GetCurrentSet(), 4);
    EXPECT_EQ(setList.GetCurrentCount(), 0);

    setList.SetCurrentSetAndCount(0, 5);
    EXPECT_EQ(setList.GetCurrentSet(), 1);
    EXPECT_EQ(setList.GetCurrentCount(), 5);
    setList.SetCurrentSetAndCount(-3, 5);
    EXPECT_EQ(setList.GetCurrentSet(), 1);
    setList.SetCurrentSetAndCount(40, 5);
    EXPECT_EQ(setList.GetCurrentSet(), 4);

    // The count is given within the subset: 4 + 4 + 1 = 9.
    setList.SetCurrentSetSubsetAndCount(3, 2, 1);
    EXPECT_EQ(setList.GetCurrentSet(&subset), 3);
    EXPECT_EQ(subset, 2);
    EXPECT_EQ(setList.GetCurrentCount(), 9);
    setList.SetCurrentSetSubsetAndCount(3, 5, 1); // no such subset: nothing moves
    EXPECT_EQ(setList.GetCurrentCount(), 9);
}

// Stepping crosses set borders and stops at both ends. Bad input is handled differently by
// direction: past a missing subset, Next goes on to the following set, while Previous returns to
// the very start of the drill.
TEST(DrillSetListSingletonTest, SubsetNavigation)
{
    Drill();
    using P = std::pair<int, int>;
    EXPECT_EQ(Next(1, 0), P(1, 1));
    EXPECT_EQ(Next(1, 1), P(2, 0));
    EXPECT_EQ(Next(4, 0), P(4, 0));
    EXPECT_EQ(Next(3, 7), P(4, 0));
    EXPECT_EQ(Next(9, 0), P(4, 0));

    EXPECT_EQ(Previous(1, 0), P(1, 0));
    EXPECT_EQ(Previous(3, 0), P(2, 0));
    EXPECT_EQ(Previous(2, 0), P(1, 1));
    EXPECT_EQ(Previous(3, 2), P(3, 1));
    EXPECT_EQ(Previous(3, 9), P(1, 0));

    // Count 4 starts subset 1 of set 3. A -1 for either argument means this position, so the
    // neighbours are subsets 2 and 0.
    GetDrillSetList().SetCurrentSetAndCount(3, 4);
    EXPECT_EQ(Next(-1, 0), P(3, 2));
    EXPECT_EQ(Previous(3, -1), P(3, 0));
}

TEST(DrillSetListSingletonTest, InsertingASetTakesOverTheFirstSubset)
{
    DrillSetListSingleton& setList = Drill();
    // Kept to follow the object itself, since the insertion moves this very subset into another
    // set.
    Subset* formerFirst = setList.GetSubset(3, 0);
    setList.GetDrillSetAt(2)->SetTempo(120);

    // The 99 counts asked for are not used: the new set takes 16 from the set before it.
    setList.AddNewSet(99, 3, false, false);
    ASSERT_EQ(setList.GetNumberOfSets(), 5);
    // The new set 3 holds the former first subset with the counts and tempo
    // of set 2; the former set 3 follows with a fresh first subset.
    EXPECT_EQ(setList.GetSubset(3, 0), formerFirst);
    EXPECT_EQ(setList.GetCountsForSet(3), 16);
    EXPECT_EQ(setList.GetDrillSetAt(3)->GetTempo(), 120.0f);
    EXPECT_NE(setList.GetSubset(4, 0), formerFirst);
    EXPECT_EQ(setList.GetCountsForSet(4), 12);
    EXPECT_EQ(setList.GetDrillSetAt(4)->GetNumberOfSubsets(), 3);

    // There are only five sets now, so a swap with set 6 is refused.
    EXPECT_FALSE(setList.SwapFirstSubsets(5, 6));
}

TEST(DrillSetListSingletonTest, QueryAnswersForTheSetList)
{
    DrillSetListSingleton& setList = Drill();
    // Both start counts below are 8, but one is 4 + 4 and the other a single subset of 8.
    const SetListQuery* query = setList.GetSetListQuery();
    EXPECT_TRUE(query->IsValidSubset(3, 2));
    EXPECT_FALSE(query->IsValidSubset(3, 3));
    EXPECT_EQ(query->GetSubsetStartCount(3, 2), 8);
    EXPECT_EQ(query->GetSubsetStartCount(1, 1), 8);
}
