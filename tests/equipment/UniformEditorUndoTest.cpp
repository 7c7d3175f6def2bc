// The uniform editor without its window, on the musicians' kind and the
// shipped default uniform: the working copy it edits, the images it puts on
// a region's material (the upper or lower body, a new material's look, the
// shape map, the submesh or the accessory's mesh), its records on its own
// stack (accessories, tints, images) and the close-time clean-up.
#include <gtest/gtest.h>

#include "equipment/UniformEditorFixture.h"
#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "core/TextureSlot.h"
#include "equipment/Uniform.h"
#include "models/CallyModel.h"
#include "models/MaterialTextures.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"
#include "performers/PerformerList.h"
#include "support/LogCapture.h"
#include "support/PromptsDouble.h"
#include "support/RecordingTextureUploader.h"
#include "support/ScopedSeam.h"
#include "support/TestFiles.h"
#include "tools/equipment/ToolUEPanel.h"
#include "tools/equipment/UAUniformAccessory.h"
#include "tools/equipment/UAUniformColour.h"
#include "tools/equipment/UAUniformTextureLoad.h"
#include "undo/UAMultipleUndos.h"
#include "view/Gui.h"

#include <cal3d/corematerial.h>
#include <cal3d/coremodel.h>
#include <cal3d/mesh.h>
#include <cal3d/model.h>
#include <cal3d/submesh.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Drives a ToolUEPanel directly, with no window shown, and reads the outcome from Cal3D's core
// materials, the uniform's part records and the panel's undo stack. The set-up writes four plain
// images, and the tests give them to LoadTexture for a region of the kind or for one made here.
// MaterialOf then finds the material through the uniform, and MapRed reads one byte of its texture
// to tell which image arrived. Undo records are made before the change they describe, and the
// region must be the panel's current part by then. Questions to the user land in a prompt record,
// which also supplies the answers.
class UniformEditorTest : public UniformEditorFixture
{
protected:
    void SetUp() override
    {
        // wxImage can write and read PNG and TGA once their handlers are registered, so this comes
        // before the first SaveFile and before the panel is made.
        wxInitAllImageHandlers();
        UniformEditorFixture::SetUp();
        // A failed ASSERT in the base set-up returns from that function alone. Without this check
        // the set-up would go on here with a panel or group that may be null.
        if (HasFatalFailure())
            return;
        // The separator is part of the stored folder, because names are appended to it directly
        // here and in the tests.
        folder = wxString::FromUTF8(testsupport::TempFolder("UniformTextures")) + wxFileName::GetPathSeparator();
        // The red bytes tell the images apart: red.png gives 255, blue.png 0, grey.tga 128 and
        // white.tga 255. Tests that swap images pick pairs that differ in this byte, such as red
        // for blue or grey for white.
        Write("red.png", 255, 0, 0, wxBITMAP_TYPE_PNG);
        Write("blue.png", 0, 0, 255, wxBITMAP_TYPE_PNG);
        Write("grey.tga", 128, 128, 128, wxBITMAP_TYPE_TGA);
        Write("white.tga", 255, 255, 255, wxBITMAP_TYPE_TGA);
    }

    // Saves a 4 by 4 image of one colour. A failed save ends this call only, but googletest skips
    // the test body after a fatal failure in the set-up.
    void Write(const wxString& name, unsigned char r, unsigned char g, unsigned char b, wxBitmapType type)
    {
        wxImage image(4, 4);
        image.SetRGB(wxRect(0, 0, 4, 4), r, g, b);
        ASSERT_TRUE(image.SaveFile(folder + name, type));
    }

    // A region of the kind's own list, made for the test: a thread no
    // uniform dresses yet.
    ModelPart& NewRegion(int id, const wxString& slot = "No")
    {
        // The region is not added to the group's parts. It carries the working copy's uniform id
        // as its material set, so a material made for it can be looked up by region id and set.
        // The vector holds pointers, so a returned reference stays good when later regions make
        // the vector grow.
        auto region = std::make_unique<ModelPart>();
        region->name = wxString::Format("Test%d", id);
        region->accessory = slot;
        region->bodyPartId = id;
        region->materialSet = panel->GetUniform()->GetId();
        extra.push_back(std::move(region));
        return *extra.back();
    }

