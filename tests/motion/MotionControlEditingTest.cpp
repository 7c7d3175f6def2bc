/*
 * Checks how MotionControl edits its path list: holds, subsets, shared points, duplicates, and
 * copying or appending from another control. Tests start from a list of moves given to Fill, make
 * a call and compare the result. RunCases compares only the shape, meaning subset, counts and hold
 * flag of each motion in order, while the other tests also look at points, percents and object
 * identity. A rule that runs through the hold and subset tables is that counts move between
 * neighbours but their total stays the same.
 */
#include "MotionTestSupport.h"

#include "motion/CEAngleLowerBody.h"
#include "motion/CountControl.h"
#include "motion/MORotate.h"

#include <wx/debug.h>

#include <functional>

using motiontest::ExpectNear;
using motiontest::Fill;
using motiontest::LogCapture;
using motiontest::Move;
using motiontest::Shape;
using motiontest::ShapeOf;

namespace
{
using motiontest::A;
using motiontest::B;
using motiontest::C;
using motiontest::D;
const VECTOR3 P(3, 3, 0);

// One row of a table. A move holds subset, counts, hold flag, start and end; a shape keeps only
// the first three, so a row says nothing about where the motions lead.
struct Case
{
    const char* name;
    std::vector<Move> moves;
    std::function<void(MotionControl&)> edit;
    std::vector<Shape> shape;
};

void RunCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MotionControl control;
        Fill(control, c.moves);
        // The edit may contain expectations of its own, such as a return value. The trace above
        // adds the row's name to their failures too.
        c.edit(control);
        const std::vector<Shape> shape = ShapeOf(control);
        // Guards the indexing below. A failed ASSERT returns from RunCases, so the rows after it
        // do not run.
        ASSERT_EQ(shape.size(), c.shape.size());
        for (std::size_t i = 0; i < shape.size(); ++i)
            EXPECT_EQ(shape[i], c.shape[i]) << "at " << i;
    }
}
} // namespace

TEST(MotionControlEditing, SubholdsAddedAndRemoved)
{
    // A hold takes its counts from the motion beside it: 4 out of 16 leaves 12. Asking for 20 out
    // of 16 gives a hold of 15, because the motion keeps one count, unless it had none to begin
    // with. Resizing shares out the sum again: 4 + 12 with a hold of 10 becomes 10 + 6. A negative
    // request leaves a hold of 0 counts in the list. Removing a hold returns its counts to the
    // motion, and a subset made only of a hold keeps it as an ordinary motion.
    RunCases({
        {"hold 4 at the start of 16", {{0, 16, false, A, B}}, [](MotionControl& m) { m.AddSubholdAtStart(0, 4); },
         {{0, 4, true}, {0, 12, false}}},
        {"hold 20 at the end of 16", {{0, 16, false, A, B}}, [](MotionControl& m) { m.AddSubholdAtEnd(0, 20); },
         {{0, 1, false}, {0, 15, true}}},
        {"hold on a motion of 0 counts never goes below 0",
         {{0, 8, false, A, B}, {1, 0, false, B, C}},
         [](MotionControl& m) { m.AddSubholdAtStart(1, 4); },
         {{0, 8, false}, {1, 0, true}, {1, 0, false}}},
        {"a start hold is not added twice", {{0, 4, true, A, A}, {0, 12, false, A, B}},
         [](MotionControl& m) { m.AddSubholdAtStart(0, 2); }, {{0, 4, true}, {0, 12, false}}},
        {"hold on an absent subset", {{0, 16, false, A, B}},
         [](MotionControl& m) { EXPECT_FALSE(m.AddSubholdAtEnd(3, 2)); }, {{0, 16, false}}},
        {"end hold of the middle subset",
         {{0, 8, false, A, B}, {1, 8, false, B, C}, {2, 8, false, C, D}},
         [](MotionControl& m) { m.AddSubholdAtEnd(1, 3); },
         {{0, 8, false}, {1, 5, false}, {1, 3, true}, {2, 8, false}}},
        {"start hold counts shared with the motion", {{0, 4, true, A, A}, {0, 12, false, A, B}},
         [](MotionControl& m) { m.SetSubholdCountsAtStart(0, 10); }, {{0, 10, true}, {0, 6, false}}},
        {"end hold counts beyond the subset", {{0, 12, false, A, B}, {0, 4, true, B, B}},
         [](MotionControl& m) { m.SetSubholdCountsAtEnd(0, 30); }, {{0, 1, false}, {0, 15, true}}},
        {"negative hold counts become 0", {{0, 12, false, A, B}, {0, 4, true, B, B}},
         [](MotionControl& m) { m.SetSubholdCountsAtEnd(0, -3); }, {{0, 16, false}, {0, 0, true}}},
        {"start hold removed", {{0, 4, true, A, A}, {0, 12, false, A, B}},
         [](MotionControl& m) { m.RemoveSubholdAtStart(0); }, {{0, 16, false}}},
        {"end hold removed", {{0, 12, false, A, B}, {0, 4, true, B, B}, {1, 8, false, B, C}},
         [](MotionControl& m) { m.RemoveSubholdAtEnd(0); }, {{0, 16, false}, {1, 8, false}}},
        {"holds of a subset merged", {{0, 4, true, A, A}, {0, 8, false, A, B}, {0, 4, true, B, B}},
         [](MotionControl& m) { EXPECT_EQ(m.RemoveSubholds(0), 2); }, {{0, 16, false}}},
        {"holds of every subset",
         {{0, 4, true, A, A}, {0, 4, false, A, B}, {1, 4, false, B, C}, {1, 4, true, C, C}},
         [](MotionControl& m) { EXPECT_EQ(m.RemoveAllSubholds(), 2); }, {{0, 8, false}, {1, 8, false}}},
        {"a subset of holds only keeps one motion", {{0, 8, false, A, B}, {1, 8, true, B, B}},
         [](MotionControl& m) { m.RemoveSubholds(1); }, {{0, 8, false}, {1, 8, false}}},
    });
}

