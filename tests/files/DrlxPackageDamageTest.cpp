// Packages whose production document is damaged: each is refused with a
// message and the open production stays, or it is imported and the user is
// told in one message what was left out or changed. A sound package is
// imported without a word of complaint, in the log or to the user.
#include "ExchangeTestSupport.h"
#include "support/LogCapture.h"

#include <functional>

using namespace exchangetest;

// Named: the test files of a folder are compiled together.
namespace drlxdamage
{
const char kEntry[] = "productions/Opener.json";

std::string Manifest()
{
    return std::string(R"({"formatVersion": 1, "productions": [{"path": ")") + kEntry + R"("}]})";
}

using DocumentDamage = std::function<void(rapidjson::Document&)>;

rapidjson::Value& SetOf(rapidjson::Document& document, int performer, int set)
{
    return document["positionData"][performer]["sets"][set];
}

rapidjson::Value& FirstMove(rapidjson::Document& document, int performer, int set)
{
    return SetOf(document, performer, set)["moves"][0];
}

class DrlxPackageDamageTest : public ExchangeTest
{
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        MakeProduction();
        EXPECT_TRUE(_frame->SaveDrlxRapid(Path("show.drlx"), 1, 5));
        _production = ZipEntries(Path("show.drlx"))[kEntry];
    }

    // Writes the package with its document damaged, and opens it.
    void LoadDamaged(const std::string& name, const DocumentDamage& damage)
    {
        rapidjson::Document document = testsupport::ParseJson(_production);
        damage(document);
        WriteZip(_folder / "damaged.drlx", {{"manifest.json", Manifest()}, {kEntry, testsupport::JsonText(document)}});
        std::string seed = "seed-damaged-" + name + ".drlx";
        std::replace(seed.begin(), seed.end(), ' ', '-');
        testsupport::WriteCorpusSeed("DrlxPackage", seed, ReadBytes(_folder / "damaged.drlx"));
        _prompts->asked.clear();
        _prompts->told.clear();
        _frame->LoadDrlxRapid(Path("damaged.drlx"));
    }

    std::string _production;
};
} // namespace drlxdamage

using drlxdamage::DrlxPackageDamageTest;
using drlxdamage::FirstMove;
using drlxdamage::SetOf;
using drlxdamage::kEntry;

TEST_F(DrlxPackageDamageTest, ASoundPackageLogsNoErrorOrWarning)
{
    _frame->NewDrill();
    testsupport::LogCapture log;
    _frame->LoadDrlxRapid(Path("show.drlx"));
    EXPECT_EQ(log.Count(wxLOG_Error), 0);
    EXPECT_EQ(log.Count(wxLOG_Warning), 0);
    ASSERT_EQ(_prompts->asked.size(), 1u);
    EXPECT_EQ(_prompts->asked[0], "drlx file imported successfully!");
}

TEST_F(DrlxPackageDamageTest, PositionsThatCannotBeMatchedToTheirPerformersAreRefused)
{
    struct Case
    {
        const char* name;
        drlxdamage::DocumentDamage damage;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"positions under another id",
         [](rapidjson::Document& d) { d["positionData"][0]["performerId"].SetString("2"); },
         "The positions listed for performer \"1\" belong to performer \"2\"."},
        {"one performer without positions", [](rapidjson::Document& d) { d["positionData"].PopBack(); },
         "The package lists 3 performers but positions for 2."},
        {"positions without performers", [](rapidjson::Document& d) { d.RemoveMember("performers"); },
         "positions without performers"},
        {"a set fewer", [](rapidjson::Document& d) { d["positionData"][2]["sets"].PopBack(); },
         "Performer \"3\" has positions for 4 sets; the drill has 5."},
    };
    _frame->GetProductionInfo().SetName("Still Open");
    for (const Case& c : cases)
    {
        LoadDamaged(c.name, c.damage);
        ASSERT_EQ(_prompts->told.size(), 1u) << c.name;
        EXPECT_NE(_prompts->told[0].Find(c.message), wxNOT_FOUND) << c.name << ": " << _prompts->told[0];
        EXPECT_TRUE(_prompts->asked.empty()) << c.name;
        EXPECT_EQ(_frame->GetProductionInfo().GetName(), "Still Open") << c.name;
        EXPECT_EQ(PerformerListSingleton::GetPerformers().size(), 3u) << c.name;
    }
}

