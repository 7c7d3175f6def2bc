// The rules every count event shares: type codes and names, the factory,
// assignment, comparison, cloning, the base JSON members and the base archive
// part with its class versions.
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

using namespace eventtest;

namespace
{
// 1703 is left out because the factory makes nothing for it. The loops below use the made events,
// mostly without checking for null.
const int kAllTypes[] = {1700, 1701, 1702, 1704, 1705, 1706, 1707, 1708};

// Takes ownership of the raw pointer the factory returns. The result is null for a code the
// factory refuses.
std::unique_ptr<CountEvent> Make(int type)
{
    return std::unique_ptr<CountEvent>(CreateCountEvent(type));
}

// One event of each class with a delay and propagate false (the classes
// without a propagate argument get it through JSON).
std::unique_ptr<CountEvent> MakeNonDefault(int type)
{
    auto event = Make(type);
    // An event imports the member that carries its own type name and ignores others, so the key is
    // built from GetTypeName. For 1701 the text is
    // {"angleLowerBody":{"propagate":false,"delay":1.5}}.
    ImportEventJson(*event, "{\"" + std::string(event->GetTypeName().utf8_str()) +
                                "\":{\"propagate\":false,\"delay\":1.5}}");
    return event;
}
} // namespace

TEST(CountEventTest, TypeNamesMapToCodesCaseSensitively)
{
    const std::pair<const char*, int> cases[] = {
        {"angleUpperBody", 1700},   {"angleLowerBody", 1701}, {"equipmentChange", 1702},
        {"animationEvent", 1704},   {"equipmentPose", 1705},  {"marchingTechnique", 1706},
        {"uniformChange", 1707},    {"equipmentTexture", 1708},
    };
    for (const auto& [name, code] : cases)
    {
        EXPECT_EQ(GetCountEventType(name), code) << name;
        EXPECT_EQ(Make(code)->GetTypeName(), name);
    }

    LogRecorder log;
    // The names differ from a known one by a capital letter or by being empty. Each gives 0 and
    // logs one error, which makes the two counted below.
    EXPECT_EQ(GetCountEventType("EquipmentPose"), 0);
    EXPECT_EQ(GetCountEventType(""), 0);
    EXPECT_EQ(log.Count(wxLOG_Error), 2u);
    EXPECT_TRUE(log.Contains("type Defaulted in GetCountEventType(wxString type=EquipmentPose)", wxLOG_Error));
}

TEST(CountEventTest, FactoryMakesDefaultsAndRefusesUnknownCodes)
{
    for (int type : kAllTypes)
    {
        auto event = Make(type);
        ASSERT_TRUE(event) << type;
        EXPECT_EQ(event->GetType(), type);
        EXPECT_EQ(event->GetDelay(), 0.0f);
        EXPECT_TRUE(event->GetPropagate());
    }
    // The temporary pointer keeps its event alive until the end of the whole statement, so the
    // field can be read straight from it.
    EXPECT_EQ(static_cast<CEAnimation&>(*Make(1704)).fadeInTime, 0.5f);
    EXPECT_EQ(static_cast<CEInstrumentPose&>(*Make(1705)).poseType, 1710);
    EXPECT_EQ(static_cast<CEMarchingTechnique&>(*Make(1706)).GetStyle(), 1720);

    LogRecorder log;
    // 1703 lies inside the range of valid codes and is refused like those outside it, with one
    // logged error per call.
    for (int type : {0, 1699, 1703, 1709, -1})
        EXPECT_EQ(CreateCountEvent(type), nullptr) << type;
    EXPECT_EQ(log.Count(wxLOG_Error), 5u);
}