TEST(MotionControlEditing, HoldsStandAtTheSubsetsEnds)
{
    MotionControl control;
    Fill(control, {{0, 16, false, A, B}});
    control.AddSubholdAtStart(0, 4);
    control.AddSubholdAtEnd(0, 4);
    // The percents are running totals over the 16 counts: the start hold ends at 4 / 16, the
    // motion at (4 + 8) / 16, and the end hold at 1.
    EXPECT_FLOAT_EQ(control.GetMO(0)->GetPercentOfSet(), 0.25f);
    EXPECT_FLOAT_EQ(control.GetMO(1)->GetPercentOfSet(), 0.75f);
    ExpectNear(control.GetPointAt(0.2f), A);
    // The motion fills 0.25 to 0.75, so 0.5 is its middle; 0.2 and 0.9 fall inside the holds.
    ExpectNear(control.GetPointAt(0.5f), VECTOR3(4, 0, 0));
    ExpectNear(control.GetPointAt(0.9f), B);

    // Merging keeps the motion's own end.
    control.GetMO(1)->SetLastPoint(C);
    EXPECT_EQ(control.RemoveSubholds(0), 2);
    // The removed end hold stood at B. Taking its point instead of the motion's would give B here,
    // not C.
    ExpectNear(control.GetPointAt(1.0f), C);
    EXPECT_FLOAT_EQ(control.GetMO(0)->GetPercentOfSet(), 1.0f);
}

