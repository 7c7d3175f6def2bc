// A performer's count events: propagation into the start states of later
// sets, what removing an event restores, the defaults of each type, the
// rebuild of the start states and the tally of the events at a moment.
#include <gtest/gtest.h>

#include "PerformerTestSupport.h"
#include "motion/CEAngleLowerBody.h"
#include "motion/CEEquipmentChange.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CEUniformChange.h"
#include "motion/CountControl.h"
#include "motion/EventState.h"
#include "models/ModelGroup.h"
#include "models/ModelSet.h"
#include "motion/EventTestSupport.h"
#include "view/Gui.h"
#include "performers/Group.h"
#include "core/SingletonRegistry.h"
#include "support/LogCapture.h"
#include "timeline/PerformanceEventTally.h"

namespace
{
const std::vector<VECTOR3> kStarts = {VECTOR3(0, 0, 0), VECTOR3(1, 0, 0), VECTOR3(2, 0, 0), VECTOR3(3, 0, 0)};

// Reads the style a set begins with, which is where propagation from earlier sets becomes visible;
// the events stored in the set itself are not consulted.
int StartTechnique(const Performer& performer, int set)
{
    return performer.GetSetData(set)->GetStartState().GetMarchingTechnique().GetStyle();
}

// The cast only makes GetEquipmentChange callable on the const start state; the helper reads the
// number and writes nothing.
int StartEquipment(const Performer& performer, int set)
{
    return const_cast<EventState&>(performer.GetSetData(set)->GetStartState()).GetEquipmentChange().equipment;
}
} // namespace

TEST(PerformerEvents, PropagationStopsAtALaterEventOfTheType)
{
    struct Case
    {
        const char* what;
        // Runs before the crab event is added, so that event meets a bicycle event already in its
        // way and has to stop there instead of overwriting it.
        void (*before)(Performer&);
        int set3;
        int set4;
    };
    // The crab event goes in at set 2, count 4. A bicycle event at count 0 of set 3 shields sets 3
    // and 4. One at count 6 of set 2 comes later in the same set, so it decides what set 2 hands
    // on, although it was added first.
    const Case cases[] = {
        {"carried into every later set", [](Performer&) {}, MarchingStyle::crab, MarchingStyle::crab},
        {"set 3 has its own event at count 0",
         [](Performer& p) { p.AddCountEvent(3, 0, new CEMarchingTechnique(MarchingStyle::bicycle)); },
         MarchingStyle::bicycle, MarchingStyle::bicycle},
        {"set 2 has a later event",
         [](Performer& p) { p.AddCountEvent(2, 6, new CEMarchingTechnique(MarchingStyle::bicycle)); },
         MarchingStyle::bicycle, MarchingStyle::bicycle},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The drill set list and the other singletons outlive a loop pass, so each case has to
        // start from fresh ones.
        SingletonRegistry::ResetAll();
        testsupport::LogCapture log;
        auto performer = testsupport::MakeDrillPerformer({8, 8, 8, 8}, kStarts);
        c.before(*performer);
        performer->AddCountEvent(2, 4, new CEMarchingTechnique(MarchingStyle::crab));
        // Count 4 comes after the start of set 2, so the set's own start state must keep the old
        // style in every case.
        EXPECT_EQ(StartTechnique(*performer, 2), MarchingStyle::straightLeg);
        EXPECT_EQ(StartTechnique(*performer, 3), c.set3);
        EXPECT_EQ(StartTechnique(*performer, 4), c.set4);
    }
}

TEST(PerformerEvents, CountZeroEventsJoinTheStartStateUnlessDelayed)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 8, 8}, {kStarts[0], kStarts[1], kStarts[2]});
    // With a delay of 0 the change is already in force when set 2 begins, so it shows in that
    // set's own start state as well as in the next one.
    performer->AddCountEvent(2, 0, new CEEquipmentChange(1805, 0.0f));
    EXPECT_EQ(StartEquipment(*performer, 2), 1805);
    EXPECT_EQ(StartEquipment(*performer, 3), 1805);

    // Same set and count, but the change now takes effect 2 after the count. At the very start of
    // set 2 the performer therefore still holds 1805, while by set 3 the change to 1900 is done.
    performer->AddCountEvent(2, 0, new CEEquipmentChange(1900, 2.0f));
    EXPECT_EQ(StartEquipment(*performer, 2), 1805) << "a delayed event does not change its own set's start";
    EXPECT_EQ(StartEquipment(*performer, 3), 1900) << "but still reaches the following sets";
}

