/*
 * Checks how the division of a drill into sets and subsets changes when sets are inserted,
 * deleted, split, merged or resized. The tests build a drill with MakeDrill, edit it and mostly
 * compare Shape, the subset counts of each set, with an expected layout. Counts alone can't tell
 * two subsets of equal length apart, so some tests first call LabelFirstSubsets, whose notes and
 * tempi show where a subset or set went. Doubles records what the ensemble is told, and LogCapture
 * shows whether a request was refused.
 */
#include <gtest/gtest.h>

#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "support/LogCapture.h"

#include "SetsTestSupport.h"

#include <algorithm>

using setstest::MakeDrill;
using setstest::Shape;
using Layout = std::vector<std::vector<int>>;

namespace
{
// Marks each set's first subset by its notes, so a test can follow subsets.
void LabelFirstSubsets()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    for (int set = 1; set <= setList.GetNumberOfSets(); ++set)
    {
        setList.GetSubset(set, 0)->SetNotes(wxString::Format("first of %i", set));
        setList.GetDrillSetAt(set)->SetTempo(100.0f + set);
    }
}

wxString NotesOfFirst(int set)
{
    return GetDrillSetList().GetSubset(set, 0)->GetNotes();
}
} // namespace

TEST(SetEditingTest, InsertingASetInTheMiddle)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {12}, {6, 2}, {16}, {8}});
    LabelFirstSubsets();
    Subset* formerFirst = setList.GetSubset(3, 0);
    setList.SetCurrentSetAndCount(3, 0);

    // With -1 and no append, the set goes in at the current number, 3. The 8 passed in has no
    // effect here: the new set gets the 12 counts of set 2.
    setList.AddNewSet(8, -1, true, false);

    EXPECT_EQ(Shape(), (Layout{{8}, {12}, {12}, {6, 2}, {16}, {8}}));
    // The new set 3 holds the former first subset with the counts and tempo
    // of set 2; the former set 3 follows with a fresh first subset that keeps
    // its former count.
    EXPECT_EQ(setList.GetSubset(3, 0), formerFirst);
    EXPECT_EQ(NotesOfFirst(3), "first of 3");
    EXPECT_FLOAT_EQ(setList.GetTempo(3), 102.0f);
    EXPECT_EQ(NotesOfFirst(4), "");
    EXPECT_FLOAT_EQ(setList.GetTempo(4), 103.0f);
    EXPECT_EQ(NotesOfFirst(2), "first of 2");
    EXPECT_EQ(doubles.ensemble->calls.back(), "AddNewSet");
}

