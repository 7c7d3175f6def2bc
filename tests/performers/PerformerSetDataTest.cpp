/*
 * Checks how the data of one set for one performer keeps its subset records, its motion paths and
 * its starting state, and how these survive storage. Records are inserted, moved and appended
 * first, then written and read back as JSON and as a text archive, including layouts of older
 * class versions and damaged input. The later tests build a drill in the shared set list before
 * the performer follows it, since set and subset numbers refer to that list. The static loading
 * pointer is shared by all objects, so the tests also check that it is null again after use.
 */
#include "performers/PerformerSetData.h"

#include "motion/MotionControl.h"
#include "sets/DrillSetListSingleton.h"

#include <gtest/gtest.h>

// Each subset has at most one record and the records are sorted by subset, whatever the order of
// insertion. A new object already has the record of subset 0 and one path.
TEST(PerformerSetData, SubsetRecordsStayInOrder)
{
    PerformerSetData data;
    ASSERT_NE(data.GetMotionControl(), nullptr);
    EXPECT_EQ(data.GetMotionControl()->GetPathList().size(), 1u);

    data.GetSubsetData(0, false)->SetLabelLength(2.0f);
    // The 3 comes twice on purpose: the second insertion must find the existing record. With the
    // record of subset 0 this gives 0, 1, 2, 3, so four records and not five.
    for (int subset : {3, 1, 3, 2})
        data.InsertSubset(subset);
    ASSERT_EQ(data.GetNumberOfSubsetData(), 4);
    for (int subset = 0; subset < 4; ++subset)
    {
        PerformerSubsetData* record = data.GetSubsetData(subset, false);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetSubset(), subset);
        // A new record takes the label placement of the record in force.
        EXPECT_EQ(record->GetLabelLength(), 2.0f);
    }
    // The second argument chooses the lookup. With false only an exact match counts, so subset 7
    // gives null; with true the last record at or before it is in force, here that of subset 3.
    EXPECT_EQ(data.GetSubsetData(7, false), nullptr);
    EXPECT_EQ(data.GetSubsetData(7, true)->GetSubset(), 3);
}

TEST(PerformerSetData, LoadingPointerNeverOutlivesItsSetData)
{
    {
        // The object is destroyed at the end of this block while the static pointer still refers
        // to it, so its destructor has to clear the pointer.
        PerformerSetData data;
        PerformerSetData::s_loading = &data;
    }
    EXPECT_EQ(PerformerSetData::s_loading, nullptr);

    PerformerSetData kept;
    PerformerSetData::s_loading = &kept;
    {
        // Destroying an unrelated object must leave the pointer alone: the destructor may clear it
        // only when it points to the object itself.
        PerformerSetData other;
    }
    EXPECT_EQ(PerformerSetData::s_loading, &kept);
    PerformerSetData::s_loading = nullptr;
}

// ---------------------------------------------------------------- set data persistence and records

#include "PerformerTestSupport.h"
#include "core/SingletonRegistry.h"
#include "core/Archives.h"
#include "motion/CEAngleLowerBody.h"
#include "motion/CEEquipmentChange.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEInstrumentPose.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CEUniformChange.h"
#include "motion/CountControl.h"
#include "motion/EventState.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"

#include <boost/serialization/vector.hpp>

#include <limits>

namespace
{
// Writes a set data body in the layout of an older class version.
template <int Version>
struct OldSetData
{
    // This start differs from the default of zero, so a loader that skipped or misplaced the
    // position would be noticed.
    VECTOR3 start{1.5f, -2.0f, 0.0f};
    std::vector<PerformerSubsetData> records;

    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        // The text archive stores values without names, so the order and types of these locals are
        // the format itself. Reordering them, or changing an int to a float, would make the loader
        // read the wrong values.
        int facing = 0;
        float upper = 12.0f;
        float lower = 45.0f;
        int equipment = 1805;
        CEInstrumentPose pose(PoseType::playing);
        CEMarchingTechnique technique(MarchingStyle::crab);
        CEUniformChange uniform("Old Blue", 0.0f);
        FieldPosition position(start.x, start.y);
        ar & facing & upper & lower & equipment & pose & technique & uniform & position;
        // Version 0 has a single label direction and length for the whole set, version 1 has
        // neither, and from version 2 on the label is stored in each record.
        if (Version == 0)
        {
            VECTOR2 direction(0.0f, -1.0f);
            float length = 25.0f;
            ar & direction & length;
        }
        if (Version >= 2)
            ar & records;
        // The motion comes last in each of these layouts. A default one is enough, as the tests
        // check only the values before it.
        MotionControl motion;
        ar & motion;
    }
};