TEST(MotionControlEditing, SubsetsInsertedDeletedAndMoved)
{
    // Inserting cuts the subset before the new one: 16 at count 6 becomes 6 + 10, and a count of
    // 40 is lowered to 16, which leaves the new subset 0 counts. Holds in the cut subset are
    // merged first, so 4 + 12 at count 8 gives 8 + 8. Deleting gives all counts to the subset
    // before, 6 + 2 + 8 = 16, and later subsets keep their numbers. Subset 0 can be neither
    // deleted nor moved, since nothing comes before it. ShiftSubsets(1, 2) adds 2 to each number
    // from 1 up.
    RunCases({
        {"insert subset 1 at count 6", {{0, 16, false, A, B}}, [](MotionControl& m) { m.InsertSubset(1, 6); },
         {{0, 6, false}, {1, 10, false}}},
        {"insert an existing subset", {{0, 6, false, A, B}, {1, 10, false, B, C}},
         [](MotionControl& m) { m.InsertSubset(1, 3); }, {{0, 6, false}, {1, 10, false}}},
        {"insert removes the holds it splits", {{0, 4, true, A, A}, {0, 12, false, A, B}},
         [](MotionControl& m) { m.InsertSubset(1, 8); }, {{0, 8, false}, {1, 8, false}}},
        {"insert past the end splits at the end", {{0, 16, false, A, B}},
         [](MotionControl& m) { m.InsertSubset(1, 40); }, {{0, 16, false}, {1, 0, false}}},
        {"delete subset 1", {{0, 6, false, A, B}, {1, 10, false, B, C}},
         [](MotionControl& m) { EXPECT_TRUE(m.DeleteSubset(1)); }, {{0, 16, false}}},
        {"delete a subset with its holds",
         {{0, 6, false, A, B}, {1, 2, true, B, B}, {1, 8, false, B, C}, {2, 4, false, C, D}},
         [](MotionControl& m) { EXPECT_TRUE(m.DeleteSubset(1)); }, {{0, 16, false}, {2, 4, false}}},
        {"the first subset is not deleted", {{0, 6, false, A, B}, {1, 10, false, B, C}},
         [](MotionControl& m) { EXPECT_FALSE(m.DeleteSubset(0)); }, {{0, 6, false}, {1, 10, false}}},
        {"an absent subset is not deleted", {{0, 6, false, A, B}},
         [](MotionControl& m) { EXPECT_FALSE(m.DeleteSubset(4)); }, {{0, 6, false}}},
        {"subset 1 starts at count 10", {{0, 6, false, A, B}, {1, 10, false, B, C}},
         [](MotionControl& m) { EXPECT_TRUE(m.MoveSubsetStart(1, 10)); }, {{0, 10, false}, {1, 6, false}}},
        {"a start past the subset stays inside the set", {{0, 6, false, A, B}, {1, 10, false, B, C}},
         [](MotionControl& m) { m.MoveSubsetStart(1, 30); }, {{0, 16, false}, {1, 0, false}}},
        {"the first subset's start does not move", {{0, 6, false, A, B}, {1, 10, false, B, C}},
         [](MotionControl& m) { EXPECT_FALSE(m.MoveSubsetStart(0, 2)); }, {{0, 6, false}, {1, 10, false}}},
        {"subsets shifted", {{0, 6, false, A, B}, {1, 10, false, B, C}, {2, 4, false, C, D}},
         [](MotionControl& m) { m.ShiftSubsets(1, 2); }, {{0, 6, false}, {3, 10, false}, {4, 4, false}}},
    });
}

TEST(MotionControlEditing, InsertedSubsetSplitsTheCurve)
{
    MotionControl control;
    Fill(control, {{0, 16, false, A, B}});
    control.SetStepMultiplierOfSubset(0, 2.0f);
    control.InsertSubset(1, 6);
    // The cut lies at 6 / 16 = 0.375 of the way from A to B, which is 3 of its 8 units.
    ExpectNear(control.GetMO(0)->GetPointAt(1.0f), VECTOR3(3, 0, 0));
    ExpectNear(control.GetMO(1)->GetPointAt(0.0f), VECTOR3(3, 0, 0));
    ExpectNear(control.GetMO(1)->GetPointAt(1.0f), B);
    // The part before the cut must still carry the multiplier that was set on the whole subset.
    EXPECT_EQ(control.GetMO(0)->GetStepMultiplier(), 2.0f);

    // A wheel splits into two wheels that meet.
    MotionControl wheel;
    // The list is emptied and filled by hand because this test needs a rotation in it, not one of
    // the straight moves it otherwise gets from Fill.
    wheel.GetPathList().clear();
    boost::shared_ptr<MORotate> rotation(new MORotate());
    rotation->SetAngle(90.0f);
    rotation->SetCenters(VECTOR2(0, 0), VECTOR2(0, 0));
    rotation->SetFirstPoint(VECTOR3(1, 0, 0));
    rotation->SetCounts(16);
    wheel.GetPathList().push_back(rotation);
    // A motion pushed straight into the list has no percent worked out for it yet, so this comes
    // before the insert.
    wheel.CalculatePercents(16);
    wheel.InsertSubset(1, 8);
    ASSERT_EQ(wheel.GetPathList().size(), 2u);
    ExpectNear(wheel.GetMO(0)->GetPointAt(1.0f), wheel.GetMO(1)->GetPointAt(0.0f));
    ExpectNear(wheel.GetMO(1)->GetPointAt(1.0f), VECTOR3(0, 1, 0));
}

