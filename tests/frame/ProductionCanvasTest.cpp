// Each production on the real main window has its own canvas: a new drill
// starts from a new canvas, a package takes nothing of the canvas open
// before it that its own canvas block leaves out, and an opened drill shows
// the canvas it keeps.
#include "MainFrameFixture.h"

#include "sets/DrillSetListSingleton.h"
#include "support/FrameReadback.h"
#include "support/PixelCount.h"
#include "support/RoundTrip.h"
#include "support/TestFiles.h"
#include "support/ZipFiles.h"
#include "view/CanvasModel.h"
#include "view/Gui.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <map>
#include <string>

namespace
{
class ProductionCanvasTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        ShowTopView();
        // A drill of one set, as files keep drills.
        if (GetDrillSetList().GetNumberOfSets() == 0)
            GetDrillSetList().AddNewSet(8, -1, false, true);
        folder = wxString::FromUTF8(testsupport::TempFolder("production-canvas"));
        // No question stops the commands: unsaved changes are dropped.
        prompts = PromptsDouble::Install(wxNO);
    }

    static Gui& Scene() { return *GetGui(); }

    // A canvas nothing like a new one: a custom 200 x 100 ft floor in red,
    // with a floor image shown.
    void MakeOwnCanvas()
    {
        wxImage image(16, 16);
        image.SetRGB(wxRect(0, 0, 16, 16), 200, 40, 40);
        const wxString picture = folder + "/floor.png";
        ASSERT_TRUE(image.SaveFile(picture, wxBITMAP_TYPE_PNG));
        Scene().SetFieldType(Gui::kFieldCustom, true);
        Scene().SetCanvasSize(200.0f, 100.0f);
        Scene().SetColour(Gui::kColourCanvas, *wxRED);
        ASSERT_TRUE(Scene().LoadFloorTexture(picture));
        Scene().SetUsingTexture(true);
        ASSERT_TRUE(Scene().GetFloorBitmap().IsOk());
    }

    // The canvas is a new one, as the first drill of a session has it.
    static void ExpectNewCanvas()
    {
        CanvasModel fresh;
        fresh.SetDefaults();
        EXPECT_EQ(Scene().GetFieldType(), fresh.GetFieldType());
        EXPECT_FLOAT_EQ(Scene().GetCanvasWidth(), fresh.GetCanvasWidth());
        EXPECT_FLOAT_EQ(Scene().GetCanvasDepth(), fresh.GetCanvasDepth());
        EXPECT_EQ(Scene().GetColour(Gui::kColourCanvas), fresh.GetColour(Gui::kColourCanvas));
        EXPECT_FALSE(Scene().IsUsingTexture());
        EXPECT_TRUE(Scene().GetTexturePath().empty());
        EXPECT_FALSE(Scene().GetFloorBitmap().IsOk()) << "the floor image of the production before stays";
    }

    wxString folder;
};
} // namespace

TEST_F(ProductionCanvasTest, ANewDrillStartsFromANewCanvas)
{
    MakeOwnCanvas();
    ASSERT_TRUE(RunMenuCommand(wxID_NEW));
    ExpectNewCanvas();
}

// The package's canvas block names the field type and size only: colours,
// floor image and grid come from a new canvas, not from the drill open
// before.
TEST_F(ProductionCanvasTest, APackageTakesNothingOfTheCanvasOpenBeforeIt)
{
    const wxString written = folder + "/written.drlx";
    ASSERT_TRUE(frame->SaveDrlxRapid(written, 1, 1));
    std::map<std::string, std::string> entries;
    for (const auto& [name, bytes] : testsupport::ReadZip(written))
        entries[name] = bytes;
    ASSERT_EQ(entries.count("manifest.json"), 1u);
    testsupport::ZipEntryList stripped;
    for (auto& [name, bytes] : entries)
    {
        if (name != "manifest.json")
        {
            rapidjson::Document document = testsupport::ParseJson(bytes);
            ASSERT_TRUE(document.HasMember("canvas"));
            rapidjson::Value canvas(rapidjson::kObjectType);
            canvas.AddMember("type", "collegeFootball", document.GetAllocator());
            document["canvas"] = canvas;
            bytes = testsupport::JsonText(document);
        }
        stripped.emplace_back(name, bytes);
    }
    const wxString package = folder + "/plain-canvas.drlx";
    testsupport::WriteZip(package.utf8_string(), stripped);

    MakeOwnCanvas();
    prompts->files = {package};
    ASSERT_TRUE(RunMenuCommand(wxID_OPEN));
    ExpectNewCanvas();
}

// A drill keeps its canvas: opened through File > Open, the field shows the
// canvas it was saved with (its size, colours and floor image), not the new
// canvas open before.
TEST_F(ProductionCanvasTest, AnOpenedDrillShowsTheCanvasItKeeps)
{
    MakeOwnCanvas();
    Scene().SetColour(Gui::kColourHash, wxColour(10, 20, 30));
    const wxString drill = folder + "/own-canvas.drl";
    ASSERT_TRUE(frame->SaveDrl(drill));
    ASSERT_TRUE(RunMenuCommand(wxID_NEW));
    ExpectNewCanvas();

    prompts->files = {drill};
    ASSERT_TRUE(RunMenuCommand(wxID_OPEN));
    EXPECT_TRUE(prompts->told.empty()) << prompts->told.front();
    EXPECT_EQ(Scene().GetFieldType(), Gui::kFieldCustom);
    EXPECT_FLOAT_EQ(Scene().GetCanvasWidth(), 200.0f);
    EXPECT_FLOAT_EQ(Scene().GetCanvasDepth(), 100.0f);
    EXPECT_EQ(Scene().GetColour(Gui::kColourCanvas), *wxRED);
    EXPECT_EQ(Scene().GetColour(Gui::kColourHash), wxColour(10, 20, 30));
    EXPECT_TRUE(Scene().IsUsingTexture());
    EXPECT_TRUE(Scene().GetFloorBitmap().IsOk());

    // The floor image (red) covers the field in the middle of the top view,
    // crossed by the grid's lines; a new canvas shows no red there.
    GL_Window* view = ShowTopView();
    const wxImage shot = testsupport::ReadFrame(*view);
    ASSERT_TRUE(shot.IsOk());
    testsupport::KeepShot(shot, "opened-drill-canvas.png");
    const wxPoint from = TopViewPoint(*view, -8.0f, 4.0f);
    const wxPoint to = TopViewPoint(*view, 8.0f, -4.0f);
    const wxRect middle = wxRect(from, to).Intersect(wxRect(shot.GetSize()));
    ASSERT_FALSE(middle.IsEmpty());
    const wxImage inside = shot.GetSubImage(middle);
    const int red = testsupport::CountPixels(inside, [](int r, int g, int b) { return r > g + 60 && r > b + 60; });
    EXPECT_GT(red, inside.GetWidth() * inside.GetHeight() / 3) << "the opened drill's floor image";
}