TEST_F(DrlxPackageDamageTest, WhatTheImportLeavesOutOrChangesIsNamedInOneMessage)
{
    struct Case
    {
        const char* name;
        drlxdamage::DocumentDamage damage;
        std::vector<const char*> notes;
        size_t performers;
    };
    const std::vector<Case> cases = {
        {"a set whose moves are missing", [](rapidjson::Document& d) { SetOf(d, 1, 2).RemoveMember("moves"); },
         {"Performer \"2\": left out: set 3: Missing required 'moves'"}, 2},
        {"a set that is not an object", [](rapidjson::Document& d) { SetOf(d, 0, 1).SetInt(5); },
         {"Performer \"1\": left out: set 2: its positions are not an object"}, 2},
        {"counts not a whole number", [](rapidjson::Document& d) { FirstMove(d, 0, 0)["counts"].SetDouble(7.5); },
         {"Performer \"1\", set 1: move 1: counts 7.5 is not a whole number of counts",
          "it takes 8, up to where the next move starts"},
         3},
        {"subset counts not a whole number",
         [](rapidjson::Document& d) { d["setData"][2]["subsets"][0]["counts"].SetDouble(12.5); },
         {"Set 3: subset 0: counts 12.5 is not a whole number of counts from 0 to 100000; it takes 8"}, 3},
        {"counts below zero", [](rapidjson::Document& d) { FirstMove(d, 2, 3)["counts"].SetInt(-6); },
         {"Performer \"3\", set 4: move 1: counts -6 is not a whole number of counts from 0 to 100000; it takes 6"},
         3},
        {"a move starting past its set",
         [](rapidjson::Document& d) {
             FirstMove(d, 0, 0).RemoveMember("counts");
             FirstMove(d, 0, 0)["count"].SetInt(99);
         },
         {"Performer \"1\", set 1: move 1 starts at count 99, outside 0 to 8; it starts at 8"}, 3},
        {"an event at a fractional count",
         [](rapidjson::Document& d) { SetOf(d, 0, 1)["countEvents"][0]["count"].SetDouble(3.5); },
         {"Performer \"1\", set 2: count events without a whole count"}, 3},
        {"an event of an unknown kind",
         [](rapidjson::Document& d) {
             auto& event = SetOf(d, 0, 1)["countEvents"][0]["events"][0];
             event.AddMember("fireworks", rapidjson::Value(rapidjson::kObjectType), d.GetAllocator());
         },
         {"Performer \"1\", set 2: events at count 3 that no event kind reads were left out"}, 3},
        {"two performers of one number",
         [](rapidjson::Document& d) {
             d["performers"][1]["id"].SetString("1");
             d["positionData"][1]["performerId"].SetString("1");
         },
         {"Performer \"1\" is now \"4\""}, 3},
    };
    for (const Case& c : cases)
    {
        LoadDamaged(c.name, c.damage);
        EXPECT_TRUE(_prompts->told.empty()) << c.name << ": " << _prompts->told[0];
        ASSERT_EQ(_prompts->asked.size(), 1u) << c.name;
        const wxString& message = _prompts->asked[0];
        EXPECT_TRUE(message.StartsWith("drlx file imported with these changes:")) << c.name << ": " << message;
        for (const char* note : c.notes)
            EXPECT_NE(message.Find(note), wxNOT_FOUND) << c.name << ": " << message;
        EXPECT_EQ(PerformerListSingleton::GetPerformers().size(), c.performers) << c.name;
    }
}

