// Two marchers side by side in two uniforms loaded by the kind itself: the
// default uniform and a gold one whose materials differ only in colour.
// Each figure draws its own uniform's colours, and releasing the gold one
// takes its materials off the kind's models. Kept as a build artefact
// (artefacts/UniformFigures.png).
#include "equipment/Uniform.h"
#include "equipment/UniformProfiles.h"
#include "models/ModelSet.h"
#include "support/TestFiles.h"
#include "tests/models/FigureStage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using testsupport::FigureStage;

const char* const kGold = "212 170 40 255";

// The default uniform's materials with the coat and trousers recoloured.
void MakeGoldUniform(const fs::path& kind)
{
    fs::create_directories(kind / "Gold");
    for (const auto& entry : fs::directory_iterator(kind / "Stridera"))
    {
        const std::string name = entry.path().filename().string();
        std::string bytes = testsupport::ReadBytes(entry.path());
        const bool skin = name.rfind("Head", 0) == 0 || name.rfind("Hands", 0) == 0;
        if (entry.path().extension() == ".xrf" && !skin)
            bytes = std::regex_replace(bytes, std::regex("<(AMBIENT|DIFFUSE)>[^<]*<"),
                                       std::string("<$1>") + kGold + "<");
        testsupport::WriteBytes(kind / "Gold" / name, bytes);
    }
    std::string profile = testsupport::ReadBytes(kind / "Stridera.uni");
    profile = std::regex_replace(profile, std::regex("Directory = Stridera/"), "Directory = Gold/");
    profile = std::regex_replace(profile, std::regex("Name = Stridera"), "Name = Gold");
    profile = std::regex_replace(profile, std::regex("Editable = false"), "");
    testsupport::WriteBytes(kind / "Gold.uni", profile);
}

// Pixels of the half of the image that match the test.
template <class Test>
int Count(const wxImage& image, bool right, Test test)
{
    int count = 0;
    const int half = image.GetWidth() / 2;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = right ? half : 0; x < (right ? image.GetWidth() : half); ++x)
            count += test(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) ? 1 : 0;
    return count;
}

bool Red(int r, int g, int b)
{
    return r > 90 && g < r / 2 && b < r / 2;
}

bool Gold(int r, int g, int b)
{
    return r > 120 && g > r / 2 && b < g / 2;
}

TEST(UniformFigures, TwoFiguresWearTheirOwnUniforms)
{
    const fs::path kind(GetUniformFolderPath("James", false).utf8_string());
    fs::remove_all(kind);
    fs::create_directories(kind.parent_path());
    fs::copy("Uniforms/James", kind, fs::copy_options::recursive);
    MakeGoldUniform(kind);

    FigureStage stage(480, 400);
    ASSERT_TRUE(stage.IsCurrent());
    std::unique_ptr<ModelGroup> james = testsupport::LoadKind("James", "Male01");
    ASSERT_TRUE(james);
    james->LoadDefaultUniform();
    Uniform* gold = james->GetUniformByName("Gold");
    ASSERT_TRUE(gold);
    ASSERT_EQ(james->GetUniformIdByName("Stridera"), 1);
    ASSERT_EQ(gold->GetId(), 2);
    const int goldMaterials = static_cast<int>(gold->GetParts().size());
    EXPECT_GE(goldMaterials, 9);

    const int shako = james->GetUpperCoreModel()->getCoreMeshId("shako_mesh.xmf");
    std::vector<ModelSet*> sets;
    for (const int uniform : {1, 2})
    {
        ModelSet* set = james->GetModelSet(james->NewModelSetInstance());
        set->GetUpperModel()->GetCalModel()->attachMesh(shako);
        for (CallyModel* model : {set->GetUpperModel(), set->GetLowerModel()})
        {
            model->GetCalModel()->setMaterialSet(uniform);
            testsupport::PoseAt(*model, 0.0f);
        }
        sets.push_back(set);
    }
    const float eye[3] = {0.0f, -2.2f, 0.7f};
    const float target[3] = {0.0f, 0.0f, 0.3f};
    stage.Begin(eye, target);
    for (std::size_t i = 0; i < sets.size(); ++i)
    {
        const float x = i == 0 ? -0.2f : 0.2f;
        FigureStage::Draw(*sets[i]->GetLowerModel(), x, 0.0f, 10.0f);
        FigureStage::Draw(*sets[i]->GetUpperModel(), x, 0.0f, 10.0f);
    }
    const wxImage image = stage.Capture();
    EXPECT_TRUE(FigureStage::Keep(image, "UniformFigures"));
    // The default uniform's red coat on the left, gold on the right (where
    // only the shako's band, a texture of its own, stays red).
    const int redLeft = Count(image, false, Red);
    const int goldRight = Count(image, true, Gold);
    EXPECT_GT(redLeft, 400);
    EXPECT_GT(goldRight, 400);
    EXPECT_LT(Count(image, true, Red), redLeft / 5);
    EXPECT_LT(Count(image, false, Gold), goldRight / 20);

    // Released, the gold uniform's materials leave the kind's models; the
    // default uniform keeps its own.
    auto materials = [](CalCoreModel* model) {
        int count = 0;
        for (int id = 0; id < model->getCoreMaterialCount(); ++id)
            count += model->getCoreMaterial(id) ? 1 : 0;
        return count;
    };
    const int before = materials(james->GetUpperCoreModel()) + materials(james->GetLowerCoreModel());
    // The coat's texture, made when the figure was drawn, goes with it.
    CalCoreMaterial* coat = james->GetUpperCoreModel()->getCoreMaterial(gold->GetMaterialIndex(1001));
    ASSERT_TRUE(coat && MaterialTextures::GetMapTexture(*coat, 0));
    const unsigned texture = MaterialTextures::GetMapTexture(*coat, 0)->GetName();
    EXPECT_TRUE(glIsTexture(texture));
    ASSERT_TRUE(james->DeleteUniform(2));
    EXPECT_FALSE(glIsTexture(texture));
    EXPECT_EQ(materials(james->GetUpperCoreModel()) + materials(james->GetLowerCoreModel()), before - goldMaterials);
    EXPECT_EQ(james->GetUniformByName("Gold")->GetId(), 3);
    fs::remove_all(kind);
}
} // namespace