TEST(MotionControlEditing, DeletedSubsetEndsWhereItEnded)
{
    MotionControl control;
    Fill(control, {{0, 6, false, A, B}, {0, 2, true, B, B}, {1, 10, false, B, C}});
    EXPECT_TRUE(control.DeleteSubset(1));
    // Subset 0 takes over the end of the deleted subset, C instead of B. Its end hold moves along,
    // so that it still stands where the motion before it stops.
    ExpectNear(control.GetMO(0)->GetPointAt(1.0f), C);
    ExpectNear(control.GetMO(1)->GetPointAt(0.0f), C);
    ExpectNear(control.GetMO(1)->GetPointAt(1.0f), C);
}

TEST(MotionControlEditing, PointsSetAtSubsetsWithHolds)
{
    struct PointCase
    {
        const char* name;
        std::vector<Move> moves;
        std::function<void(MotionControl&)> edit;
        std::vector<std::pair<VECTOR3, VECTOR3>> ends;
    };
    // The start of a subset is also the end of the one before, so setting it changes both sides
    // and any hold between them. The expected pairs are the start and end of each motion; a hold
    // on the joint becomes (P, P). Setting the first or last point passes through a hold in the
    // same way, and an absent subset changes nothing.
    const PointCase cases[] = {
        {"subset 1 after an end hold of subset 0",
         {{0, 6, false, A, B}, {0, 2, true, B, B}, {1, 8, false, B, C}},
         [](MotionControl& m) { m.SetPointAtSubset(1, P); },
         {{A, P}, {P, P}, {P, C}}},
        {"subset 1 opening with a start hold",
         {{0, 8, false, A, B}, {1, 2, true, B, B}, {1, 6, false, B, C}},
         [](MotionControl& m) { m.SetPointAtSubset(1, P); },
         {{A, P}, {P, P}, {P, C}}},
        {"first point through a start hold", {{0, 2, true, A, A}, {0, 6, false, A, B}},
         [](MotionControl& m) { m.SetFirstPoint(P); }, {{P, P}, {P, B}}},
        {"last point through an end hold", {{0, 6, false, A, B}, {0, 2, true, B, B}},
         [](MotionControl& m) { m.SetLastPoint(P); }, {{A, P}, {P, P}}},
        {"absent subset", {{0, 8, false, A, B}}, [](MotionControl& m) { m.SetPointAtSubset(2, P); }, {{A, B}}},
    };
    for (const PointCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        MotionControl control;
        Fill(control, c.moves);
        c.edit(control);
        ASSERT_EQ(control.GetPathList().size(), c.ends.size());
        for (std::size_t i = 0; i < c.ends.size(); ++i)
        {
            SCOPED_TRACE(i);
            ExpectNear(control.GetMO(static_cast<int>(i))->GetPointAt(0.0f), c.ends[i].first);
            ExpectNear(control.GetMO(static_cast<int>(i))->GetPointAt(1.0f), c.ends[i].second);
        }
    }
}

