// Where a performer stands and what state it is in at a moment: blend
// ratios, the subsets before and after, fractions outside the set, the full
// rebuild of the event state against playback, and a pose played once.
#include <gtest/gtest.h>

#include "PerformerTestSupport.h"
#include "core/DrillTime.h"
#include "core/SingletonRegistry.h"
#include "models/CallyModel.h"
#include "models/ModelGroup.h"
#include "models/ModelSet.h"

#include <cal3d/mixer.h>
#include "motion/CEInstrumentPose.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CEAngleLowerBody.h"
#include "motion/EventState.h"
#include "sets/DrillSetListSingleton.h"
#include "support/LogCapture.h"
#include "view/Gui.h"

// Checks the animation code and blend ratio chosen for a step size. The ratio belongs to its code
// and does not simply grow with the step: 0.2 gives 0.753846 with code 1611, while the larger
// 0.3125 gives 0.5 with code 1612.
TEST(PerformerTime, BlendRatioFollowsTheStepSize)
{
    struct Case
    {
        float step;
        int code;
        float ratio;
    };
    const Case cases[] = {
        {0.03f, 1610, 0.64f}, {0.2f, 1611, 0.753846f}, {0.3125f, 1612, 0.5f}, {0.5f, 1612, 1.0f}, {0.0f, 1610, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.step);
        // Sets are appended to a shared list, so without this reset the second case would add its
        // sets after those of the first, and set 1 would still be the old one.
        SingletonRegistry::ResetAll();
        testsupport::LogCapture log;
        // The way of 8 * step is covered in 8 counts, so each count moves the performer by exactly
        // one step. With 0.2 the set runs from 0 to 1.6.
        auto performer = testsupport::MakeDrillPerformer({8, 8}, {VECTOR3(0, 0, 0), VECTOR3(8 * c.step, 0, 0)});
        GetDrillSetList().SetCurrentSetAndCount(1, 3);
        int code = 0;
        EXPECT_NEAR(performer->GetBlendRatio(code), c.ratio, 1e-3f);
        EXPECT_EQ(code, c.code);
    }
}

// Walks forwards and backwards over subsets (1, 0), (1, 1), (2, 0) and (3, 0), with the cases at
// both ends of the drill.
TEST(PerformerTime, NextAndPreviousSubsetAtBoundaries)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({16, 8, 8}, {VECTOR3(), VECTOR3(1, 0, 0), VECTOR3(2, 0, 0)});
    GetDrillSetList().InsertSubsetAtCount(1, 8);
    performer->InsertSubset(1, 1, 8);

    struct Case
    {
        int set, subset, nextSet, nextSubset;
        bool more;
    };
    // The results are written even when there is no next subset: from (3, 0) they stay on it, and
    // from set 9, which does not exist, they are brought back to the last subset. Only the return
    // value tells this from a real step.
    const Case next[] = {
        {1, 0, 1, 1, true}, {1, 1, 2, 0, true}, {2, 0, 3, 0, true}, {3, 0, 3, 0, false}, {9, 0, 3, 0, false},
    };
    for (const Case& c : next)
    {
        // Start values that no subset has, so a result that was left unwritten is noticed.
        int s = -1;
        int sub = -1;
        EXPECT_EQ(performer->GetNextSubset(c.set, c.subset, s, sub), c.more) << c.set << "," << c.subset;
        EXPECT_EQ(s, c.nextSet);
        EXPECT_EQ(sub, c.nextSubset);
    }
    // Going back from the first subset stays there, and going back from the start of set 2 gives
    // the last subset of set 1, not its start.
    const Case previous[] = {
        {1, 0, 1, 0, false}, {1, 1, 1, 0, false}, {2, 0, 1, 1, false}, {3, 0, 2, 0, false},
    };
    for (const Case& c : previous)
    {
        int s = -1;
        int sub = -1;
        performer->GetPreviousSubset(c.set, c.subset, s, sub);
        EXPECT_EQ(s, c.nextSet) << c.set << "," << c.subset;
        EXPECT_EQ(sub, c.nextSubset) << c.set << "," << c.subset;
    }
    // Subset 1 is the last of set 1, so the next position is the start of set 2.
    EXPECT_TRUE(testsupport::Near(performer->GetPositionAtNextSubset(1, 1), VECTOR3(1, 0, 0)));
}

