// The canvas file: written atomically, read back whole with the bull pen,
// older layouts read as they were written, damaged files refused with the
// canvas left as it was.
#include <gtest/gtest.h>

#include "core/SeamSlot.h"
#include "support/PromptsDouble.h"
#include "../performers/PerformerListFixture.h"
#include "../performers/PerformerTestSupport.h"
#include "support/LegacyLayout.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"
#include "support/TestFiles.h"

#include "app/ContentFolders.h"
#include "core/Archives.h"
#include "core/ImageFile.h"
#include "core/wxStringBoostSerialization.h"
#include "performers/PerformerGroup.h"
#include "core/SeamSlot.h"
#include "forms/Form.h"
#include "forms/BullPen.h"
#include "view/Gui.h"

#include <wx/filename.h>

#include <fstream>
#include <sstream>

namespace canvasfiletest
{
// The values an old canvas file holds, in the layout of class version V.
struct OldCanvas
{
    float halfSize[2] = {15.0f, 7.5f};
    float hash = 1.5f;
    int snap = 414;
    int divisions[2] = {5, 2};
    float major[2] = {10.0f, 5.0f};
    int fieldType = 419;
    bool centred = false;
    float origin[2] = {0.5f, -0.25f};
    int alignTypes[2] = {3, 5};
    int penWidth = 7;
};

template <int V>
struct LegacyCanvas
{
    OldCanvas values;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        OldCanvas& c = values;
        if (V == 0)
        {
            const float unused = 9.0f;
            ar << unused;
        }
        ar << c.halfSize << c.hash << c.snap << c.divisions << c.major;
        if (V >= 3)
        {
            CanvasColourSet paper, screen;
            paper.canvasColor = VECTOR4(0.9f, 0.9f, 0.8f, 1.0f);
            screen.majorColor = VECTOR4(0.1f, 0.2f, 0.3f, 1.0f);
            ar << paper << screen;
        }
        else
        {
            // Screen colours one by one: major, minor, hash, step, canvas.
            for (const float level : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f})
            {
                const VECTOR4 colour(level, level, level, 1.0f);
                ar << colour;
            }
        }
        const int gridType = 601;
        const bool usingTexture = false;
        const float textureScale[2] = {1.0f, 1.0f};
        const short marbleStyle = 1;
        const wxString texturePath;
        ar << gridType << c.fieldType << usingTexture << textureScale << marbleStyle << texturePath;
        const wxString printColours[4] = {"rgb(10, 20, 30)", "#405060", "red", "rgb(1, 2, 3)"};
        for (int i = 0; i < (V >= 5 ? 4 : 3); ++i)
            ar << printColours[i];
        if (V < 6)
            for (int i = 0; i < 16; ++i)
            {
                const wxString unused = "old";
                ar << unused;
            }
        if (V >= 2)
        {
            const BullPen* bullPen = GetGui()->GetBullPen();
            ar << bullPen;
        }
        if (V >= 4 && V < 10)
            ar << c.centred;
        if (V >= 7)
            ar << c.origin[1] << c.alignTypes[1];
        if (V >= 8)
        {
            CanvasGridNumbering numbering;
            numbering.GetSide(1).type = CanvasGridNumberingSide::kNumbers;
            ar << numbering;
        }
        if (V >= 9)
            ar << c.penWidth;
    }
};

template <int V>
std::string WriteLegacyCanvas(const OldCanvas& values)
{
    LegacyCanvas<V> canvas{values};
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        archive << static_cast<const LegacyCanvas<V>&>(canvas);
    }
    return out.str();
}
} // namespace canvasfiletest

STRIDERA_TEST_VERSION_IS_PARAMETER(int, canvasfiletest::LegacyCanvas)