TEST(SetEditingTest, AddNewSetCases)
{
    struct Case
    {
        const char* what;
        int set;
        bool append;
        Layout expected;
    };
    // The count 5 passed to each call shows up only when appending. Otherwise the new set takes
    // the total of the set before it, as with 8 at number 4, or of set 1 itself when none comes
    // before: 8 + 4 = 12, in a single subset.
    const Case cases[] = {
        {"at set 1 copies set 1", 1, false, {{12}, {8, 4}, {16}, {8}}},
        {"append ignores the number", 2, true, {{8, 4}, {16}, {8}, {5}}},
        {"one past the end", 4, false, {{8, 4}, {16}, {8}, {8}}},
        {"zero is refused", 0, false, {{8, 4}, {16}, {8}}},
        {"past the end is refused", 5, false, {{8, 4}, {16}, {8}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // MakeDrill appends to the list there is, so each case needs a new instance to start from.
        DrillSetListSingleton::DestroyInstance();
        setstest::Doubles doubles;
        MakeDrill({{8, 4}, {16}, {8}});
        GetDrillSetList().AddNewSet(5, c.set, false, c.append);
        EXPECT_EQ(Shape(), c.expected);
    }
}

TEST(SetEditingTest, RefusedAndFailedInsertionsAreLogged)
{
    setstest::Doubles doubles;
    MakeDrill({{8}, {8}});
    {
        testsupport::LogCapture log;
        GetDrillSetList().AddNewSet(8, 0, true, false);
        EXPECT_EQ(log.Count(wxLOG_Error), 1);
        EXPECT_EQ(std::count(doubles.ensemble->calls.begin(), doubles.ensemble->calls.end(), "AddNewSet"), 0);
    }
    testsupport::LogCapture log;
    // Number 3 is one past the two sets, so there was no set 3 to exchange first subsets with.
    // That is logged, yet the new set stays and the number of sets is 3.
    GetDrillSetList().AddNewSet(8, 3, false, false);
    EXPECT_TRUE(log.Contains("Swaping first subsets failed", wxLOG_Error));
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 3);
}

TEST(SetEditingTest, InsertFirstSet)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{6, 6}, {16}, {8}});
    LabelFirstSubsets();
    setList.GetSubset(1, 0)->SetPrintOrigin(VECTOR2(3.0f, 4.0f));
    // Unlike an insertion in the middle, the former first subset stays with its own set, now
    // number 2. The new set gets 6 + 6 = 12 counts in one subset and copies the tempo and print
    // origin of the old set 1.
    setList.InsertFirstSet();
    EXPECT_EQ(Shape(), (Layout{{12}, {6, 6}, {16}, {8}}));
    EXPECT_EQ(NotesOfFirst(1), "");
    EXPECT_EQ(NotesOfFirst(2), "first of 1");
    EXPECT_FLOAT_EQ(setList.GetTempo(1), 101.0f);
    EXPECT_FLOAT_EQ(setList.GetSubset(1, 0)->GetPrintOrigin().x, 3.0f);
    EXPECT_EQ(doubles.ensemble->calls.back(), "AddNewSet");
}

TEST(SetEditingTest, DeletingSets)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {6, 2, 4}, {8}});

    setList.DeleteSet(3); // the last set: the one before is trimmed
    EXPECT_EQ(Shape(), (Layout{{8}, {6}}));

    setList.SetCurrentSetAndCount(1, 3);
    {
        testsupport::LogCapture log;
        // Deleting set 1 while it is current would take the current number down to 0, which is
        // logged; it must still end at 1.
        setList.DeleteSet(1);
        EXPECT_TRUE(log.Contains("_currentSet should never be 0.", wxLOG_Error));
    }
    EXPECT_EQ(Shape(), (Layout{{6}}));
    EXPECT_EQ(setList.GetCurrentSet(), 1);

    testsupport::LogCapture log;
    setList.DeleteSet(1);
    EXPECT_EQ(log.Count(wxLOG_Warning), 1);
    EXPECT_EQ(setList.GetNumberOfSets(), 1);
}

TEST(SetEditingTest, DeletingMovesTheCurrentNumberOnlyFromTheCurrentSetOn)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}, {8}, {8}});
    setList.SetCurrentSetAndCount(3, 5);
    // Deleting a set before the current one keeps the number 3, which now means the former set 4,
    // but the count 5 goes back to 0.
    setList.DeleteSet(1);
    EXPECT_EQ(setList.GetCurrentSet(), 3);
    EXPECT_EQ(setList.GetCurrentCount(), 0);
    setList.DeleteSet(3); // at or after the current set: the number goes down
    EXPECT_EQ(setList.GetCurrentSet(), 2);
    testsupport::LogCapture log;
    setList.DeleteSet(7);
    setList.DeleteSet(0);
    EXPECT_EQ(log.Count(wxLOG_Error), 2);
    EXPECT_EQ(setList.GetNumberOfSets(), 2);
}