TEST(PerformerEvents, RemovalRestoresThePreviousOrTheDefaultValue)
{
    testsupport::LogCapture log;
    // The instrument's name is looked up in this list to find its equipment number, so the list
    // has to be loaded before SetInstrument.
    eventtest::LoadEquipmentList("DrillEnum = 1500\nname = Trumpet\nheight = 1\n");
    auto performer = testsupport::MakeDrillPerformer({8, 8, 8, 8}, kStarts);
    performer->SetInstrument("Trumpet");
    // No equipment event has been added yet: the instrument alone fills the start states up to the
    // last set.
    EXPECT_EQ(StartEquipment(*performer, 4), 1500);

    // 1600 flows from set 1 into the later sets until the event in set 3 takes over. Set 3 itself
    // still starts with 1600, since its event is at count 1, and set 4 starts with 1700.
    performer->AddEquipmentChangeEvent(1, 2, 1600);
    performer->AddEquipmentChangeEvent(3, 1, 1700);
    EXPECT_EQ(StartEquipment(*performer, 2), 1600);
    EXPECT_EQ(StartEquipment(*performer, 4), 1700);

    // Removal has to look back for the nearest earlier event. Falling straight back to the default
    // would give 1500 here, although the event in set 1 is still in force.
    performer->RemoveCountEvent(3, 1, CountEventType::equipmentChange);
    EXPECT_EQ(StartEquipment(*performer, 4), 1600) << "the earlier event flows on again";
    performer->RemoveCountEvent(1, 2, CountEventType::equipmentChange);
    // Once no event is left, the default has to be back in every set's start state, including
    // those that had been overwritten.
    for (int set = 1; set <= 4; ++set)
        EXPECT_EQ(StartEquipment(*performer, set), 1500) << "the instrument's default in set " << set;
    // The default lives in the start state only. Storing it as an event at count 0 would make it
    // look like a change somebody had entered.
    EXPECT_FALSE(performer->GetSetData(1)->GetMotionControl()->GetCountControl()->HasEventAtCount(
        CountEventType::equipmentChange, 0));
}

TEST(PerformerEvents, DefaultsPerType)
{
    testsupport::LogCapture log;
    // Both instruments have to be in the list, because the test switches from one to the other and
    // each has its own defaults.
    eventtest::LoadEquipmentList("DrillEnum = 1800\nname = Snare\nheight = 1\n"
                                 "DrillEnum = 1900\nname = Flag\nheight = 1\n");
    auto performer = testsupport::MakeDrillPerformer({8, 8}, {kStarts[0], kStarts[1]});
    // This pointer into set 1 is used until the end of the test, so no step in between may replace
    // the set's count control.
    auto* counts = performer->GetSetData(1)->GetMotionControl()->GetCountControl();

    performer->SetInstrument("Snare");
    // The marching default depends on the instrument: Snare gives crab, and Flag further down
    // gives straightLeg. The second call also shows that a new default replaces the old one in the
    // later set.
    performer->SetDefaultEventValue(CountEventType::marchingTechnique);
    EXPECT_EQ(StartTechnique(*performer, 1), MarchingStyle::crab);
    EXPECT_EQ(StartTechnique(*performer, 2), MarchingStyle::crab);
    performer->SetInstrument("Flag");
    performer->SetDefaultEventValue(CountEventType::marchingTechnique);
    EXPECT_EQ(StartTechnique(*performer, 2), MarchingStyle::straightLeg);

    // The lower body is the exception among the types tried here: its default is kept as a real
    // event at count 0, while the types in the loop below leave no event there.
    performer->SetDefaultEventValue(CountEventType::angleLowerBody);
    EXPECT_TRUE(counts->HasEventAtCount(CountEventType::angleLowerBody, 0)) << "the lower-body default stays";
    for (int type : {CountEventType::angleUpperBody, CountEventType::equipmentChange, CountEventType::animationEvent,
                     CountEventType::equipmentPose, CountEventType::marchingTechnique, CountEventType::uniformChange})
    {
        performer->SetDefaultEventValue(type);
        EXPECT_FALSE(counts->HasEventAtCount(type, 0)) << type;
    }

    // The base uniform goes two ways: into the start states, seen here in set 2, and as a request
    // to the performer's own model instance in the James group.
    performer->SetBaseUniform("Marching Blue");
    EXPECT_EQ(performer->GetSetData(2)->GetStartState().GetUniformChange().uniform, "Marching Blue");
    EXPECT_EQ(GetGui()->GetModelGroup("James")->GetModelSet(performer->GetModelInstance())->uniformRequest, "Marching Blue");

    // The errors are compared with an earlier count, so messages logged by the steps above do not
    // matter.
    const int errorsBefore = log.Count(wxLOG_Error);
    performer->SetDefaultEventValue(1703);
    EXPECT_EQ(log.Count(wxLOG_Error), errorsBefore);
    // The one object left is the lower-body event at count 0; neither the other defaults nor the
    // call with 1703 added another.
    EXPECT_EQ(counts->GetCountObjects().size(), 1u);
}

