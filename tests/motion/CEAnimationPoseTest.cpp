// Animation and instrument-pose events: JSON with "propagate", the pose
// texts, comparisons, and the archive forms of every class version.
#include <gtest/gtest.h>

#include "EventTestSupport.h"

#include "motion/CEAnimation.h"
#include "motion/CEInstrumentPose.h"

using namespace eventtest;

// The texts are compared whole, so the order of members counts: propagate first, then delay, then
// the event's own fields. Delay appears only when it is not zero: 2.0 is written for the second
// event, nothing for the first.
TEST(CEAnimationPoseTest, JsonWritten)
{
    struct Case
    {
        std::unique_ptr<CountEvent> event;
        const char* json;
    };
    Case cases[] = {
        {std::make_unique<CEAnimation>(0.0f, "March", 0.75f, true),
         R"({"animationEvent":{"propagate":true,"animationName":"March","fadeInTime":0.75}})"},
        {std::make_unique<CEAnimation>(2.0f, "", 0.5f, false),
         R"({"animationEvent":{"propagate":false,"delay":2.0,"animationName":"","fadeInTime":0.5}})"},
        {std::make_unique<CEInstrumentPose>(PoseType::playing, 0.0f, "", true),
         R"({"equipmentPose":{"propagate":true,"poseType":"playing","animationName":""}})"},
        {std::make_unique<CEInstrumentPose>(PoseType::other3, 1.0f, "Spin", false),
         R"({"equipmentPose":{"propagate":false,"delay":1.0,"poseType":"other3","animationName":"Spin"}})"},
        {std::make_unique<CEInstrumentPose>(42, 0.0f, "", true),
         R"({"equipmentPose":{"propagate":true,"poseType":"other3","animationName":""}})"},
        {std::make_unique<CEAnimation>(0.0f, wxString::FromUTF8("Pirouette \xC3\xA9t\xC3\xA9"), 0.5f, true),
         "{\"animationEvent\":{\"propagate\":true,\"animationName\":\"Pirouette \xC3\xA9t\xC3\xA9\",\"fadeInTime\":0.5}}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventJson(*c.event), c.json);
}

// The members fall back in different ways. An absent, unknown, wrongly cased or numeric poseType
// turns the pose into 1713 (other3), while an absent or wrongly typed animationName, such as 7,
// keeps "Old". If the value under "equipmentPose" is no object, nothing changes and the pose stays
// 1711.
TEST(CEAnimationPoseTest, PoseJsonRead)
{
    struct Case
    {
        const char* json;
        int pose;
        const char* name;
        float delay;
        bool propagate;
    };
    // The event starts as playing "Old" with delay 3 and propagate false.
    const Case cases[] = {
        {R"({"equipmentPose":{}})", 1713, "Old", 3.0f, false},
        {R"({"equipmentPose":{"poseType":"pop"}})", 1712, "Old", 3.0f, false},
        {R"({"equipmentPose":{"poseType":"Playing"}})", 1713, "Old", 3.0f, false},
        {R"({"equipmentPose":{"poseType":"attention","animationName":"X","delay":1,"propagate":true}})", 1710, "X",
         1.0f, true},
        {R"({"equipmentPose":{"poseType":1711,"animationName":7}})", 1713, "Old", 3.0f, false},
        {R"({"equipmentPose":"pop"})", 1711, "Old", 3.0f, false},
    };
    for (const Case& c : cases)
    {
        // Each case gets a new event, so a value left by one case cannot pass for one read in the
        // next.
        CEInstrumentPose event(PoseType::playing, 3.0f, "Old", false);
        ImportEventJson(event, c.json);
        EXPECT_EQ(event.poseType, c.pose) << c.json;
        EXPECT_EQ(event.animationName, c.name) << c.json;
        EXPECT_EQ(event.GetDelay(), c.delay) << c.json;
        EXPECT_EQ(event.GetPropagate(), c.propagate) << c.json;
    }
}

// Whole and fractional numbers are both taken as the fade-in time. A number in quotes or a null is
// not converted and leaves 0.5.
TEST(CEAnimationPoseTest, AnimationJsonRead)
{
    const std::pair<const char*, float> cases[] = {
        {R"({"animationEvent":{"fadeInTime":2}})", 2.0f},
        {R"({"animationEvent":{"fadeInTime":0.125}})", 0.125f},
        {R"({"animationEvent":{"fadeInTime":"2"}})", 0.5f},
        {R"({"animationEvent":{"fadeInTime":null}})", 0.5f},
    };
    for (const auto& [json, fade] : cases)
    {
        CEAnimation event;
        ImportEventJson(event, json);
        EXPECT_EQ(event.fadeInTime, fade) << json;
    }
}

// The match is exact, including case. Text that matches nothing gives the same 1713 as "other3",
// so a caller cannot tell the two apart from the result.
TEST(CEAnimationPoseTest, PoseTexts)
{
    const std::pair<const char*, int> cases[] = {
        {"attention", 1710}, {"playing", 1711}, {"pop", 1712}, {"other3", 1713}, {"Pop", 1713}, {"", 1713},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(CEInstrumentPose::GetPoseTypeFromName(text), code) << text;
}

TEST(CEAnimationPoseTest, TypedComparisonsSeeTheOwnFields)
{
    const CEAnimation walk(0.0f, "Walk"), run(0.0f, "Run");
    // The cast picks the comparison of the base class, which does not see the name, so Walk equals
    // Run here. Without the cast the event's own operator would be chosen.
    EXPECT_TRUE(static_cast<const CountEvent&>(walk) == static_cast<const CountEvent&>(run));
    EXPECT_TRUE(walk != run);
    // Equal fields must compare equal, which shows that the operator does not simply report a
    // difference each time.
    EXPECT_FALSE(walk != CEAnimation(0.0f, "Walk"));
    EXPECT_TRUE(walk != CEAnimation(0.0f, "Walk", 0.6f));

    const CEInstrumentPose pop(PoseType::pop), play(PoseType::playing);
    EXPECT_TRUE(static_cast<const CountEvent&>(pop) == static_cast<const CountEvent&>(play));
    EXPECT_TRUE(pop != play);
    EXPECT_TRUE(pop != CEInstrumentPose(PoseType::pop, 0.0f, "", false));
}

TEST(CEAnimationPoseTest, ArchiveRoundTrip)
{
    // The literal is split after \xBC because a hex escape takes in every hex digit that follows:
    // written in one piece, the c of "ck" would become part of the escape.
    CEAnimation animation(1.5f, wxString::FromUTF8("Gl\xC3\xBC" "ck"), 0.25f, false);
    auto copy = LoadEvent(SaveEvent(&animation));
    EXPECT_TRUE(static_cast<CEAnimation&>(*copy) == animation);

    CEInstrumentPose pose(PoseType::other3, 2.0f, "Spin Twice", false);
    copy = LoadEvent(SaveEvent(&pose));
    EXPECT_TRUE(static_cast<CEInstrumentPose&>(*copy) == pose);
}

// The archives are spelt out by hand, since saving an event here would not produce the older
// layouts. Strings carry their length in front, as in "4 Walk", and the second number after the
// class name is the class version.
TEST(CEAnimationPoseTest, OlderClassVersions)
{
    const std::string header = "22 serialization::archive 18 0 ";
    // Animation version 0 has no fade-in time.
    auto animation = LoadEvent(header + "11 CEAnimation 0 0 0 0 4 Walk 0 2 1704 1.5 0\n");
    auto& a = static_cast<CEAnimation&>(*animation);
    EXPECT_EQ(a.animationName, "Walk");
    // The archive holds no value for this field, so 0.5 has to come from the event itself.
    EXPECT_EQ(a.fadeInTime, 0.5f);
    EXPECT_EQ(a.GetDelay(), 1.5f);
    EXPECT_FALSE(a.GetPropagate());

    struct Case
    {
        // Starts right after the class name: in "0 1 1711 ..." the 1 is the class version and 1711
        // the pose.
        const char* body;
        float delay;
        const char* name;
    };
    // The base part has a version of its own. At 0 it holds no delay, so "0 0 1705" leaves the 2.5
    // read before it; at 1 it adds the delay, so "0 1 1705 0.75" replaces 2.5 with 0.75; at 2 the
    // propagate flag follows, as in "0 2 1705 1.25 1".
    const Case poses[] = {
        // Version 0: a delay before the base part, which sets it again when it holds one.
        {"0 0 1711 2.5 0 0 1705", 2.5f, ""},
        {"0 0 1711 2.5 0 1 1705 0.75", 0.75f, ""},
        // Version 1: no animation name.
        {"0 1 1711 0 2 1705 1.25 1", 1.25f, ""},
        {"0 2 1711 0 0 4 Spin 0 2 1705 1.25 1", 1.25f, "Spin"},
    };
    for (const Case& c : poses)
    {
        auto event = LoadEvent(header + "16 CEInstrumentPose " + c.body + "\n");
        auto& p = static_cast<CEInstrumentPose&>(*event);
        EXPECT_EQ(p.poseType, 1711) << c.body;
        EXPECT_EQ(p.GetDelay(), c.delay) << c.body;
        EXPECT_EQ(p.animationName, c.name) << c.body;
    }
}

TEST(CEAnimationPoseTest, NewerClassVersionsAreRefused)
{
    const std::string header = "22 serialization::archive 18 0 ";
    EXPECT_ANY_THROW(LoadEvent(header + "11 CEAnimation 0 2 0 0 4 Walk 0.5 0 2 1704 1.5 0\n"));
    // Apart from version 3 in place of 2, this is the text that loads in the test above, so the
    // version alone causes the refusal.
    EXPECT_ANY_THROW(LoadEvent(header + "16 CEInstrumentPose 0 3 1711 0 0 4 Spin 0 2 1705 1.25 1\n"));
    // Version 2 is readable, but the name claims 400 characters where only a few follow. The load
    // must throw instead of returning a shortened name.
    EXPECT_ANY_THROW(LoadEvent(header + "16 CEInstrumentPose 0 2 1711 0 0 400 Spin\n"));
}
