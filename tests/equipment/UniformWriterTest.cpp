// A uniform as the uniform editor saves it: the profile and material texts,
// the images copied under the regions' names, the tint baked into the files
// only, and the files read back by the profile lister and loaded onto a
// kind's models; the names Save As picks and the preview strip of a view.
#include <gtest/gtest.h>

#include "equipment/LoadedUniforms.h"
#include "equipment/UniformProfiles.h"
#include "equipment/UniformWriter.h"
#include "models/CoreModelPtr.h"
#include "models/ModelPart.h"
#include "support/TestFiles.h"

#include <cal3d/coremodel.h>
#include <cal3d/coreskeleton.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace
{
// Saves a dressed uniform through UniformWriter into the kind's folder and compares the files with
// expected texts. The writer joins three things by body part id: the regions, the uniform's parts
// and the live materials its lookup returns. The worn accessories decide which slotted regions are
// saved. The files then go back through UniformProfiles and LoadedUniforms, so what is written
// must also be readable. A last test needs no fixture and checks the writer's naming and preview
// helpers.
const char* const kGoldenProfile = R"(#
# Stridera Uniform File (.Uni)
#
# model: James
# Home


Directory = Home/

Name = Home Blues

Creator = Band Dept

 #Logo image must be in Uniforms/*Uniform Type*/*Uniform Name*/
Logo = Banner.jpg

 #Preview image must be in Uniforms/*Uniform Type*/*Uniform Nam*/
Preview = Preview.jpg

Accessory = plume_mesh.xmf


 #ShirtFront material
1001	=	ShirtFront_material.xrf

 #Plume material
1100	=	Plume_material.xrf

 #LegLeft material
4000	=	LegLeft_material.xrf



#)";

// The shirt's tint baked into all three colours, with both maps renamed.
const char* const kGoldenShirt = R"(<MATERIAL VERSION="1000" NUMMAPS="2">
 <AMBIENT>20 40 200 255</AMBIENT>
 <DIFFUSE>20 40 200 255</DIFFUSE>
 <SPECULAR>20 40 200 255</SPECULAR>
 <SHININESS>12.5</SHININESS>
 <MAP>ShirtFront.png</MAP>
 <MAP>ShirtFrontAlpha.tga</MAP>
</MATERIAL>
)";

// The leg is given no highlight, so its three colours are written as the material has them, and
// its single map leaves out the alpha line.
const char* const kGoldenLeg = R"(<MATERIAL VERSION="1000" NUMMAPS="1">
 <AMBIENT>10 20 30 255</AMBIENT>
 <DIFFUSE>200 200 200 255</DIFFUSE>
 <SPECULAR>0 0 0 128</SPECULAR>
 <SHININESS>5</SHININESS>
 <MAP>LegLeft.png</MAP>
</MATERIAL>
)";

// The slot goes into the accessory field: "No" for a region that needs no worn accessory,
// otherwise the slot that a worn accessory has to share for the region to be saved.
ModelPart Region(const char* name, const char* slot, int id, const char* mesh = "")
{
    ModelPart part;
    part.name = name;
    part.accessory = slot;
    part.bodyPartId = id;
    part.mesh = mesh;
    return part;
}

// Returns a counted pointer. The caller has to keep it, because the material lookup hands the
// writer raw pointers.
CalCoreMaterialPtr Material(CalCoreMaterial::Color ambient, CalCoreMaterial::Color diffuse,
                            CalCoreMaterial::Color specular, float shininess,
                            std::initializer_list<const char*> maps)
{
    CalCoreMaterialPtr material(new CalCoreMaterial);
    material->setAmbientColor(ambient);
    material->setDiffuseColor(diffuse);
    material->setSpecularColor(specular);
    material->setShininess(shininess);
    // In Cal3D this sets the number of maps, and setMap refuses an index beyond it, so it has to
    // come before the loop.
    material->reserve(static_cast<int>(maps.size()));
    int index = 0;
    for (const char* map : maps)
        material->setMap(index++, CalCoreMaterial::Map{map, nullptr});
    return material;
}

