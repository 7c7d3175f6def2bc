// The JSON drill package: what the writer puts in it, that importing it gives
// the production back, how the reader refuses damaged or foreign packages,
// and that cancelling never leaves a broken file or a half production.
#include "ExchangeTestSupport.h"
#include "files/DrlxPackageReader.h"
#include "files/DrlxPackageWriter.h"
#include "files/WeightedProgress.h"
#include "support/LogCapture.h"
#include "undo/UndoSingleton.h"

#include <sys/stat.h>

#include <csignal>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

using namespace exchangetest;

namespace
{
// The writer turns the title "Opener" into this entry name. It serves both as the entry expected
// in exported packages and as the one that the hand-built packages below list in their manifests.
const char kProductionEntry[] = "productions/Opener.json";

// An entry the package lacks comes back from the map as an empty string rather than as an error,
// so callers that need a clear failure assert IsObject() on the result before they look up
// members.
rapidjson::Document ProductionOf(const wxString& package, const std::string& entry = kProductionEntry)
{
    return testsupport::ParseJson(ZipEntries(package)[entry]);
}

// The members that a package carries from one production to the next; the
// time of writing is not one of them.
std::string Carried(rapidjson::Document& document)
{
    // The document is changed in place, so callers pass one they have just parsed for this
    // purpose. It must have "productionData": rapidjson's operator[] asserts on a missing member.
    auto& production = document["productionData"];
    production.RemoveMember("saveDate");
    // The fixture appends its performers without counting them as created.
    if (document.HasMember("performerManagement"))
        document["performerManagement"]["stridera"]["performerListState"].RemoveMember("totalPerformersCreated");
    return testsupport::JsonText(document);
}

// The production entry as the reader keeps it: each set record's "dots", a
// copy of its moves that the import does not read, is left out.
std::string AsRead(const wxString& package)
{
    // RemoveMember returns false when there is nothing to remove, so the expectation in the loop
    // also proves that the writer gave every set record its "dots". A set without them fails here
    // instead of slipping into the comparison.
    rapidjson::Document document = ProductionOf(package);
    for (auto& performer : document["positionData"].GetArray())
        for (auto& set : performer["sets"].GetArray())
            EXPECT_TRUE(set.RemoveMember("dots"));
    return testsupport::JsonText(document);
}

// A missing member gives the bare word absent, which no JSON text equals, since a JSON string
// would carry quotes. A member missing on one side therefore shows as a difference, and one
// missing on both sides compares equal.
std::string Member(const rapidjson::Document& document, const char* key)
{
    return document.HasMember(key) ? testsupport::JsonText(document[key]) : std::string("absent");
}

// The version is put in as raw JSON, without quotes, so that a caller chooses its type as well as
// its value: 2 gives a number, "1" with its own quotes a string, 1.0 a float. The path is not
// escaped and must hold no quote or backslash.
std::string Manifest(const std::string& production, const std::string& formatVersion = "1")
{
    return R"({"formatVersion": )" + formatVersion + R"(, "productions": [{"path": ")" + production + R"("}]})";
}

class DrlxPackageTest : public ExchangeTest
{
protected:
    // The whole production in its package form, as far as it is carried.
    std::string Exported(const std::string& name, int first, int last)
    {
        // EXPECT is used because gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns a string.
        EXPECT_TRUE(_frame->SaveDrlxRapid(Path(name), first, last));
        rapidjson::Document document = ProductionOf(Path(name));
        return Carried(document);
    }
};
} // namespace

