// The uniform editor's records on its own stack: accessories put on and taken
// off, a region's tint, and images loaded onto a region's material, with the
// failures of loading an image.
#include <gtest/gtest.h>

#include "support/PromptsDouble.h"
#include "app/UserPrompts.h"
#include "models/ModelPart.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "tools/equipment/ToolUEPanel.h"
#include "undo/UAMultipleUndos.h"
#include "undo/UAUniformAccessory.h"
#include "undo/UAUniformColour.h"
#include "undo/UAUniformTextureLoad.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <memory>
#include <vector>
#include "core/SeamSlot.h"

namespace
{
ModelPart Part(const wxString& name, const wxString& slot, int bodyPartId = 100)
{
    ModelPart part;
    part.name = name;
    part.accessory = slot;
    part.bodyPartId = bodyPartId;
    return part;
}

TEST(UniformAccessoryUndo, NoneToAccessoryIsDetachedByUndoAndAttachedByRedo)
{
    ToolUEPanel panel;
    ModelPart shirt = Part("ShirtFront", "No");
    ModelPart hat = Part("Plume", "Head");
    panel.SetCurrentPart(&shirt);
    panel.GetUndoStack().AddUndo(new UAUniformAccessory(&panel, "Head", "None", nullptr, "Plume", &hat));
    panel.AttachAccessory(&hat);
    ASSERT_EQ(panel.GetCurrentPart(), &hat);

    for (int round = 0; round < 2; ++round)
    {
        panel.Undo();
        EXPECT_TRUE(panel.GetAccessories().empty()) << round;
        panel.Redo();
        ASSERT_EQ(panel.GetAccessories().size(), 1u);
        EXPECT_EQ(panel.FindAttachedAccessory("Head"), &hat);
        EXPECT_EQ(panel.GetCurrentPart(), &hat);
    }
}

TEST(UniformAccessoryUndo, ASlotHoldsOneAccessoryAndUndoPutsThePreviousBack)
{
    ToolUEPanel panel;
    ModelPart sash = Part("Sash", "Body");
    ModelPart plume = Part("Plume", "Head");
    ModelPart shako = Part("Shako", "Head");
    panel.AttachAccessory(&plume);
    panel.AttachAccessory(&sash);
    panel.GetUndoStack().AddUndo(new UAUniformAccessory(&panel, "Head", "Plume", &plume, "Shako", &shako));
    panel.AttachAccessory(&shako);
    EXPECT_EQ(panel.GetAccessories(), (std::vector<ModelPart*>{&sash, &shako}));

    panel.Undo();
    EXPECT_EQ(panel.GetAccessories(), (std::vector<ModelPart*>{&sash, &plume}));
    panel.Redo();
    EXPECT_EQ(panel.GetAccessories(), (std::vector<ModelPart*>{&sash, &shako}));

    panel.DetachAccessory("Feet"); // nothing there: nothing changes
    EXPECT_EQ(panel.GetAccessories().size(), 2u);
}

TEST(UniformColourUndo, SwapsColourAndSwitchAndMakesTheRegionCurrent)
{
    ToolUEPanel panel;
    ModelPart sleeve = Part("Sleeve", "No");
    ModelPart shirt = Part("ShirtFront", "No");
    sleeve.highlightColour = *wxRED;
    sleeve.notHighlighted = true;
    // The colour picker: the tint is switched on with the new colour.
    panel.GetUndoStack().AddUndo(new UAUniformColour(&panel, &sleeve, *wxRED, true, *wxBLUE, false));
    sleeve.highlightColour = *wxBLUE;
    sleeve.notHighlighted = false;

    for (int round = 0; round < 2; ++round)
    {
        panel.SetCurrentPart(&shirt);
        panel.Undo();
        EXPECT_EQ(sleeve.highlightColour, *wxRED) << round;
        EXPECT_TRUE(sleeve.notHighlighted);
        EXPECT_EQ(panel.GetCurrentPart(), &sleeve);
        panel.SetCurrentPart(&shirt);
        panel.Redo();
        EXPECT_EQ(sleeve.highlightColour, *wxBLUE);
        EXPECT_FALSE(sleeve.notHighlighted);
        EXPECT_EQ(panel.GetCurrentPart(), &sleeve);
    }
}

class UniformTextureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        _folder = wxString::FromUTF8(testsupport::TempFolder("UniformTextures")) + wxFileName::GetPathSeparator();
        Write("red.png", 255, 0, 0);
        Write("blue.png", 0, 0, 255);
        Write("grey.png", 128, 128, 128);
        Write("white.png", 255, 255, 255);
        _previousPrompts = SeamSlot<UserPrompts>::Set(std::make_unique<PromptsDouble>(_prompts, wxOK, wxString(), -1));
    }
    void TearDown() override { SeamSlot<UserPrompts>::Set(std::move(_previousPrompts)); }

    void Write(const wxString& name, unsigned char r, unsigned char g, unsigned char b)
    {
        wxImage image(6, 6);
        image.SetRGB(wxRect(0, 0, 6, 6), r, g, b);
        ASSERT_TRUE(image.SaveFile(_folder + name, wxBITMAP_TYPE_PNG));
    }
    // The file name of the region's map, or "" when it has none.
    wxString MapFile(int map) const
    {
        const RegionMaterial* material = _panel.GetRegionMaterial(_region);
        return material && static_cast<int>(material->maps.size()) > map ? material->maps[map].fileName : wxString();
    }
    unsigned char MapRed(int map) const { return _panel.GetRegionMaterial(_region)->maps[map].image.GetRed(0, 0); }

    wxString _folder;
    ToolUEPanel _panel;
    ModelPart _region = Part("ShirtFront", "No");
    std::shared_ptr<PromptsDouble::Record> _prompts = std::make_shared<PromptsDouble::Record>();
    std::unique_ptr<UserPrompts> _previousPrompts;
};

