/*
 * Saves set lists and loads them back, as archive text and as JSON, and checks what survives, what
 * is repaired and what is refused. Decorate and ExpectDecorated are a pair: what the one sets, the
 * other looks for after a round trip of kDrill. JSON is read in two steps, ImportJsonRapid for the
 * sets and then ImportSubsetsJsonRapid for their subsets. Set times live in the timeline, so the
 * tests for them install one.
 */
#include <gtest/gtest.h>

#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"

#include "SetsTestSupport.h"

using setstest::MakeDrill;
using setstest::Shape;
using Layout = std::vector<std::vector<int>>;

namespace
{
// A drill of three sets with tempi, marks and page settings to compare.
void Decorate()
{
    // Needs a drill laid out like kDrill, as it reaches subset 2 of set 2 and the first subset of
    // set 3.
    DrillSetListSingleton& setList = GetDrillSetList();
    setList.GetDrillSetAt(1)->SetTempo(120.0f);
    setList.GetDrillSetAt(2)->SetTempo(96.5f);
    setList.GetSubset(1, 1)->SetIsHalt(true);
    setList.GetSubset(2, 0)->SetRehearsalMark(true);
    setList.GetSubset(2, 0)->SetNotes("line 1\nline 2");
    setList.GetSubset(2, 2)->SetMusicalMeasures("m. 9");
    setList.GetSubset(3, 0)->SetPrintOrigin(VECTOR2(1.5f, 2.5f));
}

void ExpectDecorated()
{
    DrillSetListSingleton& setList = GetDrillSetList();
    EXPECT_FLOAT_EQ(setList.GetTempo(1), 120.0f);
    EXPECT_FLOAT_EQ(setList.GetTempo(2), 96.5f);
    EXPECT_TRUE(setList.GetSubset(1, 1)->IsHalt());
    EXPECT_TRUE(setList.GetSubset(2, 0)->HasRehearsalMark());
    EXPECT_EQ(setList.GetSubset(2, 0)->GetNotes(), "line 1\nline 2");
    EXPECT_EQ(setList.GetSubset(2, 2)->GetMusicalMeasures(), "m. 9");
    EXPECT_FLOAT_EQ(setList.GetSubset(3, 0)->GetPrintOrigin().y, 2.5f);
}

const Layout kDrill{{8, 4}, {6, 6, 4}, {8}};
} // namespace

TEST(SetListPersistenceTest, ArchiveRoundTrip)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill(kDrill);
    Decorate();
    setList.SetStartingSet(7);
    const std::string text = testsupport::SaveArchive(setList);

    // Without this the old sets could satisfy the checks below and hide a load that did nothing.
    setList.Clear();
    testsupport::LoadArchive(text, setList);
    EXPECT_EQ(Shape(), kDrill);
    EXPECT_EQ(setList.GetStartingSet(), 7);
    ExpectDecorated();
    EXPECT_EQ(setList.GetDrillSetAt(2)->GetCurrentSubsetIndex(), 0);
}

TEST(SetListPersistenceTest, LoadingRepairsTempoAndFirstSubsetHalts)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}});
    // Loading brings tempi into the range 40 to 300, so 20 comes back as 40 and 900 as 300. It
    // also takes the halt flag off subset 0.
    setList.GetDrillSetAt(1)->SetTempo(20.0f);
    setList.GetDrillSetAt(2)->SetTempo(900.0f);
    setList.GetSubset(1, 0)->SetIsHalt(true);
    const std::string text = testsupport::SaveArchive(setList);
    setList.Clear();
    testsupport::LoadArchive(text, setList);
    EXPECT_FLOAT_EQ(setList.GetTempo(1), 40.0f);
    EXPECT_FLOAT_EQ(setList.GetTempo(2), 300.0f);
    EXPECT_FALSE(setList.GetSubset(1, 0)->IsHalt());
}

TEST(SetListPersistenceTest, OlderClassVersions)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}});
    setList.SetStartingSet(5);
    const std::string text = testsupport::SaveArchive(setList);
    // Version 0 of the set list has no starting set: "0 1 5 " becomes "0 0 ".
    const std::size_t at = text.find(" 0 1 5 ");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string version0 = text.substr(0, at) + " 0 0 " + text.substr(at + 7);
    setList.Clear();
    // 9 differs from both the saved 5 and the expected 1, so only the load itself can have put the
    // 1 there.
    setList.SetStartingSet(9);
    testsupport::LoadArchive(version0, setList);
    EXPECT_EQ(setList.GetStartingSet(), 1);
    EXPECT_EQ(setList.GetNumberOfSets(), 1);
}

TEST(SetListPersistenceTest, DamagedArchivesAreRefused)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill(kDrill);
    const std::string good = testsupport::SaveArchive(setList);
    const std::size_t at = good.find(" 0 1 1 3 0 ");
    ASSERT_NE(at, std::string::npos) << good;
    // Of the five numbers replaced, the second is the class version, the third the starting set
    // and the fourth the number of sets, 3 for kDrill. The text is 11 characters long; the archive
    // around it stays intact, so each input made this way has one thing wrong.
    auto with = [&](const std::string& to) { return good.substr(0, at) + to + good.substr(at + 11); };
    const std::string inputs[] = {
        good.substr(0, good.size() / 2),
        with(" 0 2 1 3 0 "),         // a newer class version
        with(" 0 1 1 -3 0 "),        // negative set count
        with(" 0 1 1 99999999 0 "),  // excessive set count
        with(" 0 1 1 0 0 "),         // a drill without sets
        "22 serialization::archive 99 0 1 1 0 0",
        "",
    };
    for (const std::string& input : inputs)
    {
        EXPECT_ANY_THROW(testsupport::LoadArchive(input, setList)) << input;
    }
}

