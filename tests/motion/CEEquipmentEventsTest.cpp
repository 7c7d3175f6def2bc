// Equipment, equipment-texture and uniform events: names through the field
// scene's equipment list, texture kinds, narrow uniform names, archives.
#include <gtest/gtest.h>

#include "EventTestSupport.h"

#include "motion/CEEquipmentChange.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEUniformChange.h"

using namespace eventtest;

namespace
{
// Two entries, each starting at its DrillEnum line, which gives the number that events store; name
// is what JSON shows for it.
const char kEquipment[] = "DrillEnum = 1801\nname = Snare\nscale = 1\nwidth = 1\nheight = 1\n"
                          "DrillEnum = 2010\nname = Flag\nscale = 1\nwidth = 1\nheight = 1\n";
} // namespace

// A number missing from the list does not survive JSON: 1234 is written as "None" and read back as
// 0, just like no equipment at all.
TEST(CEEquipmentEventsTest, EquipmentIsWrittenAndReadByName)
{
    // Must come before the events are written or read, because the names are looked up in the
    // loaded list.
    LoadEquipmentList(kEquipment);
    struct Case
    {
        int equipment;
        const char* json;
        int readBack;
    };
    const Case cases[] = {
        {1801, R"({"equipmentChange":{"equipment":"Snare"}})", 1801},
        {2010, R"({"equipmentChange":{"equipment":"Flag"}})", 2010},
        {1234, R"({"equipmentChange":{"equipment":"None"}})", 0},
        {0, R"({"equipmentChange":{"equipment":"None"}})", 0},
    };
    for (const Case& c : cases)
    {
        CEEquipmentChange event(c.equipment);
        EXPECT_EQ(EventJson(event), c.json);
        // 99 is neither in the list nor the 0 that "None" gives, so a value left untouched can be
        // told from one that was read.
        CEEquipmentChange read(99);
        ImportEventJson(read, c.json);
        EXPECT_EQ(read.equipment, c.readBack) << c.json;
    }

    // A number or an absent member keeps the old equipment, while text that matches no name sets
    // 0. The match is case-sensitive, so "snare" does not find Snare.
    const std::pair<const char*, int> reads[] = {
        {R"({"equipmentChange":{"equipment":5}})", 99},
        {R"({"equipmentChange":{"equipment":"snare"}})", 0},
        {R"({"equipmentChange":{"delay":1}})", 99},
    };
    for (const auto& [json, equipment] : reads)
    {
        CEEquipmentChange read(99);
        ImportEventJson(read, json);
        EXPECT_EQ(read.equipment, equipment) << json;
    }
}

