// The performer list in the drill package (JSON) and the drill file
// (archive): round trips of a small production, repaired names, damaged and
// older inputs, progress and cancel.
#include <gtest/gtest.h>

#include "PerformerListFixture.h"
#include "PerformerTestSupport.h"

#include "core/Archives.h"
#include "equipment/Prop.h"
#include "models/ModelGroup.h"
#include "motion/CEMarchingTechnique.h"
#include "performers/GroupData.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"
#include "support/ShippedContent.h"
#include "view/Gui.h"

#include <boost/serialization/string.hpp>
#include <rapidjson/document.h>

namespace
{
// Writes the performer list to JSON text and to an archive, reads it back into the same singleton
// and checks names, groups, flags and the creation counter. The fixture supplies the list and
// three sets; the helpers turn the live list into a string and back, so a test can compare state
// before and after, or a second output with the first. Hand-built packages bring in ids that must
// be renumbered, broken elements and cancelled loads, while OldList writes archives in earlier
// class layouts. Inputs worth keeping also go to WriteCorpusSeed, under one name for each format.
class PerformerListPersistenceTest : public testsupport::PerformerListFixture
{
protected:
    // Three sets, four performers, a group, a prop and an event.
    void BuildProduction()
    {
        // The list numbers new performers itself, counting from 1, so i = 2 becomes "3". The
        // lookups below and in the tests rely on that.
        for (int i = 0; i < 4; ++i)
        {
            auto performer = list->AddNewPerformer(static_cast<float>(i), 1.0f, i == 3 ? "Sally" : "James");
            performer->SetPositionFromVector(VECTOR3(static_cast<float>(i), 3.0f, 0.0f), 2, 0);
            performer->SetInstrument(i < 2 ? "Trumpet" : "Flag");
        }
        list->GetPerformerByName("3")->SetProp(new Prop());
        list->GetPerformerByName("2")->AddCountEvent(1, 4, new CEMarchingTechnique(MarchingStyle::crab));
        // Performer "3" stays out, so a group count of 3 cannot be confused with the four
        // performers of the list.
        list->AddNamesToGroup({"1", "2", "4"}, "Brass");
        list->drawEquipment = true;
    }

    // A failed write is recorded with EXPECT, as ASSERT cannot be used in a function that returns
    // a value. The caller still gets the text of whatever was written.
    std::string Json()
    {
        rapidjson::Document document(rapidjson::kObjectType);
        EXPECT_TRUE(list->EmitJsonRapid(document, document.GetAllocator(), {}, 1, 3));
        return testsupport::JsonText(document);
    }

    // Returns the list's own verdict, false for a refused as well as for a cancelled import. A
    // successful import replaces what the list held, so tests can import repeatedly without a
    // reset.
    bool Import(const std::string& text, const PerformerListProgress& progress = {})
    {
        rapidjson::Document document = testsupport::ParseJson(text);
        return list->ImportJsonRapid(document, progress);
    }

    std::string Archive()
    {
        // The inner scope destroys the archive before the stream is read, so anything it writes on
        // closing is part of the returned text.
        std::ostringstream out;
        {
            srd::archive::OutputArchive archive(out);
            archive << *list;
        }
        return out.str();
    }

