// Uniforms loaded in full onto a kind's two core models: ids that count up
// and are never reused, parts routed to the upper or lower body, the images
// a material names, lookups that load once, and releases that keep what
// another uniform or the equipment still wears.
#include <gtest/gtest.h>

#include "equipment/LoadedUniforms.h"
#include "equipment/UniformProfiles.h"
#include "models/CoreModelPtr.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

#include <cal3d/coremodel.h>
#include <cal3d/coreskeleton.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace
{
std::string Material(const std::string& colour, std::initializer_list<const char*> maps)
{
    std::string text = "<MATERIAL VERSION=\"1000\" NUMMAPS=\"" + std::to_string(maps.size()) + "\">\n";
    for (const char* element : {"AMBIENT", "DIFFUSE", "SPECULAR"})
        text += std::string("  <") + element + ">" + colour + "</" + element + ">\n";
    text += "  <SHININESS>12.5</SHININESS>\n";
    for (const char* map : maps)
        text += std::string("  <MAP>") + map + "</MAP>\n";
    return text + "</MATERIAL>\n";
}

CoreModelPtr NewCoreModel(const char* name)
{
    CoreModelPtr model(new CalCoreModel(name));
    CalCoreSkeletonPtr skeleton(new CalCoreSkeleton);
    model->setCoreSkeleton(skeleton.get());
    return model;
}

// Materials the model holds (unloaded ones are not counted).
int LoadedMaterials(CalCoreModel& model)
{
    int count = 0;
    for (int id = 0; id < model.getCoreMaterialCount(); ++id)
        count += model.getCoreMaterial(id) ? 1 : 0;
    return count;
}

class LoadedUniformsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _kind = fs::path(GetUniformFolderPath("James", false).utf8_string());
        fs::remove_all(_kind);
        // Blue: a shirt at the last upper-body id with three maps, trousers
        // at the first lower-body id, a hat on an equipment thread.
        testsupport::WriteBytes(_kind / "Blue.uni", "Directory = Blue/\nName = Blue\nEditable = False\n"
                                                    "3999 = Shirt_material.xrf\n4000 = Pants_material.xrf\n"
                                                    "1900 = Hat_material.xrf\n");
        testsupport::WriteBytes(_kind / "Blue" / "Shirt_material.xrf",
                                Material("0 0 200 255", {"Shirt.png", "Mask.tga", "Edge.tga"}));
        testsupport::WriteBytes(_kind / "Blue" / "Pants_material.xrf", Material("0 0 90 255", {}));
        testsupport::WriteBytes(_kind / "Blue" / "Hat_material.xrf", Material("9 9 9 255", {}));
        testsupport::WriteBytes(_kind / "Red.uni", "Directory = Red/\nName = Red\nEditable = false\n"
                                                   "3 = Coat_material.xrf\n4000 = Pants_material.xrf\n");
        testsupport::WriteBytes(_kind / "Red" / "Coat_material.xrf", Material("200 0 0 255", {}));
        testsupport::WriteBytes(_kind / "Red" / "Pants_material.xrf", Material("90 0 0 255", {}));
        _profiles.LoadUniformProfiles();
        // The threads the kind's meshes have.
        for (const int thread : {3, 1900, 3999})
            _upper->createCoreMaterialThread(thread);
        _lower->createCoreMaterialThread(4000);
        _uniforms.SetCoreModels(_upper.get(), _lower.get());
    }

    void TearDown() override { fs::remove_all(_kind); }

    fs::path _kind;
    UniformProfiles _profiles{"James"};
    LoadedUniforms _uniforms{"James", _profiles};
    CoreModelPtr _upper = NewCoreModel("upper");
    CoreModelPtr _lower = NewCoreModel("lower");
};
} // namespace

TEST_F(LoadedUniformsTest, PartsLoadOntoTheirHalfUnderTheUniformsId)
{
    testsupport::LogCapture log;
    Uniform* blue = _uniforms.GetUniformByName("Blue");
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->GetId(), 1);
    EXPECT_TRUE(blue->IsEditable()) << "only \"false\" makes a uniform read-only";
    EXPECT_EQ(blue->GetProfileFileName(), "Blue.uni");

    // 3999 and the equipment thread dress the upper body, 4000 the lower.
    const int shirt = _upper->getCoreMaterialId(3999, 1);
    ASSERT_GE(shirt, 0);
    EXPECT_GE(_upper->getCoreMaterialId(1900, 1), 0);
    EXPECT_GE(_lower->getCoreMaterialId(4000, 1), 0);
    EXPECT_EQ(_upper->getCoreMaterialId(4000, 1), -1);
    EXPECT_EQ(_lower->getCoreMaterialId(3999, 1), -1);
    EXPECT_EQ(blue->GetMaterialIndex(3999), shirt);
    // The library read the colours and shininess of the material written.
    EXPECT_EQ(_upper->getCoreMaterial(shirt)->getDiffuseColor().blue, 200);
    EXPECT_FLOAT_EQ(_upper->getCoreMaterial(shirt)->getShininess(), 12.5f);
    // Map 0 is the colour texture; the last of the later maps the alpha.
    const UniformPart& part = blue->GetParts().at(3999);
    EXPECT_EQ(part.GetTextureFile().GetFullName(), "Shirt.png");
    EXPECT_EQ(part.GetAlphaFile().GetFullName(), "Edge.tga");
    EXPECT_EQ(part.GetDefaultMaterialFile(), "Shirt_material.xrf");
}

