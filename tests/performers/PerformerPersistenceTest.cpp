// The performer's JSON form (performer object and position data) and archive
// form, older archive versions, the group-name migration, and what a file may
// not do: reach outside the marker folders, wrap colours, leak model instances.
#include <gtest/gtest.h>

#include "PerformerTestSupport.h"
#include "core/Archives.h"
#include "core/SingletonRegistry.h"
#include "core/wxStringBoostSerialization.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "models/ModelGroup.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CountControl.h"
#include "motion/EventState.h"
#include "performers/PerformerSubsetData.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"
#include "view/Gui.h"

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/vector.hpp>

namespace
{
// Takes performers through their two stored forms, JSON and boost archive, and checks what comes
// back. Emit and Import are the JSON path: a performer is written as two objects, one for the
// performer and one for its position data, and read again from text. The archive tests save to a
// string and load into another performer, and PerformerV3 writes the older layout that Performer
// must still read. Reading also decides the model kind and the prop, so figures and props are
// checked along with the plain fields.
struct Json
{
    rapidjson::Document performer{rapidjson::kObjectType};
    rapidjson::Document position{rapidjson::kObjectType};
};

// Position data covers sets 1 to lastSet, so a lastSet of 0 names no set at all.
Json Emit(const Performer& performer, int lastSet)
{
    Json json;
    performer.EmitJsonRapid(json.performer, json.performer.GetAllocator());
    performer.EmitPositionDataJsonRapid(json.position, json.position.GetAllocator(), 1, lastSet);
    return json;
}

// Position data defaults to an empty object for tests that care about the performer part alone.
// Both parsed documents are temporaries, so the performer returned can rely only on what it took
// over during the import.
boost::shared_ptr<Performer> Import(const std::string& performer, const std::string& position = "{}")
{
    auto read = boost::make_shared<Performer>();
    read->ImportJsonRapid(testsupport::ParseJson(performer), testsupport::ParseJson(position));
    return read;
}

// A performer body of class version 3: no sets, prop, visibility or colours.
struct PerformerV3 : public GroupableObject
{
    // The one part of the body that a test fills in itself, besides the name kept in the base
    // object; the rest is fixed in serialize.
    std::vector<std::string> groupNames;
    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        // These are locals, so the struct serves for saving only: loading would fill them and then
        // drop them.
        std::string instrument = "Tuba", model = "Sally", tag = "T1", uniform = "Blue", display = "Ann",
                    chair = "2nd", marker = "Circle.png";
        short ability = 7;
        // A text archive stores values without field names, so order and types are the format. The
        // base object, which carries the name, sits between the tag and the uniform; moving any
        // item would make Performer read the wrong values.
        ar & instrument & model & groupNames & tag;
        ar& boost::serialization::base_object<GroupableObject>(*this);
        ar & uniform & display & chair & ability & marker;
    }
};
} // namespace

// Stands outside the unnamed namespace because the macro specialises a template in boost's own
// namespace. Without it boost would write class version 0, and Performer would not see a version 3
// body.
BOOST_CLASS_VERSION(PerformerV3, 3)

