// The event state: eight slots in a fixed order, application of events,
// copy versus assignment, and the "eventState" JSON object.
#include <gtest/gtest.h>

#include "EventTestSupport.h"

#include "motion/CEAngleLowerBody.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEAnimation.h"
#include "motion/CEEquipmentChange.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEInstrumentPose.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CEUniformChange.h"
#include "motion/EventState.h"

using namespace eventtest;

namespace
{
// The root is an object, unlike the array used for controls, because the state adds itself as the
// member "eventState".
std::string StateJson(const EventState& state)
{
    rapidjson::Document document(rapidjson::kObjectType);
    state.EmitJsonRapid(document, document.GetAllocator());
    return testsupport::JsonText(document);
}

void ImportStateJson(EventState& state, const std::string& text)
{
    rapidjson::Document document = testsupport::ParseJson(text);
    // The import expects the inner object, not the root that StateJson writes, so the wrapper is
    // taken off here. The text must therefore have an "eventState" member.
    state.ImportJsonRapid(document["eventState"]);
}
} // namespace

TEST(EventStateTest, SlotsInTheirOrder)
{
    EventState state;
    // Pairs a requested code with the type of the event found. 1703 has no slot of its own and
    // gives the one of 1702, the very same object as checked below.
    const std::pair<int, int> slots[] = {
        {1700, 1700}, {1701, 1701}, {1702, 1702}, {1703, 1702}, {1704, 1704},
        {1705, 1705}, {1706, 1706}, {1707, 1707}, {1708, 1708},
    };
    for (const auto& [code, type] : slots)
    {
        ASSERT_NE(state.GetEvent(code), nullptr) << code;
        EXPECT_EQ(state.GetEvent(code)->GetType(), type) << code;
    }
    EXPECT_EQ(state.GetEvent(1703), state.GetEvent(1702));
    EXPECT_EQ(state.GetEvent(1699), nullptr);
    EXPECT_EQ(state.GetEvent(1709), nullptr);
    EXPECT_EQ(&state.GetUniformChange(), state.GetEvent(1707));

    // The members follow the slot order, and a new state writes all eight slots with their
    // defaults. Delays are missing because they are 0.
    EXPECT_EQ(StateJson(state),
              R"({"eventState":{"angleUpperBody":{"facingType":"none","angle":0.0},"angleLowerBody":{"angle":0.0},)"
              R"("equipmentChange":{"equipment":"None"},)"
              R"("animationEvent":{"propagate":true,"animationName":"","fadeInTime":0.5},)"
              R"("equipmentPose":{"propagate":true,"poseType":"attention","animationName":""},)"
              R"("marchingTechnique":{"style":"straightLeg"},"uniformChange":{"uniform":""},)"
              R"("equipmentTexture":{"eqType":"flag","name":""}}})");
}

TEST(EventStateTest, ApplyingCopiesValuesDelayAndPropagate)
{
    EventState state;
    CEMarchingTechnique crab(MarchingStyle::crab);
    // The constructor call above passes just a style, so delay and propagate are set through JSON.
    ImportEventJson(crab, R"({"marchingTechnique":{"delay":2,"propagate":false}})");
    state.ApplyEvent(crab);
    EXPECT_EQ(state.GetMarchingTechnique().GetStyle(), MarchingStyle::crab);
    EXPECT_EQ(state.GetMarchingTechnique().GetDelay(), 2.0f);
    EXPECT_FALSE(state.GetMarchingTechnique().GetPropagate());
    // The state copies values into its own slot and does not keep the caller's event. That is why
    // the temporaries below can be applied and read back after they are gone.
    EXPECT_NE(static_cast<CountEvent*>(&state.GetMarchingTechnique()), static_cast<CountEvent*>(&crab));

    state.ApplyEvent(CEInstrumentPose(PoseType::pop, 0.0f, "x", false));
    state.ApplyEvent(CEUniformChange("Away"));
    EXPECT_EQ(state.GetInstrumentPose().poseType, PoseType::pop);
    EXPECT_EQ(state.GetUniformChange().uniform, "Away");
}

TEST(EventStateTest, CopyTakesTheHoldingFlagAssignmentDoesNot)
{
    EventState source;
    source.SetHolding(true);
    // Two increments give a count that differs from the initial one, so both ways of copying can
    // be seen to carry it over.
    source.IncrementSelectedEventCount();
    source.IncrementSelectedEventCount();
    source.ApplyEvent(CEAngleLowerBody(90.0f, 0.0f));

    EventState copy(source);
    EXPECT_TRUE(copy.IsHolding());
    EXPECT_EQ(copy.GetSelectedEventCount(), 2);
    EXPECT_EQ(copy.GetLowerBody().GetAngle(), 90.0f);
    // The copy has slots of its own; otherwise applying an event to one state would change the
    // other.
    EXPECT_NE(&copy.GetLowerBody(), &source.GetLowerBody());

    EventState assigned;
    assigned = source;
    // The target keeps its own holding flag, here the false it started with, while the selected
    // count and the events are taken over. Code that needs the flag as well has to copy construct
    // or set it.
    EXPECT_FALSE(assigned.IsHolding());
    EXPECT_EQ(assigned.GetSelectedEventCount(), 2);
    EXPECT_EQ(assigned.GetLowerBody().GetAngle(), 90.0f);
    EXPECT_EQ(StateJson(assigned), StateJson(source));
}

TEST(EventStateTest, JsonRoundTripAndMissingMembers)
{
    // Equipment is written to JSON by name, as the "None" of a new state shows. The list has to be
    // loaded first so that 1801 can be turned into a name and back.
    LoadEquipmentList("DrillEnum = 1801\nname = Snare\nscale = 1\nwidth = 1\nheight = 1\n");
    EventState state;
    state.ApplyEvent(CEAngleUpperBody(30.0f, FacingType::side2, 0.0f));
    state.ApplyEvent(CEEquipmentChange(1801));
    state.ApplyEvent(CEAnimation(1.0f, "Walk", 0.25f, false));
    state.ApplyEvent(CEEquipmentTexture("Blue", 1));
    const std::string json = StateJson(state);

    EventState read;
    // The target starts with defaults, so equal text afterwards means each changed slot was
    // restored, including the delay and the propagate flag of the animation.
    ImportStateJson(read, json);
    EXPECT_EQ(StateJson(read), json);
    EXPECT_EQ(read.GetEquipmentChange().equipment, 1801);

    // Members that are absent leave their slots as they were.
    ImportStateJson(read, R"({"eventState":{"angleLowerBody":{"angle":12}}})");
    EXPECT_EQ(read.GetLowerBody().GetAngle(), 12.0f);
    EXPECT_EQ(read.GetUpperBody().GetAngle(), 30.0f);
    EXPECT_EQ(read.GetAnimation().animationName, "Walk");
}