TEST_F(LoadedUniformsTest, MaterialsAndMapsInFoldersBelowTheUniformsFolderAreWorn)
{
    testsupport::WriteBytes(_kind / "Green.uni", "Directory = Green/\nName = Green\n"
                                                 "3 = materials/Coat_material.xrf\n4000 = ../Red/Pants_material.xrf\n");
    testsupport::WriteBytes(_kind / "Green" / "materials" / "Coat_material.xrf",
                            Material("0 200 0 255", {"textures/Coat.png", "../Mask.tga"}));
    _profiles.LoadUniformProfiles();
    Uniform* green = _uniforms.GetUniformByName("Green");
    ASSERT_TRUE(green);
    const int coat = _upper->getCoreMaterialId(3, green->GetId());
    ASSERT_GE(coat, 0);
    EXPECT_EQ(_upper->getCoreMaterial(coat)->getDiffuseColor().green, 200);
    const UniformPart& part = green->GetParts().at(3);
    EXPECT_EQ(part.GetMaterialFile(), "materials/Coat_material.xrf");
    EXPECT_EQ(part.GetTextureFile().GetFullPath(), wxString((_kind / "Green" / "textures" / "Coat.png").string()));
    // A map or a material that leads out of the uniform's folder is not followed.
    EXPECT_FALSE(part.GetAlphaFile().IsOk());
    EXPECT_EQ(green->GetParts().count(4000), 0u);
}

TEST_F(LoadedUniformsTest, IdsCountUpAndAreNotReusedAfterADelete)
{
    ASSERT_TRUE(_uniforms.GetUniformByName("Blue"));
    EXPECT_EQ(_uniforms.GetUniformByName("Red")->GetId(), 2);
    EXPECT_FALSE(_uniforms.GetUniformByName("Red")->IsEditable());
    // Asked again, neither loads again.
    EXPECT_EQ(_uniforms.GetUniformByName("Blue")->GetId(), 1);
    EXPECT_EQ(_uniforms.GetLoadedUniforms().size(), 2u);
    EXPECT_EQ(LoadedMaterials(*_upper), 3);

    // A record whose id is listed is not listed twice.
    auto copy = std::make_unique<Uniform>();
    copy->SetId(2);
    _uniforms.AddUniform(std::move(copy));
    EXPECT_EQ(_uniforms.GetLoadedUniforms().size(), 2u);

    EXPECT_TRUE(_uniforms.DeleteUniform(2));
    EXPECT_FALSE(_uniforms.IsUniformLoaded("Red"));
    EXPECT_EQ(_uniforms.IndexOfUniformId(2), -1);
    EXPECT_EQ(_uniforms.GetUniformByName("Red")->GetId(), 3);
    {
        testsupport::LogCapture log;
        EXPECT_FALSE(_uniforms.DeleteUniform(2));
        EXPECT_TRUE(log.Contains("Uniform with id 2 doesn't exist", wxLOG_Error));
    }
    // Lookups by name and by file name, a stored folder passed over.
    EXPECT_EQ(_uniforms.GetUniformIdByName("Red"), 3);
    EXPECT_EQ(_uniforms.GetUniformIdByName("red"), -1);
    EXPECT_TRUE(_uniforms.IsUniformFileLoaded("Red.uni"));
    EXPECT_EQ(_uniforms.GetUniformByFileName("C:\\Shows\\Uniforms\\James\\Blue.uni")->GetId(), 1);
    EXPECT_EQ(_uniforms.GetUniformByFileName("Green.uni"), nullptr);
    EXPECT_EQ(_uniforms.GetUniformByName("Green"), nullptr);
    EXPECT_EQ(_uniforms.GetLoadedUniforms().size(), 2u);
}

TEST_F(LoadedUniformsTest, ReleaseKeepsWhatAnotherUniformOrTheEquipmentWears)
{
    Uniform* blue = _uniforms.GetUniformByName("Blue");
    Uniform* red = _uniforms.GetUniformByName("Red");
    ASSERT_TRUE(blue && red);
    // Red takes Blue's shirt and trousers, as the uniform editor copies a
    // part from one uniform to another.
    for (const int thread : {3999, 4000})
    {
        CalCoreModel& model = thread > 3999 ? *_lower : *_upper;
        red->SetPart(thread, blue->GetParts().at(thread));
        model.setCoreMaterialId(thread, red->GetId(), blue->GetMaterialIndex(thread));
    }
    const int shirt = blue->GetMaterialIndex(3999);
    const int pants = blue->GetMaterialIndex(4000);
    const int hat = blue->GetMaterialIndex(1900);
    const int coat = red->GetMaterialIndex(3);

    ASSERT_TRUE(_uniforms.DeleteUniform(1));
    EXPECT_TRUE(_upper->getCoreMaterial(shirt)) << "Red still wears the shirt";
    EXPECT_TRUE(_lower->getCoreMaterial(pants)) << "Red still wears the trousers";
    EXPECT_TRUE(_upper->getCoreMaterial(hat)) << "equipment threads are never released";

    ASSERT_TRUE(_uniforms.DeleteUniform(2));
    EXPECT_FALSE(_upper->getCoreMaterial(shirt));
    EXPECT_FALSE(_lower->getCoreMaterial(pants));
    EXPECT_FALSE(_upper->getCoreMaterial(coat));
    EXPECT_TRUE(_upper->getCoreMaterial(hat));
    EXPECT_TRUE(_uniforms.GetLoadedUniforms().empty());
}