TEST(PerformerEvents, RebuildSetStartStatesCarriesEveryCountForward)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 8, 8}, {kStarts[0], kStarts[1], kStarts[2]});
    // Stored directly, as exchanging performers leaves them: no propagation yet.
    performer->GetSetData(1)->GetMotionControl()->GetCountControl()->AddEvent(
        3, new CEMarchingTechnique(MarchingStyle::bicycle));
    // An event at count 0 belongs to the start state of its own set, unlike the one above at count
    // 3, which can only show from the next set on.
    performer->GetSetData(2)->GetMotionControl()->GetCountControl()->AddEvent(0, new CEAngleLowerBody(90.0f));
    // Confirms that the direct AddEvent calls propagated nothing; otherwise the rebuild below
    // would have nothing to prove.
    EXPECT_EQ(StartTechnique(*performer, 3), MarchingStyle::straightLeg);

    // The rebuild hands each set's result to the next. The bicycle style leaves set 1 at count 3,
    // reaches set 2 and passes through it to set 3, because set 2 has no marching event. The 90
    // degrees enter at the start of set 2 and travel on to set 3.
    performer->RebuildSetStartStates(1, 3);
    EXPECT_EQ(StartTechnique(*performer, 2), MarchingStyle::bicycle);
    EXPECT_EQ(StartTechnique(*performer, 3), MarchingStyle::bicycle);
    EXPECT_EQ(performer->GetSetData(2)->GetStartState().GetLowerBody().GetAngle(), 90.0f);
    EXPECT_EQ(performer->GetSetData(3)->GetStartState().GetLowerBody().GetAngle(), 90.0f);
}

TEST(PerformerEvents, TallyPutsThePerformerIntoAGroupPerEventType)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 8}, {kStarts[0], kStarts[1]});
    // Two events of different types share one count, so the tally has to place the same performer
    // in two groups.
    performer->AddCountEvent(1, 5, new CEMarchingTechnique(MarchingStyle::crab));
    performer->AddCountEvent(1, 5, new CEUniformChange("Red", 0.0f));

    PerformanceEventTally tally;
    EXPECT_TRUE(performer->GetPerformanceEventTally(1, 5, tally));
    Groups* groups = tally.GetGroups();
    EXPECT_FALSE(groups->GetGroup("CURRENT_PERFORMER"));
    ASSERT_EQ(groups->GetNumberOfGroups(), 2);
    for (const char* name : {"marchingTechnique", "uniformChange"})
    {
        ASSERT_TRUE(groups->GetGroup(name)) << name;
        EXPECT_EQ(groups->GetGroup(name)->GetPerformerAt(0), performer);
        // Each group is named after its event type, and the name has to convert back to a type
        // number; 0 means that no type has that name.
        EXPECT_NE(GetCountEventType(name), 0);
    }
    // A second performer joins the same groups.
    auto other = testsupport::MakeNamedPerformer("2");
    // A performer made this way gets its sets by having positions written to them; set 1 has to
    // exist before an event can be added to it.
    other->SetPositionFromVector(VECTOR3(), 1, 0);
    other->SetPositionFromVector(VECTOR3(), 2, 0);
    other->AddCountEvent(1, 5, new CEMarchingTechnique(MarchingStyle::bicycle));
    EXPECT_TRUE(other->GetPerformanceEventTally(1, 5, tally));
    // Groups are formed by type, not by value: one performer's crab and the other's bicycle land
    // in the same group.
    EXPECT_EQ(groups->GetGroupSize("marchingTechnique"), 2);
    EXPECT_EQ(groups->GetGroupSize("uniformChange"), 1);

    PerformanceEventTally empty;
    // Only the exact count is looked at. The events are at count 5, so count 4 yields nothing and
    // the result is false, without this being an error.
    EXPECT_FALSE(performer->GetPerformanceEventTally(1, 4, empty));
    // A set that does not exist also returns false, but is logged as an error, which tells it
    // apart from a count that merely has no events.
    EXPECT_FALSE(performer->GetPerformanceEventTally(7, 0, empty));
    EXPECT_TRUE(log.Contains("Invalid set=7", wxLOG_Error));
    EXPECT_TRUE(performer->GetGroupNames().empty()) << "a tally records no group names in the performer";
    EXPECT_EQ(performer->GetGroups().size(), 2u) << "only the type groups hold it";
}

TEST(PerformerEvents, UniformAndEquipmentTextureNames)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 8}, {kStarts[0], kStarts[1]});
    performer->AddCountEvent(2, 0, new CEUniformChange("Winter", 0.0f));
    std::set<wxString> names;
    performer->GetUniformNames(names);
    // The result combines the uniform the performer already wears with those named in its events.
    // The names go into a set, so one worn through several drill sets appears once.
    EXPECT_EQ(names, (std::set<wxString>{"Stridera", "Winter"}));
}