TEST_F(DrlxPackageTest, ImportingAnExportGivesTheProductionBack)
{
    MakeProduction();
    // The export before the import is the yardstick. The last line of the test exports the
    // imported production again and compares the two texts, which covers members that the checks
    // in between do not look at.
    const std::string before = Exported("show.drlx", 1, 5);
    testsupport::WriteCorpusSeed("DrlxPackage", "seed-show.drlx", ReadBytes(_folder / "show.drlx"));

    // The open production is dropped first. Without this, the checks below could pass on what was
    // already in memory even if the import had done nothing.
    _frame->NewDrill();
    _frame->LoadDrlxRapid(Path("show.drlx"));
    EXPECT_EQ(_frame->GetDrlxPath(), Path("show.drlx"));
    EXPECT_TRUE(_frame->HasDrillFile());
    EXPECT_EQ(_frame->GetTitle(), "Stridera ~ show.drlx");
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 5);
    EXPECT_EQ(setstest::SubsetCounts(2), (std::vector<int>{4, 4}));
    EXPECT_EQ(PerformerListSingleton::GetPerformers().size(), 3u);
    EXPECT_EQ(_timeline.GetMusicPath(), Path("song.mp3"));
    EXPECT_EQ(_timeline.GetMusicStart(), 1500);
    EXPECT_EQ(GetGui()->GetTexturePath(), Path("turf.png"));
    EXPECT_FLOAT_EQ(GetGui()->GetGridMinorDistance(1), 5.0f);
    EXPECT_TRUE(_timeline.GetPlaybackRange().IsStartLocked());
    EXPECT_TRUE(_timeline.GetPlaybackRange().IsEndLocked());
    EXPECT_EQ(_timeline.GetPlaybackRange().GetEnd().set, 5);
    EXPECT_TRUE(GetUndoSingleton()->IsSaved());
    ASSERT_FALSE(_prompts->asked.empty());
    // The message is compared with the last prompt, as earlier steps may have asked something too.
    // The check before it matters: back() on an empty vector is undefined.
    EXPECT_EQ(_prompts->asked.back(), "drlx file imported successfully!");

    EXPECT_EQ(Exported("again.drlx", 1, 5), before);
}

TEST_F(DrlxPackageTest, ARangeOfSetsComesBackAsAWholeDrill)
{
    MakeProduction();
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("range.drlx"), 2, 3));
    rapidjson::Document range = ProductionOf(Path("range.drlx"));
    ASSERT_TRUE(range.IsObject());
    EXPECT_EQ(range["setData"].Size(), 2u);
    // The times are not shifted to the start of the range: the first exported set, set 2 of the
    // drill, stands at 4000 and not at 0.
    EXPECT_EQ(Member(range, "productionData").find("\"setTimes\":[4000,8000]") != std::string::npos, true);

    _frame->NewDrill();
    _frame->LoadDrlxRapid(Path("range.drlx"));
    ASSERT_EQ(GetDrillSetList().GetNumberOfSets(), 2);
    // Sets are renumbered on import. Set 2 of the full drill, with its two subsets of four counts,
    // is now set 1.
    EXPECT_EQ(setstest::SubsetCounts(1), (std::vector<int>{4, 4}));
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("whole.drlx"), 1, 2));
    rapidjson::Document whole = ProductionOf(Path("whole.drlx"));
    // The package of sets 2 to 3 and the full export of the two-set drill made from it must agree
    // member by member. "productionData" is not in the list: it holds the save date, which depends
    // on when each package was written.
    for (const char* key : {"setData", "performers", "positionData", "canvas", "gridNames"})
        EXPECT_EQ(Member(whole, key), Member(range, key)) << key;
}

TEST_F(DrlxPackageTest, TheManifestNamesTheProductionAndWhereItStarts)
{
    MakeProduction();
    // This mark lies in set 2, ahead of the exported sets 3 to 5, and the manifest must still give
    // B as the mark at which the range starts.
    GetDrillSetList().GetDrillSetAt(2)->GetSubset(1)->SetRehearsalMark(true);
    // The name is given without an extension, and the package is then read as part.drlx: the save
    // adds the extension itself.
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("part"), 3, 5));
    auto entries = ZipEntries(Path("part.drlx"));
    ASSERT_EQ(entries.size(), 2u);
    rapidjson::Document manifest = testsupport::ParseJson(entries["manifest.json"]);
    ASSERT_TRUE(manifest.IsObject());
    EXPECT_EQ(manifest["formatVersion"].GetInt(), 1);
    // rfind with position 0 tests for a prefix, which leaves the rest of the generator text open.
    // For the creation time just the length is checked, because the time itself changes from run
    // to run.
    EXPECT_EQ(std::string(manifest["generator"].GetString()).rfind("Stridera ", 0), 0u);
    EXPECT_EQ(std::string(manifest["created"].GetString()).size(), 19u);
    EXPECT_STREQ(manifest["show"]["title"].GetString(), "Fall Show");
    const auto& production = manifest["productions"][0];
    EXPECT_STREQ(production["path"].GetString(), kProductionEntry);
    // The starting set is numbered in the full drill, while the production document holds records
    // for the three exported sets alone.
    EXPECT_EQ(production["startingSet"].GetInt(), 3);
    EXPECT_EQ(production["schemaVersion"].GetInt(), 4);
    EXPECT_STREQ(production["startingRehearsalMark"].GetString(), "B");
    // The two entries are formatted differently: the manifest is indented by four spaces for
    // people to read, and the production document is one line with no newline in it.
    EXPECT_NE(entries["manifest.json"].find("\n    \"formatVersion\""), std::string::npos);
    rapidjson::Document document = testsupport::ParseJson(entries[kProductionEntry]);
    EXPECT_EQ(document["version"].GetInt(), 4);
    EXPECT_EQ(document["setData"].Size(), 3u);
    EXPECT_EQ(entries[kProductionEntry].find('\n'), std::string::npos);
    // The music keeps the path the drill has; the texture is named from the
    // package's folder.
    EXPECT_EQ(document["productionData"]["music"]["musicPath"].GetString(), Path("song.mp3").utf8_string());
    EXPECT_STREQ(document["canvas"]["texturePath"].GetString(), "turf.png");
}