TEST(CEEquipmentEventsTest, TextureKindsAndNames)
{
    EXPECT_EQ(EventJson(CEEquipmentTexture("Red Drums", 1, 0.0f)),
              R"({"equipmentTexture":{"eqType":"drumset","name":"Red Drums"}})");
    EXPECT_EQ(EventJson(CEEquipmentTexture("", 7, 0.5f)), R"({"equipmentTexture":{"delay":0.5,"eqType":"","name":""}})");

    // Only "flag" gives 0. The other texts end as 1, whether they name the drumset or not, as
    // "pole" shows.
    const std::pair<const char*, int> kinds[] = {{"flag", 0}, {"drumset", 1}, {"Drumset", 1}, {"pole", 1}};
    for (const auto& [text, kind] : kinds)
    {
        CEEquipmentTexture event("Old", 1);
        ImportEventJson(event, std::string(R"({"equipmentTexture":{"eqType":")") + text + R"(","name":"New"}})");
        EXPECT_EQ(event.eqType, kind) << text;
        EXPECT_EQ(event.name, "New");
    }
}

// A propagate flag read from JSON takes effect on the event but is missing when the event is
// written again, so it does not survive a round trip through JSON.
TEST(CEEquipmentEventsTest, PropagateIsReadButNeverWritten)
{
    const char* names[] = {"equipmentChange", "equipmentTexture", "uniformChange"};
    for (const char* name : names)
    {
        // The JSON key doubles as the type name from which the event is created, so one loop
        // serves all three classes.
        std::unique_ptr<CountEvent> event(CreateCountEvent(GetCountEventType(name)));
        ImportEventJson(*event, std::string("{\"") + name + "\":{\"propagate\":false}}");
        EXPECT_FALSE(event->GetPropagate()) << name;
        EXPECT_EQ(EventJson(*event).find("propagate"), std::string::npos) << name;
    }
}

// The uniform name is a narrow string of UTF-8 bytes and must pass through JSON and archive
// unchanged. The euro sign takes three bytes and lies outside Latin-1, so a conversion to that set
// on the way would show.
TEST(CEEquipmentEventsTest, UniformNamesStayUtf8)
{
    const std::string name = "Gala \xC3\xA9t\xC3\xA9 \xE2\x82\xAC";
    CEUniformChange event(name, 0.0f);
    const std::string json = EventJson(event);
    EXPECT_EQ(json, "{\"uniformChange\":{\"uniform\":\"" + name + "\"}}");
    CEUniformChange read;
    ImportEventJson(read, json);
    EXPECT_EQ(read.uniform, name);

    auto copy = LoadEvent(SaveEvent(&event));
    EXPECT_EQ(static_cast<CEUniformChange&>(*copy).uniform, name);
}

TEST(CEEquipmentEventsTest, UniformNamesFromWindowsArchivesAreConverted)
{
    // "Gala été" in Windows-1252, as an archive written on Windows holds it.
    const std::string archive = "22 serialization::archive 18 0 15 CEUniformChange 0 0 8 Gala \xE9t\xE9 0 2 1707 0 1\n";
    // The length 8 counts bytes, with one byte for each é. Loading turns each \xE9 into \xC3\xA9,
    // so the name grows to 10 bytes. A lone \xE9 before t is not valid UTF-8, unlike the name in
    // the test above, which comes back as it was.
    auto event = LoadEvent(archive);
    EXPECT_EQ(static_cast<CEUniformChange&>(*event).uniform, "Gala \xC3\xA9t\xC3\xA9");
}

TEST(CEEquipmentEventsTest, UniformComparison)
{
    // b differs from a only in delay and c only in name, so each check shows that one of the two
    // fields takes part in the comparison.
    const CEUniformChange a("Home", 0.0f), b("Home", 1.0f), c("Away", 0.0f);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a != c);
    EXPECT_TRUE(a == CEUniformChange("Home", 0.0f));
    const CEEquipmentChange x(1801, 0.0f), y(2010, 0.0f);
    // Seen as base events the two are equal although their equipment differs.
    EXPECT_TRUE(static_cast<const CountEvent&>(x) == static_cast<const CountEvent&>(y));
}

TEST(CEEquipmentEventsTest, ArchivesKeepEveryField)
{
    // The ü takes two bytes in UTF-8, so the archive gives this name of five characters the length
    // 6.
    CEEquipmentTexture texture(wxString::FromUTF8("Dr\xC3\xBCms"), 1, 0.5f);
    auto copy = LoadEvent(SaveEvent(&texture));
    // This refers to the event held by copy, so its checks have to come before copy is assigned
    // again below.
    auto& t = static_cast<CEEquipmentTexture&>(*copy);
    EXPECT_EQ(t.name, texture.name);
    EXPECT_EQ(t.eqType, 1);
    EXPECT_EQ(t.GetDelay(), 0.5f);
    // The name comes before the kind in the archive.
    EXPECT_NE(SaveEvent(&texture).find("6 Dr\xC3\xBCms 1 0 2 1708"), std::string::npos);

    CEEquipmentChange equipment(1801, 2.0f);
    copy = LoadEvent(SaveEvent(&equipment));
    // The archive returns the number itself, where JSON goes through the equipment's name.
    EXPECT_EQ(static_cast<CEEquipmentChange&>(*copy).equipment, 1801);
    EXPECT_EQ(copy->GetDelay(), 2.0f);
}
