// The accessories the uniform editor puts on its preview figure, without its
// window: one a slot, the list order, a uniform's list (unknown meshes, two
// of one slot), undo and redo of a slot change on the panel's stack, a
// lower-body accessory that is listed and saved but not drawn; and a figure
// wearing a uniform whose list holds two of one slot, which wears both.
#include <gtest/gtest.h>

#include "equipment/UniformEditorFixture.h"
#include "models/CallyModel.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"
#include "support/TestFiles.h"

#include <cal3d/coremesh.h>
#include <cal3d/mesh.h>
#include <cal3d/model.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
std::set<std::string> MeshesOn(CallyModel& model)
{
    std::set<std::string> names;
    for (CalMesh* mesh : model.GetCalModel()->getVectorMesh())
        names.insert(mesh->getCoreMesh()->getName());
    return names;
}

class UniformAccessories : public UniformEditorFixture
{
protected:
    void SetUp() override
    {
        UniformEditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        figure = group->GetModelSet(panel->GetModelInstance());
        ASSERT_TRUE(figure);
        for (const char* name : {"Shako", "Busby", "Collar", "ShirtFront"})
            ASSERT_TRUE(group->GetPart(name)) << name;
    }

    ModelPart* Part(const char* name) const { return group->GetPart(name); }
    // The accessory meshes on the preview figure's upper body.
    std::set<std::string> Worn() const
    {
        std::set<std::string> meshes = MeshesOn(*figure->GetUpperModel());
        meshes.erase("upperBody_mesh.xmf");
        meshes.erase("trumpet_mesh.xmf");
        return meshes;
    }

    ModelSet* figure = nullptr;
};

TEST_F(UniformAccessories, ASlotHoldsOneAccessoryAndAReplacedSlotMovesItsAccessoryToTheEnd)
{
    // The default uniform wears the shako.
    ASSERT_EQ(panel->GetAccessories(), std::vector<ModelPart*>{Part("Shako")});
    EXPECT_EQ(Worn(), std::set<std::string>{"shako_mesh.xmf"});

    panel->AttachAccessory(Part("Collar"));
    panel->AttachAccessory(Part("Busby"));
    EXPECT_EQ(panel->GetAccessories(), (std::vector<ModelPart*>{Part("Collar"), Part("Busby")}));
    EXPECT_EQ(Worn(), (std::set<std::string>{"collar_mesh.xmf", "busby_mesh.xmf"}));
    EXPECT_EQ(panel->GetCurrentPart(), Part("Busby"));
    EXPECT_EQ(Part("Busby")->materialSet, panel->GetUniform()->GetId());
    EXPECT_EQ(panel->FindAttachedAccessory("Neck"), Part("Collar"));
    int index = -1;
    EXPECT_EQ(panel->FindAttachedAccessory("Head", &index), Part("Busby"));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(panel->FindAttachedAccessory("head"), nullptr) << "slots compare exactly";

    // An empty slot: nothing changes. A worn one: off, the region edited
    // stays.
    panel->DetachAccessory("Feet");
    EXPECT_EQ(panel->GetAccessories().size(), 2u);
    panel->DetachAccessory("Head");
    EXPECT_EQ(panel->GetAccessories(), std::vector<ModelPart*>{Part("Collar")});
    EXPECT_EQ(Worn(), std::set<std::string>{"collar_mesh.xmf"});
    EXPECT_EQ(panel->GetCurrentPart(), Part("Busby"));
    panel->DetachAllAccessories();
    EXPECT_TRUE(panel->GetAccessories().empty());
    EXPECT_TRUE(Worn().empty());
}

TEST_F(UniformAccessories, AUniformsListIsWornInOrderWithoutUnknownMeshesAndTheLastOfASlot)
{
    panel->GetUniform()->GetAccessories() = {"plume_mesh.xmf", "shako_mesh.xmf", "collar_mesh.xmf",
                                             "busby_mesh.xmf"};
    panel->AttachUniformAccessories();
    EXPECT_EQ(panel->GetAccessories(), (std::vector<ModelPart*>{Part("Collar"), Part("Busby")}));
    EXPECT_EQ(Worn(), (std::set<std::string>{"collar_mesh.xmf", "busby_mesh.xmf"}));

    // A performer's figure in that uniform wears every accessory the list
    // names, both hats of the head included.
    const int wearer = group->NewModelSetInstance();
    group->ApplyUniform(wearer, *panel->GetUniform());
    std::set<std::string> worn = MeshesOn(*group->GetModelSet(wearer)->GetUpperModel());
    EXPECT_TRUE(worn.count("busby_mesh.xmf"));
    EXPECT_TRUE(worn.count("collar_mesh.xmf"));
    EXPECT_TRUE(worn.count("shako_mesh.xmf"));
    EXPECT_FALSE(worn.count("plume_mesh.xmf"));
}