    // Exceptions from the archive or the list pass through to the caller.
    void LoadArchive(const std::string& text)
    {
        std::istringstream in(text);
        srd::archive::InputArchive archive(in);
        list->LoadFromArchive(archive);
    }
};

// A package whose performers carry the given ids (and counter, when given).
std::string PackageWithIds(const std::vector<std::string>& ids, const char* counter)
{
    // Ids are pasted in as raw JSON, so callers supply the quotes: "1" in quotes gives {"id":"1"}.
    // This also lets a caller smuggle further members in behind the id.
    std::string performers, positions;
    for (const auto& id : ids)
    {
        performers += (performers.empty() ? "" : ",") + std::string("{\"id\":") + id + "}";
        // One empty position entry goes with each performer, because an import with arrays of
        // different sizes is refused.
        positions += (positions.empty() ? "" : ",") + std::string("{}");
    }
    std::string text = "{\"performers\":[" + performers + "],\"positionData\":[" + positions + "]";
    if (counter)
        text += std::string(",\"performerManagement\":{\"stridera\":{\"performerListState\":{"
                            "\"totalPerformersCreated\":") +
                counter + "}}}";
    // The closing brace is the very last character. Tests cut it off to append another member and
    // then close the object again.
    return text + "}";
}

TEST_F(PerformerListPersistenceTest, JsonRoundTripGivesEqualOutput)
{
    BuildProduction();
    const std::string first = Json();
    testsupport::WriteCorpusSeed("PerformerListJson", "production.json", first);
    ASSERT_TRUE(Import(first));
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(list->GetPerformerGroups().GetGroup("Brass")->GetCount(), 3);
    EXPECT_TRUE(list->GetPerformerByName("3")->HasProp());
    EXPECT_TRUE(list->drawEquipment);
    EXPECT_EQ(list->GetTotalPerformersCreated(), 4);
    // Comparing the whole text catches a field that is lost or changed on the way and that the
    // single checks above do not look at.
    EXPECT_EQ(Json(), first);
}

TEST_F(PerformerListPersistenceTest, ArchiveRoundTripGivesEqualOutput)
{
    BuildProduction();
    list->AddNamesToGroup({"1"}, "SELECTION");
    const std::string first = Archive();
    testsupport::WriteCorpusSeed("PerformerListArchive", "production.txt", first);
    LoadArchive(first);
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(list->GetPerformerGroups().GetGroup("SELECTION"), nullptr);
    EXPECT_EQ(list->GetPerformerGroups().GetGroup("Brass")->GetCount(), 3);
    // Loading dropped this group, so it is put back to bring the list into the state it had at the
    // first save. Only then can the two texts be equal.
    list->AddNamesToGroup({"1"}, "SELECTION");
    EXPECT_EQ(Archive(), first);
}

TEST_F(PerformerListPersistenceTest, ImportRepairsDuplicateAndNonNumericIds)
{
    // A null counter leaves performerManagement out of the package; total is the creation counter
    // expected after the import.
    struct Case
    {
        std::vector<std::string> ids;
        const char* counter;
        std::vector<std::string> names;
        int total;
    };
    // A leading number is kept, so "07" gives 7 and "12b" gives 12; duplicates and ids without a
    // number get the next free ones. The counter ends at the larger of the stored one and the
    // highest number: 3 is raised to 12, while 9 stays above 5 and 3. An id of 2000000000 is not
    // kept: its performer becomes 1, which pushes the later "1" on to 2.
    const Case cases[] = {
        {{"\"1\"", "\"2\"", "\"2\"", "\"A\""}, nullptr, {"1", "2", "3", "4"}, 4},
        {{"\"07\"", "\"12b\""}, "3", {"7", "12"}, 12},
        {{"\"5\"", "\"3\""}, "9", {"5", "3"}, 9},
        {{"\"x\"", "\"y\""}, nullptr, {"1", "2"}, 2},
        {{"\"2000000000\"", "\"1\""}, "2000000000", {"1", "2"}, 2},
        // Numbers at the lookup's bound would leave no findable name for
        // the performers renamed or added after them.
        {{"\"1000000\"", "\"1000000\""}, nullptr, {"1", "2"}, 2},
        {{"\"1\""}, "1000000", {"1"}, 1},
    };
    testsupport::WriteCorpusSeed("PerformerListJson", "repaired-ids.json", PackageWithIds(cases[0].ids, "2"));
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Import(PackageWithIds(c.ids, c.counter)));
        EXPECT_EQ(Names(), c.names) << c.ids.front();
        EXPECT_EQ(list->GetTotalPerformersCreated(), c.total) << c.ids.front();
        for (const auto& name : c.names)
            EXPECT_TRUE(list->GetPerformerByName(name)) << name;
        // The next performer continues from the counter, so a total of 12 gives "13". The next
        // case's import removes it again.
        EXPECT_EQ(list->AddNewPerformer(0, 0, "James")->GetName(), std::to_string(c.total + 1));
    }
}