// A record with each stored member filled in. The label length of 30 is what the version 2 case
// expects to read back.
PerformerSubsetData Record(int subset, const std::string& form)
{
    PerformerSubsetData record;
    record.SetSubset(subset);
    record.SetFormName(form);
    record.SetGroups({"Brass", "Front"});
    record.SetLabel(VECTOR2(1, 0), 30.0f);
    return record;
}
} // namespace

// The archive carries the class version declared here and the loader chooses its layout by it, so
// each number must equal the template argument that decides what serialize writes.
BOOST_CLASS_VERSION(OldSetData<0>, 0)
BOOST_CLASS_VERSION(OldSetData<1>, 1)
BOOST_CLASS_VERSION(OldSetData<2>, 2)

TEST(PerformerSetData, RecordsLookupInsertMoveAndAppend)
{
    PerformerSetData data;
    // Leaves a gap at subset 1. The lookup for 1 then falls back to record 0, while the exact
    // lookup finds nothing.
    data.InsertSubset(2);
    EXPECT_EQ(data.GetSubsetData(1, true)->GetSubset(), 0);
    EXPECT_EQ(data.GetSubsetData(1, false), nullptr);
    EXPECT_EQ(data.GetSubsetData(2, false)->GetSubset(), 2);

    PerformerSetData four;
    for (int subset : {1, 2, 3})
        four.InsertSubset(subset)->SetFormName("f" + std::to_string(subset));
    PerformerSetData target;
    // Records after subset 1 leave and are renumbered from 0: 2 and 3 become 0 and 1 of the
    // target. The target's own record for subset 0 is replaced, so it ends with two records and
    // not three.
    four.MoveSubsetsTo(1, 2, target);
    ASSERT_EQ(four.GetNumberOfSubsetData(), 2);
    ASSERT_EQ(target.GetNumberOfSubsetData(), 2);
    EXPECT_EQ(target.GetSubsetData(0, false)->GetFormName(), "f2");
    EXPECT_EQ(target.GetSubsetData(1, false)->GetFormName(), "f3");

    PerformerSetData source;
    source.InsertSubset(1);
    // The appended records follow subset 1, the last one left: subset 0 of the source becomes 2
    // and subset 1 becomes 3.
    four.AppendSetAsSubsets(source, 1);
    EXPECT_TRUE(four.GetSubsetData(2, false));
    EXPECT_TRUE(four.GetSubsetData(3, false));

    PerformerSetData empty;
    // With no records at all there is nothing to be in force before subset 3, so the first record
    // made is that of subset 0, whatever subset was asked for.
    empty.ClearSubsetData();
    EXPECT_EQ(empty.InsertSubset(3)->GetSubset(), 0);
}

TEST(PerformerSetData, JsonRoundTripTakesRecordsBySubset)
{
    testsupport::LogCapture log;
    GetDrillSetList().AddNewSet(16, -1, false, true);
    auto performer = testsupport::MakeDrillPerformer({}, {VECTOR3(1, 2, 0)});
    // The drill gets the subset first, then the performer gets the matching one at the same count.
    GetDrillSetList().InsertSubsetAtCount(1, 8);
    performer->InsertSubset(1, 1, 8);
    PerformerSetData& data = *performer->GetSetData(1);
    // A hold at the end of subset 0 takes a place in the path list.
    data.SetSubholdAtEnd(0, 2);
    // Two moves with the hold between them. The path list therefore has more entries than there
    // are subsets, and an index into it is not a subset number.
    ASSERT_EQ(data.GetMotionControl()->GetPathList().size(), 3u);
    data.GetSubsetData(1, false)->SetFormName("Form 1 Set 1 Subset 1");
    data.GetSubsetData(1, false)->SetLabel(VECTOR2(0, 1), 40.0f);
    data.GetMotionControl()->GetCountControl()->AddEvent(3, new CEMarchingTechnique(MarchingStyle::crab));

    rapidjson::Document sets(rapidjson::kArrayType);
    // The set is appended to the array as one element, which is then read as the input of the
    // import below.
    data.EmitJsonRapid(sets, 0, sets.GetAllocator(), PerformerSetData::Progress(), 1, 1);
    ASSERT_EQ(sets.Size(), 1u);
    const rapidjson::Value& element = sets[0];
    testsupport::WriteCorpusSeed("PerformerSetData", "set.json", testsupport::JsonText(element));
    EXPECT_EQ(element["moves"].Size(), 2u) << "holds are not written";
    EXPECT_EQ(element["moves"][1]["count"].GetInt(), 8);
    EXPECT_STREQ(element["moves"][1]["formName"].GetString(), "Form 1 Set 1 Subset 1");
    // Label lengths are a tenth as large in JSON as in memory: 40 is written as 4, and the import
    // multiplies it back to 40.
    EXPECT_EQ(element["moves"][1]["labelLength"].GetDouble(), 4.0);

    PerformerSetData read(GetDrillSetList().GetSetListQuery());
    read.ImportJsonRapid(element);
    EXPECT_EQ(read.GetNumberOfSubsetData(), 2);
    EXPECT_EQ(read.GetFormName(1), "Form 1 Set 1 Subset 1");
    EXPECT_EQ(read.GetLabelLength(1), 40.0f);
    EXPECT_TRUE(testsupport::Near(read.GetStartPosition().GetPosition(), VECTOR3(1, 2, 0)));
    EXPECT_TRUE(read.GetMotionControl()->GetCountControl()->HasEventAtCount(CountEventType::marchingTechnique, 3));

    // Refusing progress abandons the set.
    rapidjson::Document none(rapidjson::kArrayType);
    data.EmitJsonRapid(none, 0, none.GetAllocator(), [](int, int, const wxString&) { return false; }, 1, 1);
    EXPECT_EQ(none.Size(), 0u);

    PerformerSetData missing;
    // An element with an event state but no moves cannot be read and raises an exception, rather
    // than giving an empty set.
    EXPECT_THROW(missing.ImportJsonRapid(testsupport::ParseJson(R"({"eventState":{}})")), std::runtime_error);
}