TEST(PerformerTime, FractionsOutsideTheSetGiveItsStart)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 8}, {VECTOR3(0, 0, 0), VECTOR3(2, 0, 0)});
    for (float fraction : {1.5f, -0.25f})
    {
        // Moves the performer to (1, 0) first. Without this it might already stand at the start,
        // and the check below could not tell a return from no movement.
        performer->SetPositionToFraction(1, 0.5f);
        performer->SetPositionToFraction(1, fraction);
        EXPECT_TRUE(testsupport::Near(performer->GetPosition(), VECTOR3(0, 0, 0))) << fraction;
    }
    performer->SetPositionToFraction(1, 0.5f);
    EXPECT_TRUE(testsupport::Near(performer->GetPosition(), VECTOR3(1, 0, 0)));
    // 6 of 8 counts are 0.75 of the way from 0 to 2, hence 1.5.
    performer->SetPositionToCount(1, 6);
    EXPECT_TRUE(testsupport::Near(performer->GetPosition(), VECTOR3(1.5f, 0, 0)));
    // Count 8 of a set of 8 counts is already outside it. The end position belongs to count 0 of
    // the next set.
    performer->SetPositionToCount(1, 8);
    EXPECT_TRUE(testsupport::Near(performer->GetPosition(), VECTOR3(0, 0, 0))) << "past the set: its start";
}

// The last argument of SetCurrentSetAndCount chooses the way: false rebuilds the state from all
// events up to the count, true applies only the events at that count to the state as it stands.
TEST(PerformerTime, PlaybackAppliesOneCountWhileTheRebuildAppliesAll)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 8}, {VECTOR3(0, 0, 0), VECTOR3(2, 0, 0)});
    performer->AddCountEvent(1, 2, new CEMarchingTechnique(MarchingStyle::crab));
    performer->AddCountEvent(1, 4, new CEAngleLowerBody(45.0f));
    DrillSetListSingleton& sets = GetDrillSetList();

    // The moment is set in the shared set list and then in the performer, and both calls have to
    // name the same set and count.
    sets.SetCurrentSetAndCount(1, 5);
    performer->SetCurrentSetAndCount(1, 5, false);
    EXPECT_EQ(performer->GetEventState().GetMarchingTechnique().GetStyle(), MarchingStyle::crab);
    EXPECT_EQ(performer->GetEventState().GetLowerBody().GetAngle(), 45.0f);

    // Playback from count 0: each count's events in turn give the same state.
    for (int count = 0; count <= 5; ++count)
    {
        sets.SetCurrentSetAndCount(1, count);
        performer->SetCurrentSetAndCount(1, count, true);
    }
    EXPECT_EQ(performer->GetEventState().GetMarchingTechnique().GetStyle(), MarchingStyle::crab);
    EXPECT_EQ(performer->GetEventState().GetLowerBody().GetAngle(), 45.0f);

    // Count 0 during playback resets both states to the set's start first.
    sets.SetCurrentSetAndCount(1, 0);
    performer->SetCurrentSetAndCount(1, 0, true);
    EXPECT_EQ(performer->GetEventState().GetMarchingTechnique().GetStyle(), MarchingStyle::straightLeg);
    EXPECT_EQ(performer->GetNextEventState().GetLowerBody().GetAngle(), 0.0f);
    // A jump during playback applies only the events of the count reached.
    sets.SetCurrentSetAndCount(1, 4);
    // The step goes straight from 0 to 4, so the technique event at count 2 is never applied,
    // while the angle event at count 4 is.
    performer->SetCurrentSetAndCount(1, 4, true);
    EXPECT_EQ(performer->GetEventState().GetMarchingTechnique().GetStyle(), MarchingStyle::straightLeg);
    EXPECT_EQ(performer->GetEventState().GetLowerBody().GetAngle(), 45.0f);
    EXPECT_EQ(performer->GetCurrentSubset(), 0);
}