TEST(SetEditingTest, ConvertingSubsetsToSets)
{
    struct Case
    {
        const char* what;
        Layout drill;
        int set, subset;
        Layout expected;
        int currentSet;
    };
    // A split hands the given subset and those after it to a new set, which becomes current: {8,
    // 4, 4} gives {8} and {4, 4} at subset 1, and {8, 4} and {4} at subset 2. Nothing would stay
    // behind in a split at subset 0.
    const Case cases[] = {
        {"inner set", {{8, 4, 4}, {16}, {8}}, 1, 1, {{8}, {4, 4}, {16}, {8}}, 2},
        {"inner set, last subset", {{8, 4, 4}, {16}, {8}}, 1, 2, {{8, 4}, {4}, {16}, {8}}, 2},
        {"last set", {{8}, {8, 4, 2}}, 2, 1, {{8}, {8}, {4, 2}}, 3},
        {"subset 0 changes nothing", {{8, 4}, {8}}, 1, 0, {{8, 4}, {8}}, 1},
        {"no such subset", {{8, 4}, {8}}, 1, 5, {{8, 4}, {8}}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DrillSetListSingleton::DestroyInstance();
        setstest::Doubles doubles;
        DrillSetListSingleton& setList = MakeDrill(c.drill);
        LabelFirstSubsets();
        const int subsetsBefore = setList.GetTotalSubsets();
        setList.ConvertSubsetToSet(c.set, c.subset);
        EXPECT_EQ(Shape(), c.expected);
        EXPECT_EQ(setList.GetTotalSubsets(), subsetsBefore);
        EXPECT_EQ(setList.GetCurrentSet(), c.currentSet);
        // The same number of sets means no split took place, and the checks below all need the new
        // set.
        if (c.expected.size() == c.drill.size())
            continue;
        // Every set keeps its own first subset; the new set starts with the
        // moved one, not a halt, at the tempo of the split set.
        EXPECT_EQ(NotesOfFirst(c.set), wxString::Format("first of %i", c.set));
        if (c.set + 2 <= setList.GetNumberOfSets())
            EXPECT_EQ(NotesOfFirst(c.set + 2), wxString::Format("first of %i", c.set + 1));
        EXPECT_FALSE(setList.GetSubset(c.set + 1, 0)->IsHalt());
        EXPECT_FLOAT_EQ(setList.GetTempo(c.set + 1), setList.GetTempo(c.set));
        // The third number is what the split set has left: 8 for subset 1 of {8, 4, 4}, 12 for
        // subset 2.
        const std::string split = "ConvertSubsetToSet " + std::to_string(c.set) + " " + std::to_string(c.subset) +
                                  " " + std::to_string(setList.GetCountsForSet(c.set));
        EXPECT_EQ(std::count(doubles.ensemble->calls.begin(), doubles.ensemble->calls.end(), split), 1);
    }
}

TEST(SetEditingTest, ConvertingSetsToSubsets)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {6, 2}, {12}, {8}});
    LabelFirstSubsets();
    // The set joins the one before it. Its first subset becomes subset 1 there and takes its halt
    // flag from the second argument, and the current position moves to the start of that subset.
    setList.ConvertSetToSubset(2, true);
    EXPECT_EQ(Shape(), (Layout{{8, 6, 2}, {12}, {8}}));
    EXPECT_TRUE(setList.GetSubset(1, 1)->IsHalt());
    EXPECT_EQ(setList.GetSubset(1, 1)->GetNotes(), "first of 2");
    EXPECT_EQ(NotesOfFirst(2), "first of 3");
    int subset = -1;
    EXPECT_EQ(setList.GetCurrentSet(&subset), 1);
    EXPECT_EQ(subset, 1);
    EXPECT_EQ(setList.GetCurrentCountInSubset(), 0);
    EXPECT_EQ(std::count(doubles.ensemble->calls.begin(), doubles.ensemble->calls.end(), "ConvertSetToSubset 2 0"), 1);

    setList.ConvertSetToSubset(1, false); // set 1: nothing
    EXPECT_EQ(Shape(), (Layout{{8, 6, 2}, {12}, {8}}));

    // The last set: the merged subsets go with the trim of the new last set.
    setList.ConvertSetToSubset(3, false);
    EXPECT_EQ(Shape(), (Layout{{8, 6, 2}, {12}}));
}