TEST_F(UniformTextureTest, UndoOfATextureChoiceRestoresBothMaps)
{
    ASSERT_TRUE(_panel.LoadTexture(_folder, "red.png", &_region, false));
    ASSERT_TRUE(_panel.LoadTexture(_folder, "grey.png", &_region, true));
    const int materialId = _region.materialId;

    // As the editor records a texture choice: the colour image, then the shape.
    auto* choice = new UAMultipleUndos;
    choice->AddUndo(new UAUniformTextureLoad(&_panel, &_region, _folder, _folder, "red.png", "blue.png", false));
    choice->AddUndo(new UAUniformTextureLoad(&_panel, &_region, _folder, _folder, "grey.png", "white.png", true));
    ASSERT_TRUE(_panel.LoadTexture(_folder, "blue.png", &_region, false));
    ASSERT_TRUE(_panel.LoadTexture(_folder, "white.png", &_region, true));
    _panel.GetUndoStack().AddUndo(choice);

    for (int round = 0; round < 2; ++round)
    {
        _panel.Undo();
        EXPECT_EQ(MapFile(0), "red.png") << round;
        EXPECT_EQ(MapRed(0), 255);
        EXPECT_EQ(MapFile(1), "grey.png");
        EXPECT_EQ(MapRed(1), 128);
        _panel.Redo();
        EXPECT_EQ(MapFile(0), "blue.png");
        EXPECT_EQ(MapRed(0), 0);
        EXPECT_EQ(MapFile(1), "white.png");
    }
    EXPECT_EQ(_region.materialId, materialId) << "the region keeps its material";
    EXPECT_TRUE(_prompts->asked.empty());
}

TEST_F(UniformTextureTest, FailedLoadsAreReportedAndChangeNothing)
{
    testsupport::LogCapture log;
    EXPECT_FALSE(_panel.LoadTexture(_folder, "grey.png", &_region, true));
    EXPECT_TRUE(log.Contains("Could not load Shape because a texture has not been loaded yet.", wxLOG_Error));
    ASSERT_EQ(_prompts->asked.size(), 1u);
    EXPECT_EQ(_prompts->asked[0], "You must choose a texture image before changing the shape.");
    EXPECT_EQ(_panel.GetRegionMaterial(_region), nullptr);

    EXPECT_FALSE(_panel.LoadTexture(_folder, "missing.png", &_region, false));
    EXPECT_TRUE(log.Contains("ToolUEPanel::LoadTexture: file '" + std::string((_folder + "missing.png").utf8_str()) +
                                 "' doesn't exist.",
                             wxLOG_Warning));

    testsupport::WriteBytes(std::string((_folder + "broken.png").utf8_str()), "\x89PNG not really");
    EXPECT_FALSE(_panel.LoadTexture(_folder, "broken.png", &_region, false));
    EXPECT_EQ(_panel.GetRegionMaterial(_region), nullptr);
    EXPECT_EQ(_region.materialId, -1);

    // Undoing the first image of a region finds no earlier file: the region
    // keeps the image, and undo and redo keep alternating.
    _panel.GetUndoStack().AddUndo(new UAUniformTextureLoad(&_panel, &_region, "", _folder, "", "red.png", false));
    ASSERT_TRUE(_panel.LoadTexture(_folder, "red.png", &_region, false));
    _panel.Undo();
    EXPECT_EQ(MapFile(0), "red.png");
    _panel.Redo();
    EXPECT_EQ(MapFile(0), "red.png");
    EXPECT_EQ(_panel.GetUndoStack().GetUndoCount(), 1);
}
} // namespace