// Putting a uniform on the figure attaches its accessories as a slot choice
// does: the last one attached becomes the region edited. A uniform without
// accessories leaves the region edited as it was.
TEST_F(UniformAccessories, PuttingOnAUniformMakesItsLastAccessoryTheRegionEdited)
{
    panel->SetCurrentPart(Part("ShirtFront"));
    panel->GetUniform()->GetAccessories() = {"collar_mesh.xmf", "busby_mesh.xmf"};
    panel->SetUniform(panel->GetModelInstance(), panel->GetUniform());
    EXPECT_EQ(panel->GetCurrentPart(), Part("Busby"));

    panel->SetCurrentPart(Part("ShirtFront"));
    panel->GetUniform()->GetAccessories().clear();
    panel->SetUniform(panel->GetModelInstance(), panel->GetUniform());
    EXPECT_TRUE(panel->GetAccessories().empty());
    EXPECT_EQ(panel->GetCurrentPart(), Part("ShirtFront"));
}

TEST_F(UniformAccessories, UndoAndRedoOfSlotChangesOnThePanelsStack)
{
    ModelPart* shako = Part("Shako");
    ModelPart* busby = Part("Busby");
    // As the Head choice does: "None", then the busby.
    panel->RecordAccessoryChange("Head", "None", nullptr);
    panel->DetachAccessory("Head");
    panel->RecordAccessoryChange("Head", "Busby", busby);
    panel->AttachAccessory(busby);
    EXPECT_FALSE(panel->GetUndoStack().IsSaved());

    panel->Undo();
    EXPECT_TRUE(panel->GetAccessories().empty());
    EXPECT_TRUE(Worn().empty());
    panel->Undo();
    EXPECT_EQ(panel->GetAccessories(), std::vector<ModelPart*>{shako});
    EXPECT_EQ(Worn(), std::set<std::string>{"shako_mesh.xmf"});
    panel->Redo();
    EXPECT_TRUE(Worn().empty());
    panel->Redo();
    EXPECT_EQ(panel->GetAccessories(), std::vector<ModelPart*>{busby});
    EXPECT_EQ(Worn(), std::set<std::string>{"busby_mesh.xmf"});
    EXPECT_FALSE(panel->GetUndoStack().HasRedo());
}

TEST_F(UniformAccessories, ALowerBodyAccessoryIsListedAndSavedButNotDrawn)
{
    // Spats on the lower body, given the collar's mesh so that drawing it
    // would show.
    ModelPart spats;
    spats.name = "Spats";
    spats.accessory = "Feet";
    spats.mesh = "spats_mesh.xmf";
    spats.bodyPartId = 4050;
    spats.coreMeshId = Part("Collar")->coreMeshId;
    const std::set<std::string> lower = MeshesOn(*figure->GetLowerModel());

    panel->AttachAccessory(&spats);
    EXPECT_EQ(panel->GetAccessories(), (std::vector<ModelPart*>{Part("Shako"), &spats}));
    EXPECT_EQ(panel->GetCurrentPart(), &spats);
    EXPECT_EQ(Worn(), std::set<std::string>{"shako_mesh.xmf"});
    EXPECT_EQ(MeshesOn(*figure->GetLowerModel()), lower);

    panel->GetUniform()->SetName("Spats");
    ASSERT_TRUE(panel->SaveUniformAs("Spats"));
    const std::string profile = testsupport::ReadBytes(
        std::filesystem::path(srd::misc::GetSrdUniformsDir(true).utf8_string()) / "James" / "Spats.uni");
    EXPECT_NE(profile.find("Accessory = shako_mesh.xmf\nAccessory = spats_mesh.xmf\n"), std::string::npos)
        << profile;

    // Taking it off leaves both halves of the figure as they were.
    panel->AttachAccessory(&spats);
    panel->DetachAccessory("Feet");
    EXPECT_EQ(MeshesOn(*figure->GetLowerModel()), lower);
    EXPECT_EQ(Worn(), std::set<std::string>{"shako_mesh.xmf"});
}
} // namespace