TEST(PerformerTime, ANonPropagatingPosePlaysOnce)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 8}, {VECTOR3(0, 0, 0), VECTOR3(2, 0, 0)});
    performer->AddCountEvent(1, 3, new CEInstrumentPose(PoseType::playing, 0.0f, wxString(), false));
    // Asks for the figure before the pose is due, so that there is a mixer in which the pose can
    // start playing.
    ModelGroup* group = GetGui()->GetModelGroup("James");
    const CallyModel& upper = *group->GetModelSet(performer->GetModelInstance())->GetUpperModel();
    // The mixer's animation vector has a null entry where no animation is active, so a filled slot
    // means that the pose is playing.
    auto playing = [&upper] { return upper.GetMixer()->getAnimationVector()[upper.GetSlot(1)] != nullptr; };
    // The slot has to be empty beforehand, or the later check would not show that count 3 started
    // the pose.
    ASSERT_FALSE(playing());

    GetDrillSetList().SetCurrentSetAndCount(1, 3);
    performer->SetCurrentSetAndCount(1, 3, false);
    EXPECT_TRUE(playing());
    EXPECT_EQ(performer->GetEventState().GetInstrumentPose().poseType, PoseType::attention)
        << "the state keeps the previous pose";

    // A propagating pose stays in the state.
    performer->AddCountEvent(1, 5, new CEInstrumentPose(PoseType::pop, 0.0f, wxString(), true));
    GetDrillSetList().SetCurrentSetAndCount(1, 5);
    performer->SetCurrentSetAndCount(1, 5, false);
    EXPECT_EQ(performer->GetEventState().GetInstrumentPose().poseType, PoseType::pop);
}

// In the top view no figure is built; the pose still acts once, so that a
// figure built later stands in the pose before it.
TEST(PerformerTime, ANonPropagatingPosePlaysOnceWithoutAFigure)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 8}, {VECTOR3(0, 0, 0), VECTOR3(2, 0, 0)});
    performer->AddCountEvent(1, 3, new CEInstrumentPose(PoseType::playing, 0.0f, wxString(), false));
    // The test depends on having no figure yet; a negative instance stands for that. Asking for
    // the model instance before this point would spoil it.
    ASSERT_LT(performer->GetBuiltModelInstance(), 0);
    // Both ways of reaching the count must leave the state in the previous pose, the full rebuild
    // as well as playback.
    for (bool playback : {false, true})
    {
        SCOPED_TRACE(playback);
        GetDrillSetList().SetCurrentSetAndCount(1, 3);
        performer->SetCurrentSetAndCount(1, 3, playback);
        EXPECT_EQ(performer->GetEventState().GetInstrumentPose().poseType, PoseType::attention);
    }

    ModelGroup* group = GetGui()->GetModelGroup("James");
    const CallyModel& upper = *group->GetModelSet(performer->GetModelInstance())->GetUpperModel();
    EXPECT_EQ(upper.GetMixer()->getAnimationVector()[upper.GetSlot(1)], nullptr) << "the figure is not playing";
}

