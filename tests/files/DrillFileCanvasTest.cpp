// The canvas a drill keeps, with the bull pen beside it: the drill file
// reads it aside and the scene takes it only once the whole drill is read.
#include "DrillFileTestSupport.h"
#include "files/DrillFile.h"
#include "forms/BullPen.h"
#include "performers/PerformerGroup.h"
#include "support/PromptsDouble.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include "core/SeamSlot.h"

namespace fs = std::filesystem;

namespace
{
using filestest::ReadBytes;
using filestest::WriteBytes;

class DrillFileCanvasTest : public filestest::DrillWindowTest
{
protected:
    void SetUp() override
    {
        OpenWindow(fs::path(testsupport::TempFolder("drill-canvas")), wxNO);
        // A canvas nothing like a new one, kept in the drill, and a bull pen
        // row holding a performer.
        Gui& scene = *GetGui();
        scene.SetFieldType(Gui::kFieldCustom, true);
        scene.SetCanvasSize(300.0f, 150.0f);
        scene.SetColour(Gui::kColourHash, wxColour(10, 20, 30));
        scene.SetColour(Gui::kColourCanvas, wxColour(40, 90, 160));
        scene.SetGridAlignWidthOffset(-20.0f, true);
        scene.SetOutlineThickness(7);
        PerformerGroup waiting("waiting");
        waiting.Add(PerformerListSingleton::GetInstance()->GetPerformerByName("2"));
        scene.GetBullPen()->InsertGroup(&waiting);
    }

    // The canvas and bull pen the drill of SetUp keeps, as the scene shows
    // them once the drill is open.
    static void ExpectTheKeptCanvas()
    {
        const Gui& scene = *GetGui();
        EXPECT_EQ(scene.GetFieldType(), Gui::kFieldCustom);
        EXPECT_FLOAT_EQ(scene.GetCanvasWidth(), 300.0f);
        EXPECT_FLOAT_EQ(scene.GetCanvasDepth(), 150.0f);
        EXPECT_EQ(scene.GetColour(Gui::kColourHash), wxColour(10, 20, 30));
        EXPECT_EQ(scene.GetColour(Gui::kColourCanvas), wxColour(40, 90, 160));
        EXPECT_FLOAT_EQ(scene.GetGridAlignWidthOffset(), -20.0f);
        EXPECT_EQ(scene.GetOutlineThickness(), 7);
        EXPECT_EQ(scene.GetCanvasPath(), "NONE");
        ASSERT_TRUE(scene.GetBullPen());
        wxString row;
        const auto performer = PerformerListSingleton::GetInstance()->GetPerformerByName("2");
        ASSERT_TRUE(performer);
        EXPECT_TRUE(performer->GetBullPenFormName(row)) << "the performer waits in the bull pen";
    }

};
} // namespace

// The fixture was written by the program while the field scene itself was
// the archive object of the canvas, from the production of SetUp read back
// once: read and written again, it gives the same bytes.
TEST_F(DrillFileCanvasTest, AKeptDrillReadsAndWritesAgainByteForByte)
{
    const std::string kept = ReadBytes(testsupport::SourceDir() / "tests/files/fixtures/KeptCanvas.drl");
    ASSERT_FALSE(kept.empty());
    _frame->NewDrill();
    EXPECT_EQ(DrillFile::Read(kept, _frame->GetProductionInfo(), Path("kept.drl")), DrillFile::kFileVersion);
    ExpectTheKeptCanvas();
    ASSERT_TRUE(_frame->SaveDrl(Path("again.drl")));
    EXPECT_EQ(ReadBytes(_folder / "again.drl"), kept);
}

// The floor image a kept canvas shows is looked for once the drill has
// been read whole: a drill that turns out damaged after its canvas asks
// nothing about the picture and leaves the open canvas as it was.
TEST_F(DrillFileCanvasTest, AFloorImageIsLookedForOnlyOnceTheDrillIsReadWhole)
{
    Gui& scene = *GetGui();
    scene.SetTexturePath(Path("gone.png"));
    scene.SetUsingTexture(true);
    ASSERT_TRUE(_frame->SaveDrl(Path("whole.drl")));
    const std::string whole = ReadBytes(_folder / "whole.drl");
    WriteBytes(_folder / "cut.drl", whole.substr(0, whole.size() - 8));
    const struct
    {
        const char* file;
        bool opens;
        size_t questions;
    } cases[] = {{"cut.drl", false, 0}, {"whole.drl", true, 1}};
    for (const auto& c : cases)
    {
        _frame->NewDrill();
        scene.SetColour(Gui::kColourHash, wxColour(200, 0, 0));
        const size_t asked = _record->asked.size();
        EXPECT_EQ(_frame->Load(Path(c.file), true), c.opens) << c.file;
        ASSERT_EQ(_record->asked.size(), asked + c.questions) << c.file;
        if (c.questions)
            EXPECT_TRUE(_record->asked.back().Contains("gone.png")) << _record->asked.back();
        if (c.opens)
            ExpectTheKeptCanvas();
        else
            EXPECT_EQ(scene.GetColour(Gui::kColourHash), wxColour(200, 0, 0)) << "the open canvas stays";
    }
}

// A kept canvas whose grid lines lie under a foot apart opens with the drill.
TEST_F(DrillFileCanvasTest, ADrillWithAGridUnderAFootApartOpens)
{
    Gui& scene = *GetGui();
    scene.SetGridDistanceBetweenMajorLinesByDivisions(600, Gui::kAxisWidth);
    ASSERT_FLOAT_EQ(scene.GetMajorDistances().first, 0.5f);
    ASSERT_TRUE(_frame->SaveDrl(Path("fine.drl")));
    _frame->NewDrill();
    ASSERT_TRUE(_frame->Load(Path("fine.drl"), true));
    EXPECT_FLOAT_EQ(scene.GetMajorDistances().first, 0.5f);
    ExpectTheKeptCanvas();
}