TEST_F(DrlxPackageTest, AnEmptyEnsembleWritesNoPerformerMembers)
{
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("empty.drlx"), 1, 1));
    const auto entries = ZipEntries(Path("empty.drlx"));
    ASSERT_EQ(entries.size(), 2u);
    // The map is sorted by name and "manifest.json" comes before "productions/", so the last of
    // the two entries is the production. This way the test need not know the title that an
    // untouched drill has.
    rapidjson::Document document = testsupport::ParseJson(std::prev(entries.end())->second);
    ASSERT_TRUE(document.IsObject());
    for (const char* key : {"performers", "positionData", "performerManagement"})
        EXPECT_FALSE(document.HasMember(key)) << key;
}

TEST_F(DrlxPackageTest, TitlesNeverNameAPlaceOutsideThePackage)
{
    // Slashes and backslashes become underscores, and so does a leading dot. "../../etc/x" first
    // becomes ".._.._etc_x" and then, with its first dot replaced, "_._.._etc_x". The remaining
    // dots do no harm, as no separator is left to make them a folder step. An empty title falls
    // back to "Untitled".
    EXPECT_EQ(DrlxPackageWriter::GetDrlxProductionPath("Opener"), "productions/Opener.json");
    EXPECT_EQ(DrlxPackageWriter::GetDrlxProductionPath("../../etc/x"), "productions/_._.._etc_x.json");
    EXPECT_EQ(DrlxPackageWriter::GetDrlxProductionPath("A/B\\C"), "productions/A_B_C.json");
    EXPECT_EQ(DrlxPackageWriter::GetDrlxProductionPath(""), "productions/Untitled.json");

    MakeProduction();
    _frame->GetProductionInfo().GetSegment(-1)->SetTitle("../Side/Show");
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("odd.drlx"), 1, 5));
    _frame->NewDrill();
    _frame->LoadDrlxRapid(Path("odd.drlx"));
    // The five sets show that the path in the manifest and the name of the entry were derived from
    // the title in the same way; if they differed, the reader would not find the production.
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 5);
}

TEST_F(DrlxPackageTest, CancellingAtAnyStepKeepsThePreviousPackage)
{
    MakeProduction();
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("show.drlx"), 1, 5));
    const std::string previous = ReadBytes(_folder / "show.drlx");
    // The save that succeeded has left its progress messages in the fixture, and they serve as the
    // list of points at which to cancel. They are copied because the saves in the loop report
    // progress as well. The minimum of ten keeps the loop from passing on a list that is empty or
    // nearly so.
    const std::vector<std::string> steps = _messages;
    ASSERT_GE(steps.size(), 10u);
    _timeline.SetMusic(Path("song.mp3"), 2000); // the next package would differ

    for (const std::string& step : steps)
    {
        _cancelAt = step;
        EXPECT_FALSE(_frame->SaveDrlxRapid(Path("show.drlx"), 1, 5)) << step;
        // The old package must be unchanged byte for byte after each cancel, the last step
        // included, so the new one may not take its place until no further cancel is possible.
        EXPECT_EQ(ReadBytes(_folder / "show.drlx"), previous) << step;
    }
    _cancelAt.clear();
    EXPECT_TRUE(_prompts->told.empty());
    // Only the package, the music and the texture: no temporary file stays.
    EXPECT_EQ(std::distance(fs::directory_iterator(_folder), fs::directory_iterator()), 3);
    // Here there is no earlier package to keep, and the target folders do not exist yet. A cancel
    // must leave no file at the target; whether the folders were made is not checked.
    _cancelAt = "Exporting performers";
    EXPECT_FALSE(_frame->SaveDrlxRapid(Path("new/folder/first.drlx"), 1, 5));
    EXPECT_FALSE(fs::exists(_folder / "new" / "folder" / "first.drlx"));
}