class CanvasFileTest : public testsupport::PerformerListFixture
{
protected:
    void SetUp() override
    {
        PerformerListFixture::SetUp();
        _record = PromptsDouble::Install();
        gui = GetGui();
        gui->Reset();
        for (int i = 0; i < 2; ++i)
            list->AddNewPerformer(0.0f, 0.0f, "James");
        _folder = testsupport::TempFolder("canvas");
    }
    void TearDown() override
    {
        SeamSlot<UserPrompts>::Set(nullptr);
        PerformerListFixture::TearDown();
    }
    wxString Path(const std::string& name) const { return wxString((_folder / name).string()); }
    void Write(const std::string& name, const std::string& bytes) const
    {
        testsupport::WriteBytes(_folder / name, bytes);
    }
    std::string Read(const std::string& name) const { return testsupport::ReadBytes(_folder / name); }
    // A custom canvas unlike the defaults in every stored value.
    void MakeCanvas()
    {
        gui->SetFieldType(Gui::kFieldCustom, false);
        gui->SetCanvasSize(300.0f, 150.0f);
        gui->SetGridDistanceBetweenMajorLines(10.0f, Gui::kAxisWidth);
        gui->SerGridDivisionsBetweenMajorLines(5, Gui::kAxisWidth);
        gui->SetGridAlignWidthOffset(5.0f, true);
        gui->SetGridAlignDepthType(CanvasModel::kAlignBack, true);
        gui->SetColour(Gui::kColourHash, wxColour(10, 20, 30));
        gui->SetColour(Gui::kColourPrint3, wxColour(1, 2, 3, 4));
        gui->SetSnapType(CanvasModel::kSnapQuarter);
        gui->SetOutlineThickness(5);
        gui->GetCanvas().GetGridNumbering().GetSide(0).startingValue = 7;
        PerformerGroup group("pen");
        group.Add(list->GetPerformerByName("1"));
        group.Add(list->GetPerformerByName("2"));
        gui->GetBullPen()->InsertGroup(&group);
    }

    Gui* gui = nullptr;
    std::shared_ptr<PromptsDouble::Record> _record;
    std::filesystem::path _folder;
};

TEST_F(CanvasFileTest, SavedCanvasComesBackWithItsBullPen)
{
    MakeCanvas();
    ASSERT_TRUE(gui->SaveField(Path("field.cnv")));
    EXPECT_EQ(gui->GetCanvasPath(), Path("field.cnv"));
    const std::string bytes = Read("field.cnv");
    testsupport::WriteCorpusSeed("CanvasFile", "seed-custom.cnv", bytes);
    CanvasModel saved = gui->GetCanvas();
    saved.ClearCanvasPath();
    const int dots = gui->GetBullPen()->GetForms()[0]->GetDotCount();

    gui->Reset();
    gui->GetBullPen()->RemoveEmptyForms();
    ASSERT_FALSE(gui->GetCanvas().SameCanvas(saved));
    ASSERT_TRUE(gui->LoadField(Path("field.cnv"), nullptr));
    EXPECT_TRUE(gui->GetCanvas().SameCanvas(saved));
    // The canvas now lives in the drill.
    EXPECT_EQ(gui->GetCanvasPath(), "NONE");
    ASSERT_EQ(gui->GetBullPen()->GetForms().size(), 1u);
    EXPECT_EQ(gui->GetBullPen()->GetForms()[0]->GetDotCount(), dots);
    EXPECT_TRUE(_record->told.empty());

    // Writing it again gives the same bytes.
    ASSERT_TRUE(gui->SaveField(Path("again.cnv")));
    EXPECT_EQ(Read("again.cnv"), bytes);
}

