/*
 * Checks a single DrillSet without the list: how its counts are divided among subsets, how a count
 * is turned into a subset and back, and what indexes out of range give. Shape builds a set from a
 * list of subset counts and Counts reads such a list back, so the two can be compared directly.
 */
#include <gtest/gtest.h>

#include "sets/DrillSet.h"
#include "sets/Subset.h"

#include <vector>

namespace
{
// A set whose subsets have the given counts.
void Shape(DrillSet& set, const std::vector<int>& counts)
{
    int start = 0, total = 0;
    for (int c : counts)
        total += c;
    // The total comes first because a split must lie inside it. For {8, 4, 4} the splits are at 8
    // and 12; the last subset gets what is left.
    set.SetTotalCounts(total);
    for (std::size_t i = 0; i + 1 < counts.size(); ++i)
    {
        start += counts[i];
        set.InsertSubsetAtCount(start);
    }
}

std::vector<int> Counts(const DrillSet& set)
{
    std::vector<int> counts;
    for (int i = 0; i < set.GetNumberOfSubsets(); ++i)
        counts.push_back(set.GetCountsForSubset(i));
    return counts;
}
} // namespace

TEST(DrillSetTest, NewSetHasOneSubsetOfEightCounts)
{
    DrillSet set;
    EXPECT_EQ(set.GetNumberOfSubsets(), 1);
    EXPECT_EQ(set.GetTotalCounts(), 8);
    EXPECT_EQ(set.GetTempo(), 160.0f);
    EXPECT_FALSE(set.GetSubset(0)->IsHalt());
}

TEST(DrillSetTest, CountArithmetic)
{
    DrillSet set;
    Shape(set, {8, 4, 4});
    ASSERT_EQ(Counts(set), (std::vector<int>{8, 4, 4}));

    EXPECT_TRUE(set.IsSubsetStart(0));
    EXPECT_TRUE(set.IsSubsetStart(8));
    EXPECT_TRUE(set.IsSubsetStart(12));
    EXPECT_FALSE(set.IsSubsetStart(16));
    EXPECT_EQ(set.GetCountInSet(2, 3), 15);
    // The later subset may be named first: the distance is still 8 + 4.
    EXPECT_EQ(set.GetCountsBetweenSubsets(2, 0), 12);
    EXPECT_EQ(set.GetCountsBetweenSubsets(0, 4), 0);

    struct Case
    {
        int count, expectedCount, expectedSubset;
    };
    // 16 is one past the end and gives -1 with the last subset; -1 gives -1 with the first.
    const Case cases[] = {{0, 0, 0}, {7, 7, 0}, {8, 0, 1}, {12, 0, 2}, {15, 3, 2}, {16, -1, 2}, {-1, -1, 0}};
    for (const Case& c : cases)
    {
        int subset = 99;
        EXPECT_EQ(set.ConvertCountToSubset(c.count, &subset), c.expectedCount) << c.count;
        EXPECT_EQ(subset, c.expectedSubset) << c.count;
    }
}

TEST(DrillSetTest, SplittingAndTotals)
{
    DrillSet set;
    EXPECT_EQ(set.InsertSubsetAtCount(5), 1);
    EXPECT_EQ(Counts(set), (std::vector<int>{5, 3}));
    EXPECT_EQ(set.GetCurrentSubsetIndex(), 1);
    EXPECT_EQ(set.InsertSubsetAtCount(8), 0);
    EXPECT_EQ(set.InsertSubsetAtCount(-2), 0);
    EXPECT_EQ(Counts(set), (std::vector<int>{5, 3}));

    DrillSet two;
    Shape(two, {8, 8});
    // The last subset takes the whole change: 10 - 8 = 2. A total of 6 would leave it -2, so it
    // stops at 1.
    two.SetTotalCounts(10);
    EXPECT_EQ(Counts(two), (std::vector<int>{8, 2}));
    two.SetTotalCounts(6);
    EXPECT_EQ(Counts(two), (std::vector<int>{8, 1}));

    DrillSet one;
    one.SetTotalCounts(10);
    EXPECT_EQ(Counts(one), (std::vector<int>{10}));
}

TEST(DrillSetTest, SubsetAccessFallsBackToTheFirst)
{
    DrillSet set;
    Shape(set, {4, 4});
    set.SetCurrentSubset(1);
    EXPECT_EQ(set.GetSubset(-1), set.GetSubset(1));
    EXPECT_EQ(set.GetSubset(7), set.GetSubset(0));
    EXPECT_EQ(set.GetCountsForSubset(7), 4);
    set.SetCurrentSubset(5);
    EXPECT_EQ(set.GetCurrentSubsetIndex(), 1);

    // Push switches the subset for a while; pop brings back the one before.
    set.PushCurrentSubset(0);
    EXPECT_EQ(set.GetCurrentSubsetIndex(), 0);
    set.PopCurrentSubset();
    EXPECT_EQ(set.GetCurrentSubsetIndex(), 1);
}