TEST_F(DrlxPackageTest, AFailedWriteIsReportedAndNotCalledSuccessful)
{
    MakeProduction();
    // A plain file bearing the name of the parent folder makes the write fail whatever rights the
    // user running the tests has, which a read-only folder would not.
    WriteBytes(_folder / "blocked", "a file where a folder should be");
    EXPECT_FALSE(_frame->SaveDrlxRapid(Path("blocked/show.drlx"), 1, 5));
    ASSERT_EQ(_prompts->told.size(), 1u);
    // Which package, and why.
    EXPECT_EQ(_prompts->told[0], "An Error occurred while trying to save drlx file\n" + Path("blocked/show.drlx") +
                                     "\n\nA file stands where a folder should be.")
        << _prompts->told[0];
    // Missing parent folders are made.
    EXPECT_TRUE(_frame->SaveDrlxRapid(Path("a/b/show.drlx"), 1, 5));
}

TEST_F(DrlxPackageTest, DamagedOrForeignPackagesAreRefusedAndTheProductionStays)
{
    MakeProduction();
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("show.drlx"), 1, 5));
    const std::string production = ZipEntries(Path("show.drlx"))[kProductionEntry];
    struct Case
    {
        const char* name;
        // The entries are a list and not a map because their order in the archive matters: the
        // first case differs from a sound package in nothing else.
        std::vector<std::pair<std::string, std::string>> entries;
        const char* error;
    };
    const std::string path = kProductionEntry;
    // The path is known once the manifest has been read, so a production stored ahead of it counts
    // as not found. Names must match in case. The version must be the integer 1: the number 2, the
    // text "1" and the float 1.0 are all refused. The oversized manifest is ten bytes over the
    // limit and is reported as unreadable, not as a parse error, so its size is judged before its
    // content.
    const std::vector<Case> cases = {
        {"production before manifest", {{path, production}, {"manifest.json", Manifest(path)}},
         "Production file 'productions/Opener.json' not found in archive"},
        {"name differs in case", {{"manifest.json", Manifest(path)}, {"productions/opener.json", production}},
         "Production file 'productions/Opener.json' not found in archive"},
        {"format version 2", {{"manifest.json", Manifest(path, "2")}, {path, production}},
         "Unsupported manifest format version"},
        {"format version as text", {{"manifest.json", Manifest(path, "\"1\"")}, {path, production}},
         "Unsupported manifest format version"},
        {"format version as float", {{"manifest.json", Manifest(path, "1.0")}, {path, production}},
         "Unsupported manifest format version"},
        {"no manifest", {{path, production}}, "No manifest found in archive"},
        {"manifest not JSON", {{"manifest.json", "{formatVersion"}, {path, production}}, "Failed to parse manifest"},
        {"no production listed", {{"manifest.json", R"({"formatVersion": 1, "productions": []})"}},
         "No valid production path found in manifest"},
        {"manifest too large", {{"manifest.json", std::string(DrlxPackageReader::kMaxManifestBytes + 10, ' ')}},
         "Cannot read manifest.json from archive"},
    };
    rapidjson::Document reference = ProductionOf(Path("show.drlx"));
    // This text stands for the open production. After every refused package a fresh export is
    // compared with it, which would show a reader that had begun to change the drill before it
    // gave up.
    const std::string before = Carried(reference);
    for (const Case& c : cases)
    {
        WriteZip(_folder / "bad.drlx", c.entries);
        std::string seed = std::string("seed-") + c.name + ".drlx";
        std::replace(seed.begin(), seed.end(), ' ', '-');
        testsupport::WriteCorpusSeed("DrlxPackage", seed, ReadBytes(_folder / "bad.drlx"));
        // Cleared for every case, so that the single message counted below belongs to this package
        // and not to the one before.
        _prompts->told.clear();
        _frame->LoadDrlxRapid(Path("bad.drlx"));
        ASSERT_EQ(_prompts->told.size(), 1u) << c.name;
        EXPECT_NE(_prompts->told[0].Find(c.error), wxNOT_FOUND) << c.name << ": " << _prompts->told[0];
        EXPECT_EQ(Exported("check.drlx", 1, 5), before) << c.name;
    }
    // The text starts with the signature of a zip entry but has no archive behind it, so it looks
    // like a package until it is opened. One message is required; its wording is left open.
    WriteBytes(_folder / "garbage.zip", "PK\x03\x04 not really a zip");
    _prompts->told.clear();
    _frame->LoadDrlxRapid(Path("garbage.zip"));
    EXPECT_EQ(_prompts->told.size(), 1u);
    EXPECT_EQ(Exported("check.drlx", 1, 5), before);
}