TEST(PerformerSetData, JsonSubsetRecordsFromMoves)
{
    PerformerSetData data;
    // The first move of a subset makes its record, and later moves of the same subset do not
    // change it. Here the second move's name "x" is ignored, and the last move, again of subset 0,
    // adds no third record.
    data.ImportJsonRapid(testsupport::ParseJson(
        R"({"moves":[{"count":0,"subset":0,"labelLength":4,"labelDirection":[1]},
                     {"count":2,"subset":0,"formName":"x"},
                     {"count":4,"subset":1,"formName":"y","groups":["a",3,"b"]},
                     {"count":6,"subset":0}]})"));
    ASSERT_EQ(data.GetNumberOfSubsetData(), 2);
    EXPECT_EQ(data.GetLabelLength(0), 40.0f);
    // A direction with one component instead of two is dropped as a whole, so it stays (0, 0).
    EXPECT_EQ(data.GetLabelDirection(0), VECTOR2(0, 0));
    EXPECT_EQ(data.GetFormName(0), "");
    EXPECT_EQ(data.GetFormName(1), "y");
    // The number 3 among the groups is skipped, and the strings around it are kept in order.
    EXPECT_EQ(data.GetSubsetData(1, false)->GetGroups(), (std::vector<std::string>{"a", "b"}));
}

// A set left without records (a damaged package's) still writes each
// subset's form entry, as the package read back then holds it: exported
// again, it writes the same.
TEST(PerformerSetData, JsonWithoutRecordsWritesTheEntryReadBack)
{
    PerformerSetData data;
    data.ClearSubsetData();
    rapidjson::Document first(rapidjson::kArrayType);
    data.EmitJsonRapid(first, 0, first.GetAllocator(), PerformerSetData::Progress(), 1, 1);
    for (const char* member : {"formName", "groups", "labelDirection", "labelLength"})
        EXPECT_TRUE(first[0]["moves"][0].HasMember(member)) << member;

    // Compares the two texts in full, so a member that appears or vanishes after one reading fails
    // the test.
    PerformerSetData read;
    read.ImportJsonRapid(first[0]);
    rapidjson::Document second(rapidjson::kArrayType);
    read.EmitJsonRapid(second, 0, second.GetAllocator(), PerformerSetData::Progress(), 1, 1);
    EXPECT_EQ(testsupport::JsonText(second), testsupport::JsonText(first));
}

