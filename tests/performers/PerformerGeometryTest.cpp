// The path geometry of a performer's sets after every operation that writes a
// position: each path starts at its set's start, the path of set n ends where
// set n + 1 starts, and the last set's path ends where it starts.
#include <gtest/gtest.h>

#include "PerformerTestSupport.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CountControl.h"
#include "core/SingletonRegistry.h"
#include "sets/DrillSetListSingleton.h"
#include "support/LogCapture.h"

#include <functional>

namespace
{
// The starts are all different and do not lie on one line, so a path that ends at the wrong set's
// start cannot match by chance.
const std::vector<VECTOR3> kScatteredStarts = {VECTOR3(0, 0, 0), VECTOR3(1, 0.5f, 0), VECTOR3(2, -1, 0), VECTOR3(-1, 2, 0)};

struct Operation
{
    const char* name;
    std::function<void(Performer&)> run;
    // The fixture has four sets, so 5 means the operation added one and 3 means it removed or
    // merged one.
    int setsAfter;
};
} // namespace

TEST(PerformerGeometry, InvariantHoldsAfterEveryPositionWrite)
{
    // Operations that add a set change the shared drill set list first and the performer second,
    // as the performer has to follow the list. Converting set 2 to a subset passes 24, the 16
    // counts of set 1 plus the 8 of set 2.
    const Operation operations[] = {
        {"set position of set 1", [](Performer& p) { p.SetPositionFromVector(VECTOR3(5, 5, 0), 1, 0); }, 4},
        {"set position of set 2", [](Performer& p) { p.SetPositionFromVector(VECTOR3(-3, 1, 0), 2, 0); }, 4},
        {"set position of the last set", [](Performer& p) { p.SetPositionFromVector(VECTOR3(4, 4, 0), 4, 0); }, 4},
        {"set position of a subset", [](Performer& p) { p.SetPositionFromVector(VECTOR3(0.5f, 3, 0), 1, 1); }, 4},
        {"move by", [](Performer& p) { p.MoveBy(VECTOR3(0.25f, -0.5f, 0), 3, 0); }, 4},
        {"mirror", [](Performer& p) { p.MirrorPosition(0, 1.0f, 2, 0); }, 4},
        {"add set first",
         [](Performer& p) {
             GetDrillSetList().AddNewSet(8, 1, false, false);
             p.AddNewSet(1);
         },
         5},
        {"add set in the middle",
         [](Performer& p) {
             GetDrillSetList().AddNewSet(8, 3, false, false);
             p.AddNewSet(3);
         },
         5},
        {"add set last",
         [](Performer& p) {
             GetDrillSetList().AddNewSet(8, -1, false, true);
             p.AddNewSet(4);
         },
         5},
        {"convert subset to set", [](Performer& p) { p.ConvertSubsetToSet(1, 1, 8); }, 5},
        {"convert set to subset", [](Performer& p) { p.ConvertSetToSubset(2, 24); }, 3},
        {"delete the first set", [](Performer& p) { p.DeletePosition(1); }, 3},
        {"delete a middle set", [](Performer& p) { p.DeletePosition(2); }, 3},
        {"delete the last set", [](Performer& p) { p.DeletePosition(4); }, 3},
        {"delete orphans",
         [](Performer& p) {
             // The list is rebuilt with three sets and no subsets. The performer's fourth set and
             // the subset in its first then have no counterpart in the list and are the orphans to
             // remove.
             GetDrillSetList().Clear();
             for (int c : {16, 8, 8})
                 GetDrillSetList().AddNewSet(c, -1, false, true);
             p.DeleteOrphanedSetsAndSubsets();
         },
         3},
        {"drag the end of set 2",
         [](Performer& p) { p.MouseInput(2, 3, {0, 0, 1}, VECTOR3(1.5f, 1.5f, 0)); }, 4},
    };
    for (const Operation& operation : operations)
    {
        SCOPED_TRACE(operation.name);
        SingletonRegistry::ResetAll();
        testsupport::LogCapture log;
        auto performer = testsupport::MakeDrillPerformer({16, 8, 16, 8}, kScatteredStarts);
        // The subset lies halfway through the 16 counts of set 1 and is entered in both the list
        // and the performer. It makes the first set consist of more than one path, so the
        // operations are also tried on a divided set.
        GetDrillSetList().InsertSubsetAtCount(1, 8);
        performer->InsertSubset(1, 1, 8);
        // Checked before the operation runs, so a fixture that is already broken is not blamed on
        // the operation. An empty string means that no fault was found.
        ASSERT_EQ(testsupport::GeometryFault(*performer), "") << "fixture";
        operation.run(*performer);
        EXPECT_EQ(performer->GetNumberOfSets(), operation.setsAfter);
        EXPECT_EQ(testsupport::GeometryFault(*performer), "");
    }
}

TEST(PerformerGeometry, WritingAPositionMovesBothNeighbouringPaths)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 8, 8}, {VECTOR3(0, 0, 0), VECTOR3(1, 0, 0), VECTOR3(2, 0, 0)});
    // Set 3 is the last one, so one write has to move three points: the end of set 2 and both ends
    // of set 3, which has no later start to lead to.
    performer->SetPositionFromVector(VECTOR3(2, 3, 0), 3, 0);
    const auto& set2 = performer->GetSetData(2)->GetMotionControl()->GetPathList();
    const auto& set3 = performer->GetSetData(3)->GetMotionControl()->GetPathList();
    // GetPointAt takes the fraction along a path, 0 at its start and 1 at its end; a set's end is
    // therefore point 1 of its last path.
    EXPECT_TRUE(testsupport::Near(set2.back()->GetPointAt(1.0f), VECTOR3(2, 3, 0)));
    EXPECT_TRUE(testsupport::Near(set3.front()->GetPointAt(0.0f), VECTOR3(2, 3, 0)));
    EXPECT_TRUE(testsupport::Near(set3.back()->GetPointAt(1.0f), VECTOR3(2, 3, 0)));
}