TEST_F(DrlxPackageTest, APlainJsonFileIsOpenedAsChosenAndBindsNoFile)
{
    MakeProduction();
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("show.drlx"), 1, 5));
    std::string text = ZipEntries(Path("show.drlx"))[kProductionEntry];
    // A member named by the empty string is not read; a missing version is 1.
    text.insert(1, R"("":{"ignored":true},)");
    // The file holds JSON under a .txt name: the import goes by the content, and the extension
    // turns up just in the success message, which here says "txt file".
    WriteBytes(_folder / "drill.txt", text);
    testsupport::WriteCorpusSeed("DrlxPackage", "seed-plain.json", text);
    _frame->LoadDrlxRapid(Path("drill.txt"));
    EXPECT_TRUE(_prompts->told.empty());
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 5);
    EXPECT_TRUE(_frame->GetDrlxPath().empty());
    EXPECT_FALSE(_frame->HasDrillFile());
    EXPECT_EQ(_prompts->asked.back(), "txt file imported successfully!");

    rapidjson::Document document = testsupport::ParseJson(text);
    EXPECT_EQ(DrlxPackageReader::GetDocumentVersion(document), 4);
    document.RemoveMember("version");
    EXPECT_EQ(DrlxPackageReader::GetDocumentVersion(document), 1);
    // A document that is not an object has no members to look up, so the version is given as 1, as
    // it is for an object without the member.
    EXPECT_EQ(DrlxPackageReader::GetDocumentVersion(testsupport::ParseJson("[1]")), 1);

    // Cutting the text in half leaves objects and arrays unclosed, so the parse fails. The five
    // sets opened just before must still be there afterwards.
    WriteBytes(_folder / "broken.json", text.substr(0, text.size() / 2));
    _frame->LoadDrlxRapid(Path("broken.json"));
    ASSERT_EQ(_prompts->told.size(), 1u);
    EXPECT_EQ(_prompts->told[0], "An Error occurred while trying to load this file\n" + Path("broken.json") +
                                     "\n\nIts drill is damaged, or it is not in a form the program reads.");
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 5);
}

TEST_F(DrlxPackageTest, CancellingTheReadOrTheImportKeepsTheProduction)
{
    MakeProduction();
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("show.drlx"), 1, 5));
    _frame->NewDrill();
    MakeProduction();
    // The open production and the package come from the same fixture data and look alike. The
    // changed name is what tells a production that was kept from one that was replaced.
    _frame->GetProductionInfo().SetName("Still Open");

    _cancelAt = "Parsing drill file";
    _frame->LoadDrlxRapid(Path("show.drlx"));
    EXPECT_EQ(_frame->GetProductionInfo().GetName(), "Still Open");
    EXPECT_EQ(PerformerListSingleton::GetPerformers().size(), 3u);

    // The first cancel fell in the read, before there was a complete document. This one falls in
    // the import, once the document has been parsed and its sets are being taken over, and even
    // then the open production must come through whole.
    _cancelAt = "Importing subset data";
    _frame->LoadDrlxRapid(Path("show.drlx"));
    EXPECT_EQ(_frame->GetProductionInfo().GetName(), "Still Open");
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 5);
    EXPECT_EQ(PerformerListSingleton::GetPerformers().size(), 3u);
    EXPECT_TRUE(_frame->GetDrlxPath().empty());
    // A cancel is the user's own choice and not a failure, so no message is shown for it.
    EXPECT_TRUE(_prompts->told.empty());
}