// Alpha is compared too, which matters for the leg's specular colour with its alpha of 128.
bool Same(const CalCoreMaterial::Color& a, const CalCoreMaterial::Color& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

// Gives each test an emptied kind folder, real image files, a uniform with five dressed parts and
// a writer that knows six regions. The writer is given the addresses of the region members and a
// lookup that captures the fixture, so it must not be used beyond the fixture's life.
class UniformWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kindFolder = fs::path(GetUniformFolderPath("James", false).utf8_string());
        // Emptied first, because the tests check that certain files are absent, and a leftover
        // folder named LegLeft_material.xrf would block a later save.
        fs::remove_all(kindFolder);
        fs::create_directories(kindFolder);
        images = testsupport::TempFolder("UniformWriterImages");
        // wxImage can save a format only once its handler is registered, so this precedes the
        // loop.
        wxInitAllImageHandlers();
        for (const char* name : {"shirt.png", "mask.tga", "legs.png", "plume.png", "s.png"})
        {
            wxImage image(4, 4);
            // Red is the name's length times 20: shirt.png has 9 characters and gives 180. Twelve
            // characters give 240; a longer name would overflow the byte.
            image.SetRGB(wxRect(0, 0, 4, 4), static_cast<unsigned char>(std::strlen(name) * 20), 10, 200);
            const wxString path = wxString::FromUTF8(images) + "/" + name;
            ASSERT_TRUE(image.SaveFile(path, wxString(name).EndsWith(".tga") ? wxBITMAP_TYPE_TGA : wxBITMAP_TYPE_PNG));
        }

        // The colour is used because notHighlighted is false. The baked colours get alpha 255,
        // even the specular one, whose own alpha is 4.
        shirt.highlightColour = wxColour(20, 40, 200);
        shirt.notHighlighted = false;
        materials[1001] = Material({255, 255, 255, 255}, {90, 90, 90, 255}, {1, 2, 3, 4}, 12.5f,
                                   {"shirt.png", "mask.tga"});
        materials[4000] = Material({10, 20, 30, 255}, {200, 200, 200, 255}, {0, 0, 0, 128}, 5.0f, {"legs.png"});
        materials[1100] = Material({255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}, 5.0f, {"plume.png"});
        materials[1120] = Material({255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}, 5.0f, {"s.png"});
        materials[1901] = Material({255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}, 5.0f, {});

        uniform.SetName("Home Blues");
        uniform.SetCreator("Band Dept");
        // Sets a worn index with an empty file name, so the material file names in the saved
        // profile come from the regions. A null shape leaves the alpha path unset.
        const auto dress = [this](int id, int index, const char* texture, const char* shape) {
            UniformPart& part = uniform.GetPart(id);
            part.SetMaterial("", index, false);
            part.SetTextureFilePath(wxFileName(wxString::FromUTF8(images), texture));
            if (shape)
                part.SetAlphaTextureFilePath(wxFileName(wxString::FromUTF8(images), shape));
        };
        // The ids equal the regions' body part ids. The shako, 1002, gets neither a part nor a
        // material.
        dress(1001, 11, "shirt.png", "mask.tga");
        dress(4000, 12, "legs.png", nullptr);
        dress(1100, 13, "plume.png", nullptr);
        dress(1120, 14, "s.png", nullptr);
        // No horn.png is made above, yet Save still has to succeed, since the trumpet is left out.
        dress(1901, 15, "horn.png", nullptr);

        // The golden profile lists the saved regions in this order, which is also the order of
        // their ids.
        writer.SetRegions({&shirt, &shako, &plume, &sash, &trumpet, &leg});
        // With just the plume worn, the Head slot is in use and the Body slot is not, so the plume
        // region is saved and the sash is skipped.
        writer.SetAccessories({&plume});
        // Finds the live material by body part id and ignores the index. Null for the shako means
        // there is nothing to save; the map keeps ownership of the rest.
        writer.SetMaterialLookup([this](const ModelPart& region, int) -> CalCoreMaterial* {
            const auto found = materials.find(region.bodyPartId);
            return found == materials.end() ? nullptr : found->second.get();
        });
    }

    std::string Read(const fs::path& relative) const { return testsupport::ReadBytes(kindFolder / relative); }

    fs::path kindFolder;
    std::string images;
    // The shako has no material; the sash's slot is not worn; the trumpet is
    // equipment.
    ModelPart shirt = Region("ShirtFront", "No", 1001);
    ModelPart shako = Region("Shako", "No", 1002);
    // The mesh name is what the profile's Accessory line carries.
    ModelPart plume = Region("Plume", "Head", 1100, "plume_mesh.xmf");
    ModelPart sash = Region("Sash Right", "Body", 1120, "sash_mesh.xmf");
    ModelPart trumpet = Region("trumpet", "Equip", 1901);
    ModelPart leg = Region("LegLeft", "No", 4000);
    std::map<int, CalCoreMaterialPtr> materials;
    Uniform uniform;
    UniformWriter writer{"James"};
};