TEST(PerformerSetData, ArchiveRoundTripOlderVersionsAndDamage)
{
    testsupport::LogCapture log;
    PerformerSetData data;
    data.SetStartPosition(VECTOR3(3, 4, 0));
    data.InsertSubset(1);
    *data.GetSubsetData(1, false) = Record(1, "Form 2 Set 1 Subset 1");
    // Each call sets one kind of event in the starting state and leaves the other kinds as they
    // are, so all three can be checked after loading.
    data.SetStartEvent(CEInstrumentPose(PoseType::pop));
    data.SetStartEvent(CEEquipmentTexture("Blue Drums", 1));
    data.SetStartEvent(CEUniformChange("Gala", 0.0f));
    const std::string text = testsupport::SaveArchive(data);
    testsupport::WriteCorpusSeed("PerformerSetData", "set-data.txt", text);

    PerformerSetData read;
    testsupport::LoadArchive(text, read);
    EXPECT_EQ(read.GetStartPosition().GetPosition(), VECTOR3(3, 4, 0));
    EXPECT_EQ(read.GetFormName(1), "Form 2 Set 1 Subset 1");
    EXPECT_EQ(read.GetSubsetData(1, false)->GetGroups(), (std::vector<std::string>{"Brass", "Front"}));
    EXPECT_EQ(read.GetStartState().GetInstrumentPose().poseType, PoseType::pop);
    EXPECT_EQ(read.GetStartState().GetEquipmentTexture().name, "Blue Drums");
    EXPECT_EQ(read.GetStartState().GetUniformChange().uniform, "Gala");

    // A NaN start is never written; the object keeps its own value.
    PerformerSetData nan;
    nan.SetStartPosition(VECTOR3(std::numeric_limits<float>::quiet_NaN(), 1, 0));
    PerformerSetData nanRead;
    testsupport::LoadArchive(testsupport::SaveArchive(nan), nanRead);
    EXPECT_EQ(nanRead.GetStartPosition().GetPosition(), VECTOR3(0, 0, 0));
    // Saving leaves the object itself unchanged: the NaN is skipped in the output, not repaired in
    // memory.
    EXPECT_TRUE(std::isnan(nan.GetStartPosition().GetPosition().x));

    // What an older archive must give after loading: the number of records and the label length of
    // subset 0.
    struct Case
    {
        std::string text;
        int records;
        float labelLength;
    };
    OldSetData<2> v2;
    v2.records = {Record(0, "a"), Record(1, "b")};
    // Version 2 brings its own two records. Version 1 has no label, so one record with length 0
    // remains. Version 0 passes its single length of 25 to the record of subset 0.
    const Case versions[] = {{testsupport::SaveArchive(v2), 2, 30.0f},
                             {testsupport::SaveArchive(OldSetData<1>()), 1, 0.0f},
                             {testsupport::SaveArchive(OldSetData<0>()), 1, 25.0f}};
    for (const Case& c : versions)
    {
        PerformerSetData old;
        testsupport::LoadArchive(c.text, old);
        EXPECT_EQ(old.GetNumberOfSubsetData(), c.records);
        EXPECT_EQ(old.GetLabelLength(0), c.labelLength);
        EXPECT_EQ(old.GetStartPosition().GetPosition(), VECTOR3(1.5f, -2.0f, 0.0f));
        EXPECT_EQ(old.GetStartState().GetMarchingTechnique().GetStyle(), MarchingStyle::crab);
        EXPECT_EQ(old.GetStartState().GetEquipmentChange().equipment, 1805);
        EXPECT_EQ(old.GetStartState().GetLowerBody().GetAngle(), 45.0f);
        EXPECT_EQ(old.GetStartState().GetEquipmentTexture().name, "") << "not stored before version 3";
    }
    EXPECT_EQ(PerformerSetData::s_loading, nullptr);

    // Three kinds of damage: an archive cut off halfway, one with a class version of 99, and one
    // that ends inside the signature. Which exception comes is left open, as long as loading does
    // not pass silently.
    for (const std::string& damaged :
         {text.substr(0, text.size() / 2), testsupport::WithNewerTopVersion(text), std::string("22 serialization")})
    {
        PerformerSetData target;
        EXPECT_ANY_THROW(testsupport::LoadArchive(damaged, target));
    }
}

TEST(PerformerSetData, DeleteOrphanedSubsetsFollowsTheDrill)
{
    testsupport::LogCapture log;
    auto performer = testsupport::MakeDrillPerformer({24, 8}, {VECTOR3(0, 0, 0), VECTOR3(3, 0, 0)});
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.InsertSubsetAtCount(1, 8);
    sets.InsertSubsetAtCount(1, 16);
    performer->InsertSubset(1, 1, 8);
    performer->InsertSubset(1, 2, 16);
    // Kept by value before the drill changes, because the path list it is read from is rebuilt
    // later.
    const VECTOR3 end = performer->GetSetData(1)->GetMotionControl()->GetPathList().back()->GetPointAt(1.0f);

    // The drill loses subset 2.
    SingletonRegistry::ResetAll();
    // Builds the same two sets again with only the subset at count 8. The performer still has
    // subsets 1 and 2, so its subset 2 no longer has a counterpart in the drill.
    GetDrillSetList().AddNewSet(24, -1, false, true);
    GetDrillSetList().AddNewSet(8, -1, false, true);
    GetDrillSetList().InsertSubsetAtCount(1, 8);
    performer->DeleteOrphanedSubsets(1);
    PerformerSetData& data = *performer->GetSetData(1);
    EXPECT_EQ(data.GetNumberOfSubsetData(), 2);
    EXPECT_FALSE(data.HasSubsetPath(2));
    // Removing the last subset must not shorten the way: the path that is now last has to end
    // where the whole set ended before.
    EXPECT_TRUE(testsupport::Near(data.GetMotionControl()->GetPathList().back()->GetPointAt(1.0f), end));
}