TEST_F(PerformerListPersistenceTest, BrokenPerformersAreCountedAndReported)
{
    testsupport::LogCapture log;
    // The second performer's set has no "moves".
    const std::string text = R"({"performers":[{"id":"1"},{"id":"2"}],)"
                             R"("positionData":[{},{"sets":[{"setId":1}]}]})";
    testsupport::WriteCorpusSeed("PerformerListJson", "broken-performer.json", text);
    // The result is left unchecked here; what matters is that performer 1 survives and the loss is
    // counted and logged.
    Import(text);
    EXPECT_EQ(list->GetNumberOfPerformers(), 1);
    EXPECT_EQ(list->GetLastImportFailures(), 1);
    EXPECT_TRUE(log.Contains("could not be read", wxLOG_Error));

    // An element that is no object at all is a performer lost as well.
    Import(R"({"performers":[{"id":"1"},null,{"id":"3"}],"positionData":[{},{},7]})");
    EXPECT_EQ(list->GetNumberOfPerformers(), 1);
    // The null costs the second performer and the position entry 7 the third. The count is 2 and
    // not 3, so it starts anew with each import.
    EXPECT_EQ(list->GetLastImportFailures(), 2);
}

TEST_F(PerformerListPersistenceTest, RefusedImportsLeaveAnEmptyList)
{
    testsupport::LogCapture log;
    EXPECT_FALSE(Import("{}"));
    EXPECT_TRUE(log.Contains("Missing or invalid performers or positionData members."));
    // Three performers face two position entries, so nothing can be paired and no performer is
    // read.
    EXPECT_FALSE(Import(R"({"performers":[{},{},{}],"positionData":[{},{}]})"));
    EXPECT_TRUE(log.Contains("arrays have different sizes."));
    EXPECT_EQ(list->GetNumberOfPerformers(), 0);

    rapidjson::Document empty(rapidjson::kObjectType);
    // Writing an empty list counts as success, yet adds no member to the document.
    EXPECT_TRUE(list->EmitJsonRapid(empty, empty.GetAllocator(), {}, 1, 3));
    EXPECT_EQ(empty.MemberCount(), 0u);
}

TEST_F(PerformerListPersistenceTest, ProgressAndCancel)
{
    std::vector<std::string> ids;
    for (int i = 1; i <= 120; ++i)
        ids.push_back("\"" + std::to_string(i) + "\"");
    std::vector<size_t> reports;
    ASSERT_TRUE(Import(PackageWithIds(ids, nullptr), [&](size_t done, size_t total, const wxString&) {
        EXPECT_EQ(total, 120u);
        reports.push_back(done);
        return true;
    }));
    // Only these counts have to be among the reports; the test leaves open which others are made.
    // The total is checked on every call.
    for (size_t done : {1u, 3u, 5u, 119u, 120u})
        EXPECT_NE(std::find(reports.begin(), reports.end(), done), reports.end()) << done;

    // Export of 120 performers reports after every one; a cancel adds nothing.
    size_t exported = 0;
    rapidjson::Document document(rapidjson::kObjectType);
    // The callback refuses once both its own call count and done have reached 10. With one report
    // per performer that is the tenth call; more frequent reports would push exported past 10.
    EXPECT_FALSE(list->EmitJsonRapid(document, document.GetAllocator(),
                                     [&](size_t done, size_t, const wxString&) { return ++exported < 10 || done < 10; },
                                     1, 3));
    EXPECT_EQ(exported, 10u);
    EXPECT_EQ(document.MemberCount(), 0u);

    // A cancelled import keeps the performers read so far, and they resolve.
    ASSERT_FALSE(Import(PackageWithIds(ids, nullptr), [](size_t done, size_t, const wxString&) { return done < 3; }));
    // The callback refuses at done = 3, so the fourth performer is never read. Name lookup and
    // counter must still be brought up to date: the counter is 3, not 120.
    EXPECT_EQ(list->GetNumberOfPerformers(), 3);
    EXPECT_TRUE(list->GetPerformerByName("3"));
    EXPECT_EQ(list->GetTotalPerformersCreated(), 3);

    // The list's own flags agree with the performers it kept.
    ids[0] = "\"1\",\"visible\":false";
    ASSERT_FALSE(Import(PackageWithIds(ids, nullptr), [](size_t done, size_t, const wxString&) { return done < 2; }));
    EXPECT_TRUE(list->HasHiddenPerformers());
}

