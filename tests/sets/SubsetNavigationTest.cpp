/*
 * Walks, counts and labels the subsets of small drills and compares the answers with fixed values.
 * Each test makes its Doubles first, then builds its drill in the one shared set list, which Walk
 * reaches through GetDrillSetList. Sets count from 1 and subsets from 0. The non-halt steps pass
 * over a halt, and its counts join its neighbour's only while the global merge setting is on.
 */
#include <gtest/gtest.h>

#include "app/GlobalSettings.h"
#include "core/DrillTime.h"
#include "frame/DrillFrame.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionSegment.h"
#include "sets/Subset.h"

#include "SetsTestSupport.h"

#include <utility>

using setstest::MakeDrill;
using P = std::pair<int, int>;

namespace
{
// Set 1: subsets 0, 1 (halt), 2; set 2: one subset; set 3: 0, 1 (halt);
// set 4: the end.
DrillSetListSingleton& HaltDrill()
{
    DrillSetListSingleton& setList = MakeDrill({{8, 4, 4}, {16}, {6, 2}, {8}});
    setList.GetSubset(1, 1)->SetIsHalt(true);
    setList.GetSubset(3, 1)->SetIsHalt(true);
    return setList;
}

template <class Step>
P Walk(Step step, int set, int subset)
{
    // No case expects these values, so a step that leaves its outputs unwritten fails the
    // comparison.
    P result{-9, -9};
    (GetDrillSetList().*step)(set, subset, &result.first, &result.second);
    return result;
}
} // namespace

TEST(SubsetNavigationTest, NextAndPreviousWithAndWithoutHalts)
{
    setstest::Doubles doubles;
    HaltDrill();
    struct Case
    {
        void (DrillSetListSingleton::*step)(int, int, int*, int*);
        P from, expected;
    };
    using D = DrillSetListSingleton;
    // Next from (4,0) stays there, and set 7, past the end, gives the last subset. Previous from
    // (3,7), a subset that set 3 lacks, goes to the start of the drill. The non-halt steps pass
    // (3,1) from both sides.
    const Case cases[] = {
        {&D::GetNextSubset, {1, 0}, {1, 1}},
        {&D::GetNextSubset, {1, 2}, {2, 0}},
        {&D::GetNextSubset, {4, 0}, {4, 0}},
        {&D::GetNextSubset, {7, 0}, {4, 0}},
        {&D::GetPreviousSubset, {1, 0}, {1, 0}},
        {&D::GetPreviousSubset, {3, 0}, {2, 0}},
        {&D::GetPreviousSubset, {2, 0}, {1, 2}},
        {&D::GetPreviousSubset, {3, 7}, {1, 0}},
        {&D::GetNextNonHaltSubset, {1, 0}, {1, 2}},
        {&D::GetNextNonHaltSubset, {3, 0}, {4, 0}},
        {&D::GetPreviousNonHaltSubset, {1, 2}, {1, 0}},
        {&D::GetPreviousNonHaltSubset, {4, 0}, {3, 0}},
        {&D::GetPreviousNonHaltSubset, {2, 0}, {1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Walk(c.step, c.from.first, c.from.second), c.expected)
            << c.from.first << "," << c.from.second;
}

TEST(SubsetNavigationTest, ALastSubsetThatIsAHaltEndsTheWalk)
{
    setstest::Doubles doubles;
    MakeDrill({{8}, {8, 4}});
    GetDrillSetList().GetSubset(2, 1)->SetIsHalt(true);
    // No subset follows (2,1), so the non-halt step returns it even though it is a halt.
    EXPECT_EQ(Walk(&DrillSetListSingleton::GetNextNonHaltSubset, 2, 0), P(2, 1));
}

TEST(SubsetNavigationTest, MergingHaltsChangesTheCountsToTheNeighbours)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = HaltDrill();
    EXPECT_EQ(setList.GetCountsToNextSubset(1, 0), 8);
    EXPECT_EQ(setList.GetCountsFromPreviousSubset(1, 2), 4);
    EXPECT_EQ(Walk(&DrillSetListSingleton::GetNextSubsetMergingHalts, 1, 0), P(1, 1));
    // The setting is read when the question is asked, so the same drill now answers differently:
    // the way from (1,0) to (1,2) runs over the halt in both directions, 8 + 4 = 12 counts.
    GlobalSettings::GetInstance()->SetMergeSubsetHalts(true);
    EXPECT_EQ(setList.GetCountsToNextSubset(1, 0), 12);
    EXPECT_EQ(setList.GetCountsFromPreviousSubset(1, 2), 12);
    EXPECT_EQ(Walk(&DrillSetListSingleton::GetNextSubsetMergingHalts, 1, 0), P(1, 2));
}

TEST(SubsetNavigationTest, AdvancingAndCountingSubsets)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = HaltDrill();
    // A DrillTime holds set, count and subset, and the count moves with the subset: after (1,0)
    // comes count 8, and going back from set 2 lands where (1,2) starts, 8 + 4 = 12.
    DrillTime time(1, 0, 0);
    setList.AdvanceToNextSubset(time);
    EXPECT_EQ(time, DrillTime(1, 8, 1));
    setList.AdvanceToNextSubset(time);
    setList.AdvanceToNextSubset(time);
    EXPECT_EQ(time, DrillTime(2, 0, 0));
    setList.RetreatToPreviousSubset(time);
    EXPECT_EQ(time, DrillTime(1, 12, 2));

    // Both ends are counted: (1,0), (1,1), (1,2), (2,0) and (3,0) make 5, and 4 without the halt.
    // Equal times therefore give 1.
    EXPECT_EQ(setList.CountSubsetsBetween(DrillTime(1, 0, 0), DrillTime(3, 0, 0)), 5);
    EXPECT_EQ(setList.CountNonHaltSubsetsBetween(DrillTime(1, 0, 0), DrillTime(3, 0, 0)), 4);
    EXPECT_EQ(setList.CountSubsetsBetween(DrillTime(2, 0, 0), DrillTime(2, 0, 0)), 1);
    // Past the drill's last subset the walk stops instead of running on.
    EXPECT_EQ(setList.CountSubsetsBetween(DrillTime(3, 0, 0), DrillTime(9, 0, 0)), 3);
}