    // Goes through the uniform's own index rather than region.materialId, so a check made with it
    // also shows that the uniform recorded the material. The index is read afresh on each call.
    CalCoreMaterial* MaterialOf(const ModelPart& region) const
    {
        return panel->GetCoreMaterial(region.bodyPartId, panel->GetUniform()->GetMaterialIndex(region.bodyPartId));
    }
    // The red of the first pixel of a map's texture.
    static int MapRed(CalCoreMaterial& material, int map)
    {
        // Gives -1 when the map has no texture slot or the slot holds no pixels. A byte cannot
        // have that value, so a missing texture is not mistaken for blue.png, whose red is 0.
        TextureSlot* slot = MaterialTextures::GetMapTexture(material, map);
        return slot && slot->HasPixels() ? slot->GetPixels().bytes[0] : -1;
    }

    wxString folder;
    // Owns the made regions. The panel is handed plain pointers to them, so a region has to
    // outlive its use as current part or in an undo record.
    std::vector<std::unique_ptr<ModelPart>> extra;
};

TEST_F(UniformEditorTest, EditsAWorkingCopyOfTheKindsFirstUniform)
{
    // The copy has the listed uniform's name but is another object with another id. The id is what
    // the preview figure wears, so edits show on that figure and not on figures wearing the listed
    // uniform.
    const Uniform* listed = group->GetLoadedUniforms().front().get();
    EXPECT_EQ(panel->GetUniform()->GetName(), "Stridera");
    EXPECT_NE(panel->GetUniform(), listed);
    EXPECT_NE(panel->GetUniform()->GetId(), listed->GetId());
    EXPECT_EQ(panel->GetCurrentPart(), group->GetPart("ShirtFront"));
    ModelSet* figure = group->GetModelSet(panel->GetModelInstance());
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->uniformId, panel->GetUniform()->GetId());
    EXPECT_EQ(figure->GetEquipment(), "trumpet");
    EXPECT_TRUE(GlobalSettings::GetInstance()->GetPropTexturesEnabled());

    // An image on the copy leaves the listed uniform's material alone.
    ModelPart* shirt = group->GetPart("ShirtFront");
    ASSERT_TRUE(panel->LoadTexture(folder, "blue.png", shirt, false));
    // Both uniforms keep their materials in the same upper core model, under different indexes.
    // The listed one is therefore fetched through the listed uniform's index and must still name
    // ShirtFront.png after the copy's shirt took blue.png.
    CalCoreMaterial* listedShirt = group->GetUpperCoreModel()->getCoreMaterial(listed->GetMaterialIndex(1001));
    EXPECT_EQ(listedShirt->getMapFilename(0), "ShirtFront.png");
    EXPECT_EQ(MaterialOf(*shirt)->getMapFilename(0), "blue.png");
    EXPECT_EQ(MapRed(*MaterialOf(*shirt), 0), 0);
}

TEST_F(UniformEditorTest, AFirstImageMakesAWhiteMaterialOnTheRightHalf)
{
    // The two ids lie on either side of 4000: 3999 has to put its material on the upper core
    // model, 4090 on the lower one.
    for (const int id : {3999, 4000 + 90})
    {
        ModelPart& region = NewRegion(id);
        CalCoreModel* half = id < 4000 ? group->GetUpperCoreModel() : group->GetLowerCoreModel();
        CalCoreModel* other = id < 4000 ? group->GetLowerCoreModel() : group->GetUpperCoreModel();
        // Core materials are appended, so the count before the load is also the index the new
        // material gets. With 12 materials beforehand, the region's materialId would be 12 and the
        // count 13.
        const int before = half->getCoreMaterialCount();
        const int otherBefore = other->getCoreMaterialCount();
        ASSERT_TRUE(panel->LoadTexture(folder, "red.png", &region, false)) << id;
        EXPECT_EQ(half->getCoreMaterialCount(), before + 1);
        EXPECT_EQ(other->getCoreMaterialCount(), otherBefore);
        EXPECT_EQ(region.materialId, before);
        CalCoreMaterial* material = half->getCoreMaterial(region.materialId);
        EXPECT_EQ(material->getMapCount(), 1);
        EXPECT_EQ(material->getDiffuseColor().red, 255);
        EXPECT_EQ(material->getSpecularColor().blue, 255);
        EXPECT_FLOAT_EQ(material->getShininess(), 5.0f);
        // Cal3D finds a material by thread and set. The region's id serves as the thread and the
        // uniform's id as the set, so this look-up and the uniform's own index must lead to the
        // same material.
        EXPECT_EQ(half->getCoreMaterialId(id, region.materialSet), region.materialId);
        EXPECT_EQ(panel->GetUniform()->GetMaterialIndex(id), region.materialId);
        EXPECT_EQ(panel->GetUniform()->GetPart(id).GetTextureFile().GetFullName(), "red.png");

        // A second image keeps the material and replaces the texture.
        ASSERT_TRUE(panel->LoadTexture(folder, "blue.png", &region, false));
        // The count stands still because the second image goes into the existing material. That is
        // also why the material pointer taken above can be used for the rest of the round.
        EXPECT_EQ(half->getCoreMaterialCount(), before + 1);
        EXPECT_EQ(MapRed(*material, 0), 0);
        // A shape adds the second map; a second shape replaces it.
        ASSERT_TRUE(panel->LoadTexture(folder, "grey.tga", &region, true));
        // The colour image is map 0 and the shape map 1. Adding the shape raises the map count
        // from 1 to 2 and must leave blue.png in the first map.
        ASSERT_EQ(material->getMapCount(), 2);
        EXPECT_EQ(material->getMapFilename(0), "blue.png");
        EXPECT_EQ(MapRed(*material, 1), 128);
        ASSERT_TRUE(panel->LoadTexture(folder, "white.tga", &region, true));
        // 255 after 128 shows that the pixels were replaced, not just the file name.
        EXPECT_EQ(MapRed(*material, 1), 255);
        EXPECT_EQ(panel->GetUniform()->GetPart(id).GetAlphaFile().GetFullName(), "white.tga");
    }
}