TEST_F(PerformerListPersistenceTest, AUniformLoadedFromTheManifestIsNamedByItsName)
{
    testsupport::CopyShippedContent();
    GetGui()->GetModelGroup("James")->LoadUniformProfiles();
    rapidjson::Document manifest =
        testsupport::ParseJson(R"({"uniforms":[{"modelType":"James","filename":"Stridera.uni"}]})");
    // Capturing starts after the profiles are loaded, so the message must come from the manifest
    // import.
    const testsupport::LogCapture log;
    list->ImportUniformManifestRapid(manifest);
    EXPECT_TRUE(log.Contains("ImportUniformManifestRapid: Successfully loaded uniform Stridera for James"))
        << log.Messages(wxLOG_Message) << log.Messages(wxLOG_Warning);
}

TEST_F(PerformerListPersistenceTest, GroupMembersAreReadByName)
{
    const std::string text = PackageWithIds({"\"1\"", "\"2\""}, nullptr);
    // No counter was given, so the package has no performerManagement yet and the appended one is
    // the only member of that name.
    const std::string withGroups =
        text.substr(0, text.size() - 1) +
        R"(,"performerManagement":{"performerGroups":[{"id":"G","type":"performer","members":["1","9","2"]},)"
        R"({"id":5,"type":"performer","members":["1"]}]}})";
    ASSERT_TRUE(Import(withGroups));
    const Group* group = list->GetPerformerGroups().GetGroup("G");
    ASSERT_NE(group, nullptr);
    // "9" names no performer and is passed over, leaving "1" and "2" of the three members.
    EXPECT_EQ(group->GetCount(), 2);
    // A group whose id is no text gets no members.
    const Group* unnamed = list->GetPerformerGroups().GetGroup("");
    EXPECT_TRUE(!unnamed || unnamed->GetCount() == 0);
}

TEST_F(PerformerListPersistenceTest, GroupsFollowPerformersRenamedOnLoad)
{
    // "07", "12b" and "A" are read as 7, 12 and 13.
    const std::string text = PackageWithIds({"\"07\"", "\"12b\"", "\"A\""}, nullptr);
    const std::string withGroup = text.substr(0, text.size() - 1) +
                                  R"(,"performerManagement":{"performerGroups":[{"id":"G","type":"performer",)"
                                  R"("members":["12b","A","07"]}]}})";
    testsupport::WriteCorpusSeed("PerformerListJson", "renamed-group.json", withGroup);
    ASSERT_TRUE(Import(withGroup));
    ASSERT_EQ(Names(), (std::vector<std::string>{"7", "12", "13"}));
    // Returns the member names in group order, and an empty vector when the group does not exist.
    const auto members = [this] {
        std::vector<std::string> names;
        const Group* group = list->GetPerformerGroups().GetGroup("G");
        for (int i = 0; group && i < group->GetCount(); ++i)
            names.push_back(group->GetObjectAt(i)->GetName());
        return names;
    };
    // Members keep the order of the package ("12b", "A", "07"), not the list order 7, 12, 13.
    EXPECT_EQ(members(), (std::vector<std::string>{"12", "13", "7"}));

    // The same from an archive that holds names the list would not write.
    for (const auto& performer : list->GetPerformers())
        performer->SetName(performer->GetName() == "12" ? "12b" : performer->GetName() == "13" ? "A" : "07");
    const std::string archived = Archive();
    testsupport::WriteCorpusSeed("PerformerListArchive", "renamed-group.txt", archived);
    LoadArchive(archived);
    EXPECT_EQ(members(), (std::vector<std::string>{"12", "13", "7"}));
}

