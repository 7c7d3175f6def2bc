// How a performer poses its character model: the facing while walking, the
// shorter turn between counts, walking backwards, the crab technique's blend
// codes, and a hidden performer that leaves its model alone.
#include <gtest/gtest.h>

#include "PerformerListFixture.h"

#include "PerformerTestSupport.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/SingletonRegistry.h"
#include "models/CallyModel.h"
#include "models/ModelGroup.h"
#include "models/ModelSet.h"
#include "motion/CEAngleLowerBody.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/EventState.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "timeline/TimelineModel.h"
#include "support/LogCapture.h"
#include "view/Gui.h"

namespace
{
constexpr unsigned int kRender = 0x1C00;

class PerformerModelTest : public testsupport::PerformerListFixture
{
protected:
    void SetUp() override
    {
        PerformerListFixture::SetUp();
        // Walks 0.8 units in set 1 (0.1 a count), stands in set 2.
        performer = list->AddNewPerformer(0, 0, "James");
        performer->SetPositionFromVector(VECTOR3(0.8f, 0, 0), 2, 0);
        performer->SetPositionFromVector(VECTOR3(0.8f, 0, 0), 3, 0);
        GetDrillSetList().SetCurrentSetAndCount(1, 2);
        Style(41);
    }

    static void Style(int style) { GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(style); }

    // Both states of the performer: lower-body angles and upper-body events.
    void Pose(float lower, float upper, int facing, float nextLower, float nextUpper, int nextFacing)
    {
        performer->GetEventState().ApplyEvent(CEAngleLowerBody(lower));
        performer->GetEventState().ApplyEvent(CEAngleUpperBody(upper, facing));
        performer->GetNextEventState().ApplyEvent(CEAngleLowerBody(nextLower));
        performer->GetNextEventState().ApplyEvent(CEAngleUpperBody(nextUpper, nextFacing));
    }

    int MotionType() const
    {
        const ModelSet* set = GetGui()->GetModelGroup("James")->GetModelSet(performer->GetModelInstance());
        return set->GetLowerModel()->GetCurrentMotionType();
    }

    void Draw(int set, int count, float fraction) { performer->DrawModel(kRender, set, 0, count, fraction); }

    boost::shared_ptr<Performer> performer;
    testsupport::LogCapture log;
};
} // namespace

TEST_F(PerformerModelTest, SideFacingFollowsTheWalkAndTheOwnAngleWhenStanding)
{
    Pose(90.0f, 45.0f, FacingType::side1, 90.0f, 45.0f, FacingType::side1);
    Draw(1, 2, 0.0f);
    EXPECT_FLOAT_EQ(performer->GetDrawnUpperAngle(), 0.0f);

    // Standing in set 2: the event's own angle.
    Draw(2, 2, 0.0f);
    EXPECT_FLOAT_EQ(performer->GetDrawnUpperAngle(), 45.0f);
}

TEST_F(PerformerModelTest, TurnsTheShorterWayBetweenCounts)
{
    Pose(0.0f, 350.0f, FacingType::none, 0.0f, 10.0f, FacingType::none);
    Draw(2, 1, 0.5f);
    EXPECT_FLOAT_EQ(performer->GetDrawnUpperAngle(), 360.0f);
    // A negative count fraction counts as 0; the cache holds the angles of
    // the same (set, count).
    Pose(0.0f, 100.0f, FacingType::none, 0.0f, 10.0f, FacingType::none);
    Draw(2, 1, -0.5f);
    EXPECT_FLOAT_EQ(performer->GetDrawnUpperAngle(), 350.0f);
}

