// Body-angle and marching-technique events: their JSON members and values,
// and their archive forms.
#include <gtest/gtest.h>

#include "EventTestSupport.h"

#include "motion/CEAngleLowerBody.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEMarchingTechnique.h"

using namespace eventtest;

// A facing type or style without a name, here 77 and 1799, is written as an empty string, so JSON
// does not keep its number. As with other events, a delay of zero is left out.
TEST(CEBodyEventsTest, JsonWritten)
{
    struct Case
    {
        std::unique_ptr<CountEvent> event;
        const char* json;
    };
    Case cases[] = {
        {std::make_unique<CEAngleUpperBody>(30.0f, FacingType::side2, 0.0f),
         R"({"angleUpperBody":{"facingType":"side2","angle":30.0}})"},
        {std::make_unique<CEAngleUpperBody>(-90.0f, FacingType::faceDotReverse, 1.5f),
         R"({"angleUpperBody":{"delay":1.5,"facingType":"faceDotReverse","angle":-90.0}})"},
        {std::make_unique<CEAngleUpperBody>(0.0f, 77, 0.0f), R"({"angleUpperBody":{"facingType":"","angle":0.0}})"},
        {std::make_unique<CEAngleLowerBody>(45.0f, 0.5f), R"({"angleLowerBody":{"delay":0.5,"angle":45.0}})"},
        {std::make_unique<CEMarchingTechnique>(MarchingStyle::crab), R"({"marchingTechnique":{"style":"crab"}})"},
        {std::make_unique<CEMarchingTechnique>(MarchingStyle::bicycle), R"({"marchingTechnique":{"style":"bicycle"}})"},
        {std::make_unique<CEMarchingTechnique>(1799), R"({"marchingTechnique":{"style":""}})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventJson(*c.event), c.json);
}

// Each member is read by itself: "side2" without an angle changes the facing and keeps 10 degrees.
// Unknown, wrongly cased or numeric facing types keep side1, and so does a quoted angle keep 10.
// An object under another event's key is ignored.
TEST(CEBodyEventsTest, UpperBodyJsonRead)
{
    struct Case
    {
        const char* json;
        int facing;
        float angle;
    };
    // The event starts as side1 at 10 degrees.
    const Case cases[] = {
        {R"({"angleUpperBody":{"facingType":"faceDot","angle":12}})", FacingType::faceDot, 12.0f},
        {R"({"angleUpperBody":{"facingType":"none","angle":-3.5}})", FacingType::none, -3.5f},
        {R"({"angleUpperBody":{"facingType":"Side2","angle":"5"}})", FacingType::side1, 10.0f},
        {R"({"angleUpperBody":{"facingType":21}})", FacingType::side1, 10.0f},
        {R"({"angleUpperBody":{"facingType":"side2"}})", FacingType::side2, 10.0f},
        {R"({"angleLowerBody":{"angle":90}})", FacingType::side1, 10.0f},
    };
    for (const Case& c : cases)
    {
        CEAngleUpperBody event(10.0f, FacingType::side1);
        ImportEventJson(event, c.json);
        EXPECT_EQ(event.GetFacingType(), c.facing) << c.json;
        EXPECT_EQ(event.GetAngle(), c.angle) << c.json;
    }
}

// The misspelling "sraightLeg" is accepted on reading as a second name of straightLeg and must
// stay so. Other unknown texts leave the style as it was.
TEST(CEBodyEventsTest, MarchingStyleJsonRead)
{
    const std::pair<const char*, int> cases[] = {
        {"straightLeg", MarchingStyle::straightLeg},
        {"sraightLeg", MarchingStyle::straightLeg},
        {"crab", MarchingStyle::crab},
        {"bicycle", MarchingStyle::bicycle},
        {"Crab", MarchingStyle::bicycle},
        {"", MarchingStyle::bicycle},
    };
    for (const auto& [text, style] : cases)
    {
        // Starting from bicycle shows that "Crab" and the empty text change nothing.
        CEMarchingTechnique event(MarchingStyle::bicycle);
        // The text is pasted in without escaping, so a case must not contain quotes or
        // backslashes.
        ImportEventJson(event, std::string(R"({"marchingTechnique":{"style":")") + text + "\"}}");
        EXPECT_EQ(event.GetStyle(), style) << text;
    }
    // Reading and writing again puts the spelling right. The event starts as crab, so straightLeg
    // can only come from the misspelt text.
    CEMarchingTechnique misspelt(MarchingStyle::crab);
    ImportEventJson(misspelt, R"({"marchingTechnique":{"style":"sraightLeg","delay":2}})");
    EXPECT_EQ(EventJson(misspelt), R"({"marchingTechnique":{"delay":2.0,"style":"straightLeg"}})");
}

// The text archive holds values without field names, so the order of writing is the format itself.
// The last check fixes it for the upper body: facing type 1703 first, then the angle 33 as
// 3.300000000e+01. Swapping the two would make existing archives unreadable.
TEST(CEBodyEventsTest, ArchiveKeepsEveryField)
{
    CEAngleUpperBody upper(33.0f, FacingType::faceDot, 1.5f);
    auto upperCopy = LoadEvent(SaveEvent(&upper));
    auto& u = static_cast<CEAngleUpperBody&>(*upperCopy);
    EXPECT_EQ(u.GetFacingType(), FacingType::faceDot);
    EXPECT_EQ(u.GetAngle(), 33.0f);
    EXPECT_EQ(u.GetDelay(), 1.5f);

    // A style without a JSON name keeps its number in archives.
    CEMarchingTechnique style(1799);
    auto styleCopy = LoadEvent(SaveEvent(&style));
    EXPECT_EQ(static_cast<CEMarchingTechnique&>(*styleCopy).GetStyle(), 1799);

    // The upper body writes its facing type before its angle.
    EXPECT_NE(SaveEvent(&upper).find("CEAngleUpperBody 0 0 1703 3.300000000e+01 0 2 1700"), std::string::npos);
}

TEST(CEBodyEventsTest, NonFiniteAnglesAreArchivedAsZero)
{
    // The recorder has to exist before the event is saved, or the warning would go uncounted.
    LogRecorder log;
    CEAngleLowerBody event(std::nanf(""), 0.0f);
    auto copy = LoadEvent(SaveEvent(&event));
    // NaN is unequal to everything, itself included, so this check fails if the NaN comes through.
    EXPECT_EQ(static_cast<CEAngleLowerBody&>(*copy).GetAngle(), 0.0f);
    // The count covers saving and loading together: exactly one warning for the one bad angle.
    EXPECT_EQ(log.Count(wxLOG_Warning), 1u);
}