TEST_F(PerformerListPersistenceTest, DamagedArchivesAreRefusedAndChangeNothing)
{
    BuildProduction();
    const std::string text = Archive();
    const std::vector<std::string> before = Names();
    size_t at = 0;
    // Each round moves just past the next space, so after five rounds the position is the start of
    // the sixth token. The header therefore ends in a space and a replacement version can be
    // appended directly.
    for (int token = 0; token < 5; ++token)
        at = text.find(' ', at) + 1;
    const std::string header = text.substr(0, at); // up to the class version
    // In turn: a text cut off halfway, a newer version, a negative version, a huge version, and
    // text with no archive header.
    const std::string damaged[] = {
        text.substr(0, text.size() / 2),
        testsupport::WithNewerTopVersion(text),
        header + "-5",
        header + "999999999",
        "not an archive",
    };
    for (const std::string& input : damaged)
    {
        std::istringstream in(input);
        // The archive is built inside the macro because its constructor may already throw on a bad
        // header.
        EXPECT_ANY_THROW({
            srd::archive::InputArchive archive(in);
            archive >> *list;
        }) << input.substr(0, 40);
        // Checked after every input, so a load that fails halfway must not leave its performers in
        // the list.
        EXPECT_EQ(Names(), before);
    }
}

// The list body as the program of class version V wrote it: one performer
// named "1", a group "Old" naming "1" and "9", a uniform "red" and the
// switches (true, false, true).
template <unsigned int V>
struct OldList
{
    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        // Performers and groups are in the body only from version 5 on; earlier layouts begin with
        // the uniforms. The layout follows V, not the version argument.
        if (V >= 5)
        {
            const int n = 1;
            ar << n;
            Performer performer;
            performer.SetName("1");
            ar << performer;
            const int m = 1;
            ar << m;
            // Version 6 writes the group as a PerformerGroup, version 5 as plain GroupData. The
            // member names follow separately in both.
            if (V >= 6)
            {
                const PerformerGroup group("Old");
                ar << group;
            }
            else
            {
                GroupData data;
                data.name = "Old";
                ar << data;
            }
            const int k = 2;
            ar << k;
            for (const std::string name : {"1", "9"})
                ar << name;
        }
        const int uniforms = 1;
        ar << uniforms;
        // From version 3 on the model type stands before the uniform's name.
        if (V >= 3)
            ar << std::string("James");
        ar << std::string("red");
        const bool on = true, off = false;
        // Version 0 has five more flags ahead of the switches. They are all false, so a reader
        // that takes one of them for the first switch, which is true, fails the test.
        if (V == 0)
            for (int i = 0; i < 5; ++i)
                ar << off;
        ar << on << off << on;
        if (V >= 2)
            ar << 7;
    }
    template <class Archive>
    void serialize(Archive& ar, unsigned int version)
    {
        // For an output archive split_member calls save. The type is never read, so it needs no
        // load.
        boost::serialization::split_member(ar, *this, version);
    }
};
} // namespace

// Gives each layout the class version equal to its V, so the version stored in the archive matches
// the fields save writes. A further version needs a line here and a call in
// OlderClassVersionsRead.
STRIDERA_ARCHIVE_CLASS(OldList<0>, 0)
STRIDERA_ARCHIVE_CLASS(OldList<1>, 1)
STRIDERA_ARCHIVE_CLASS(OldList<2>, 2)
STRIDERA_ARCHIVE_CLASS(OldList<3>, 3)
STRIDERA_ARCHIVE_CLASS(OldList<4>, 4)
STRIDERA_ARCHIVE_CLASS(OldList<5>, 5)
STRIDERA_ARCHIVE_CLASS(OldList<6>, 6)