TEST(PerformerGeometry, FirstSetIsMadeForEightCounts)
{
    auto performer = testsupport::MakeNamedPerformer("1");
    // The performer has no sets yet, so writing a position to set 1 has to create it. No drill set
    // is set up here from which a length could be taken.
    performer->SetPositionFromVector(VECTOR3(1, 1, 0), 1, 0);
    ASSERT_EQ(performer->GetNumberOfSets(), 1);
    // A share of 1 means that the single path spans the whole set, with no counts left uncovered.
    EXPECT_EQ(performer->GetSetData(1)->GetMotionControl()->GetPathList().back()->GetPercentOfSet(), 1.0f);
    EXPECT_EQ(testsupport::GeometryFault(*performer), "");
}

TEST(PerformerGeometry, AddingASetFirstKeepsTheOpeningEvents)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 8, 8}, {VECTOR3(0, 0, 0), VECTOR3(1, 0, 0), VECTOR3(2, 0, 0)});
    // An event at count 0 of the first set describes how the show opens, so it must stay at the
    // opening and not move back with the set that held it.
    performer->AddCountEvent(1, 0, new CEMarchingTechnique(MarchingStyle::bicycle));
    GetDrillSetList().AddNewSet(8, 1, false, false);
    performer->AddNewSet(1);
    EXPECT_TRUE(testsupport::Near(performer->GetStartPosition(1), VECTOR3(0, 0, 0)));
    auto* counts = performer->GetSetData(1)->GetMotionControl()->GetCountControl();
    EXPECT_TRUE(counts->HasEventAtCount(CountEventType::marchingTechnique, 0));
    // The former first set is now set 2. The event has moved rather than been copied, so it must
    // not remain here.
    EXPECT_FALSE(
        performer->GetSetData(2)->GetMotionControl()->GetCountControl()->HasEventAtCount(CountEventType::marchingTechnique, 0));
}

TEST(PerformerGeometry, ConvertSubsetToSetSplitsPathsAndEvents)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({16, 8, 8}, {VECTOR3(0, 0, 0), VECTOR3(2, 0, 0), VECTOR3(4, 0, 0)});
    GetDrillSetList().InsertSubsetAtCount(1, 8);
    performer->InsertSubset(1, 1, 8);
    // Count 10 lies beyond the split at 8, so this event belongs to the second half and must be
    // renumbered there.
    performer->AddCountEvent(1, 10, new CEMarchingTechnique(MarchingStyle::crab));
    // Taken before the conversion, because afterwards the subset no longer exists and its place is
    // the start of set 2.
    const VECTOR3 middle = performer->GetPositionAtSubset(1, 1);

    performer->ConvertSubsetToSet(1, 1, 8);
    ASSERT_EQ(performer->GetNumberOfSets(), 4);
    // The 16 counts are divided at the subset, 8 to each part, so the total length stays the same.
    EXPECT_EQ(performer->GetSetData(1)->GetMotionControl()->GetTotalCounts(), 8);
    EXPECT_EQ(performer->GetSetData(2)->GetMotionControl()->GetTotalCounts(), 8);
    EXPECT_TRUE(testsupport::Near(performer->GetStartPosition(2), middle));
    // Counts restart in the new set: 10 - 8 = 2.
    EXPECT_TRUE(
        performer->GetSetData(2)->GetMotionControl()->GetCountControl()->HasEventAtCount(CountEventType::marchingTechnique, 2));
    // The first half must not keep a copy, which would lie beyond its last count.
    EXPECT_FALSE(performer->GetSetData(1)->GetMotionControl()->GetCountControl()->HasEventAfter(
        CountEventType::marchingTechnique, 0));
    EXPECT_EQ(testsupport::GeometryFault(*performer), "");
}

TEST(PerformerGeometry, MouseDragMovesTheNextSetStart)
{
    testsupport::LogCapture log;
    auto performer =
        testsupport::MakeDrillPerformer({8, 8, 8}, {VECTOR3(0, 0, 0), VECTOR3(1, 0, 0), VECTOR3(2, 0, 0)});
    // Names below the performer's: motion object 0, kind node (0), node 1.
    performer->MouseInput(2, 3, {0, 0, 1}, VECTOR3(2, 2, 0));
    // The end of set 2 and the start of set 3 are the same place, so dragging the one has to write
    // the other.
    EXPECT_TRUE(testsupport::Near(performer->GetStartPosition(3), VECTOR3(2, 2, 0)));
    EXPECT_EQ(testsupport::GeometryFault(*performer), "");

    // The end of the last set has no next subset to move.
    performer->MouseInput(3, 3, {0, 0, 1}, VECTOR3(3, 3, 0));
    // Set 3 is the last, so there is no following start to write to, and the drag is reported as
    // an error.
    EXPECT_TRUE(log.Contains("nextSet doesn't exist", wxLOG_Error));
    // A name that is no place in the path list is ignored.
    performer->MouseInput(2, 3, {7, 0, 1}, VECTOR3(9, 9, 0));
    // Set 3 still starts where the first drag left it; neither the failed drag nor the one to (9,
    // 9, 0) has changed it.
    EXPECT_TRUE(testsupport::Near(performer->GetStartPosition(3), VECTOR3(2, 2, 0)));
}