// Another program writes whole numbers as decimals ("16.0"): the counts of
// subsets, moves and count events read as the whole numbers they are, and
// the production comes in as written, with no change to report.
TEST_F(DrlxPackageDamageTest, WholeNumbersWrittenAsDecimalsAreReadAsThoseNumbers)
{
    const std::function<void(rapidjson::Value&)> asDecimals = [&asDecimals](rapidjson::Value& value) {
        if (value.IsObject())
            for (auto& member : value.GetObject())
            {
                const std::string key = member.name.GetString();
                if ((key == "counts" || key == "count") && member.value.IsInt())
                    member.value.SetDouble(member.value.GetInt());
                else
                    asDecimals(member.value);
            }
        else if (value.IsArray())
            for (auto& element : value.GetArray())
                asDecimals(element);
    };
    const std::string written = [this] {
        _frame->LoadDrlxRapid(Path("show.drlx"));
        rapidjson::Document document = testsupport::ParseJson(ZipEntries(Path("show.drlx"))[kEntry]);
        return testsupport::JsonText(document["setData"]) + testsupport::JsonText(document["positionData"]);
    }();
    LoadDamaged("whole numbers as decimals", [&asDecimals](rapidjson::Document& d) { asDecimals(d); });
    EXPECT_NE(ZipEntries(Path("damaged.drlx"))[kEntry].find("\"counts\":16.0"), std::string::npos);
    ASSERT_EQ(_prompts->asked.size(), 1u);
    EXPECT_EQ(_prompts->asked[0], "drlx file imported successfully!");
    EXPECT_EQ(GetDrillSetList().GetCountsForSet(3), 16);
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("again.drlx"), 1, 5));
    rapidjson::Document again = testsupport::ParseJson(ZipEntries(Path("again.drlx"))[kEntry]);
    EXPECT_EQ(testsupport::JsonText(again["setData"]) + testsupport::JsonText(again["positionData"]), written);
}

TEST_F(DrlxPackageDamageTest, APositionThatJumpsBetweenSetsIsKeptAsWritten)
{
    // The writer gives every move twice, as a move and as a dot.
    const auto jump = [](rapidjson::Document& d) {
        for (const char* list : {"moves", "dots"})
            for (const char* key : {"position", "positionBegin"})
            {
                auto& point = SetOf(d, 0, 2)[list][0][key];
                point[0].SetDouble(-200.0);
                point[1].SetDouble(150.0);
            }
    };
    LoadDamaged("a jump between sets", jump);
    ASSERT_EQ(_prompts->asked.size(), 1u);
    EXPECT_EQ(_prompts->asked[0], "drlx file imported successfully!");
    EXPECT_TRUE(testsupport::Near(PerformerListSingleton::GetPerformers()[0]->GetStartPosition(3),
                                  VECTOR3(-20.0f, 15.0f, 0.0f)));

    // Set 2 still ends where it was written to end: the positions saved are
    // the ones read.
    rapidjson::Document written = testsupport::ParseJson(_production);
    jump(written);
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("again.drlx"), 1, 5));
    rapidjson::Document again = testsupport::ParseJson(ZipEntries(Path("again.drlx"))[kEntry]);
    EXPECT_EQ(testsupport::JsonText(again["positionData"]), testsupport::JsonText(written["positionData"]));
}