TEST(CountEventTest, CloneKeepsClassDelayAndPropagate)
{
    for (int type : kAllTypes)
    {
        auto source = MakeNonDefault(type);
        std::unique_ptr<CountEvent> copy(new_clone(*source));
        // typeid on a dereferenced polymorphic object gives its real class, so a clone cut down to
        // the base class would fail here. The JSON comparison below covers the fields of the
        // derived class.
        EXPECT_EQ(typeid(*copy), typeid(*source));
        EXPECT_EQ(copy->GetType(), type);
        EXPECT_EQ(copy->GetDelay(), 1.5f);
        EXPECT_FALSE(copy->GetPropagate());
        EXPECT_EQ(EventJson(*copy), EventJson(*source));
    }
}

TEST(CountEventTest, AssignmentFromAnotherClassChangesNothing)
{
    for (int target : kAllTypes)
        for (int source : kAllTypes)
        {
            if (target == source)
                continue;
            auto event = Make(target);
            const std::string before = EventJson(*event);
            // Assigning through the base reference is what puts events of different classes
            // together. The source carries delay 1.5, so a base field copied by mistake would
            // appear in the JSON of the target.
            CountEvent& base = *event;
            base = *MakeNonDefault(source);
            EXPECT_EQ(EventJson(*event), before) << target << " <- " << source;
            EXPECT_EQ(event->GetType(), target);
        }
}

TEST(CountEventTest, BaseAssignmentOfAnotherTypeAssertsAndKeepsTheType)
{
    AssertRecorder asserts;
    CEAngleUpperBody upper;
    CEAngleLowerBody lower(45.0f, 2.0f);
    // The qualified name calls the base operator directly, past the override that ignores other
    // classes, and so reaches its type check. The recorder must already exist to collect the
    // failed condition.
    upper.CountEvent::operator=(lower);
    ASSERT_EQ(AssertRecorder::Conditions().size(), 1u);
    EXPECT_EQ(AssertRecorder::Conditions()[0], "operator =: _type == rhs._type");
    EXPECT_EQ(upper.GetType(), 1700);
}

TEST(CountEventTest, VirtualEqualityComparesOnlyTheBaseFields)
{
    // Binding to a const reference keeps each temporary alive to the end of the test, and
    // comparing through the base type hides the angle: 10 and 80 degrees with equal delay are
    // equal, while another delay or another type is not.
    const CountEvent& a = CEAngleLowerBody(10.0f, 1.0f);
    const CountEvent& b = CEAngleLowerBody(80.0f, 1.0f);
    const CountEvent& c = CEAngleLowerBody(10.0f, 2.0f);
    const CountEvent& d = CEAngleUpperBody(10.0f, 0, 1.0f);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(a == d);
    const float nan = std::nanf("");
    const CountEvent& e = CEAngleLowerBody(0.0f, nan);
    // The delays are compared as plain floats, and NaN is not equal to itself, so an event with
    // such a delay differs even from itself.
    EXPECT_FALSE(e == e);
}

TEST(CountEventTest, BaseJsonMembers)
{
    struct Case
    {
        const char* json;
        float delay;
        bool propagate;
    };
    // Each event starts with delay 9 and propagate true, so those values mean the text was
    // ignored. That holds for strings in place of a number or bool, numbers the delay does not
    // accept, a member that is not an object, the name of another class, and a root that is an
    // array.
    const Case cases[] = {
        {R"({"angleLowerBody":{"delay":2}})", 2.0f, true},
        {R"({"angleLowerBody":{"delay":0.25,"propagate":false}})", 0.25f, false},
        {R"({"angleLowerBody":{"delay":"2","propagate":"no"}})", 9.0f, true},
        {R"({"angleLowerBody":{"delay":4294967295}})", 9.0f, true},
        {R"({"angleLowerBody":{"delay":1e300}})", 9.0f, true},
        {R"({"angleLowerBody":5})", 9.0f, true},
        {R"({"angleUpperBody":{"delay":3}})", 9.0f, true},
        {R"([1,2])", 9.0f, true},
    };
    for (const Case& c : cases)
    {
        CEAngleLowerBody event(0.0f, 9.0f);
        ImportEventJson(event, c.json);
        EXPECT_EQ(event.GetDelay(), c.delay) << c.json;
        EXPECT_EQ(event.GetPropagate(), c.propagate) << c.json;
    }

    // A delay is written when it is not zero: 0.5 appears and 0.0 does not. The angle events do
    // not write propagate, whereas the animation does.
    EXPECT_EQ(EventJson(CEAngleLowerBody(45.0f, 0.5f)), R"({"angleLowerBody":{"delay":0.5,"angle":45.0}})");
    EXPECT_EQ(EventJson(CEAngleLowerBody(45.0f, 0.0f)), R"({"angleLowerBody":{"angle":45.0}})");
    EXPECT_EQ(EventJson(CEAnimation()), R"({"animationEvent":{"propagate":true,"animationName":"","fadeInTime":0.5}})");
}