TEST(PerformerPersistence, JsonRoundTrip)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 8}, {VECTOR3(0, 0, 0), VECTOR3(1, 2, 0)});
    performer->SetTag("T7");
    performer->SetDisplayName(wxString::FromUTF8("Zoë"));
    performer->SetInstrument("Trumpet");
    performer->SetChair("2nd");
    performer->SetMarker("Square.png");
    performer->SetColour(wxColour(255, 127, 0, 255));
    performer->SetRelativeAbility(8);
    performer->SetBaseUniform("Winter");
    performer->AddGroupName("Brass");
    performer->SetModel("Sally");
    performer->AddCountEvent(1, 4, new CEMarchingTechnique(MarchingStyle::crab));

    const Json json = Emit(*performer, 2);
    testsupport::WriteCorpusSeed("Performer", "performer.json",
                                 "{\"performer\":" + testsupport::JsonText(json.performer) +
                                     ",\"positionData\":" + testsupport::JsonText(json.position) + "}");
    // Nothing above asks for a guard: the type goes with the model Sally, not with the instrument
    // Trumpet.
    EXPECT_STREQ(json.performer["type"].GetString(), "guard");
    // Written without its extension; the reader puts .png back, as the check of GetMarker below
    // shows.
    EXPECT_STREQ(json.performer["marker"].GetString(), "Square");
    EXPECT_FALSE(json.performer.HasMember("props"));

    auto read = Import(testsupport::JsonText(json.performer), testsupport::JsonText(json.position));
    EXPECT_EQ(read->GetName(), "1");
    EXPECT_EQ(read->GetTag(), "T7");
    EXPECT_EQ(read->GetModel(), "Sally");
    EXPECT_EQ(read->GetMarker(), "Square.png");
    // The 127 is the delicate channel: the reader multiplies by 255 and cuts, so a stored fraction
    // slightly too small would come back as 126.
    EXPECT_EQ(read->GetColour(), wxColour(255, 127, 0, 255));
    EXPECT_EQ(read->GetRelativeAbility(), 8);
    EXPECT_EQ(read->GetBaseUniform(), "Winter");
    EXPECT_EQ(read->GetGroupNames(), std::vector<std::string>{"Brass"});
    ASSERT_EQ(read->GetNumberOfSets(), 2);
    EXPECT_TRUE(testsupport::Near(read->GetStartPosition(2), VECTOR3(1, 2, 0)));
    EXPECT_TRUE(read->GetSetData(1)->GetMotionControl()->GetCountControl()->HasEventAtCount(
        CountEventType::marchingTechnique, 4));

    EXPECT_EQ(read->GetDisplayName(), wxString::FromUTF8("Zoë"));
    // Written again, the read performer gives the same JSON.
    const Json again = Emit(*read, 2);
    // Comparing the second writing with the first also covers fields without a check of their own,
    // such as the instrument and the chair.
    EXPECT_EQ(testsupport::JsonText(again.performer), testsupport::JsonText(json.performer));
    EXPECT_EQ(testsupport::JsonText(again.position), testsupport::JsonText(json.position));
}

TEST(PerformerPersistence, JsonReadingRules)
{
    testsupport::LogCapture log;
    // Defaults and the colour rules.
    auto plain = Import(R"({"id":"4","color":[1,0.5,0],"relativeAbility":"x"})");
    EXPECT_EQ(plain->GetColour(), wxColour(0, 0, 0, 255)) << "three elements leave the colour";
    // A value of the wrong type counts as absent, so the ability keeps its default of 5.
    EXPECT_EQ(plain->GetRelativeAbility(), 5);
    EXPECT_EQ(plain->GetBaseUniform(), "Stridera");
    EXPECT_TRUE(plain->GetVisible());
    // Each channel times 255, cut to a whole number, keeps its low 8 bits.
    const std::pair<const char*, wxColour> colours[] = {
        {R"([1,0.5,0,1])", wxColour(255, 127, 0, 255)},
        {R"([1.2,-0.5,0.5,1])", wxColour(50, 129, 127, 255)},
        {R"([2,-1,-0.001,0])", wxColour(254, 1, 0, 0)},
        {R"([1e300,"x",1e20,0.2])", wxColour(0, 0, 0, 51)},
    };
    // Worked through: 1.2 gives 306, less 256 is 50; -0.5 gives -127.5, cut to -127, which is 129
    // in the low 8 bits; -1 gives -255 and so 1; -0.001 is cut to 0. The string and the two huge
    // numbers come out as 0, and 0.2 gives 51.
    for (const auto& [json, colour] : colours)
        EXPECT_EQ(Import(std::string(R"({"color":)") + json + "}")->GetColour(), colour) << json;

    // A marker is a bare file name, looked up inside the marker folders.
    const std::pair<const char*, const char*> markers[] = {
        {"X3", "X3.png"}, {"../../../../etc/passwd", "passwd.png"}, {"/tmp/evil", "evil.png"}};
    // Only the part after the last slash is kept, and .png is added: /tmp/evil becomes evil.png.
    for (const auto& marker : markers)
        EXPECT_EQ(Import(std::string(R"({"marker":")") + marker.first + "\"}")->GetMarker(), marker.second);

    // Props: none, one, several; "props" only for a prop carrier.
    auto carrier = Import(R"({"type":"prop"})");
    // HasProp tells that the performer is a prop carrier, GetProp whether there is a prop object;
    // a carrier may have none, so the pointer needs its own check.
    EXPECT_TRUE(carrier->HasProp());
    EXPECT_FALSE(carrier->GetProp());
    EXPECT_FALSE(Emit(*carrier, 0).performer.HasMember("props"));
    // The number of entries picks the class: one gives a plain prop, two give a multi prop.
    auto single = Import(R"({"type":"prop","props":[{"type":"rectangularPrism","size":[20,20,20]}]})");
    ASSERT_TRUE(single->GetProp());
    EXPECT_FALSE(single->GetProp()->IsMulti());
    auto several = Import(R"({"type":"prop","props":[{"type":"cutout"},{"type":"cutout"}]})");
    ASSERT_TRUE(several->GetProp());
    EXPECT_TRUE(several->GetProp()->IsMulti());
    // An empty array differs from a missing one: it still yields a prop object, and a plain one.
    auto empty = Import(R"({"type":"prop","props":[]})");
    ASSERT_TRUE(empty->GetProp());
    EXPECT_FALSE(empty->GetProp()->IsMulti());
    EXPECT_FALSE(Import(R"({"type":"musician","props":[{}]})")->GetProp());

    // The group list is always replaced.
    auto grouped = Import(R"({"groups":["a",1,"b"]})");
    // The number between the two names is skipped, and their order stays.
    EXPECT_EQ(grouped->GetGroupNames(), (std::vector<std::string>{"a", "b"}));

    // Not everything is read leniently: this set entry, with nothing but an empty event state,
    // ends the import with an exception.
    EXPECT_THROW(Import("{}", R"({"sets":[{"eventState":{}}]})"), std::runtime_error);
}