TEST_F(CanvasFileTest, OlderLayoutsReadAsTheyWereWritten)
{
    using namespace canvasfiletest;
    const OldCanvas values;
    const struct
    {
        int version;
        std::string bytes;
    } cases[] = {{0, WriteLegacyCanvas<0>(values)},
                 {2, WriteLegacyCanvas<2>(values)},
                 {5, WriteLegacyCanvas<5>(values)},
                 {9, WriteLegacyCanvas<9>(values)}};
    for (const auto& c : cases)
    {
        const std::string name = "v" + std::to_string(c.version) + ".cnv";
        testsupport::WriteCorpusSeed("CanvasFile", "seed-" + name, c.bytes);
        Write(name, c.bytes);
        gui->Reset();
        ASSERT_TRUE(gui->LoadField(Path(name), nullptr)) << name;
        const CanvasModel& canvas = gui->GetCanvas();
        EXPECT_FLOAT_EQ(canvas.GetCanvasWidth(), 300.0f) << name;
        EXPECT_FLOAT_EQ(canvas.GetMajorDistances().first, 10.0f) << name;
        EXPECT_EQ(canvas.GetMinorDivisionsDepth(), 2) << name;
        EXPECT_EQ(canvas.GetSnapType(), 414) << name;
        EXPECT_EQ(canvas.GetGridType(), 601) << name;
        EXPECT_EQ(canvas.GetPrintColours().majorColor.GetWxColour(), wxColour(10, 20, 30)) << name;
        EXPECT_EQ(canvas.GetPrintColours().minorColor.GetWxColour(), wxColour(64, 80, 96)) << name;
        EXPECT_EQ(canvas.GetPrintColours().stepColor.GetWxColour(), wxColour(255, 0, 0)) << name;
        const wxColour numbers = c.version >= 5 ? wxColour(1, 2, 3) : wxColour(140, 140, 140);
        EXPECT_EQ(canvas.GetPrintColours().fieldNumbersColor.GetWxColour(), numbers) << name;
        if (c.version < 3)
        {
            // Major, minor, hash, step, canvas.
            EXPECT_FLOAT_EQ(canvas.GetCanvasColours().majorColor.r, 0.1f) << name;
            EXPECT_FLOAT_EQ(canvas.GetCanvasColours().minorColor.r, 0.2f) << name;
            EXPECT_FLOAT_EQ(canvas.GetCanvasColours().hashColor.r, 0.3f) << name;
            EXPECT_FLOAT_EQ(canvas.GetCanvasColours().stepColor.r, 0.4f) << name;
            EXPECT_FLOAT_EQ(canvas.GetCanvasColours().canvasColor.r, 0.5f) << name;
        }
        else
            EXPECT_FLOAT_EQ(canvas.GetPaperColours().canvasColor.b, 0.8f) << name;
        // The width alignment: centred before version 4, then the stored flag.
        EXPECT_EQ(canvas.GetGridAlignWidthType(), c.version < 4 ? 1 : 0) << name;
        EXPECT_FLOAT_EQ(canvas.GetGridAlignWidthOffset(), c.version < 4 ? 0.0f : -150.0f) << name;
        EXPECT_EQ(canvas.GetGridAlignDepthType(), c.version >= 7 ? 5 : 0) << name;
        EXPECT_FLOAT_EQ(canvas.GetGridAlignDepthOffset(), c.version >= 7 ? -2.5f : -75.0f) << name;
        EXPECT_EQ(canvas.GetGridNumbering().GetSide(1).type, c.version >= 8 ? 1 : 0) << name;
        EXPECT_EQ(canvas.GetOutlineThickness(), c.version >= 9 ? 7 : 12) << name;
    }

    // A football type brings its own size whatever the file says.
    OldCanvas nfl;
    nfl.fieldType = 423;
    Write("nfl.cnv", WriteLegacyCanvas<9>(nfl));
    ASSERT_TRUE(gui->LoadField(Path("nfl.cnv"), nullptr));
    EXPECT_FLOAT_EQ(gui->GetCanvasWidth(), 360.0f);
    EXPECT_FLOAT_EQ(gui->GetHashDistance(), 0.925f);
}

TEST_F(CanvasFileTest, DamagedFilesAreRefusedAndTheCanvasStays)
{
    using namespace canvasfiletest;
    MakeCanvas();
    ASSERT_TRUE(gui->SaveField(Path("good.cnv")));
    const std::string good = Read("good.cnv");
    OldCanvas flat;
    flat.major[0] = 0.0f;
    OldCanvas huge;
    huge.halfSize[0] = 1.0e30f;
    // A canvas of no width is refused as well: the canvas editor's size of
    // 0 ft 0 in is not taken, or the drill holding the canvas would not
    // open again.
    OldCanvas noWidth;
    noWidth.halfSize[0] = 0.0f;
    const std::string newer = WriteLegacyCanvas<12>(OldCanvas());
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not-an-archive", "canvas"},
        {"newer-version", newer},
        {"no-grid-distance", WriteLegacyCanvas<9>(flat)},
        {"huge-canvas", WriteLegacyCanvas<9>(huge)},
        {"no-width", WriteLegacyCanvas<9>(noWidth)},
        {"garbage-after-the-header", good.substr(0, 40) + " -7 -7 -7 99999999999 abc"},
    };
    gui->GetCanvas().SetCanvasPath("kept");
    const CanvasModel before = gui->GetCanvas();
    int archiveErrors = 0;
    for (const auto& c : cases)
    {
        Write("bad.cnv", c.bytes);
        testsupport::WriteCorpusSeed("CanvasFile", std::string("seed-damaged-") + c.name + ".cnv", c.bytes);
        const size_t asked = _record->asked.size();
        testsupport::LogCapture log;
        EXPECT_FALSE(gui->LoadField(Path("bad.cnv"), nullptr)) << c.name;
        // The error box was shown, over the other windows, before the load
        // returned.
        ASSERT_EQ(_record->asked.size(), asked + 1) << c.name;
        EXPECT_TRUE(_record->asked.back().Contains(Path("bad.cnv"))) << _record->asked.back();
        EXPECT_EQ(_record->askedStyles.back(), wxOK | wxICON_ERROR | wxSTAY_ON_TOP) << c.name;
        EXPECT_TRUE(_record->told.empty()) << c.name;
        archiveErrors += log.Contains("Gui::LoadField EXCEPTION CAUGHT WHILE LOADING, errorcode=", wxLOG_Error);
        EXPECT_TRUE(gui->GetCanvas().SameCanvas(before)) << c.name;
        EXPECT_EQ(gui->GetBullPen()->GetForms().size(), 1u) << c.name;
    }

    // What the archive refuses logs its error code and description.
    EXPECT_GT(archiveErrors, 0);

    // A file nobody can find: no canvas file, nothing else changes.
    EXPECT_FALSE(gui->LoadField(Path("missing.cnv"), nullptr));
    EXPECT_EQ(gui->GetCanvasPath(), "NONE");
}