TEST_F(DrlxPackageTest, ADocumentWithoutSetsGivesOneDefaultSet)
{
    WriteZip(_folder / "nosets.drlx", {{"manifest.json", Manifest("productions/x.json")},
                                       {"productions/x.json", R"({"version":4,"setData":[]})"}});
    _frame->LoadDrlxRapid(Path("nosets.drlx"));
    EXPECT_TRUE(_prompts->told.empty());
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 1);
    EXPECT_EQ(_frame->GetProductionInfo().GetNumSegments(), 1);
}

// The parse of a document that keeps coming (a pipe written slowly) runs on
// the worker; the interface keeps updating and a cancel ends it at once.
TEST_F(DrlxPackageTest, TheParseRunsOnAWorkerThatACancelStops)
{
    // Opening a named pipe blocks until the other end is opened too. The writer therefore needs a
    // thread of its own: its open waits for the reader's, and on a single thread neither would
    // return.
    const std::string fifo = (_folder / "slow.json").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> stop{false};
    // The reader fills whole blocks: the feeder sends one every 20 ms, and
    // stops when the reader has gone.
    ::signal(SIGPIPE, SIG_IGN);
    // With SIGPIPE ignored, a write to a pipe whose reader has gone fails instead of ending the
    // process. The failure puts the stream in an error state, which ends the loop below even
    // before the stop flag is set.
    std::thread feeder([&] {
        std::ofstream out(fifo, std::ios::binary);
        // The array is opened and never closed, so the parse cannot finish by itself and the
        // cancel is what ends it.
        out << "[" << std::flush;
        std::string block;
        // Two bytes, 32768 times over, make a block of 65536 bytes.
        for (int i = 0; i < 32768; ++i)
            block += "1,";
        while (!stop.load() && out)
        {
            out << block << std::flush;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    struct CancelLater : ProgressSink
    {
        int parseUpdates = 0;
        bool Update(int, const wxString& message) override
        {
            if (message.Contains("interruptible"))
                ++parseUpdates;
            // Returning false asks for the cancel. Updates that come before the parse pass,
            // because the count is still 0; the first three from the parse pass too, and the
            // fourth brings the count to 4 and cancels.
            return parseUpdates < 4;
        }
    } sink;
    WeightedProgress progress(sink, DrlxPackageReader::GetWeights());
    DrlxPackageReader reader(progress);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(reader.Read(wxString(fifo)), DrlxPackageReader::Result::Cancelled);
    const auto took = std::chrono::steady_clock::now() - started;
    stop = true;
    feeder.join();
    // Exactly four means that the reader did not go on reporting the parse after it was told to
    // stop.
    EXPECT_EQ(sink.parseUpdates, 4);
    // Three updates 100 ms apart, then the cancel: well under a second.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 2000);
}

TEST_F(DrlxPackageTest, TheSynchronousParseGivesTheSameDocument)
{
    MakeProduction();
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("show.drlx"), 1, 5));
    QuietProgress sink;
    // Both ways of parsing are held to the same expected text, so they also agree with one
    // another.
    for (bool worker : {true, false})
    {
        WeightedProgress progress(sink, DrlxPackageReader::GetWeights());
        DrlxPackageReader reader(progress);
        reader.SetUseWorker(worker);
        ASSERT_EQ(reader.Read(Path("show.drlx")), DrlxPackageReader::Result::Parsed);
        // Compared as parsed: a parse need not give back every digit of a
        // float written as a double.
        EXPECT_EQ(testsupport::JsonText(reader.GetDocument()), AsRead(Path("show.drlx")));
    }
}

// The log follows the read step by step, on a worker or without one, and
// the import tells its first step and the document's shape.
TEST_F(DrlxPackageTest, TheReadAndImportAreToldStepByStep)
{
    MakeProduction();
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("show.drlx"), 1, 5));
    const std::string prefix = "DrillFrame::LoadDrlxRapid - ";
    for (bool worker : {true, false})
    {
        SCOPED_TRACE(worker);
        QuietProgress sink;
        WeightedProgress progress(sink, DrlxPackageReader::GetWeights());
        DrlxPackageReader reader(progress);
        reader.SetUseWorker(worker);
        testsupport::LogCapture log;
        ASSERT_EQ(reader.Read(Path("show.drlx")), DrlxPackageReader::Result::Parsed);
        std::vector<std::string> steps;
        // The status messages are taken apart line by line, and lines without the prefix are
        // passed over, so other status output does not disturb the comparison of the steps.
        std::istringstream lines(log.Messages(wxLOG_Status));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(prefix, 0) == 0)
            {
                // The stream's address differs from run to run.
                const std::string step = line.substr(prefix.size());
                steps.push_back(step.rfind("jsonStream: ", 0) == 0 ? "jsonStream" : step);
            }
        // The order counts as well as the content. The one difference between the two ways is the
        // thread message, which belongs between the yield and the end of the step.
        std::vector<std::string> expected = {"isZipFile: true", "jsonStream", "step3Start: 20", "yield"};
        if (worker)
            expected.push_back("create thread success");
        for (const char* step : {"step3End: 520", "numErrors: 0", "cancelled: false"})
            expected.push_back(step);
        EXPECT_EQ(steps, expected);
        EXPECT_EQ(log.Count(wxLOG_Warning), 0) << log.Messages(wxLOG_Warning);
    }

    // wxWidgets drops messages above the current log level before they reach a log target, so the
    // level is raised before the load. It is global and is put back right after, so that later
    // tests are not affected.
    wxLog::SetLogLevel(wxLOG_Debug);
    testsupport::LogCapture log;
    _frame->LoadDrlxRapid(Path("show.drlx"));
    wxLog::SetLogLevel(wxLOG_Info);
    EXPECT_TRUE(log.Contains(prefix + "updateProgress 3 success", wxLOG_Status));
    EXPECT_TRUE(log.Contains("Document has 8 members", wxLOG_Debug)) << log.Messages(wxLOG_Debug);
    // The stream is a temporary, destroyed at the end of this statement. The file is thus flushed
    // and closed before the load below opens it.
    std::ofstream(Path("list.json").utf8_string(), std::ios::binary) << "[1, 2, 3]";
    // A second capture keeps the messages of this load apart from those of the package loaded
    // above.
    testsupport::LogCapture list;
    wxLog::SetLogLevel(wxLOG_Debug);
    _frame->LoadDrlxRapid(Path("list.json"));
    wxLog::SetLogLevel(wxLOG_Info);
    EXPECT_TRUE(list.Contains("Array with 3 elements", wxLOG_Debug));
    EXPECT_TRUE(list.Contains("Document has 3 members", wxLOG_Debug)) << list.Messages(wxLOG_Debug);
}