TEST_F(UniformWriterTest, WritesTheGoldenFilesBakingTheTintIntoTheFileOnly)
{
    // Copied by value before the save, so the later comparison is with the colours as they were
    // and not with the live material itself.
    const CalCoreMaterial::Color ambient = materials[1001]->getAmbientColor();
    const CalCoreMaterial::Color specular = materials[1001]->getSpecularColor();
    int previews = 0;
    // Stands in for the picture of the view: it leaves known bytes at the path it is given, and
    // returning true reports success to Save.
    writer.SetPreviewWriter([&previews](const wxString& path) {
        ++previews;
        testsupport::WriteBytes(fs::path(path.utf8_string()), "jpeg");
        return true;
    });
    // The profile name without its suffix becomes the directory, so Home.uni puts its materials
    // and images in Home/.
    ASSERT_TRUE(writer.Save(wxString::FromUTF8(kindFolder.string()), "Home.uni", uniform));

    EXPECT_EQ(Read("Home.uni"), kGoldenProfile);
    EXPECT_EQ(Read("Home/ShirtFront_material.xrf"), kGoldenShirt);
    EXPECT_EQ(Read("Home/LegLeft_material.xrf"), kGoldenLeg);
    EXPECT_FALSE(fs::exists(kindFolder / "Home" / "Sash Right_material.xrf"));
    EXPECT_FALSE(fs::exists(kindFolder / "Home" / "trumpet_material.xrf"));
    // The images under the regions' names, the program's banner as the logo.
    EXPECT_EQ(Read("Home/ShirtFront.png"), testsupport::ReadBytes(fs::path(images) / "shirt.png"));
    EXPECT_EQ(Read("Home/ShirtFrontAlpha.tga"), testsupport::ReadBytes(fs::path(images) / "mask.tga"));
    EXPECT_EQ(Read("Home/Plume.png"), testsupport::ReadBytes(fs::path(images) / "plume.png"));
    EXPECT_EQ(Read("Home/Banner.jpg"), testsupport::ReadBytes(fs::path(UniformWriter::kDefaultLogo)));
    EXPECT_EQ(Read("Home/Preview.jpg"), "jpeg");
    EXPECT_EQ(previews, 1);
    // The default logo goes into the file without entering the record, whereas the preview's name
    // is set on the uniform.
    EXPECT_TRUE(uniform.GetLogo().empty());
    EXPECT_EQ(uniform.GetPreview(), "Preview.jpg");

    // The live material keeps each of its own three colours.
    EXPECT_TRUE(Same(materials[1001]->getAmbientColor(), ambient));
    EXPECT_TRUE(Same(materials[1001]->getDiffuseColor(), {90, 90, 90, 255}));
    EXPECT_TRUE(Same(materials[1001]->getSpecularColor(), specular));

    // The profile lister reads the record back.
    const auto record = UniformProfiles::LoadUniformProfile(wxFileName(wxString::FromUTF8((kindFolder / "Home.uni").string())));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetName(), "Home Blues");
    EXPECT_EQ(record->GetCreator(), "Band Dept");
    EXPECT_EQ(record->GetDirectory(), "Home/");
    EXPECT_EQ(record->GetLogo(), "Banner.jpg");
    EXPECT_EQ(record->GetPreview(), "Preview.jpg");
    // Three of the five dressed parts were saved: 1001, 1100 and 4000. The size is checked before
    // GetPart, which would add a missing part.
    ASSERT_EQ(record->GetParts().size(), 3u);
    EXPECT_EQ(record->GetPart(1001).GetTextureFile().GetFullName(), "ShirtFront.png");
    EXPECT_EQ(record->GetPart(1001).GetAlphaFile().GetFullName(), "ShirtFrontAlpha.tga");

    // The character-model library loads every material as written.
    CoreModelPtr upper(new CalCoreModel("upper"));
    CoreModelPtr lower(new CalCoreModel("lower"));
    CalCoreSkeletonPtr skeleton(new CalCoreSkeleton);
    upper->setCoreSkeleton(skeleton.get());
    lower->setCoreSkeleton(skeleton.get());
    // Shirt and plume belong to the upper model and the leg to the lower one. A material index
    // counts within its own model, so 1001 is looked up in upper and 4000 in lower.
    for (const int thread : {1001, 1100})
        upper->createCoreMaterialThread(thread);
    lower->createCoreMaterialThread(4000);
    UniformProfiles profiles("James");
    LoadedUniforms loaded("James", profiles);
    loaded.SetCoreModels(upper.get(), lower.get());
    const auto full = loaded.LoadUniform(wxFileName(wxString::FromUTF8((kindFolder / "Home.uni").string())));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->GetAccessories(), std::vector<wxString>{"plume_mesh.xmf"});
    CalCoreMaterial* shirtRead = upper->getCoreMaterial(full->GetMaterialIndex(1001));
    ASSERT_TRUE(shirtRead);
    EXPECT_TRUE(Same(shirtRead->getAmbientColor(), {20, 40, 200, 255}));
    EXPECT_TRUE(Same(shirtRead->getSpecularColor(), {20, 40, 200, 255}));
    EXPECT_FLOAT_EQ(shirtRead->getShininess(), 12.5f);
    // Asserted before map 1 is read, since the index is valid only with two maps.
    ASSERT_EQ(shirtRead->getMapCount(), 2);
    EXPECT_EQ(shirtRead->getMapFilename(1), "ShirtFrontAlpha.tga");
    ASSERT_TRUE(lower->getCoreMaterial(full->GetMaterialIndex(4000)));
    EXPECT_TRUE(Same(lower->getCoreMaterial(full->GetMaterialIndex(4000))->getSpecularColor(), {0, 0, 0, 128}));
}