TEST_F(PerformerModelTest, TheFieldViewsDrawingRereadsTheAnglesInAnotherSet)
{
    // The field view draws with set -1: the performer's own set counts.
    Pose(0.0f, 30.0f, FacingType::none, 0.0f, 30.0f, FacingType::none);
    Draw(-1, 2, 0.0f);
    EXPECT_FLOAT_EQ(performer->GetDrawnUpperAngle(), 30.0f);
    GetDrillSetList().SetCurrentSetAndCount(2, 2);
    Pose(0.0f, 75.0f, FacingType::none, 0.0f, 75.0f, FacingType::none);
    Draw(-1, 2, 0.0f);
    EXPECT_FLOAT_EQ(performer->GetDrawnUpperAngle(), 75.0f);

    // An event added where the drill stands turns the performer at once.
    performer->AddCountEvent(2, 2, new CEAngleUpperBody(60.0f, FacingType::none));
    Draw(-1, 2, 0.0f);
    EXPECT_FLOAT_EQ(performer->GetDrawnUpperAngle(), 60.0f);
}

TEST_F(PerformerModelTest, FullModelTurnsTheLegsWhenFacingAgainstTheTravel)
{
    Style(40);
    Pose(0.0f, 180.0f, FacingType::none, 0.0f, 180.0f, FacingType::none);
    Draw(1, 2, 0.0f);
    EXPECT_FLOAT_EQ(performer->GetDrawnLowerAngle(), 180.0f);
    EXPECT_FLOAT_EQ(performer->GetDrawnUpperAngle(), 180.0f);
}

TEST_F(PerformerModelTest, HiddenPerformerLeavesItsModelAlone)
{
    for (bool visible : {false, true})
    {
        performer->SetVisible(visible);
        performer->SetShown(!visible);
        const float drawn = performer->GetDrawnUpperAngle();
        const int type = MotionType();
        Pose(0.0f, drawn + 33.0f, FacingType::none, 0.0f, drawn + 33.0f, FacingType::none);
        Draw(1, 2, 0.0f);
        performer->UpdateAnimation(0.25f, 0.0f);
        EXPECT_FLOAT_EQ(performer->GetDrawnUpperAngle(), drawn);
        EXPECT_EQ(MotionType(), type);
    }
}

// While the drill plays the walk blend follows the step and the direction
// of travel relative to the body.
namespace
{
class PerformerModelPlaybackTest : public PerformerModelTest
{
protected:
    void SetUp() override
    {
        PerformerModelTest::SetUp();
        GetDrillSetList().SetTimelineModel(&timeline);
        list->SetTimelineModel(&timeline);
        DrillTimeRange range;
        range.SetStart(DrillTime(1, 0, 0));
        range.SetEnd(DrillTime(3, 0, 0));
        timeline.SetPlaybackRange(range);
        list->StartPlayback();
        ASSERT_TRUE(list->IsPlaying());
        GetDrillSetList().SetCurrentSetAndCount(1, 2);
    }
    void TearDown() override
    {
        list->StopPlayback();
        PerformerModelTest::TearDown();
    }
    TimelineModel timeline;
};
} // namespace

TEST_F(PerformerModelPlaybackTest, WalkingBackwardsUsesTheBackwardCode)
{
    Pose(0.0f, 180.0f, FacingType::none, 0.0f, 180.0f, FacingType::none);
    Draw(1, 2, 0.0f);
    EXPECT_EQ(MotionType(), 1621);
    EXPECT_FLOAT_EQ(performer->GetDrawnLowerAngle(), 180.0f);
}

TEST_F(PerformerModelPlaybackTest, CrabTechniqueCodesByDirection)
{
    const struct
    {
        float upper;
        int code;
    } cases[] = {{-100.0f, 1611 + 16}, {-300.0f, 1611 + 3}, {-200.0f, 1611 + 13}, {-45.0f, 1611 + 6}};
    performer->GetEventState().ApplyEvent(CEMarchingTechnique(MarchingStyle::crab));
    int count = 1;
    for (const auto& c : cases)
    {
        // A new count each time, so that the angles are read again.
        ++count;
        Pose(0.0f, c.upper, FacingType::none, 0.0f, c.upper, FacingType::none);
        GetDrillSetList().SetCurrentSetAndCount(1, count);
        performer->GetEventState().ApplyEvent(CEMarchingTechnique(MarchingStyle::crab));
        Pose(0.0f, c.upper, FacingType::none, 0.0f, c.upper, FacingType::none);
        Draw(1, count, 0.0f);
        EXPECT_EQ(MotionType(), c.code) << c.upper;
    }
}