namespace
{
// Saves an OldList and reads the text as the real list, which works only while save writes exactly
// the fields the list expects for that version, in the same order.
template <unsigned int V>
void ExpectOldListReads(PerformerListSingleton* list)
{
    testsupport::LogCapture log;
    const std::string text = testsupport::SaveArchive(OldList<V>());
    testsupport::WriteCorpusSeed("PerformerListArchive", "version" + std::to_string(V) + ".txt", text);
    std::istringstream in(text);
    srd::archive::InputArchive archive(in);
    ASSERT_NO_THROW(list->LoadFromArchive(archive)) << V;
    EXPECT_EQ(list->GetNumberOfPerformers(), V >= 5 ? 1 : 0) << V;
    const Group* group = list->GetPerformerGroups().GetGroup("Old");
    // -1 stands for no group at all. From version 5 on the group names "1" and "9", of which only
    // "1" exists, so one member remains.
    EXPECT_EQ(group ? group->GetCount() : -1, V >= 5 ? 1 : -1) << V;
    EXPECT_TRUE(list->drawPerformers && !list->drawProps && list->drawEquipment) << V;
    // The uniform cannot be loaded, but that is only logged and the load goes on. The name in the
    // message also shows that it was read from the right place.
    EXPECT_TRUE(log.Contains("PLS::LoadUniforms The Uniform \"red\" Failed to load")) << V;
}

TEST_F(PerformerListPersistenceTest, OlderClassVersionsRead)
{
    // V is a template argument, so a loop cannot supply it. An ASSERT that fails in one call ends
    // only that call, and the other versions still run.
    ExpectOldListReads<0>(list);
    ExpectOldListReads<1>(list);
    ExpectOldListReads<2>(list);
    ExpectOldListReads<3>(list);
    ExpectOldListReads<4>(list);
    ExpectOldListReads<5>(list);
    ExpectOldListReads<6>(list);
}

TEST_F(PerformerListPersistenceTest, VersionFiveGroupsAndRenamedPerformers)
{
    // Performers 1, 2, 2 and A are read as 1, 2, 3 and 4 from an archive too.
    for (const char* name : {"1", "2", "2", "A"})
        list->AppendPerformer(testsupport::MakeNamedPerformer(name));
    list->AddNamesToGroup({"1"}, "Old");
    // Index 2 is the second performer named "2"; its tag tells it apart in the duplicate message
    // checked below.
    list->GetPerformers()[2]->SetTag("B");
    const std::string current = Archive();
    testsupport::LogCapture log;
    const wxLogLevel level = wxLog::GetLogLevel();
    // Debug messages are let through just for the load, and the former level is put back
    // afterwards.
    wxLog::SetLogLevel(wxLOG_Debug);
    LoadArchive(current);
    wxLog::SetLogLevel(level);
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(list->GetTotalPerformersCreated(), 4);
    // Every numbered performer is named as it is read, a duplicate too.
    const std::string read = log.Messages(wxLOG_Debug);
    // The first line belongs to the original "2", the second to the duplicate before it is renamed
    // to 3, and the third reports the duplicate with its tag.
    const size_t second = read.find("Performer: 2\nPerformer: 2\nFound Duplicate Performer: 2, B\n");
    EXPECT_NE(second, std::string::npos) << read;
}
TEST_F(PerformerListPersistenceTest, SavingLeavesGroupNamesOnThePerformers)
{
    BuildProduction();
    const std::string first = Archive();
    for (const char* name : {"1", "2", "4"})
        EXPECT_TRUE(list->GetPerformerByName(name)->FindGroupName("Brass")) << name;
    // A second save gives the same text only if the first one left the list's groups as they were.
    EXPECT_EQ(Archive(), first);
}
} // namespace