TEST(SetEditingTest, SettingCountsOfASet)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}, {8}});
    setList.SetCurrentSetAndCount(1, 6);
    // The current count drops from 6 to 3, which fits in the 4 counts set 2 now has, while set 1,
    // the current one, keeps its 8.
    setList.SetCountsForSet(2, 4);
    EXPECT_EQ(setList.GetCurrentSet(), 1);
    EXPECT_EQ(setList.GetCurrentCount(), 3);
    EXPECT_EQ(Shape(), (Layout{{8}, {4}, {8}}));
    EXPECT_EQ(doubles.ensemble->calls.back(), "SetCountsForSet 2 4");

    MakeDrill({{6, 4, 4}});
    // This is set 4, as MakeDrill appended to the three sets above. The first two subsets keep 6 +
    // 4 = 10, already more than 5, so the last one is left with a single count and the set ends up
    // with 11.
    setList.SetCountsForSet(4, 5); // fewer than the earlier subsets need
    EXPECT_EQ(setstest::SubsetCounts(4), (std::vector<int>{6, 4, 1}));

    testsupport::LogCapture log;
    setList.SetCountsForSet(2, 0);
    setList.SetCountsForSet(-5, 8);
    EXPECT_EQ(log.Count(wxLOG_Error), 2);
    EXPECT_EQ(setstest::SubsetCounts(2), (std::vector<int>{4}));
}

TEST(SetEditingTest, MovingASubsetStart)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8, 4, 4}, {8}});
    // Only the border between subsets 0 and 1 moves, from 8 to 10: subset 0 grows to 10, subset 1
    // shrinks from 4 to 2 and subset 2 still starts at 12.
    setList.SetSubsetStartCount(10, 1, 1);
    EXPECT_EQ(setstest::SubsetCounts(1), (std::vector<int>{10, 2, 4}));
    int subset = -1;
    EXPECT_EQ(setList.GetCurrentSet(&subset), 1);
    EXPECT_EQ(subset, 1);
    EXPECT_EQ(setList.GetCurrentCount(), 10);

    struct Refused
    {
        int start, set, subset;
    };
    // In turn: the start of subset 0 is fixed; 12 is where subset 2 starts and would leave subset
    // 1 empty; 0 would leave subset 0 empty; subset 9 and set 5 do not exist.
    const Refused refused[] = {{2, 1, 0}, {12, 1, 1}, {0, 1, 1}, {3, 1, 9}, {3, 5, 1}};
    for (const Refused& r : refused)
    {
        testsupport::LogCapture log;
        setList.SetSubsetStartCount(r.start, r.set, r.subset);
        EXPECT_EQ(log.Count(wxLOG_Error), 1) << r.start << " " << r.set << " " << r.subset;
    }
    EXPECT_EQ(setstest::SubsetCounts(1), (std::vector<int>{10, 2, 4}));
}

TEST(SetEditingTest, RemovingSubsetsAndHaltFlags)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8, 4}, {2, 2, 2}, {8}});
    // The counts of a removed subset go to the one before it, 8 + 4 = 12, so the set keeps its
    // length.
    setList.RemoveSubset(1, 1);
    setList.RemoveSubset(2, 0); // subset 0 stays
    setList.RemoveSubset(9, 1);
    EXPECT_EQ(Shape(), (Layout{{12}, {2, 2, 2}, {8}}));

    // The double holds a subset still when set + subset is even.
    setList.UpdateHaltFlags();
    EXPECT_FALSE(setList.GetSubset(1, 0)->IsHalt());
    EXPECT_TRUE(setList.GetSubset(2, 0)->IsHalt());
    EXPECT_FALSE(setList.GetSubset(2, 1)->IsHalt());
    EXPECT_TRUE(setList.GetSubset(2, 2)->IsHalt());
    EXPECT_FALSE(setList.GetSubset(3, 0)->IsHalt()); // the last set is left alone
}