TEST_F(UniformEditorTest, ABodyRegionTakesItsMaterialOnItsSubmeshAnAccessoryThroughItsMesh)
{
    ModelSet* figure = group->GetModelSet(panel->GetModelInstance());
    CalModel* upper = figure->GetUpperModel()->GetCalModel();

    // A body region: its submesh wears the new material at once.
    const ModelPart* shirt = group->GetPart("ShirtFront");
    ModelPart& body = NewRegion(3990);
    // The made region borrows the shirt's mesh and submesh, which the figure already has attached.
    // Without them there would be no submesh on the figure to check the new material on.
    body.coreMeshId = shirt->coreMeshId;
    body.submeshIndex = shirt->submeshIndex;
    ASSERT_TRUE(panel->LoadTexture(folder, "red.png", &body, false));
    EXPECT_EQ(upper->getMesh(body.coreMeshId)->getSubmesh(body.submeshIndex)->getCoreMaterialId(), body.materialId);

    // An accessory the uniform has no material for: its mesh takes the
    // uniform's material set, which now holds the new material.
    ModelPart* collar = group->GetPart("Collar");
    ASSERT_FALSE(panel->GetUniform()->HasMaterial(collar->bodyPartId));
    panel->AttachAccessory(collar);
    // Cal3D's getMesh gives null for a core mesh that is not attached, so this proves the collar
    // is on the figure before its submesh is read below.
    ASSERT_TRUE(upper->getMesh(collar->coreMeshId));
    ASSERT_TRUE(panel->LoadTexture(folder, "blue.png", collar, false));
    EXPECT_EQ(upper->getMesh(collar->coreMeshId)->getSubmesh(0)->getCoreMaterialId(), collar->materialId);
}