TEST(CountEventTest, EveryClassRoundTripsThroughTheArchiveByBasePointer)
{
    for (int type : kAllTypes)
    {
        auto source = MakeNonDefault(type);
        // Saving through the base pointer stores the class name in the archive, from which loading
        // creates the right class.
        auto copy = LoadEvent(SaveEvent(source.get()));
        ASSERT_TRUE(copy);
        EXPECT_EQ(typeid(*copy), typeid(*source));
        EXPECT_EQ(EventJson(*copy), EventJson(*source)) << type;
    }
}

TEST(CountEventTest, OlderBaseVersionsKeepTheCreatedValues)
{
    // The 16 is the length of the class name that follows, and 4.5e+01 is the angle of 45, written
    // before the base part.
    const std::string header = "22 serialization::archive 18 0 16 CEAngleLowerBody 0 0 4.500000000e+01 ";
    struct Case
    {
        const char* basePart;
        float delay;
        bool propagate;
    };
    // The second number is the base version and 1701 the type code. Version 0 stops there, version
    // 1 adds the delay and version 2 the propagate flag. What a version lacks keeps the value of a
    // newly created event: delay 0 and propagate true.
    const Case cases[] = {
        {"0 0 1701", 0.0f, true},
        {"0 1 1701 5.000000000e-01", 0.5f, true},
        {"0 2 1701 5.000000000e-01 0", 0.5f, false},
    };
    for (const Case& c : cases)
    {
        auto event = LoadEvent(header + c.basePart + "\n");
        ASSERT_TRUE(event) << c.basePart;
        EXPECT_EQ(static_cast<CEAngleLowerBody&>(*event).GetAngle(), 45.0f);
        EXPECT_EQ(event->GetDelay(), c.delay) << c.basePart;
        EXPECT_EQ(event->GetPropagate(), c.propagate) << c.basePart;
    }
}

TEST(CountEventTest, DamagedArchivesAreRefused)
{
    const std::string good = SaveEvent(MakeNonDefault(1701).get());
    // The unknown name has the correct length, 9, so it is the name itself that is refused. The
    // type code 1700 belongs to the upper body and must not be accepted for a lower body event.
    const std::string cases[] = {
        good.substr(0, good.size() / 2),
        "22 serialization::archive 18 0 16 CEAngleLowerBody 0 0 4.5e+01 0 2 1700 0 1\n", // wrong type code
        "22 serialization::archive 18 0 16 CEAngleLowerBody 0 0 4.5e+01 0 3 1701 0 1\n", // newer base version
        "22 serialization::archive 18 0 16 CEAngleLowerBody 0 1 4.5e+01 0 2 1701 0 1\n", // newer class version
        "22 serialization::archive 18 0 9 CENothing 0 0 1 0 2 1701 0 1\n",               // unknown class
        "22 nonsense 18 0 16 CEAngleLowerBody 0 0 4.5e+01 0 2 1701 0 1\n",
        "",
    };
    for (const std::string& text : cases)
        EXPECT_ANY_THROW(LoadEvent(text)) << text;
}