TEST(SubsetNavigationTest, RunningIndexesAndPagesAreInverses)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = HaltDrill();
    for (int set = 1; set <= setList.GetNumberOfSets(); ++set)
        for (int subset = 0; subset < setList.GetDrillSetAt(set)->GetNumberOfSubsets(); ++subset)
        {
            P back{-1, -1};
            setList.GetSetAndSubsetFromIndex(setList.GetSubsetIndex(set, subset), &back.first, &back.second);
            EXPECT_EQ(back, P(set, subset));
            // A halt after subset 0 has no page of its own, so its page cannot lead back to it.
            if (subset > 0 && setList.GetSubset(set, subset)->IsHalt())
                continue;
            setList.GetSetAndSubsetFromPage(setList.GetPageIndex(set, subset), &back.first, &back.second);
            EXPECT_EQ(back, P(set, subset));
        }
    EXPECT_EQ(setList.GetNumberOfPages(), 5);
    EXPECT_EQ(setList.GetPageIndex(1, 2), 1);
    EXPECT_EQ(setList.GetPageIndex(2, 0), 2);

    // The seven subsets have indexes 0 to 6 and the five pages 0 to 4; a number beyond them leaves
    // the outputs as they were.
    P untouched{-1, -1};
    setList.GetSetAndSubsetFromIndex(8, &untouched.first, &untouched.second);
    setList.GetSetAndSubsetFromPage(5, &untouched.first, &untouched.second);
    EXPECT_EQ(untouched, P(-1, -1));
    setList.SetCurrentSetAndCount(3, 7);
    EXPECT_EQ(setList.GetCurrentSubsetIndex(), 5);
}

TEST(SubsetNavigationTest, RehearsalMarkLabels)
{
    setstest::Doubles doubles;
    std::vector<std::vector<int>> drill(30, std::vector<int>{4});
    DrillSetListSingleton& setList = MakeDrill(drill);
    // These are 28 marks: set 27 has the 26th, Z, and the letters go on with AA and AB. Set 30 has
    // no mark and takes the label of the last one before it; set 99, past the end, gets the same.
    for (int set = 2; set <= 29; ++set)
        setList.GetSubset(set, 0)->SetRehearsalMark(true);
    struct Case
    {
        int set;
        const char* expected;
    };
    const Case cases[] = {{1, "[Top]"}, {2, "[A]"}, {27, "[Z]"}, {28, "[AA]"}, {30, "[AB]"}, {99, "[AB]"}};
    for (const Case& c : cases)
        EXPECT_EQ(setList.GetRehearsalMarkLabel(c.set, 0), c.expected) << c.set;

    setList.GetSubset(3, 0)->SetRehearsalMarkOverride("Coda");
    EXPECT_EQ(setList.GetRehearsalMarkLabel(3, 0), "[Coda]");
    // An empty override still counts as an override, so the letter does not come back.
    setList.GetSubset(4, 0)->SetRehearsalMarkOverride("");
    EXPECT_EQ(setList.GetRehearsalMarkLabel(4, 0), "[]");

    EXPECT_FALSE(setList.HasRehearsalMark(40, 0));
    EXPECT_TRUE(setList.HasRehearsalMark(2, 0));
}

TEST(SubsetNavigationTest, StartingLettersFromTheProductionSegment)
{
    setstest::Doubles doubles;
    DrillFrame* frame = new DrillFrame;
    DrillSetListSingleton& setList = MakeDrill({{4}, {4, 4}, {4}, {4}});
    setList.GetSubset(2, 0)->SetRehearsalMark(true);
    setList.GetSubset(2, 1)->SetRehearsalMark(true);
    setList.GetSubset(3, 0)->SetRehearsalMark(true);
    ProductionSegment* segment = frame->GetProductionInfo().GetSegment();
    segment->SetStartingRehearsalMarkLetter('C');
    EXPECT_EQ(setList.GetRehearsalMarkLabel(2, 0), "[C]");
    // (2,1) takes D in between, as marks are counted by subset and not by set.
    EXPECT_EQ(setList.GetRehearsalMarkLabel(3, 0), "[E]");

    segment->SetStartingRehearsalMarkLetter('Y');
    // From Y the answer stops at Z; unlike the labels, this lookup does not go on to double
    // letters.
    EXPECT_EQ(setList.GetStartingRehearsalMarkLetter(3, *segment), "Z");
    EXPECT_EQ(setList.GetStartingRehearsalMarkLetter(0, *segment), "Y");
    segment->SetStartingRehearsalMarkLetter('A');
    EXPECT_EQ(setList.GetStartingRehearsalMarkLetter(2, *segment), "C");
    delete frame;
}