TEST_F(LoadedUniformsTest, DefaultUniformAndProfilesThatDoNotLoad)
{
    testsupport::LogCapture log;
    _uniforms.LoadDefaultUniform();
    EXPECT_TRUE(_uniforms.GetLoadedUniforms().empty());
    EXPECT_TRUE(log.Contains("Bad Uniform! 'Stridera.uni'", wxLOG_Error));

    fs::copy_file(_kind / "Red.uni", _kind / "Stridera.uni");
    _uniforms.LoadDefaultUniform();
    ASSERT_EQ(_uniforms.GetLoadedUniforms().size(), 1u);
    EXPECT_EQ(_uniforms.GetLoadedUniforms()[0]->GetProfileFileName(), "Stridera.uni");

    // A line without "=", and a profile that is not there.
    testsupport::WriteBytes(_kind / "Broken.uni", "Directory = Red/\nName = Broken\nno equals sign\n");
    EXPECT_FALSE(_uniforms.LoadUniform(wxFileName((_kind / "Broken.uni").string())));
    EXPECT_TRUE(log.Contains("Broken.uni (3): Invalid syntax.", wxLOG_Error));
    EXPECT_FALSE(_uniforms.LoadUniform(wxFileName((_kind / "Missing.uni").string())));
}

TEST_F(LoadedUniformsTest, AMaterialTheLibraryCannotReadIsLeftOutAndTheRestIsWorn)
{
    // The library reads the first two through a null pointer and reserves
    // 2^31 - 1 maps for the third; a profile may name any file of the
    // folder, and a name not ending in "xrf" is read in the binary form.
    const std::string billionMaps("CRF\0\xe8\x03\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x3f\xff\xff\xff\x7f", 28);
    const struct
    {
        const char* file;
        std::string bytes;
    } materials[] = {
        {"Head_material.xrf", "<HEADER VERSION=\"1000\"/>\n<MATERIAL NUMMAPS=\"0\"></MATERIAL>\n"},
        {"Head_material.xrf", "<HEADER MAGIC=\"XRF\"/>"},
        {"ShirtFront.crf", billionMaps},
        {"Shirt.png", billionMaps},
        {"Coat_material.xrf", "<MATERIAL VERSION=\"1000\">not a material"},
    };
    for (const auto& material : materials)
    {
        SCOPED_TRACE(material.file);
        testsupport::WriteBytes(_kind / "Evil.uni", std::string("Directory = Evil/\nName = Evil\n") +
                                                        "3 = Good_material.xrf\n4000\t=\t" + material.file + "\n");
        testsupport::WriteBytes(_kind / "Evil" / "Good_material.xrf", Material("1 2 3 255", {}));
        testsupport::WriteBytes(_kind / "Evil" / material.file, material.bytes);
        const int upperBefore = LoadedMaterials(*_upper);
        wxString leftOut;
        testsupport::LogCapture log;
        const std::unique_ptr<Uniform> evil = _uniforms.LoadUniform(wxFileName((_kind / "Evil.uni").string()), &leftOut);
        ASSERT_TRUE(evil);
        // The good material is worn; the other part has none.
        EXPECT_EQ(LoadedMaterials(*_upper), upperBefore + 1);
        EXPECT_GE(_upper->getCoreMaterialId(3, evil->GetId()), 0);
        EXPECT_EQ(LoadedMaterials(*_lower), 0);
        EXPECT_EQ(evil->GetMaterialIndex(4000), -1);
        EXPECT_EQ(_lower->getCoreMaterialId(4000, evil->GetId()), -1);
        EXPECT_EQ(evil->GetParts().at(4000).GetMaterialFile(), material.file);
        // Why, naming the file, for the user.
        EXPECT_NE(leftOut.Find(wxString::FromUTF8((_kind / "Evil" / material.file).string())), wxNOT_FOUND)
            << leftOut;
        fs::remove(_kind / "Evil" / material.file);
    }
    // Every material loading leaves nothing to tell.
    wxString leftOut = "stale";
    ASSERT_TRUE(_uniforms.LoadUniform(wxFileName((_kind / "Red.uni").string()), &leftOut));
    EXPECT_TRUE(leftOut.empty());
}