TEST_F(UniformEditorTest, LoadTextureOpensInTheRegionsBasicsThenWhereTheUserWent)
{
    const wxString kind = srd::misc::GetSrdUniformsDir(true) + "James/";
    EXPECT_EQ(panel->GetBasicsFolder("Sash Left", true), kind + "Basics/Sash/");
    EXPECT_EQ(panel->GetShapesFolder("ShirtFront", false), kind + "Shapes/ShirtFront");
    ModelPart* sash = group->GetPart("Sash Left");
    EXPECT_EQ(panel->GetDefaultShapePath(*sash), kind + "Shapes/Sash/Sash Left_Default.tga");

    ModelPart* shirt = group->GetPart("ShirtFront");
    panel->SetCurrentPart(sash);
    // The prompt record hands out these files one for each file question, in order: red.png to the
    // sash, blue.png to the shirt.
    prompts->files = {folder + "red.png", folder + "blue.png"};
    // The handler is called directly with an empty event, so the region comes from SetCurrentPart
    // and the file from the prompt record.
    wxCommandEvent press;
    panel->OnButtonLoadTexture(press);
    panel->SetCurrentPart(shirt);
    panel->OnButtonLoadTexture(press);
    ASSERT_EQ(prompts->fileFolders.size(), 2u);
    // The first question opens in the sash's basics. The file chosen there lay in the test's
    // folder, so the second question opens in that folder although the shirt is now the current
    // part.
    EXPECT_EQ(prompts->fileFolders[0], kind + "Basics/Sash/");
    // The folder kept for the question has no separator at its end while the test's own folder has
    // one, hence the added slash.
    EXPECT_EQ(prompts->fileFolders[1] + "/", folder) << "outside the content folder it stays where the user went";
    // Each image is one step on the panel's stack.
    EXPECT_EQ(MaterialOf(*shirt)->getMapFilename(0), "blue.png");
    EXPECT_EQ(panel->GetUndoStack().GetUndoCount(), 2);
    // One undo takes back the later image, the shirt's, and leaves the sash's step on the stack.
    panel->Undo();
    EXPECT_EQ(MaterialOf(*shirt)->getMapFilename(0), "ShirtFront.png");
}

TEST_F(UniformEditorTest, FailedLoadsAreReportedAndChangeNothing)
{
    testsupport::LogCapture log;
    ModelPart& region = NewRegion(3998);
    // Taken before the failing loads, so the later comparison shows that none of them left a
    // material behind.
    const int count = group->GetUpperCoreModel()->getCoreMaterialCount();
    // A shape needs a material with a colour image in its first map. The region has none yet, so
    // the load is refused with an error in the log and one message to the user.
    EXPECT_FALSE(panel->LoadTexture(folder, "grey.tga", &region, true));
    EXPECT_TRUE(log.Contains("Could not load Shape because a texture has not been loaded yet.", wxLOG_Error));
    ASSERT_EQ(prompts->asked.size(), 1u);
    EXPECT_EQ(prompts->asked[0], "You must choose a texture image before changing the shape.");

    EXPECT_FALSE(panel->LoadTexture(folder, "missing.png", &region, false));
    EXPECT_TRUE(log.Contains("ToolUEPanel::LoadTexture: file '" + std::string((folder + "missing.png").utf8_str()) +
                                 "' doesn't exist.",
                             wxLOG_Warning));
    // The file exists, so it passes the check that stopped missing.png and fails when its contents
    // are decoded.
    testsupport::WriteBytes(std::string((folder + "broken.png").utf8_str()), "\x89PNG not really");
    EXPECT_FALSE(panel->LoadTexture(folder, "broken.png", &region, false));
    EXPECT_EQ(group->GetUpperCoreModel()->getCoreMaterialCount(), count);
    // -1 is the value of a region without a material. Had the material been made before the image
    // was read, the count, this id or the uniform's record would show it.
    EXPECT_EQ(region.materialId, -1);
    EXPECT_FALSE(panel->GetUniform()->HasMaterial(3998));

    // An image that does not read leaves a dressed region's texture too.
    ModelPart* shirt = group->GetPart("ShirtFront");
    // The pixel is compared as well as the file name, since a failed load could drop the texture
    // and still keep the name.
    const int before = MapRed(*MaterialOf(*shirt), 0);
    EXPECT_FALSE(panel->LoadTexture(folder, "broken.png", shirt, false));
    EXPECT_EQ(MapRed(*MaterialOf(*shirt), 0), before);
    EXPECT_EQ(MaterialOf(*shirt)->getMapFilename(0), "ShirtFront.png");
}

