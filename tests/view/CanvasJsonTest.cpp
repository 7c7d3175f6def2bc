// The "canvas" block of a production package and the stored forms of the
// colour sets and the grid numbering.
#include <gtest/gtest.h>

#include "../performers/PerformerTestSupport.h"
#include "support/RoundTrip.h"

#include "core/ImportNotes.h"
#include "view/CanvasModel.h"

namespace
{
std::vector<std::string> Keys(const rapidjson::Value& object)
{
    std::vector<std::string> keys;
    for (const auto& member : object.GetObject())
        keys.emplace_back(member.name.GetString());
    return keys;
}

CanvasModel Read(const std::string& json)
{
    CanvasModel canvas;
    canvas.SetDefaults();
    const rapidjson::Document document = testsupport::ParseJson(json);
    EXPECT_TRUE(document.IsObject()) << json;
    canvas.ImportCanvasJsonRapid(document, wxString());
    return canvas;
}
} // namespace

TEST(CanvasJson, WrittenInTheStatedOrder)
{
    CanvasModel canvas;
    canvas.SetDefaults();
    rapidjson::Document document;
    canvas.EmitCanvasJsonRapid(document, "/tmp/show.drlx", document.GetAllocator());
    EXPECT_EQ(Keys(document), (std::vector<std::string>{"size", "type", "texturePath", "grid", "isUsingTexture",
                                                         "canvasColors", "paperColors", "printColors"}));
    EXPECT_EQ(testsupport::JsonText(document["size"]), "[360.0,160.0]");
    EXPECT_EQ(testsupport::JsonText(document["grid"]),
              "{\"widthDivision\":{\"majorDistance\":7.5,\"minorDivisions\":4,\"alignment\":0.0},"
              "\"depthDivision\":{\"majorDistance\":7.5,\"minorDivisions\":4,\"alignment\":-80.0}}");
    EXPECT_EQ(Keys(document["printColors"]), (std::vector<std::string>{"canvasColor", "hashColor", "fieldNumbersColor",
                                                                       "majorColor", "minorColor", "stepColor"}));
    // Without a production path there is no texture member.
    rapidjson::Document bare;
    canvas.EmitCanvasJsonRapid(bare, wxString(), bare.GetAllocator());
    EXPECT_FALSE(bare.HasMember("texturePath"));

    // A custom canvas carries its numbering, nested twice.
    canvas.SetFieldType(CanvasModel::kFieldCustom, false);
    rapidjson::Document custom;
    canvas.EmitCanvasJsonRapid(custom, wxString(), custom.GetAllocator());
    EXPECT_EQ(testsupport::JsonText(custom["grid"]["widthDivision"]["numbering"]),
              "{\"numbering\":{\"type\":\"letters\",\"center\":true}}");
    EXPECT_EQ(testsupport::JsonText(custom["grid"]["depthDivision"]["numbering"]),
              "{\"numbering\":{\"type\":\"numbers\",\"center\":false,\"startingValue\":0,\"increment\":1,"
              "\"ascending\":true}}");
    testsupport::WriteCorpusSeed("CanvasJson", "seed-custom.json", testsupport::JsonText(custom));

    // What is written reads back (the alignment types are not stored).
    canvas.SetColour(CanvasModel::kColourHash, wxColour(1, 2, 3));
    canvas.GetGridNumbering().GetSide(0).startingValue = 4;
    canvas.SetCanvasSize(300.0f, 150.0f);
    canvas.SetGridAlignWidthOffset(12.5f, true);
    canvas.SerGridDivisionsBetweenMajorLines(3, CanvasModel::kAxisDepth);
    rapidjson::Document again;
    canvas.EmitCanvasJsonRapid(again, wxString(), again.GetAllocator());
    const CanvasModel back = Read(testsupport::JsonText(again));
    EXPECT_EQ(back.GetCanvasColours(), canvas.GetCanvasColours());
    EXPECT_EQ(back.GetPaperColours(), canvas.GetPaperColours());
    EXPECT_EQ(back.GetPrintColours(), canvas.GetPrintColours());
    EXPECT_EQ(back.GetGridNumbering(), canvas.GetGridNumbering());
    EXPECT_EQ(back.GetCanvasSize(), canvas.GetCanvasSize());
    EXPECT_EQ(back.GetMinorDivisionsDepth(), 3);
    EXPECT_FLOAT_EQ(back.GetGridAlignWidthOffset(), 12.5f);
    EXPECT_FLOAT_EQ(back.GetGridAlignDepthOffset(), -75.0f);
}