TEST(MotionControlEditing, DuplicatesRemoved)
{
    // Created before the table runs, because the message checked at the end is logged inside one
    // of its rows.
    LogCapture log;
    // Two motions count as duplicates when they agree in subset and in being a hold or not, so a
    // hold beside its motion stays. Negative subsets are dropped as well, but the list is never
    // emptied: a lone motion of subset -1 is kept and renumbered 0.
    RunCases({
        {"two ordinary motions of subset 2",
         {{0, 4, false, A, B}, {2, 4, false, B, C}, {2, 4, false, C, D}},
         [](MotionControl& m) { m.DeleteDuplicates(); }, {{0, 4, false}, {2, 4, false}}},
        {"a hold next to its motion stays",
         {{0, 4, false, A, B}, {0, 4, true, B, B}, {1, 4, false, B, C}},
         [](MotionControl& m) { m.DeleteDuplicates(); }, {{0, 4, false}, {0, 4, true}, {1, 4, false}}},
        {"negative subsets go", {{-1, 4, false, A, B}, {0, 4, false, A, B}, {-2, 4, false, B, C}},
         [](MotionControl& m) { m.DeleteDuplicates(); }, {{0, 4, false}}},
        {"the last motion stays", {{-1, 4, false, A, B}}, [](MotionControl& m) { m.DeleteDuplicates(); },
         {{0, 4, false}}},
    });
    EXPECT_TRUE(log.Contains("MotionControl::DeleteDuplicates: Deleting a duplicate with subset=2"));
}

TEST(MotionControlEditing, MotionReplacedAndReset)
{
    MotionControl control;
    Fill(control, {{0, 4, true, A, A}, {0, 8, false, A, B}, {1, 4, false, B, C}});
    // Set before the replacement, to show that the new motion takes the multiplier over from the
    // subset.
    control.SetStepMultiplierOfSubset(0, 0.5f);
    boost::shared_ptr<MotionObject> motion = MotionObject::Create(MotionObject::kTypeBezier);
    motion->SetFirstPoint(A);
    motion->SetLastPoint(D);
    control.SetMOForSubset(motion, 0);
    ASSERT_EQ(control.GetPathList().size(), 2u);
    // The control keeps the very object it was given, not a copy, so the caller's pointer goes on
    // referring to the motion in use.
    EXPECT_EQ(control.GetMO(0), motion);
    // The new motion stands for the whole subset: the hold's 4 counts and the old motion's 8.
    EXPECT_EQ(motion->GetCounts(), 12);
    EXPECT_EQ(motion->GetStepMultiplier(), 0.5f);

    boost::shared_ptr<MotionObject> old = control.GetMO(1);
    control.ResetSubsetToStraightPath(1);
    // A new object replaces the old one. It keeps the end C and subset 1, and anyone still holding
    // the old pointer no longer sees the control's motion.
    EXPECT_NE(control.GetMO(1), old);
    ExpectNear(control.GetMO(1)->GetPointAt(1.0f), C);
    EXPECT_EQ(control.GetMO(1)->GetSubset(), 1);
    // Nothing in this control answers to 9, and the list stays as it is.
    control.ResetToStraightPath(9);
    EXPECT_EQ(control.GetPathList().size(), 2u);
}