// A picture that is no TGA or raw file, taken as a region's shape, gives no
// transparency map: the map is left without a texture (the region is drawn
// uncut) and the uniform records the file, as for a map that read. A file
// that is no picture at all is refused and changes nothing.
TEST_F(UniformEditorTest, AShapeOfAnotherKindOfPictureLeavesTheMapWithoutATextureAndIsRecorded)
{
    ModelPart& region = NewRegion(3995);
    ASSERT_TRUE(panel->LoadTexture(folder, "red.png", &region, false));
    ASSERT_TRUE(panel->LoadTexture(folder, "grey.tga", &region, true));
    CalCoreMaterial& material = *MaterialOf(region);
    ASSERT_EQ(MapRed(material, 1), 128);
    // Forgets the questions of the loads so far, so the counts below belong to the two shapes that
    // follow.
    prompts->asked.clear();

    EXPECT_TRUE(panel->LoadTexture(folder, "blue.png", &region, true));
    EXPECT_TRUE(prompts->asked.empty());
    EXPECT_EQ(material.getMapFilename(1), "blue.png");
    // MapRed gives -1 here because the map has no pixels, though its file name is already
    // blue.png. Code reading a shape must allow for a named map without a texture.
    EXPECT_EQ(MapRed(material, 1), -1);
    EXPECT_EQ(MapRed(material, 0), 255) << "the colour map stays";
    EXPECT_EQ(panel->GetUniform()->GetPart(3995).GetAlphaFile().GetFullName(), "blue.png");

    testsupport::WriteBytes(std::string((folder + "broken.png").utf8_str()), "\x89PNG not really");
    EXPECT_FALSE(panel->LoadTexture(folder, "broken.png", &region, true));
    // The unreadable file is told to the user once, while blue.png was taken without a question.
    // Both records still name blue.png afterwards, the last shape that was accepted.
    EXPECT_EQ(prompts->asked.size(), 1u);
    EXPECT_EQ(material.getMapFilename(1), "blue.png");
    EXPECT_EQ(panel->GetUniform()->GetPart(3995).GetAlphaFile().GetFullName(), "blue.png");
}

// The debug lines of a region's textures: the texture of a colour image
// names itself once it is made; a map's texture that another image replaces
// is named as it goes, the second time with the number of that deletion. A
// texture never made has nothing to delete.
TEST_F(UniformEditorTest, ARegionsTexturesAreTracedWhenMadeAndWhenReplaced)
{
    // For the length of the test the recording uploader takes the place of the usual one, and the
    // textures made meanwhile have names the test can read back.
    testsupport::ScopedSeam<TextureUploader, testsupport::RecordingTextureUploader> uploads;
    // wxLog drops messages above its level, so the debug lines reach the capture only with the
    // level raised.
    wxLog::SetLogLevel(wxLOG_Debug);
    testsupport::LogCapture log;
    const auto traced = [&log](const std::string& line) { return log.Contains(line, wxLOG_Debug); };
    ModelPart& region = NewRegion(3994);
    ASSERT_TRUE(panel->LoadTexture(folder, "red.png", &region, false));
    ASSERT_TRUE(panel->LoadTexture(folder, "grey.tga", &region, true));
    CalCoreMaterial& material = *MaterialOf(region);
    // The texture names are read now because the slots hold other textures once the images are
    // replaced. The deletion lines below are looked for by these old names.
    const std::string red = std::to_string(MaterialTextures::GetMapTexture(material, 0)->GetName());
    const std::string grey = std::to_string(MaterialTextures::GetMapTexture(material, 1)->GetName());
    EXPECT_TRUE(traced("ToolUEPanel::LoadTexture: textureId=" + red)) << log.Messages(wxLOG_Debug);
    EXPECT_FALSE(traced("textureId=" + grey)) << "a shape's texture is not named";

    ASSERT_TRUE(panel->LoadTexture(folder, "blue.png", &region, false));
    ASSERT_TRUE(panel->LoadTexture(folder, "white.tga", &region, true));
    // The colour map and the shape map are traced alike when they go: one line from LoadTexture
    // and one with the number 11 for the deletion itself.
    for (const std::string& replaced : {red, grey})
    {
        EXPECT_TRUE(traced("ToolUEPanel::LoadTexture: glDeleteTextures=" + replaced)) << replaced;
        EXPECT_TRUE(traced("glDeleteTextures11 " + replaced)) << replaced;
    }
    ASSERT_TRUE(panel->LoadTexture(folder, "red.png", &region, false));
    // Across the five loads no deletion may name texture 0, neither for the first images, which
    // had nothing to replace, nor for the later ones.
    EXPECT_FALSE(traced("glDeleteTextures=0")) << log.Messages(wxLOG_Debug);
    EXPECT_FALSE(traced("glDeleteTextures11 0"));
    // The level is global to wxLog, so it is put back for the tests that run after this one.
    wxLog::SetLogLevel(wxLOG_Info);
}