TEST_F(DrlxPackageTest, ReadersAliveAtOnceKeepTheirOwnDocuments)
{
    MakeProduction();
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("show.drlx"), 1, 5));
    // Values take far more memory than the reader sets aside per byte of
    // this document: the parse takes more as it goes.
    std::string dense = "[0";
    // This gives 200000 numbers in all, the leading 0 and 199999 ones. Each takes about two bytes
    // of text but a full rapidjson value in memory.
    for (int i = 1; i < 200000; ++i)
        dense += ",1";
    dense += "]";
    std::ofstream(Path("dense.json").utf8_string(), std::ios::binary) << dense;

    QuietProgress sink;
    WeightedProgress firstProgress(sink, DrlxPackageReader::GetWeights());
    DrlxPackageReader first(firstProgress);
    ASSERT_EQ(first.Read(Path("dense.json")), DrlxPackageReader::Result::Parsed);
    // The text is taken while the first reader is the only one. It is compared again at the end,
    // after two more readers have come and gone; memory shared between readers would show as a
    // changed document.
    const std::string firstText = testsupport::JsonText(first.GetDocument());
    EXPECT_EQ(firstText, dense);
    for (int round = 0; round < 2; ++round)
    {
        WeightedProgress progress(sink, DrlxPackageReader::GetWeights());
        DrlxPackageReader second(progress);
        ASSERT_EQ(second.Read(Path("show.drlx")), DrlxPackageReader::Result::Parsed);
        EXPECT_EQ(testsupport::JsonText(second.GetDocument()), AsRead(Path("show.drlx")));
    }
    EXPECT_EQ(testsupport::JsonText(first.GetDocument()), firstText);
}