// A grid under a foot apart, as the canvas editor makes by dividing a small
// canvas finely, reads like any other, and what the program writes of it
// reads back.
TEST_F(CanvasFileTest, AGridUnderAFootApartOpens)
{
    using namespace canvasfiletest;
    OldCanvas fine;
    fine.major[0] = 0.5f;
    fine.major[1] = 0.25f;
    const std::string bytes = WriteLegacyCanvas<9>(fine);
    testsupport::WriteCorpusSeed("CanvasFile", "seed-fine-grid.cnv", bytes);
    Write("fine.cnv", bytes);
    for (const char* name : {"fine.cnv", "again.cnv"})
    {
        gui->Reset();
        ASSERT_TRUE(gui->LoadField(Path(name), nullptr)) << name;
        EXPECT_TRUE(_record->asked.empty()) << _record->asked.front();
        EXPECT_FLOAT_EQ(gui->GetMajorDistances().first, 0.5f) << name;
        EXPECT_FLOAT_EQ(gui->GetMajorDistances().second, 0.25f) << name;
        ASSERT_TRUE(gui->SaveField(Path("again.cnv"))) << name;
    }
}

// A canvas file older than the grid numbering reads with the numbering of a
// new canvas, never with the one of the canvas open before it: the same
// file reads the same whatever was open.
TEST_F(CanvasFileTest, AnOldFileReadsTheSameWhateverCanvasWasOpen)
{
    using namespace canvasfiletest;
    Write("v7.cnv", WriteLegacyCanvas<7>(OldCanvas()));
    std::vector<CanvasModel> read;
    for (const bool renumbered : {false, true})
    {
        gui->Reset();
        if (renumbered)
        {
            CanvasGridNumbering& numbering = gui->GetCanvas().GetGridNumbering();
            numbering.GetSide(0) = CanvasGridNumberingSide(CanvasGridNumberingSide::kLetters, true, 9, 3, false);
            numbering.GetSide(1) = CanvasGridNumberingSide(CanvasGridNumberingSide::kNumbers, false, 5, 2, false);
        }
        ASSERT_TRUE(gui->LoadField(Path("v7.cnv"), nullptr));
        read.push_back(gui->GetCanvas());
    }
    EXPECT_TRUE(read[0].SameCanvas(read[1]));
    const CanvasGridNumbering fresh;
    EXPECT_EQ(read[1].GetGridNumbering().GetSide(0), fresh.GetSide(0));
    EXPECT_EQ(read[1].GetGridNumbering().GetSide(1), fresh.GetSide(1));
}