// Reading builds no figure; one asked for is of the kind read, and a kind
// changed after it was built leaves no figure of the old kind behind.
TEST(PerformerPersistence, ReadingGuardsLeaksNoModelInstance)
{
    testsupport::LogCapture log;
    ModelGroup* james = GetGui()->GetModelGroup("James");
    ModelGroup* sally = GetGui()->GetModelGroup("Sally");
    std::vector<boost::shared_ptr<Performer>> guards;
    for (int i = 0; i < 3; ++i)
    {
        // The performers are kept in the vector because their figures are asked for further down.
        guards.push_back(Import(R"({"type":"guard"})"));
        EXPECT_EQ(guards.back()->GetModel(), "Sally");
    }
    // Has to come before the first GetModelInstance call, since that call is what builds a figure.
    EXPECT_EQ(james->GetNumberOfModelSets(), 0);
    EXPECT_EQ(sally->GetNumberOfModelSets(), 0);
    // Each first request adds one model set to Sally's group, so the instances run 0, 1, 2.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(guards[static_cast<size_t>(i)]->GetModelInstance(), i);
    EXPECT_EQ(sally->GetNumberOfModelSets(), 3);

    // With no type given, the performer gets its figure from James's group.
    auto musician = Import("{}");
    ASSERT_EQ(musician->GetModelInstance(), 0);
    ASSERT_EQ(james->GetNumberOfModelSets(), 1);
    musician->SetModel("Sally");
    EXPECT_EQ(james->GetNumberOfModelSets(), 0);
    // GetBuiltModelInstance only reports, with -1 for no figure, so it must be asked before
    // GetModelInstance builds one.
    EXPECT_EQ(musician->GetBuiltModelInstance(), -1);
    // Sally's group already holds the guards' instances 0 to 2, so the next one is 3.
    EXPECT_EQ(musician->GetModelInstance(), 3);
}