TEST(CanvasJson, ReadingRules)
{
    const CanvasModel nfl = Read("{\"type\":\"NFLFootball\",\"size\":[100,50]}");
    EXPECT_EQ(nfl.GetFieldType(), 423);
    EXPECT_FLOAT_EQ(nfl.GetCanvasWidth(), 360.0f);
    EXPECT_FLOAT_EQ(nfl.GetMajorDistances().first, 5.0f);
    EXPECT_EQ(nfl.GetMinorDivisionsDepth(), 4);

    const CanvasModel custom = Read("{\"type\":\"custom\",\"size\":[300,150,0]}");
    EXPECT_FLOAT_EQ(custom.GetCanvasSize().x, 15.0f);
    EXPECT_FLOAT_EQ(custom.GetCanvasSize().y, 7.5f);
    EXPECT_EQ(Read("{\"type\":\"CollegeFootball\"}").GetFieldType(), 419);

    // Half a grid changes nothing; no grid at all gives 5 ft in 4 steps.
    const CanvasModel half = Read("{\"type\":\"custom\",\"grid\":{\"widthDivision\":{\"majorDistance\":20}}}");
    EXPECT_FLOAT_EQ(half.GetMajorDistances().first, 7.5f);

    const struct
    {
        const char* division;
        float major;
        int divisions;
        float offset;
    } divisions[] = {
        {"{\"majorDistance\":10,\"minorDivisions\":2,\"alignment\":15}", 10.0f, 2, 15.0f},
        {"{\"minorDivisions\":4.0}", 5.0f, 4, 0.0f},
        // A whole number written as a decimal is that number.
        {"{\"minorDivisions\":6.0,\"alignment\":\"x\"}", 5.0f, 6, 0.0f},
        {"{\"minorDivisions\":6.5}", 5.0f, 4, 0.0f},
        {"{\"majorDistance\":\"far\"}", 7.5f, 4, 0.0f},
        // Values that would hang or flood the grid fall back.
        {"{\"majorDistance\":0,\"minorDivisions\":-3}", 5.0f, 4, 0.0f},
        // However fine the grid, the drawing bounds its lines.
        {"{\"majorDistance\":0.5}", 0.5f, 4, 0.0f},
        {"{\"majorDistance\":1e-9,\"minorDivisions\":100000}", 1e-9f, 4, 0.0f},
        {"{\"majorDistance\":1e300,\"alignment\":1e300}", 5.0f, 4, 0.0f},
    };
    for (const auto& c : divisions)
    {
        const std::string json = std::string("{\"type\":\"custom\",\"grid\":{\"widthDivision\":") + c.division +
                                 ",\"depthDivision\":{}}}";
        const CanvasModel canvas = Read(json);
        EXPECT_FLOAT_EQ(canvas.GetMajorDistances().first, c.major) << json;
        EXPECT_EQ(canvas.GetMinorDivisionsWidth(), c.divisions) << json;
        EXPECT_FLOAT_EQ(canvas.GetGridAlignWidthOffset(), c.offset) << json;
    }
    const CanvasModel bad = Read("{\"type\":\"custom\",\"size\":[0,-5]}");
    EXPECT_FLOAT_EQ(bad.GetCanvasWidth(), 360.0f);

    // The numbering, nested or flat; a bare "numbers" side takes its defaults.
    for (const char* numbering : {"{\"numbering\":{\"type\":\"letters\",\"center\":true}}",
                                  "{\"type\":\"letters\",\"center\":true}"})
    {
        const std::string json = std::string("{\"type\":\"custom\",\"grid\":{\"widthDivision\":{\"numbering\":") +
                                 numbering + "},\"depthDivision\":{\"numbering\":{\"type\":\"numbers\"}}}}";
        const CanvasModel canvas = Read(json);
        EXPECT_EQ(canvas.GetGridNumbering().GetSide(1).type, CanvasGridNumberingSide::kLetters) << json;
        EXPECT_TRUE(canvas.GetGridNumbering().GetSide(1).center) << json;
        EXPECT_EQ(canvas.GetGridNumbering().GetSide(0),
                  CanvasGridNumberingSide(CanvasGridNumberingSide::kNumbers, false, 1, 1, true));
    }

    // Colours: an array of three gives (0, 0, 0, 0), a text changes nothing.
    const CanvasModel colours =
        Read("{\"canvasColors\":{\"hashColor\":[1,0,0],\"majorColor\":\"red\",\"stepColor\":[0,1,0,1]}}");
    EXPECT_EQ(colours.GetCanvasColours().hashColor, VECTOR4(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(colours.GetCanvasColours().majorColor, VECTOR4(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(colours.GetCanvasColours().stepColor, VECTOR4(0.0f, 1.0f, 0.0f, 1.0f));

    // Without a production path the texture is not read; with one, a path
    // that names nothing beside the package is kept as written: what it
    // names is shown only when it reads as a picture.
    EXPECT_EQ(Read("{\"texturePath\":\"/etc/passwd\",\"isUsingTexture\":true}").GetTexturePath(), "");
    CanvasModel outside;
    outside.SetDefaults();
    outside.ImportCanvasJsonRapid(testsupport::ParseJson("{\"texturePath\":\"../pics/floor.gif\"}"), "/tmp/a/show.drlx");
    EXPECT_EQ(outside.GetTexturePath(), "../pics/floor.gif");
    // An empty path or "NONE" names no image: the path stays as it was.
    for (const char* none : {"", "NONE"})
    {
        CanvasModel kept = outside;
        kept.ImportCanvasJsonRapid(
            testsupport::ParseJson(std::string("{\"texturePath\":\"") + none + "\"}"), "/tmp/a/show.drlx");
        EXPECT_EQ(kept.GetTexturePath(), "../pics/floor.gif") << '"' << none << '"';
    }
}

// What the reader corrects or leaves out of a block is named in the
// import's note, value and all; what it takes as written is not.
TEST(CanvasJson, TheNoteNamesEveryValueTheReaderCorrects)
{
    const struct
    {
        const char* json;
        std::vector<const char*> notes;
    } rows[] = {
        {R"({"type":"custom","size":[0,-5]})",
         {"the canvas's width 0 is not more than 0.02 and at most 10000 feet; it stays 360 feet",
          "the canvas's depth -5 is not more than 0.02 and at most 10000 feet; it stays 160 feet"}},
        {R"({"type":"custom","size":[300,10001]})",
         {"the canvas's depth 10001 is not more than 0.02 and at most 10000 feet; it stays 160 feet"}},
        {R"({"type":"custom","size":[300,150]})", {}},
        // A football field takes its own size, whatever the block says.
        {R"({"type":"collegeFootball","size":[0,-5]})", {}},
        {R"({"type":"custom","grid":{"widthDivision":{"majorDistance":0},"depthDivision":{"majorDistance":0.5}}})",
         {"the grid's distance between major lines 0 is not more than 0 and at most 10000 feet; it is 5 feet"}},
    };
    for (const auto& row : rows)
    {
        ImportNotes notes;
        Read(row.json);
        ASSERT_EQ(notes.GetNotes().size(), row.notes.size()) << row.json << "\n" << notes.Describe();
        for (size_t i = 0; i < row.notes.size(); ++i)
            EXPECT_EQ(notes.GetNotes()[i], row.notes[i]) << row.json;
    }
}

TEST(CanvasJson, ColourSetsAndNumberingInArchives)
{
    CanvasColourSet set;
    set.canvasColor = VECTOR4(0.1f, 0.2f, 0.3f, 0.4f);
    set.fieldNumbersColor = VECTOR4(0.5f, 0.6f, 0.7f, 0.8f);
    set.stepColor = VECTOR4(1.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(testsupport::ArchiveRoundTrip(set), set);
    rapidjson::Document json(rapidjson::kObjectType);
    set.EmitJsonRapid(json, json.GetAllocator());
    CanvasColourSet fromJson;
    fromJson.ImportJsonRapid(json);
    EXPECT_EQ(fromJson, set);

    // A set of class version 0 had no field numbers colour: it stays.
    std::string text = testsupport::SaveArchive(set);
    const std::string header = "22 serialization::archive 18 0 1 ";
    ASSERT_EQ(text.rfind(header, 0), 0u);
    text = "22 serialization::archive 18 0 0 " + text.substr(header.size());
    text = text.substr(0, text.rfind(" 5.")); // drop the last colour
    CanvasColourSet old;
    old.fieldNumbersColor = VECTOR4(0.25f, 0.25f, 0.25f, 1.0f);
    ASSERT_NO_THROW(testsupport::LoadArchive(text, old));
    EXPECT_EQ(old.canvasColor, set.canvasColor);
    EXPECT_EQ(old.fieldNumbersColor, VECTOR4(0.25f, 0.25f, 0.25f, 1.0f));

    CanvasGridNumbering numbering;
    numbering.GetSide(0) = CanvasGridNumberingSide(CanvasGridNumberingSide::kNumbers, true, 10, 2, false);
    EXPECT_EQ(testsupport::ArchiveRoundTrip(numbering), numbering);
}