// A package gives where the grid lies, not how it is aligned: the grid
// takes the alignment that puts it there (custom when none does), so that a
// drill or canvas file, which keeps the alignment and works the origin out
// again, puts the grid where the package did.
TEST_F(CanvasFileTest, AGridOriginFromAPackageStaysWhereItIsInTheCanvasFile)
{
    const struct
    {
        const char* type;
        float width, depth; // feet from the centre, as the package gives them
        int widthType, depthType;
    } cases[] = {
        {"custom", 0.0f, 0.0f, CanvasModel::kAlignWidthCenter, CanvasModel::kAlignDepthCenter},
        {"custom", -180.0f, -80.0f, CanvasModel::kAlignLeft, CanvasModel::kAlignFront},
        {"custom", 5.0f, 12.5f, CanvasModel::kAlignWidthCustom, CanvasModel::kAlignDepthCustom},
        {"collegeFootball", 0.0f, 0.0f, CanvasModel::kAlignWidthCenter, CanvasModel::kAlignDepthCenter},
        {"collegeFootball", 180.0f, -80.0f, CanvasModel::kAlignRight, CanvasModel::kAlignFront},
    };
    for (const auto& c : cases)
    {
        const std::string json = wxString::Format(
            R"({"size":[360,160],"type":"%s","grid":{"widthDivision":{"alignment":%g},"depthDivision":{"alignment":%g}}})",
            c.type, c.width, c.depth).utf8_string();
        SCOPED_TRACE(json);
        gui->Reset();
        gui->GetCanvas().ImportCanvasJsonRapid(testsupport::ParseJson(json), wxString());
        EXPECT_EQ(gui->GetCanvas().GetGridAlignWidthType(), c.widthType);
        EXPECT_EQ(gui->GetCanvas().GetGridAlignDepthType(), c.depthType);
        ASSERT_TRUE(gui->SaveField(Path("field.cnv")));
        gui->Reset();
        ASSERT_TRUE(gui->LoadField(Path("field.cnv"), nullptr));
        EXPECT_FLOAT_EQ(gui->GetCanvas().GetGridAlignWidthOffset(), c.width);
        EXPECT_FLOAT_EQ(gui->GetCanvas().GetGridAlignDepthOffset(), c.depth);
    }
}

// A floor image comes with canvases and packages from other people: one
// whose header declares a picture of 20000 x 20000 is refused from its
// header, never decoded, and the floor keeps the image it had.
TEST_F(CanvasFileTest, AFloorImageDeclaringAHugeSizeIsRefusedBeforeItIsDecoded)
{
    ImageFile::EnsureHandlers();
    wxImage small(4, 2);
    ASSERT_TRUE(small.SaveFile(Path("turf.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(gui->LoadFloorTexture(Path("turf.png")));
    EXPECT_EQ(gui->GetTexturePath(), Path("turf.png"));

    std::string huge(18, '\0');
    huge[2] = 2;                          // true colour
    huge[12] = huge[14] = '\x20';         // 20000 = 0x4E20, little end first
    huge[13] = huge[15] = '\x4E';
    huge[16] = 32;
    Write("huge.tga", huge);
    EXPECT_FALSE(gui->LoadFloorTexture(Path("huge.tga")));
    EXPECT_EQ(gui->GetTexturePath(), Path("turf.png"));
}

TEST_F(CanvasFileTest, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    ASSERT_TRUE(gui->SaveField(Path("field.cnv")));
    const std::string before = Read("field.cnv");
    MakeCanvas();
    const wxString folderInTheWay = Path("field.cnv") + "/inside.cnv";
    EXPECT_FALSE(gui->SaveField(folderInTheWay));
    EXPECT_EQ(_record->told.size(), 1u);
    EXPECT_EQ(gui->GetCanvasPath(), Path("field.cnv"));
    EXPECT_EQ(Read("field.cnv"), before);
}

TEST_F(CanvasFileTest, SaveAsAddsTheExtensionAndLoadFindsCanvasesByName)
{
    struct SaveTo : PromptsDouble
    {
        wxString path;
        SaveTo(const wxString& p) : PromptsDouble(std::make_shared<Record>(), wxNO, wxString(), -1), path(p) {}
        wxString ChooseFileToSave(const wxString&, const wxString&, const wxString&) override { return path; }
    };
    SeamSlot<UserPrompts>::Set(std::make_unique<SaveTo>(Path("field.CNV")));
    ASSERT_TRUE(gui->SaveFieldAs(nullptr));
    EXPECT_TRUE(wxFileName::FileExists(Path("field.CNV.cnv")));

    // A canvas path whose folder is gone is looked for in the Canvases folder.
    const wxString canvases = srd::misc::GetSrdCanvasesDir(true);
    wxFileName::Mkdir(canvases, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(gui->SaveField(canvases + "moved.cnv"));
    EXPECT_TRUE(gui->LoadField("/no/such/folder/moved.cnv", nullptr));
}