TEST(SetListPersistenceTest, JsonRoundTrip)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill(kDrill);
    Decorate();
    rapidjson::Document json;
    setList.EmitJsonRapid(json, json.GetAllocator(), 1, setList.GetNumberOfSets());
    ASSERT_TRUE(json.IsArray());
    EXPECT_EQ(json[1]["setId"].GetInt(), 1);

    setList.Clear();
    EXPECT_EQ(setList.ImportJsonRapid(json, 4), 3);
    setList.ImportSubsetsJsonRapid(json);
    EXPECT_EQ(Shape(), kDrill);
    ExpectDecorated();
}

TEST(SetListPersistenceTest, ExportingARangeCollapsesItsLastSet)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {4, 4}, {8, 8}, {8}});
    setList.GetSubset(3, 0)->SetNotes("kept");
    setList.GetSubset(3, 1)->SetNotes("dropped");
    rapidjson::Document json;
    // Set 3 ends the range, so it is written as one subset with 8 + 8 = 16 counts and the notes of
    // its first subset, while set 2 keeps both of its subsets.
    setList.EmitJsonRapid(json, json.GetAllocator(), 2, 3);
    ASSERT_EQ(json.Size(), 2u);
    // Ids count from 0 at the start of the range, so set 2 is written as 0.
    EXPECT_EQ(json[0]["setId"].GetInt(), 0);
    EXPECT_EQ(json[0]["subsets"].Size(), 2u);
    const rapidjson::Value& last = json[1]["subsets"];
    ASSERT_EQ(last.Size(), 1u);
    EXPECT_EQ(last[0]["counts"].GetInt(), 16);
    EXPECT_EQ(std::string(last[0]["notes"].GetString()), "kept");
}

TEST(SetListPersistenceTest, JsonSubsetCountsAndMalformedSets)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = GetDrillSetList();
    const rapidjson::Document json = testsupport::ParseJson(R"([
        {"tempo": 100, "subsets": [{"counts": 4}, {"counts": "x"}, {"counts": 6, "notes": "third"}]},
        7,
        {"tempo": 90.5, "subsets": []},
        {"subsets": [{"counts": -5}, {"counts": 3, "notes": "second"}]}
    ])");
    testsupport::LogCapture log;
    // The result counts the elements of the array, 4 with the skipped 7, though only three sets
    // are made.
    EXPECT_EQ(setList.ImportJsonRapid(json, 4), 4);
    setList.ImportSubsetsJsonRapid(json);
    // Counts that are negative or no number become 8, as -5 and "x" do here. The set with an empty
    // list of subsets has one subset of 0 counts, and the missing tempo of the last set gives 160.
    EXPECT_EQ(Shape(), (Layout{{4, 8, 6}, {0}, {8, 3}}));
    EXPECT_FLOAT_EQ(setList.GetTempo(1), 100.0f);
    EXPECT_FLOAT_EQ(setList.GetTempo(2), 90.5f);
    EXPECT_FLOAT_EQ(setList.GetTempo(3), 160.0f);
    // Each element's subsets go to the set it made, also after a skipped one.
    EXPECT_EQ(setList.GetSubset(1, 2)->GetNotes(), "third");
    EXPECT_EQ(setList.GetSubset(3, 1)->GetNotes(), "second");

    // An import replaces the drill, so even JSON that is no array leaves none of the earlier sets
    // behind.
    EXPECT_EQ(setList.ImportJsonRapid(testsupport::ParseJson(R"({"not": "an array"})"), 4), 0);
    EXPECT_EQ(setList.GetNumberOfSets(), 0);
}

TEST(SetListPersistenceTest, SetTimesOfOlderPackagesAreShiftedByOneBeat)
{
    struct Case
    {
        int version;
        std::vector<int> expected;
    };
    // One beat at the 120 of set 1 is 60000 / 120 = 500 ms, so version 3 turns 1000 into 1500. Set
    // 2 moves by the same 500 to 6500, not by the 1000 ms of its own tempo 60. Version 4 takes the
    // times as they are.
    const Case cases[] = {{3, {1500, 6500}}, {4, {1000, 6000}}};
    for (const Case& c : cases)
    {
        // WithTimeline installs the timeline on the instance of that moment, so the old instance
        // must go first.
        DrillSetListSingleton::DestroyInstance();
        setstest::Doubles doubles;
        setstest::RecordingTimeline& timeline = doubles.WithTimeline();
        const rapidjson::Document json = testsupport::ParseJson(R"([
            {"tempo": 120, "setTime": 1000, "subsets": [{"counts": 8}]},
            {"tempo": 60, "setTime": 6000, "subsets": [{"counts": 8}]}])");
        GetDrillSetList().ImportJsonRapid(json, c.version);
        EXPECT_EQ(timeline.GetSetTime(1), c.expected[0]) << c.version;
        EXPECT_EQ(timeline.GetSetTime(2), c.expected[1]) << c.version;
    }
}

TEST(SetListPersistenceTest, SetTimesAreWrittenWithMusicTempo)
{
    setstest::Doubles doubles;
    setstest::RecordingTimeline& timeline = doubles.WithTimeline();
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}});
    rapidjson::Document plain;
    setList.EmitJsonRapid(plain, plain.GetAllocator(), 1, 2);
    EXPECT_FALSE(plain[0].HasMember("setTime"));
    timeline.SetUseMusicTempo(true);
    timeline.SetSetTime(1, 2000);
    timeline.SetSetTime(2, 6000);
    rapidjson::Document timed;
    setList.EmitJsonRapid(timed, timed.GetAllocator(), 1, 2);
    EXPECT_EQ(timed[0]["setTime"].GetInt(), 2000);
    EXPECT_EQ(timed[1]["setTime"].GetInt(), 6000);
}
