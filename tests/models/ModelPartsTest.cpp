// A kind's parts on its model sets: accessory meshes put on and taken off,
// what a uniform change takes off and what it leaves, and instance indices
// that the kind does not have.
#include "models/CallyModel.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"
#include "support/LogCapture.h"

#include <cal3d/coremesh.h>
#include <cal3d/coremodel.h>
#include <cal3d/mesh.h>
#include <cal3d/model.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
using testsupport::LogCapture;

// The file names of the core meshes attached to the model. As a set it ignores the order of
// attaching, and a mesh attached twice would count once.
std::set<std::string> MeshesOn(CallyModel& model)
{
    std::set<std::string> names;
    for (CalMesh* mesh : model.GetCalModel()->getVectorMesh())
        names.insert(mesh->getCoreMesh()->getName());
    return names;
}

// Each test gets a freshly loaded kind with one model set, so what one test attaches or recodes in
// the parts is not seen by the next. A fatal failure in SetUp keeps the test body from running.
class KindParts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(james.LoadModelFiles("Male01"));
        james.NewModelSetInstance();
        // The accessory calls take no index but work on the current model set, so it is chosen
        // before any test attaches something.
        james.SetCurrentModelSet(0);
        set = james.GetModelSet(0);
        ASSERT_NE(nullptr, set);
    }

    ModelGroup james{"James"};
    // Points into james, which keeps the model set; it is not deleted here.
    ModelSet* set = nullptr;
};

TEST_F(KindParts, UniformMeshesComeOffAndTheBodyAndEquipmentStay)
{
    // A new model set shows the body and its first equipment.
    EXPECT_EQ((std::set<std::string>{"upperBody_mesh.xmf", "trumpet_mesh.xmf"}), MeshesOn(*set->GetUpperModel()));
    for (const char* accessory : {"shako_mesh.xmf", "collar_mesh.xmf", "sashRight_mesh.xmf"})
        james.AttachAccessoryByMesh(accessory);
    james.AttachAccessory(james.GetPart("Gauntlets Winds"));
    // Two meshes from the start, three attached by mesh name and one by part: 2 + 3 + 1 = 6.
    EXPECT_EQ(6u, MeshesOn(*set->GetUpperModel()).size());
    // The accessory takes its part's material set.
    const ModelPart* shako = james.GetPart("Shako");
    EXPECT_EQ(shako->coreMeshId, james.GetUpperCoreModel()->getCoreMeshId("shako_mesh.xmf"));

    james.DetachUniformMeshes(0);
    EXPECT_EQ((std::set<std::string>{"upperBody_mesh.xmf", "trumpet_mesh.xmf"}), MeshesOn(*set->GetUpperModel()));
}

TEST_F(KindParts, LowerBodyPartsAreNeverPutOnButComeOffTheLowerHalf)
{
    ModelPart* legs = james.GetPart("LegLeft");
    ASSERT_NE(nullptr, legs);
    ASSERT_EQ(4000, legs->bodyPartId);
    const auto upperBefore = MeshesOn(*set->GetUpperModel());
    // Attaching a lower body part changes nothing on the upper half, while detaching the same part
    // does act, and on the lower model.
    james.AttachAccessory(legs);
    EXPECT_EQ(upperBefore, MeshesOn(*set->GetUpperModel()));
    EXPECT_TRUE(james.DetachAccessory(legs));
    EXPECT_TRUE(MeshesOn(*set->GetLowerModel()).empty());
    EXPECT_EQ(upperBefore, MeshesOn(*set->GetUpperModel()));
}

TEST_F(KindParts, ThreadsTellPartsWhereTheirSubmeshesAre)
{
    const int cymbal = james.GetUpperCoreModel()->getCoreMeshId("cymbal_mesh.xmf");
    // Both cymbal plates use the part's thread: the last one read stays.
    EXPECT_EQ(cymbal, james.GetPart("cymbal")->coreMeshId);
    EXPECT_EQ(0, james.GetPart("cymbal")->submeshIndex);
    EXPECT_EQ(0, james.GetPart("ShirtFront")->submeshIndex);
    EXPECT_EQ(1, james.GetPart("ShirtBack")->submeshIndex);
    // The arguments are mesh, submesh and thread id. No part has the id 7777, so the call returns
    // null and changes no part.
    EXPECT_EQ(nullptr, james.SetPartMesh(3, 3, 7777));
    EXPECT_EQ(cymbal, james.GetPart("cymbal")->coreMeshId);
    ModelPart* shako = james.SetPartMesh(5, 2, 1100);
    ASSERT_NE(nullptr, shako);
    EXPECT_EQ(5, shako->coreMeshId);
    EXPECT_EQ(2, shako->submeshIndex);
    // Part names are compared with their case: "Shako" is found and "shako" is not.
    EXPECT_EQ(nullptr, james.GetPart("shako"));
    // The search goes by the mesh's file name, so it still finds the part although its coreMeshId
    // was just set to 5.
    EXPECT_EQ(shako, james.GetPartByMesh("shako_mesh.xmf"));
}

TEST_F(KindParts, AnInstanceTheKindDoesNotHaveIsLoggedAndLeftAlone)
{
    LogCapture log;
    james.DetachUniformMeshes(3);
    james.DetachUniformMeshes(-1);
    // Index 4 stays in force for the two accessory calls that follow, so they have no model set to
    // work on and the detach returns false.
    james.SetCurrentModelSet(4);
    james.AttachAccessoryByMesh("shako_mesh.xmf");
    EXPECT_FALSE(james.DetachAccessory(james.GetPart("Shako")));
    EXPECT_EQ(4, log.Count(wxLOG_Error));
    EXPECT_EQ((std::set<std::string>{"upperBody_mesh.xmf", "trumpet_mesh.xmf"}), MeshesOn(*set->GetUpperModel()));
}

TEST_F(KindParts, ModelSetsFollowTheirInstances)
{
    // Now there are the sets 0, 1 and 2. Deleting 1 moves the third down to index 1 and leaves
    // index 2 empty, so an index above a deleted one must be lowered by whoever holds it, while
    // the pointer stays good.
    james.NewModelSetInstance();
    james.NewModelSetInstance();
    ModelSet* third = james.GetModelSet(2);
    james.DeleteModelSetInstance(1);
    EXPECT_EQ(third, james.GetModelSet(1));
    EXPECT_EQ(nullptr, james.GetModelSet(2));
    EXPECT_EQ("trumpet", set->GetEquipment());
    ModelGroup sally("Sally");
    ASSERT_TRUE(sally.LoadModelFiles("Sally"));
    // The first equipment depends on the kind: a trumpet for Male01, a Saber for Sally.
    EXPECT_EQ("Saber", sally.GetModelSet(sally.NewModelSetInstance())->GetEquipment());
}
} // namespace