TEST_F(DrlxPackageTest, OpenFileImportsPackagesAndUnsavedChangesFollowTheUndoStack)
{
    MakeProduction();
    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("show.zip"), 1, 5));
    // The extension is added to the name, not put in place of .zip. The file is renamed so that
    // OpenFile meets a package called .zip.
    ASSERT_TRUE(fs::exists(_folder / "show.zip.drlx"));
    fs::rename(_folder / "show.zip.drlx", _folder / "show.zip");
    _frame->NewDrill();
    _frame->OpenFile(Path("show.zip"));
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 5);
    EXPECT_EQ(_frame->GetDrlxPath(), Path("show.zip"));
    EXPECT_FALSE(_frame->HasUnsavedChanges());
    // This marks the production as changed without editing anything, so the answer below rests on
    // the undo state alone.
    GetUndoSingleton()->SetSaved(false);
    // The package and a show file exist, but the change is not in them.
    EXPECT_TRUE(_frame->HasUnsavedChanges());
}

// A package written by hand from the format, not by this program: the
// positions and counts it states are what the production holds.
TEST_F(DrlxPackageTest, APackageWrittenByHandImportsWhatItStates)
{
    // The fixture is found next to this source file, so the source tree must be there when the
    // test runs. The test works on a copy in its own folder, which leaves the original untouched.
    const fs::path fixture = fs::path(__FILE__).parent_path() / "fixtures" / "HandWritten.drlx";
    fs::copy_file(fixture, _folder / "HandWritten.drlx");
    _frame->LoadDrlxRapid(Path("HandWritten.drlx"));
    // gtest evaluates the streamed text just when the check fails, and then the list has a first
    // message to show.
    ASSERT_TRUE(_prompts->told.empty()) << _prompts->told[0];

    EXPECT_EQ(_frame->GetProductionInfo().GetName(), "Hand Show");
    EXPECT_EQ(_frame->GetProductionInfo().GetSegment(-1)->GetTitle(), "Hand Made");
    ASSERT_EQ(GetDrillSetList().GetNumberOfSets(), 2);
    EXPECT_EQ(setstest::SubsetCounts(1), (std::vector<int>{8, 8}));
    EXPECT_FLOAT_EQ(GetDrillSetList().GetDrillSetAt(2)->GetTempo(), 144.0f);
    EXPECT_EQ(_timeline.GetMusicStart(), 250);
    EXPECT_FLOAT_EQ(GetGui()->GetGridMinorDistance(1), 2.0f);

    const auto& performers = PerformerListSingleton::GetPerformers();
    ASSERT_EQ(performers.size(), 2u);
    EXPECT_EQ(performers[0]->GetTag(), "T1");
    EXPECT_EQ(performers[1]->GetTag(), "G1");
    // Positions are stated in feet; a field unit is ten feet.
    EXPECT_TRUE(testsupport::Near(performers[0]->GetStartPosition(1), VECTOR3(1.0f, -0.5f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(performers[0]->GetStartPosition(2), VECTOR3(3.0f, -0.5f, 0.0f)));
    // Set 1 has two subsets of 8 counts, 16 in all, so count 8 is its midpoint. Halfway from x =
    // 1.0, where the set starts, to x = 3.0, where set 2 starts, is 2.0.
    EXPECT_TRUE(testsupport::Near(performers[0]->GetPositionAtCount(1, 8), VECTOR3(2.0f, -0.5f, 0.0f)));
    EXPECT_TRUE(testsupport::Near(performers[1]->GetStartPosition(2), VECTOR3(-2.0f, 3.5f, 0.0f)));

    ASSERT_TRUE(_frame->SaveDrlxRapid(Path("again.drlx"), 1, 2));
    // The entry is named after the title "Hand Made" and not after the production's name "Hand
    // Show". The space in the title is kept.
    rapidjson::Document again = ProductionOf(Path("again.drlx"), "productions/Hand Made.json");
    ASSERT_TRUE(again.IsObject());
    // The production is written out again to show that the count event was really taken in: the
    // new package must hold exactly one, still at count 4 and with its animation name.
    const auto& events = again["positionData"][0]["sets"][0]["countEvents"];
    ASSERT_EQ(events.Size(), 1u);
    EXPECT_EQ(events[0]["count"].GetInt(), 4);
    EXPECT_STREQ(events[0]["events"][0]["animationEvent"]["animationName"].GetString(), "Horn Up");
}