TEST_F(UniformEditorTest, UndoOfATextureChoiceRestoresBothMaps)
{
    ModelPart& region = NewRegion(3997);
    ASSERT_TRUE(panel->LoadTexture(folder, "red.png", &region, false));
    ASSERT_TRUE(panel->LoadTexture(folder, "grey.tga", &region, true));
    const int materialId = region.materialId;
    // MakeTextureLoadUndo is not told the region, so the current part has to be set before the
    // records are made.
    panel->SetCurrentPart(&region);

    // As the editor records a texture choice: the colour image, then the shape.
    auto* choice = new UAMultipleUndos;
    // Both records are made before the images load. They are given just the new file, while undo
    // has to bring back red.png and grey.tga, which the region still has at this point.
    choice->AddUndo(panel->MakeTextureLoadUndo(folder, "blue.png", false));
    choice->AddUndo(panel->MakeTextureLoadUndo(folder, "white.tga", true));
    ASSERT_TRUE(panel->LoadTexture(folder, "blue.png", &region, false));
    ASSERT_TRUE(panel->LoadTexture(folder, "white.tga", &region, true));
    // The stack takes over the choice, and the two records inside it count as one step: a single
    // Undo below restores both maps.
    panel->GetUndoStack().AddUndo(std::unique_ptr<UndoAction>(choice));
    CalCoreMaterial& material = *MaterialOf(region);

    // The second round shows that the records survive being used. Undo gives red 255 in the colour
    // map and 128 in the shape, redo brings back blue.png with 0 and white.tga, and the same
    // again.
    for (int round = 0; round < 2; ++round)
    {
        panel->Undo();
        EXPECT_EQ(material.getMapFilename(0), "red.png") << round;
        EXPECT_EQ(MapRed(material, 0), 255);
        EXPECT_EQ(MapRed(material, 1), 128);
        panel->Redo();
        EXPECT_EQ(material.getMapFilename(1), "white.tga");
        EXPECT_EQ(MapRed(material, 0), 0);
    }
    EXPECT_EQ(region.materialId, materialId) << "the region keeps its material";

    // Undoing the first image of a region finds no earlier file: the region
    // keeps the image, and undo and redo keep alternating.
    ModelPart& fresh = NewRegion(3996);
    panel->SetCurrentPart(&fresh);
    std::unique_ptr<UAUniformTextureLoad> first = panel->MakeTextureLoadUndo(folder, "red.png", false);
    ASSERT_TRUE(panel->LoadTexture(folder, "red.png", &fresh, false));
    // Leaves the stack with the one record added next, so the count of 1 at the end can come only
    // from redoing it.
    panel->GetUndoStack().ClearAll();
    panel->GetUndoStack().AddUndo(std::move(first));
    panel->Undo();
    EXPECT_EQ(MaterialOf(fresh)->getMapFilename(0), "red.png");
    panel->Redo();
    EXPECT_EQ(panel->GetUndoStack().GetUndoCount(), 1);
}

TEST_F(UniformEditorTest, AccessoriesAndTintsAreUndoneOnThePanelsStack)
{
    ModelPart* shirt = group->GetPart("ShirtFront");
    ModelPart* shako = group->GetPart("Shako");
    ModelPart* busby = group->GetPart("Busby");
    ModelPart* collar = group->GetPart("Collar");
    // The default uniform wears the shako.
    ASSERT_EQ(panel->GetAccessories(), std::vector<ModelPart*>{shako});
    panel->AttachAccessory(collar);
    // The record names the slot with its old and its new accessory and is added before the busby
    // goes on. Attaching by itself is not what the test relies on for the undo step.
    panel->GetUndoStack().AddUndo(std::make_unique<UAUniformAccessory>(panel.get(), "Head", "Shako", shako, "Busby", busby));
    panel->AttachAccessory(busby);
    // The busby takes the shako's place because both belong to the Head slot. The collar sits in
    // another slot, so it stays through the swap, the undo and the redo.
    EXPECT_EQ(panel->GetAccessories(), (std::vector<ModelPart*>{collar, busby}));
    EXPECT_EQ(panel->GetCurrentPart(), busby);
    panel->Undo();
    EXPECT_EQ(panel->GetAccessories(), (std::vector<ModelPart*>{collar, shako}));
    panel->Redo();
    EXPECT_EQ(panel->GetAccessories(), (std::vector<ModelPart*>{collar, busby}));
    panel->DetachAccessory("Feet"); // nothing there: nothing changes
    EXPECT_EQ(panel->GetAccessories().size(), 2u);

    // The colour picker on the shirt: the tint on with the new colour.
    panel->SetCurrentPart(shirt);
    // The arguments are the new colour and flag. The old ones are not passed, so the record must
    // be made before the two lines below overwrite them on the shirt.
    panel->RecordColourChange(*wxBLUE, false);
    shirt->highlightColour = *wxBLUE;
    shirt->notHighlighted = false;
    // Another part is made current on purpose: the undo must tint the shirt its record was made
    // for, not the current part, and make the shirt current again.
    panel->SetCurrentPart(collar);
    panel->Undo();
    EXPECT_EQ(shirt->highlightColour, wxColour(255, 255, 255));
    EXPECT_TRUE(shirt->notHighlighted);
    EXPECT_EQ(panel->GetCurrentPart(), shirt);
    panel->Redo();
    EXPECT_EQ(shirt->highlightColour, *wxBLUE);
    EXPECT_FALSE(shirt->notHighlighted);
}