TEST(PerformerPersistence, ArchiveRoundTrip)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8, 8, 8}, {VECTOR3(0, 0, 0), VECTOR3(1, 0, 0), VECTOR3(2, 1, 0)});
    performer->SetInstrument("Snare");
    performer->SetTag("S1");
    performer->SetDisplayName(wxString::FromUTF8("José"));
    performer->SetColour(wxColour(10, 20, 30, 255));
    performer->SetVisible(false);
    performer->AddGroupName("Drums");
    auto* multi = new PropMulti();
    multi->AddProp(new Prop(), 0, VECTOR3(1, 0, 0));
    multi->AddProp(new Prop(), 90, VECTOR3());
    performer->SetProp(multi);
    // Set in the middle of set 2 and looked for in the start state of set 3 after loading, so the
    // carrying over from set to set is checked as well.
    performer->AddCountEvent(2, 3, new CEMarchingTechnique(MarchingStyle::crab));

    const std::string text = testsupport::SaveArchive(*performer);
    testsupport::WriteCorpusSeed("Performer", "performer.txt", text);
    // Named differently from the saved performer, so that the name 1 can only have come from the
    // archive.
    auto read = testsupport::MakeNamedPerformer("x");
    testsupport::LoadArchive(text, *read);
    EXPECT_EQ(read->GetName(), "1");
    EXPECT_EQ(read->GetInstrument(), "Snare");
    EXPECT_EQ(read->GetTag(), "S1");
    EXPECT_EQ(read->GetDisplayName(), wxString::FromUTF8("José"));
    EXPECT_EQ(read->GetColour(), wxColour(10, 20, 30, 255));
    EXPECT_FALSE(read->GetVisible());
    EXPECT_EQ(read->GetGroupNames(), std::vector<std::string>{"Drums"});
    ASSERT_EQ(read->GetNumberOfSets(), 3);
    EXPECT_TRUE(testsupport::Near(read->GetStartPosition(3), VECTOR3(2, 1, 0)));
    EXPECT_EQ(read->GetSetData(3)->GetStartState().GetMarchingTechnique().GetStyle(), MarchingStyle::crab);
    ASSERT_TRUE(read->HasProp() && read->GetProp() && read->GetProp()->IsMulti());
    // The cast is valid only because the assertion above has established a multi prop.
    EXPECT_EQ(static_cast<PropMulti*>(read->GetProp())->GetCount(), 2);
    EXPECT_EQ(testsupport::GeometryFault(*read), "");

    // Damaged archives are refused.
    std::string excessive = text;
    // Four kinds of damage: text cut in half, a class version newer than the code knows, a header
    // with nothing after it, and text that is no archive.
    std::vector<std::string> damaged = {text.substr(0, text.size() / 2), testsupport::WithNewerTopVersion(text),
                                        "22 serialization::archive 18", "garbage"};
    for (const std::string& input : damaged)
    {
        // A new target for each input, so that no load starts from what a failed one may have left
        // behind.
        auto target = testsupport::MakeNamedPerformer("keep");
        EXPECT_ANY_THROW(testsupport::LoadArchive(input, *target));
    }
}

TEST(PerformerPersistence, VersionThreeArchiveAndGroupNameMigration)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({8}, {VECTOR3()});
    PerformerV3 old;
    old.SetName("9");
    // One name for each case: SELECTION is dropped, Low Brass stays a group, and the last two
    // leave the group list to become form names, both for set 1, subset 0.
    old.groupNames = {"SELECTION", "Low Brass", "BullPen 2", "Form 1 Set 1 Subset 0"};
    const std::string text = testsupport::SaveArchive(old);
    testsupport::WriteCorpusSeed("Performer", "performer-v3.txt", text);

    // An object saved by value carries its class version but no class name, which is why text
    // written from PerformerV3 can be loaded into a Performer.
    testsupport::LoadArchive(text, *performer);
    EXPECT_EQ(performer->GetName(), "9");
    EXPECT_EQ(performer->GetInstrument(), "Tuba");
    EXPECT_EQ(performer->GetModel(), "Sally");
    EXPECT_EQ(performer->GetChair(), "2nd");
    EXPECT_EQ(performer->GetRelativeAbility(), 7);
    EXPECT_EQ(performer->GetMarker(), "Circle.png");
    // Visibility, colour and prop are no part of a version 3 body, so after loading they must hold
    // the plain values: visible, opaque black, no prop.
    EXPECT_TRUE(performer->GetVisible());
    EXPECT_EQ(performer->GetColourF(), VECTOR4(0, 0, 0, 1));
    EXPECT_FALSE(performer->HasProp());
    EXPECT_EQ(performer->GetNumberOfSets(), 1) << "version 3 stores no sets";
    EXPECT_EQ(performer->GetGroupNames(), std::vector<std::string>{"Low Brass"});
    // The list is migrated from its end, so the earlier entry for set 1, subset 0 is recorded last.
    EXPECT_EQ(performer->GetFormName(1, 0), "BullPen 2 Set 1 Subset 0");
}