TEST_F(UniformWriterTest, AWornSlotSavesAnyAccessoryOfItAndOwnLogosStay)
{
    // Another accessory of the sash's slot is worn: the sash region saves.
    ModelPart otherSash = Region("Sash Left", "Body", 1121, "sashL_mesh.xmf");
    // Replaces the plume, so the Head slot is no longer worn and the plume's material drops out.
    // The Accessory line names the worn mesh, while the material line names the region Sash Right.
    writer.SetAccessories({&otherSash});
    uniform.SetLogo("crest.png");
    ASSERT_TRUE(writer.Save(wxString::FromUTF8(kindFolder.string()), "Away.uni", uniform));
    const std::string profile = Read("Away.uni");
    EXPECT_NE(profile.find("Logo = crest.png\n"), std::string::npos);
    EXPECT_NE(profile.find("Accessory = sashL_mesh.xmf\n"), std::string::npos);
    EXPECT_NE(profile.find("1120\t=\tSash Right_material.xrf\n"), std::string::npos);
    EXPECT_EQ(profile.find("Plume_material"), std::string::npos);
    EXPECT_FALSE(fs::exists(kindFolder / "Away" / "crest.png")) << "an own logo is not copied";
    EXPECT_FALSE(fs::exists(kindFolder / "Away" / "Banner.jpg"));

    // A profile name without a dot: the files go beside the profile.
    ASSERT_TRUE(writer.Save(wxString::FromUTF8(kindFolder.string()), "Plain", uniform));
    // Without a dot the directory name is empty and just the slash remains, which puts the
    // materials straight into the kind's folder.
    EXPECT_NE(Read("Plain").find("Directory = /\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(kindFolder / "ShirtFront_material.xrf"));
}

TEST_F(UniformWriterTest, AFailedWriteIsReportedAndTheRestStillWritten)
{
    writer.SetPreviewWriter([](const wxString&) { return false; });
    // Opening a folder as a file fails, so this material cannot be written. With the preview
    // failing too, one save meets two errors.
    fs::create_directories(kindFolder / "Home" / "LegLeft_material.xrf"); // a folder in the file's way
    EXPECT_FALSE(writer.Save(wxString::FromUTF8(kindFolder.string()), "Home.uni", uniform));
    EXPECT_EQ(Read("Home/ShirtFront_material.xrf"), kGoldenShirt);
    // The profile is complete even so: it still names the leg's material and the preview that
    // could not be written.
    EXPECT_EQ(Read("Home.uni"), kGoldenProfile);
}

TEST(UniformWriterNames, MapNamesSaveAsNamesAndThePreviewStrip)
{
    struct MapCase
    {
        int map;
        const char* current;
        const char* expected;
    };
    // Map 0 takes the bare region name, map 1 adds Alpha and higher ones add Map and their number,
    // so map 2 of mask.raw becomes ShirtFrontMap2.raw. Of the current name just the suffix
    // survives; folders are dropped with either kind of slash.
    for (const MapCase& c : {MapCase{0, "shirt.tga", "ShirtFront.tga"}, MapCase{1, "mask.tga", "ShirtFrontAlpha.tga"},
                             MapCase{2, "mask.raw", "ShirtFrontMap2.raw"}, MapCase{3, "x.png", "ShirtFrontMap3.png"},
                             MapCase{0, "../../etc/shirt.png", "ShirtFront.png"},
                             MapCase{1, "C:\\maps\\mask.tga", "ShirtFrontAlpha.tga"}, MapCase{0, "noext", "ShirtFront"}})
        EXPECT_EQ(UniformWriter::MapFileName("ShirtFront", c.map, c.current), c.expected) << c.current;

    const fs::path folder = testsupport::TempFolder("UniformSaveAsNames");
    const wxString path = wxString::FromUTF8(folder.string());
    // A free name is used without a number; counting starts at (1) once it is taken.
    EXPECT_EQ(UniformWriter::NextFreeProfileName(path, "Home"), "Home.uni");
    testsupport::WriteBytes(folder / "Home.uni", "");
    testsupport::WriteBytes(folder / "Home(1).uni", "");
    EXPECT_EQ(UniformWriter::NextFreeProfileName(path, "Home"), "Home(2).uni");
    // A profile Home(2).uni would save into this folder, so the folder alone makes the name taken.
    fs::create_directories(folder / "Home(2)"); // a uniform folder left without its profile
    EXPECT_EQ(UniformWriter::NextFreeProfileName(path, "Home"), "Home(3).uni");

    // The strip is four fifths of the height, stands on the bottom edge and is centred across:
    // 1000 gives 800 from y 200, and 800 less half of 355, rounded down to 177, gives x 623.
    EXPECT_EQ(UniformWriter::PreviewRect(wxSize(1600, 1000)), wxRect(623, 200, 355, 800));
    // Odd sizes round down: four fifths of 99 is 79.2 and gives 79, and half of 301 gives 150.
    EXPECT_EQ(UniformWriter::PreviewRect(wxSize(301, 99)), wxRect(150 - 17, 99 - 79, 35, 79));
    EXPECT_EQ(UniformWriter::BaseName("Blue Band.uni"), "Blue Band");
    // The cut is at the last dot, so earlier dots stay in the name.
    EXPECT_EQ(UniformWriter::BaseName("a.b.uni"), "a.b");
}
} // namespace