// The current state counts the performer's events selected on the timeline;
// building it afresh, for another moment or after an edit, keeps the count.
TEST(PerformerTime, RebuildingTheStateKeepsTheSelectedEventCount)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 8}, {VECTOR3(0, 0, 0), VECTOR3(2, 0, 0)});
    performer->IncrementSelectedEventCount();
    performer->IncrementSelectedEventCount();
    // Covers the different ways the state is made: count 0 in playback resets it, count 5 in
    // playback jumps ahead, and count 3 without playback rebuilds it.
    const std::pair<int, bool> moments[] = {{0, true}, {5, true}, {3, false}};
    for (const auto& [count, playback] : moments)
    {
        GetDrillSetList().SetCurrentSetAndCount(1, count);
        performer->SetCurrentSetAndCount(1, count, playback);
        EXPECT_EQ(performer->GetSelectedEventCount(), 2) << "count " << count;
    }
    // Adding and removing an event changes the set's events around the current moment, and neither
    // step may touch the selected count.
    performer->AddCountEvent(1, 4, new CEMarchingTechnique(MarchingStyle::crab));
    performer->RemoveCountEvent(1, 4, CountEventType::marchingTechnique);
    EXPECT_EQ(performer->GetSelectedEventCount(), 2);
}

TEST(PerformerTime, SubsetWalksAndGlobalIndex)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({16, 8, 8}, {VECTOR3(), VECTOR3(1, 0, 0), VECTOR3(2, 0, 0)});
    GetDrillSetList().InsertSubsetAtCount(1, 8);
    performer->InsertSubset(1, 1, 8);

    // The arguments are set, count and subset. Advancing goes from the start of set 1 to its
    // subset 1 at count 8, then to count 0 of set 2.
    DrillTime time(1, 0, 0);
    EXPECT_TRUE(performer->AdvanceDrillTime(time));
    EXPECT_EQ(time, DrillTime(1, 8, 1));
    EXPECT_TRUE(performer->AdvanceDrillTime(time));
    EXPECT_EQ(time, DrillTime(2, 0, 0));
    performer->StepDrillTimeBack(time);
    EXPECT_EQ(time, DrillTime(1, 8, 1));
    // Both ends are counted: (1, 0), (1, 1), (2, 0) and (3, 0) make 4.
    EXPECT_EQ(performer->CountSubsetsBetween(DrillTime(1, 0, 0), DrillTime(3, 0, 0)), 4);

    // The index runs through the whole drill and starts at 1, so subset 1 of set 1 is 2 and set 3
    // is 4.
    EXPECT_EQ(performer->GetGlobalSubsetIndex(1, 1), 2);
    EXPECT_EQ(performer->GetGlobalSubsetIndex(3, 0), 4);
    int set = 0;
    int subset = 0;
    EXPECT_TRUE(performer->FindSubsetByGlobalIndex(2, set, subset));
    EXPECT_EQ(set, 1);
    EXPECT_EQ(subset, 1);
    EXPECT_FALSE(performer->FindSubsetByGlobalIndex(9, set, subset));
    // An index beyond the end returns false but still sets the results to the last set, so a
    // caller has to look at the return value.
    EXPECT_EQ(set, 3);
}

TEST(PerformerTime, StepwiseRevertHoldsOutsideForms)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 8, 8, 8},
                                                     {VECTOR3(1, 1, 0), VECTOR3(2, 0, 0), VECTOR3(3, 0, 0), VECTOR3(4, 4, 0)});
    performer->SetFormW("Form 1 Set 3 Subset 0");
    // Carries the position of set 1 forward through set 3, and set 4 keeps its own.
    performer->Revert(1, 0, 3, 0, true, true);
    for (int set = 1; set <= 3; ++set)
        EXPECT_TRUE(testsupport::Near(performer->GetStartPosition(set), VECTOR3(1, 1, 0))) << set;
    EXPECT_TRUE(testsupport::Near(performer->GetStartPosition(4), VECTOR3(4, 4, 0)));
    EXPECT_EQ(performer->GetFormName(3, 0), "");
    // Sets 1 and 2 now start at the same point, so the path between them has no length.
    EXPECT_EQ(performer->GetLengthOfPathForSet(1, 0), 0.0f);
    // Set 3 now has to lead from (1, 1) to the unchanged (4, 4), so its path must have been
    // rebuilt along with the starts.
    EXPECT_EQ(testsupport::GeometryFault(*performer), "");
}
