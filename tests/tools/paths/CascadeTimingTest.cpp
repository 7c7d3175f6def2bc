// The cascade's settings reconciled with the selection and the subset, the
// groups and holds written, and the orders of departure and arrival.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "PathToolsDrill.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/paths/ToolCascade.h"

using namespace pathtest;

namespace
{
// Drives ToolCascade without its panel. A row of settings is fed in one change at a time with a
// recalculation after each, the reconciled numbers are read back, then the two order lists are
// built and the holds written into the drill. Holds are read from the performers rather than from
// the tool, so the timing tests cover the whole path from setting to drill. The order tests stop
// at the lists and compare performer names. The departure list is built before the arrival list
// throughout, because an arrival order may be defined by the departure order.
constexpr int kPerformers = 10;

// Set 1 has 8 counts, set 2 16; performer i walks i units up the field in
// set 1 and stands still in set 2.
Placement Walk()
{
    // The dot at set 1 is (i, 0) and at any other set (i, i). Performer 4 thus goes from (4, 0) to
    // (4, 4) in set 1 and has equal dots at both ends of set 2.
    return [](int i, int set) { return VECTOR3(static_cast<float>(i), set == 1 ? 0.0f : static_cast<float>(i), 0.0f); };
}

PerformerGroup* SelectTen()
{
    return Select({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

// Holds at the start of the set, listed by performer name 1 to 10. They line up with the expected
// vectors because SelectTen selects in that same order.
std::vector<int> StartHolds(int set)
{
    std::vector<int> holds;
    for (int i = 1; i <= kPerformers; ++i)
        holds.push_back(Find(i)->GetSubholdCountsAtStart(set, 0));
    return holds;
}

// Counterpart of StartHolds for the wait after arriving. In an 8-count set the end is count 9, so
// a performer who arrives on count 5 holds 4.
std::vector<int> EndHolds(int set)
{
    std::vector<int> holds;
    for (int i = 1; i <= kPerformers; ++i)
        holds.push_back(Find(i)->GetSubholdCountsAtEnd(set, 0));
    return holds;
}

// One row of the table: the switches and orders set up front, the changes made afterwards, and
// what the tool must report and write. The group numbers are the reconciled ones, which can differ
// from the values asked for in the changes.
struct Scenario
{
    const char* name;
    int set; // 1: 8 counts, 2: 16 counts
    bool departure;
    bool arrival;
    int arrivalOrder;
    // Applied in turn after the first refresh with the selection.
    std::vector<std::pair<int, int>> changes;
    int stepoffGroups;
    int stepoffGroupSize;
    int arrivalGroups;
    int arrivalGroupSize;
    // Compared even in rows without an arrival cascade, where it stays at 5 for the 8-count set.
    int arrivalFirstCount;
    std::vector<int> startHolds; // empty: not checked
    std::vector<int> endHolds;
};
} // namespace

TEST(CascadeTimingTest, ScenariosReconcileAndWriteTheirHolds)
{
    using T = ToolCascade;
    // A departure on count c gives a start hold of c - 1. Ten performers in 3 groups get size 3
    // and the last group takes the remainder: 3, 3, 4. Size 5 would fill two groups and leave the
    // third empty, so it drops to 4, giving 4, 4, 2. Arrival groups are spread evenly instead,
    // with the larger ones last: six groups hold 1, 1, 2, 2, 2, 2 performers, and those due on
    // counts 9 and 10 both end with hold 0. With interval 2 the arrivals fall on 5, 7 and 9, so
    // six groups become three.
    const Scenario scenarios[] = {
        {"defaults", 1, true, false, T::kArrivalSelection, {}, 1, 10, 1, 10, 5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {"three groups", 1, true, false, T::kArrivalSelection, {{T::kChangedStepoffGroups, 3}},
         3, 3, 1, 10, 5, {0, 0, 0, 1, 1, 1, 2, 2, 2, 2}, {}},
        {"group size 4", 1, true, false, T::kArrivalSelection,
         {{T::kChangedStepoffGroups, 3}, {T::kChangedStepoffGroupSize, 4}},
         3, 4, 1, 10, 5, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2}, {}},
        {"group size 5 lowered", 1, true, false, T::kArrivalSelection,
         {{T::kChangedStepoffGroups, 3}, {T::kChangedStepoffGroupSize, 5}},
         3, 4, 1, 10, 5, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2}, {}},
        {"interval 3", 1, true, false, T::kArrivalSelection,
         {{T::kChangedStepoffGroups, 3}, {T::kChangedStepoffInterval, 3}},
         3, 3, 1, 10, 5, {0, 0, 0, 3, 3, 3, 6, 6, 6, 6}, {}},
        {"two arrival groups", 1, false, true, T::kArrivalSelection, {{T::kChangedArrivalGroups, 2}},
         1, 10, 2, 5, 5, {}, {4, 4, 4, 4, 4, 3, 3, 3, 3, 3}},
        {"six arrival groups", 1, false, true, T::kArrivalSelection, {{T::kChangedArrivalGroups, 6}},
         1, 10, 6, 1, 5, {}, {4, 3, 2, 2, 1, 1, 0, 0, 0, 0}},
        {"arrival interval 2", 1, false, true, T::kArrivalSelection,
         {{T::kChangedArrivalGroups, 6}, {T::kChangedArrivalInterval, 2}},
         1, 10, 3, 3, 5, {}, {4, 4, 4, 2, 2, 2, 0, 0, 0, 0}},
        {"both, same order", 2, true, true, T::kArrivalMatch,
         {{T::kChangedStepoffInterval, 3}, {T::kChangedStepoffGroups, 3}, {T::kChangedArrivalFirstCount, 2}},
         3, 3, 10, 1, 4, {}, {}},
        {"both, random arrival", 2, true, true, T::kArrivalRandom,
         {{T::kChangedStepoffInterval, 3}, {T::kChangedStepoffGroups, 3}, {T::kChangedArrivalFirstCount, 2}},
         3, 3, 9, 1, 10, {}, {}},
        // The first arrival falls after the last group has left, past the
        // subset's end (count 9 is its end): it keeps that count, and one
        // group arrives on the next dot without a hold.
        {"both, arrival past the end", 1, true, true, T::kArrivalReverse,
         {{T::kChangedStepoffInterval, 5}, {T::kChangedStepoffGroups, 2}, {T::kChangedArrivalFirstCount, 2}},
         2, 5, 1, 10, 11, {0, 0, 0, 0, 0, 5, 5, 5, 5, 5}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"both, same order, arrival past the end", 1, true, true, T::kArrivalMatch,
         {{T::kChangedStepoffFirstCount, 8}, {T::kChangedStepoffInterval, 4}, {T::kChangedArrivalFirstCount, 2}},
         1, 10, 1, 10, 12, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // In the rows with both cascades the requested first arrival of 2 is too early and gets
    // raised. With the same order it becomes the first departure plus the departure interval: 1 +
    // 3 = 4, or 8 + 4 = 12. With another order it is counted from the last departure: groups
    // leaving on 1, 4 and 7 give 7 + 3 = 10, and groups leaving on 1 and 6 give 6 + 5 = 11.
    for (const Scenario& s : scenarios)
    {
        SCOPED_TRACE(s.name);
        // Rows share the process-wide lists, so both are dropped before the next Drill is built.
        // Otherwise holds written by one row could show up in the next.
        DrillSetListSingleton::DestroyInstance();
        PerformerListSingleton::DestroyInstance();
        Drill drill({8, 16}, kPerformers, Walk());
        PerformerGroup* selection = SelectTen();
        const int counts = GetDrillSetList().GetCountsForSubset(s.set, 0);
        GetDrillSetList().SetCurrentSetSubsetAndCount(s.set, 0, 0);

        ToolCascade tool;
        tool.SetCascadeDeparture(s.departure);
        tool.SetCascadeArrival(s.arrival);
        tool.SetStepoffOrder(T::kStepoffSelection);
        tool.SetArrivalOrder(s.arrivalOrder);
        // Marks the selection as what changed, so the first recalculation derives its defaults
        // from the ten performers and the counts of the subset.
        tool.SetChangedControl(T::kChangedSelection);
        tool.Recalculate(kPerformers, counts);
        // Recalculating after each change matters, since a later value is reconciled against the
        // settings already in force. A group size of 5 is lowered to 4 because three groups were
        // set before it.
        for (const auto& [code, value] : s.changes)
        {
            tool.ChangeSetting(code, value);
            tool.Recalculate(kPerformers, counts);
        }
        EXPECT_EQ(tool.GetStepoffGroups(), s.stepoffGroups);
        EXPECT_EQ(tool.GetStepoffGroupSize(), s.stepoffGroupSize);
        EXPECT_EQ(tool.GetArrivalGroups(), s.arrivalGroups);
        EXPECT_EQ(tool.GetArrivalGroupSize(), s.arrivalGroupSize);
        EXPECT_EQ(tool.GetArrivalFirstCount(), s.arrivalFirstCount);
        // The mark left by the last change must be used up by the recalculation, or the next one
        // would treat an old change as new.
        EXPECT_EQ(tool.GetChangedControl(), T::kChangedNothing);

        // Both lists have to exist before ApplyCascade, which hands out the groups' counts along
        // them. They are built even when one side of the cascade is switched off.
        tool.BuildStepoffList(selection, s.set, 0);
        tool.BuildArrivalList(selection, s.set, 0);
        tool.ApplyCascade(s.set, 0, counts);
        if (!s.startHolds.empty())
            EXPECT_EQ(StartHolds(s.set), s.startHolds);
        if (!s.endHolds.empty())
            EXPECT_EQ(EndHolds(s.set), s.endHolds);
    }
}

// The size is a number to report, while the number of groups decides who arrives when. Even a size
// that is accepted after being lowered leaves the even split alone.
TEST(CascadeTimingTest, ArrivalGroupSizeNeverChangesTheHolds)
{
    Drill drill({8, 16}, kPerformers, Walk());
    PerformerGroup* selection = SelectTen();
    ToolCascade tool;
    tool.SetCascadeDeparture(false);
    tool.SetCascadeArrival(true);
    tool.SetArrivalOrder(ToolCascade::kArrivalSelection);
    tool.SetChangedControl(ToolCascade::kChangedSelection);
    tool.Recalculate(kPerformers, 8);
    tool.ChangeSetting(ToolCascade::kChangedArrivalGroups, 2);
    tool.Recalculate(kPerformers, 8);
    // A size that would leave the last group empty is lowered.
    tool.ChangeSetting(ToolCascade::kChangedArrivalGroupSize, 12);
    tool.Recalculate(kPerformers, 8);
    // Two groups need at least one performer in the second, so the largest size for ten is 9.
    EXPECT_EQ(tool.GetArrivalGroupSize(), 9);
    tool.BuildStepoffList(selection, 1, 0);
    tool.BuildArrivalList(selection, 1, 0);
    tool.ApplyCascade(1, 0, 8);
    // Still five and five, as in the row with two arrival groups. Cutting by the reported size of
    // 9 would have given nine holds of 4 and one of 3.
    EXPECT_EQ(EndHolds(1), (std::vector<int>{4, 4, 4, 4, 4, 3, 3, 3, 3, 3}));
}

// Whether the orders match decides how early arrivals may begin. Matching the departure counts for
// any departure order, and equal choices count as well, except random with random, where each list
// gets its own shuffle.
TEST(CascadeTimingTest, SameOrderPairs)
{
    using T = ToolCascade;
    const struct
    {
        int stepoff;
        int arrival;
        bool same;
    } cases[] = {
        {T::kStepoffSelection, T::kArrivalMatch, true},   {T::kStepoffRandom, T::kArrivalMatch, true},
        {T::kStepoffSelection, T::kArrivalSelection, true}, {T::kStepoffReverse, T::kArrivalReverse, true},
        {T::kStepoffDistance, T::kArrivalDistance, true}, {T::kStepoffRandom, T::kArrivalRandom, false},
        {T::kStepoffSelection, T::kArrivalReverse, false}, {T::kStepoffDistance, T::kArrivalReverseStepoff, false},
    };
    for (const auto& c : cases)
    {
        ToolCascade tool;
        tool.SetStepoffOrder(c.stepoff);
        tool.SetArrivalOrder(c.arrival);
        EXPECT_EQ(tool.IsSameOrder(), c.same) << c.stepoff << " " << c.arrival;
    }
}

namespace
{
// Path lengths in set 1: 4, 2, 4, 4 and one that is not a number; the
// three of length 4 differ in y, then in x.
Placement Distances()
{
    // Only performers 1 to 5 have entries. Performer 5's start has an x that is not a number,
    // which makes the path length not a number too, whatever its entry in the lengths says.
    return [](int i, int set) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const VECTOR3 starts[] = {{0, 0, 0}, {1, 0, 0}, {2, 5, 0}, {3, 5, 0}, {nan, 0, 0}};
        const float lengths[] = {4, 2, 4, 4, 1};
        const VECTOR3 start = starts[i - 1];
        return set == 1 ? start : VECTOR3(start.x, start.y + lengths[i - 1], 0);
    };
}
} // namespace

// Performers 1, 3 and 4 tie at length 4. The greater y goes first, which puts 3 and 4 ahead of 1,
// then the greater x, which puts 4 ahead of 3. Performer 2 follows with length 2, and 5 comes
// last.
TEST(CascadeOrderTest, ByDistanceLongestFirstWithTiesAndMissingLengthsLast)
{
    Drill drill({8, 16}, 5, Distances());
    PerformerGroup* selection = Select({1, 2, 3, 4, 5});
    ASSERT_TRUE(std::isnan(Find(5)->GetLengthOfPathForSet(1, 0)));
    const auto five = Find(5);
    // A sort needs a strict order: nothing precedes itself, and of two different performers at
    // most one precedes the other. A plain comparison with a value that is not a number is false
    // both ways, which would make performer 5 equal to everyone and break the sort.
    EXPECT_FALSE(CompareCascadeDistance(five, five, 1, 0));
    EXPECT_TRUE(CompareCascadeDistance(Find(2), five, 1, 0));
    EXPECT_FALSE(CompareCascadeDistance(five, Find(2), 1, 0));

    ToolCascade tool;
    tool.SetStepoffOrder(ToolCascade::kStepoffDistance);
    tool.SetArrivalOrder(ToolCascade::kArrivalDistance);
    tool.BuildStepoffList(selection, 1, 0);
    tool.BuildArrivalList(selection, 1, 0);
    const std::vector<std::string> longestFirst{"4", "3", "1", "2", "5"};
    EXPECT_EQ(Names(tool.GetStepoffList()), longestFirst);
    // By distance on both sides is the same order, not the reverse sort.
    EXPECT_EQ(Names(tool.GetArrivalList()), longestFirst);

    // With departures by selection the two orders differ, so arrival by distance now runs shortest
    // first. The result is the earlier list exactly backwards, with the missing length in front.
    tool.SetStepoffOrder(ToolCascade::kStepoffSelection);
    tool.BuildStepoffList(selection, 1, 0);
    tool.BuildArrivalList(selection, 1, 0);
    EXPECT_EQ(Names(tool.GetArrivalList()), (std::vector<std::string>{"5", "2", "1", "3", "4"}));
}

// The selection 2, 4, 1, 3 is deliberately not in name order, so a list that followed the names or
// the performer list would fail. Reversing the reversed departures leads back to the selection.
TEST(CascadeOrderTest, SelectionReverseAndStepoffBasedArrivals)
{
    Drill drill({8, 16}, 4, Walk());
    PerformerGroup* selection = Select({2, 4, 1, 3});
    ToolCascade tool;
    tool.SetStepoffOrder(ToolCascade::kStepoffReverse);
    tool.SetArrivalOrder(ToolCascade::kArrivalReverseStepoff);
    tool.BuildStepoffList(selection, 1, 0);
    tool.BuildArrivalList(selection, 1, 0);
    EXPECT_EQ(Names(tool.GetStepoffList()), (std::vector<std::string>{"3", "1", "4", "2"}));
    EXPECT_EQ(Names(tool.GetArrivalList()), (std::vector<std::string>{"2", "4", "1", "3"}));
    // This reverse is taken from the selection, not from the departures, which now run in
    // selection order. The departure list is built again first so that no list from the earlier
    // setting remains.
    tool.SetArrivalOrder(ToolCascade::kArrivalReverse);
    tool.SetStepoffOrder(ToolCascade::kStepoffSelection);
    tool.BuildStepoffList(selection, 1, 0);
    tool.BuildArrivalList(selection, 1, 0);
    EXPECT_EQ(Names(tool.GetArrivalList()), (std::vector<std::string>{"3", "1", "4", "2"}));
}

TEST(CascadeOrderTest, RandomOrdersWithOneSeedAgree)
{
    Drill drill({8, 16}, kPerformers, Walk());
    PerformerGroup* selection = SelectTen();
    ToolCascade first;
    ToolCascade second;
    for (ToolCascade* tool : {&first, &second})
    {
        // A constant seed makes the shuffle repeatable. Both tools must then agree, and so must
        // the two lists within one tool, since equal seeds shuffle the same selection alike.
        tool->SetSeedSource([] { return 20261214u; });
        tool->SetStepoffOrder(ToolCascade::kStepoffRandom);
        tool->SetArrivalOrder(ToolCascade::kArrivalRandom);
        tool->BuildStepoffList(selection, 1, 0);
        tool->BuildArrivalList(selection, 1, 0);
    }
    EXPECT_EQ(Names(first.GetStepoffList()), Names(second.GetStepoffList()));
    EXPECT_EQ(Names(first.GetArrivalList()), Names(first.GetStepoffList()));
    std::vector<std::string> sorted = Names(first.GetStepoffList());
    // Compares the names as numbers, because as text "10" would come before "2". The sorted list
    // shows that the shuffle neither lost nor repeated a performer.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return std::stoi(a) < std::stoi(b); });
    EXPECT_EQ(sorted, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Guards against a shuffle that does nothing. It can be asserted only because the seed is
    // fixed; a free seed could, very rarely, produce the sorted order.
    EXPECT_NE(Names(first.GetStepoffList()), sorted);
}