TEST_F(UniformEditorTest, TheSaveQuestionYesSavesNoRevertsCancelStops)
{
    ModelPart* shirt = group->GetPart("ShirtFront");
    // The default uniform is read-only: never asked about.
    shirt->highlightColour = *wxGREEN;
    // A recorded change alone is not enough for a question. On a uniform that cannot be edited the
    // call answers true at once, so the caller may go on.
    panel->RecordColourChange(*wxRED, false);
    EXPECT_TRUE(panel->AskSaveChanges(false, wxString()));
    EXPECT_TRUE(prompts->asked.empty());

    // An editable copy of it, saved under a name of its own.
    panel->GetUniform()->SetName("Home");
    // Saving under a new name makes the working copy editable and gives it the profile file
    // Home.uni, which is what lets the question appear in the cases below.
    ASSERT_TRUE(panel->SaveUniformAs("Home"));
    EXPECT_TRUE(panel->GetUniform()->IsEditable());
    EXPECT_EQ(panel->GetUniform()->GetProfileFileName(), "Home.uni");
    EXPECT_TRUE(panel->AskSaveChanges(false, wxString())) << "nothing changed since the save";
    EXPECT_TRUE(prompts->asked.empty());

    // One answer to the question, whether the caller may go on, and whether the uniform was
    // written to disk.
    struct Case
    {
        int answer;
        bool result;
        bool saved;
    };
    // Yes comes last because it writes red into the material file. Cancel and No must find the
    // file without red, which they could not after a save.
    for (const Case& c : {Case{wxCANCEL, false, false}, Case{wxNO, true, false}, Case{wxYES, true, true}})
    {
        // A fresh record for each answer, so the count of one question below belongs to this
        // round.
        auto record = PromptsDouble::Install(c.answer);
        panel->SetCurrentPart(shirt);
        panel->RecordColourChange(*wxRED, false);
        shirt->highlightColour = *wxRED;
        shirt->notHighlighted = false;
        int answer = 0;
        EXPECT_EQ(panel->AskSaveChanges(false, wxString(), &answer), c.result) << c.answer;
        EXPECT_EQ(answer, c.answer);
        ASSERT_EQ(record->asked.size(), 1u);
        EXPECT_TRUE(record->asked[0].StartsWith("Warning:\nChanges to this Uniform have not been saved,"));
        // Reads the material as it lies on disk, so the check tells a real save from a change held
        // in memory.
        const std::string material = testsupport::ReadBytes(
            fs::path(srd::misc::GetSrdUniformsDir(true).utf8_string()) / "James" / "Home" / "ShirtFront_material.xrf");
        EXPECT_EQ(material.find("<DIFFUSE>255 0 0 255</DIFFUSE>") != std::string::npos, c.saved) << c.answer;
        // No lets the caller go on without saving, so the result is true while the stack still
        // counts as unsaved.
        EXPECT_EQ(panel->GetUndoStack().IsSaved(), c.saved);
        panel->GetUndoStack().ClearAll();
    }
}