// A set whose list of moves is empty holds its performer, through every
// subset of the set, where the set before left it (the first set: where the
// performer first stands in the file; with no moves at all, the field's
// centre). The hold is a move like any other: it is edited without a
// complaint, and written back, it reads again as it was, with nothing to
// tell.
TEST_F(DrlxPackageDamageTest, ASetWithoutMovesHoldsItsPerformerWhereItStands)
{
    const struct
    {
        const char* name;
        std::vector<int> empty;
        VECTOR3 held;
    } cases[] = {
        {"a set of two subsets without moves", {2}, VECTOR3(3.0f, -1.5f, 0.0f)},
        {"a first set without moves", {1}, VECTOR3(3.0f, -1.5f, 0.0f)},
        {"no set with moves", {1, 2, 3, 4, 5}, VECTOR3(0.0f, 0.0f, 0.0f)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Our writer gives each move as a dot too.
        const auto noMoves = [&c](rapidjson::Document& d) {
            for (int set : c.empty)
            {
                SetOf(d, 1, set - 1)["moves"].Clear();
                SetOf(d, 1, set - 1)["dots"].Clear();
            }
        };
        testsupport::LogCapture log;
        LoadDamaged(c.name, noMoves);
        EXPECT_TRUE(_prompts->told.empty());
        ASSERT_EQ(_prompts->asked.size(), 1u);
        for (int set : c.empty)
            EXPECT_NE(_prompts->asked[0].Find(wxString::Format(
                          "Performer \"2\": set %d has no moves; the performer holds its place through it", set)),
                      wxNOT_FOUND)
                << _prompts->asked[0];
        const auto& performers = PerformerListSingleton::GetPerformers();
        ASSERT_EQ(performers.size(), 3u);
        const auto& second = performers[1];
        ASSERT_EQ(second->GetNumberOfSets(), 5);
        for (int set : c.empty)
        {
            for (int subset = 0; GetDrillSetList().IsValidSubset(set, subset); ++subset)
                EXPECT_TRUE(second->HasSubset(set, subset)) << "set " << set << ", subset " << subset;
            for (int count = 0; count < GetDrillSetList().GetCountsForSet(set); ++count)
                EXPECT_TRUE(testsupport::Near(second->GetPositionAtCount(set, count), c.held))
                    << "set " << set << ", count " << count;
            // Drawn straight and reverted step by step like any move.
            second->GetSetData(set)->GetMotionControl()->ResetSubsetToStraightPath(0);
            second->Revert(set == 5 ? 4 : set + 1, 0, set, 0, true, set == 5);
        }
        for (int count = 0; count < 16; count += 5)
            GetDrillSetList().SetCurrentSetAndCount(3, count);
        EXPECT_EQ(log.Count(wxLOG_Error), 0);

        ASSERT_TRUE(_frame->SaveDrlxRapid(Path("again.drlx"), 1, 5));
        // The time of writing is no part of the drill a package carries.
        const auto withoutSaveDate = [this](const char* name) {
            rapidjson::Document document = testsupport::ParseJson(ZipEntries(Path(name))[kEntry]);
            document["productionData"].RemoveMember("saveDate");
            return testsupport::JsonText(document);
        };
        const std::string written = withoutSaveDate("again.drlx");
        _prompts->asked.clear();
        _frame->LoadDrlxRapid(Path("again.drlx"));
        ASSERT_EQ(_prompts->asked.size(), 1u);
        EXPECT_EQ(_prompts->asked[0], "drlx file imported successfully!");
        ASSERT_TRUE(_frame->SaveDrlxRapid(Path("twice.drlx"), 1, 5));
        EXPECT_EQ(withoutSaveDate("twice.drlx"), written);
    }
}

// The start states a package gives are those of its performers' base
// uniform, up to the first change of uniform: a state written with another
// uniform, or with none, wears the base uniform once read.
TEST_F(DrlxPackageDamageTest, StartStatesWearTheBaseUniform)
{
    LoadDamaged("start states of another uniform", [](rapidjson::Document& d) {
        for (auto& positions : d["positionData"].GetArray())
            for (auto& set : positions["sets"].GetArray())
                set["eventState"]["uniformChange"]["uniform"].SetString(
                    rapidjson::StringRef(positions["performerId"] == "1" ? "Winter" : ""));
    });
    ASSERT_EQ(_prompts->asked.size(), 1u);
    EXPECT_NE(_prompts->asked[0].Find("set 1 starts in the base uniform \"Stridera\""),
              wxNOT_FOUND)
        << _prompts->asked[0];
    for (const auto& performer : PerformerListSingleton::GetPerformers())
    {
        EXPECT_EQ(performer->GetBaseUniform(), "Stridera");
        for (int set = 1; set <= performer->GetNumberOfSets(); ++set)
            EXPECT_EQ(performer->GetSetData(set)->GetStartState().GetUniformChange().uniform, "Stridera")
                << performer->GetName() << ", set " << set;
    }
}