TEST(MotionControlEditing, CopyFromWithAndWithoutPaths)
{
    MotionControl source;
    Fill(source, {{0, 4, false, P, C}, {1, 4, true, C, C}, {1, 4, false, C, D}, {2, 4, false, D, A}});
    source.GetCountControl()->AddEvent(5, new CEAngleLowerBody(45.0f));
    source.GetCountControl()->AddEvent(14, new CEAngleLowerBody(90.0f));

    // Paths of subsets 1 to 2 replace this control's own.
    MotionControl paths;
    Fill(paths, {{0, 4, false, A, B}, {1, 8, false, B, C}, {2, 4, false, C, D}});
    paths.CopyFrom(1, 1, 4, source, 2, 15, true);
    // Subset 0 stays this control's own; the other three motions come from the source, including
    // its hold in subset 1.
    const std::vector<Shape> expected{{0, 4, false}, {1, 4, true}, {1, 4, false}, {2, 4, false}};
    const std::vector<Shape> shape = ShapeOf(paths);
    ASSERT_EQ(shape.size(), expected.size());
    for (std::size_t i = 0; i < shape.size(); ++i)
        EXPECT_EQ(shape[i], expected[i]);
    // The motions are copied, so later edits to one control do not reach the other.
    EXPECT_NE(paths.GetMO(1), source.GetMO(1));
    ExpectNear(paths.GetMO(3)->GetPointAt(1.0f), A);
    // Events travel with the paths: the one at count 5 of the source arrives at count 5.
    EXPECT_TRUE(paths.GetCountControl()->HasEventAtCount(1701, 5));

    // An end subset this control lacks is lowered until both have it.
    MotionControl shorter;
    Fill(shorter, {{0, 4, false, A, B}, {1, 8, false, B, C}});
    shorter.CopyFrom(1, 1, 0, source, -1, 16, true);
    // One motion of its own and three from the source, so the control gains subset 2, which it did
    // not have.
    EXPECT_EQ(shorter.GetPathList().size(), 4u);
    EXPECT_EQ(shorter.GetLastSubset(), 2);

    // Without paths only the start point is taken.
    MotionControl point;
    Fill(point, {{0, 4, false, A, B}, {1, 8, false, B, C}});
    point.CopyFrom(1, 1, 0, source, 1, 3, false);
    EXPECT_EQ(point.GetPathList().size(), 2u);
    // Subset 1 of the source opens at C. That point becomes the joint here, so the motion before
    // it ends at C as well and no gap opens; the list keeps its two motions.
    ExpectNear(point.GetMO(0)->GetPointAt(1.0f), C);
    ExpectNear(point.GetMO(1)->GetPointAt(0.0f), C);

    // A source without the begin subset changes nothing.
    wxAssertHandler_t previous = wxSetAssertHandler(
        [](const wxString&, int, const wxString&, const wxString&, const wxString&) {});
    LogCapture log;
    MotionControl untouched;
    Fill(untouched, {{0, 4, false, A, B}});
    untouched.CopyFrom(1, 5, 0, source, -1, 16, true);
    // The handler that ignores toolkit assertions is wanted for the refused copy alone, so the
    // previous one is put back before the results are checked.
    wxSetAssertHandler(previous);
    EXPECT_TRUE(log.Contains("MotionControl::CopyFrom Doesn't have begin subset. subset=5"));
    EXPECT_EQ(untouched.GetPathList().size(), 1u);
}

TEST(MotionControlEditing, AppendFromOffsetsCountsAndSubsets)
{
    MotionControl control;
    Fill(control, {{0, 8, false, A, B}, {1, 4, false, B, C}});
    MotionControl next;
    Fill(next, {{0, 6, false, C, D}, {1, 2, true, D, D}});
    next.GetCountControl()->AddEvent(3, new CEAngleLowerBody(30.0f));

    // Appended subsets go on from the last one here, so 0 and 1 become 2 and 3. Event counts move
    // up by this control's 8 + 4 = 12, which puts the event from count 3 at 15.
    control.AppendFrom(next, 1);
    const std::vector<Shape> expected{{0, 8, false}, {1, 4, false}, {2, 6, false}, {3, 2, true}};
    const std::vector<Shape> shape = ShapeOf(control);
    ASSERT_EQ(shape.size(), expected.size());
    for (std::size_t i = 0; i < shape.size(); ++i)
        EXPECT_EQ(shape[i], expected[i]);
    EXPECT_TRUE(control.GetCountControl()->HasEventAtCount(1701, 15));
    // Percents are worked out again over the joined 20 counts: the second motion now ends at 12 /
    // 20 = 0.6 and no longer at 1.
    EXPECT_FLOAT_EQ(control.GetMO(1)->GetPercentOfSet(), 0.6f);
    EXPECT_FLOAT_EQ(control.GetMO(3)->GetPercentOfSet(), 1.0f);
    // AppendFrom copies the motions, unlike SharePathsFrom below.
    EXPECT_NE(control.GetMO(2), next.GetMO(0));

    // Appending a control to itself changes nothing.
    control.AppendFrom(control, 3);
    EXPECT_EQ(control.GetPathList().size(), 4u);

    MotionControl shared;
    shared.SharePathsFrom(control);
    // Both controls now hold the same motion objects, so changing a motion through one changes it
    // for the other.
    EXPECT_EQ(shared.GetMO(2), control.GetMO(2));
}