TEST_F(UniformEditorTest, SavingLoadsTheListedUniformAgainForTheFiguresWearingIt)
{
    panel->GetUniform()->SetName("Home");
    ASSERT_TRUE(panel->SaveUniformAs("Home"));
    Uniform* listed = group->GetUniformByName("Home");
    ASSERT_TRUE(listed);
    // The id is kept rather than the pointer, as Save puts another uniform in the listed one's
    // place.
    const int oldId = listed->GetId();
    // A second figure, apart from the panel's preview, wears the listed uniform. It shows whether
    // a save reaches figures that the editor does not draw.
    const int wearer = group->NewModelSetInstance();
    group->ApplyUniformById(wearer, oldId);

    ModelPart* shirt = group->GetPart("ShirtFront");
    panel->SetCurrentPart(shirt);
    panel->RecordColourChange(*wxRED, false);
    shirt->highlightColour = *wxRED;
    shirt->notHighlighted = false;
    ASSERT_TRUE(panel->Save());
    // The old id is gone from the kind and the name leads to a new one. Code that holds a
    // uniform's id across a save has to look it up again by name.
    EXPECT_EQ(group->IndexOfUniformId(oldId), -1);
    const int newId = group->GetUniformIdByName("Home");
    ASSERT_NE(newId, -1);
    EXPECT_EQ(group->GetModelSet(wearer)->uniformId, newId);
    CalCoreMaterial* worn =
        group->GetUpperCoreModel()->getCoreMaterial(group->GetUniformById(newId)->GetMaterialIndex(1001));
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->getDiffuseColor().red, 255);
    // Green tells red from the white of an untinted material: both have red 255, but white would
    // give 255 here too.
    EXPECT_EQ(worn->getDiffuseColor().green, 0);
    EXPECT_TRUE(panel->GetUndoStack().IsSaved());
    // The save also empties the undo steps, so a change made before it cannot be undone
    // afterwards.
    EXPECT_FALSE(panel->GetUndoStack().HasUndo());
}

TEST_F(UniformEditorTest, ClosingRestoresTheOptionAndUnloadsUniformsNoOneWears)
{
    // The editor opened while prop textures are off shows them, and turns
    // them off again when it closes.
    panel.reset();
    // The option is changed while no panel exists. The new panel therefore meets it switched off,
    // and that is the value it has to put back.
    GlobalSettings::GetInstance()->SetPropTexturesEnabled(false);
    panel = std::make_unique<ToolUEPanel>(*GetGui());
    EXPECT_TRUE(GlobalSettings::GetInstance()->GetPropTexturesEnabled());

    // Two saved uniforms loaded onto the kind; performers wear one of them.
    panel->GetUniform()->SetName("Worn");
    // Each save under a new name adds a listed uniform to the kind, and the same working copy
    // moves on to the next name.
    ASSERT_TRUE(panel->SaveUniformAs("Worn"));
    panel->GetUniform()->SetName("Idle");
    ASSERT_TRUE(panel->SaveUniformAs("Idle"));
    ASSERT_TRUE(group->GetUniformByName("Worn"));
    ASSERT_TRUE(group->GetUniformByName("Idle"));
    auto performer = PerformerListSingleton::GetInstance()->AddNewPerformer(0.0f, 0.0f, "James");
    performer->SetBaseUniform("Worn");
    // These counts and ids are read while the panel lives, since the working copy and its index
    // cannot be asked after the reset.
    const int materials = group->GetUpperCoreModel()->getCoreMaterialCount();
    const int sets = group->GetNumberOfModelSets();
    const int copyId = panel->GetUniform()->GetId();
    const int shirtCopy = panel->GetUniform()->GetMaterialIndex(1001);
    ASSERT_NE(shirtCopy, -1);

    // Destroying the panel is what closes the editor, so the clean-up checked below runs here.
    panel.reset();
    EXPECT_FALSE(GlobalSettings::GetInstance()->GetPropTexturesEnabled());
    // Stridera stays loaded as the kind's default, Worn because a performer has it as base
    // uniform. Idle is worn by no one and goes.
    EXPECT_TRUE(group->IsUniformLoaded("Stridera"));
    EXPECT_TRUE(group->IsUniformLoaded("Worn"));
    EXPECT_FALSE(group->IsUniformLoaded("Idle"));
    EXPECT_EQ(group->IndexOfUniformId(copyId), -1);
    // The working copy's materials went with it.
    EXPECT_EQ(group->GetUpperCoreModel()->getCoreMaterialCount(), materials);
    // The count stays the same while this index gives null: unloading empties a material's place
    // and does not move the others, so indexes held by other uniforms remain right.
    EXPECT_EQ(group->GetUpperCoreModel()->getCoreMaterial(shirtCopy), nullptr);
    EXPECT_EQ(group->GetNumberOfModelSets(), sets - 1) << "the preview figure went";
}
} // namespace
