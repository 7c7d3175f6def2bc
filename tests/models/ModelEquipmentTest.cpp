// What the field scene's model sets wear: equipment materials loaded once,
// drum sets on their drums' codes, flags on both flag meshes, and uniforms.
// The shipped drum set, flag and uniforms are put in the content folder.
#include "app/ContentFolders.h"
#include "equipment/Drum.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/FlagSingleton.h"
#include "equipment/Uniform.h"
#include "models/CallyModel.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"
#include "support/ShippedContent.h"
#include "support/LogCapture.h"
#include "view/Gui.h"

#include <cal3d/coremodel.h>
#include <cal3d/coresubmesh.h>
#include <cal3d/mesh.h>
#include <cal3d/model.h>
#include <cal3d/submesh.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
namespace fs = std::filesystem;
using testsupport::LogCapture;

// The core material a submesh of an attached mesh wears; -2 when the mesh
// is not attached.
int MaterialOf(const ModelSet& set, int mesh, int submesh)
{
    CalMesh* attached = set.GetUpperModel()->GetCalModel()->getMesh(mesh);
    CalSubmesh* part = attached ? attached->getSubmesh(submesh) : nullptr;
    return part ? part->getCoreMaterialId() : -2;
}

class ModelEquipment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Gui::DestroyInstance();
        testsupport::CopyShippedContent();
        gui = GetGui();
        gui->CreateEquipmentTextures();
        james = gui->GetModelGroup("James");
        sally = gui->GetModelGroup("Sally");
        ASSERT_NE(nullptr, james);
        ASSERT_NE(nullptr, sally);
    }
    void TearDown() override
    {
        FlagSingleton::DestroyInstance();
        DrumSetSingleton::DestroyInstance();
        Gui::DestroyInstance();
    }

    ModelSet& NewSet(const wxString& kind)
    {
        const int index = gui->NewModelSetInstance(kind);
        gui->SetCurrentModel(kind, index);
        return *gui->GetCurrentModelSet();
    }

    Gui* gui = nullptr;
    ModelGroup* james = nullptr;
    ModelGroup* sally = nullptr;
};

TEST_F(ModelEquipment, TheFlagsMaterialAndPoleLoadOnceAndTheRegistrysFlagGoesOnBothMeshes)
{
    LogCapture log;
    ModelSet& set = NewSet("Sally");
    EXPECT_EQ("Flag1", set.GetFlagName());
    CalCoreModel* upper = sally->GetUpperCoreModel();
    const int before = upper->getCoreMaterialCount();
    gui->SetEquipment("Flag");
    const ModelPart* part = sally->GetPart("Flag");
    ASSERT_NE(-1, part->materialId);
    EXPECT_EQ(before + 2, upper->getCoreMaterialCount());
    EXPECT_EQ(part->materialId, upper->getCoreMaterialId(part->bodyPartId, 0));
    EXPECT_EQ(before + 1, upper->getCoreMaterialId(2000, 0));
    gui->SetEquipment("Flag");
    EXPECT_EQ(before + 2, upper->getCoreMaterialCount());

    const Flag* flag = FlagSingleton::GetInstance()->GetFlag("Flag1");
    ASSERT_NE(nullptr, flag);
    // One of the two flag meshes is attached at a time: lowering the flag
    // dresses the other one.
    auto dressed = [&](int mesh) {
        return MaterialOf(set, mesh, 0) == flag->GetPoleMaterialId() &&
               MaterialOf(set, mesh, 1) == flag->GetFlagMaterialId();
    };
    EXPECT_TRUE(dressed(part->coreMeshId) || dressed(part->coreMeshId - 1));
    gui->SetAnimationUpper(1710, 0.0f);
    const int lowered = upper->getCoreMeshId("guardFlagDown_mesh.xmf");
    EXPECT_TRUE(dressed(lowered));
    EXPECT_TRUE(lowered == part->coreMeshId || lowered == part->coreMeshId - 1);
    EXPECT_EQ(0, log.Count(wxLOG_Error));

    // The flag it has goes on again (one read again after a save has new
    // materials); a drum set is no flag.
    set.GetUpperModel()->SetSubmeshMaterial(part->coreMeshId, 1, 0);
    sally->SetFlag(FlagSingleton::GetInstance()->GetFlag("Flag1"), -1);
    EXPECT_EQ(flag->GetFlagMaterialId(), MaterialOf(set, part->coreMeshId, 1));
    set.GetUpperModel()->SetSubmeshMaterial(part->coreMeshId, 1, 0);
    gui->SetEquipmentTexture("Sally", "Brellum Blue");
    EXPECT_EQ(0, MaterialOf(set, part->coreMeshId, 1));
}

TEST_F(ModelEquipment, ADrumSetDressesTheDrumOfItsCodeAndIsPutOnAgainAfterTheEquipment)
{
    ModelSet& set = NewSet("James");
    gui->SetEquipment("cymbal");
    const ModelPart* part = james->GetPart("cymbal");
    ASSERT_EQ(1820, part->bodyPartId);
    ASSERT_NE(-1, part->materialId);
    DrumSet* drums = DrumSetSingleton::GetInstance()->GetDrumSet("Brellum Blue");
    ASSERT_NE(nullptr, drums);
    const int drum = drums->GetDrum(1820)->GetCoreMaterialId();
    ASSERT_NE(-1, drum);

    gui->SetEquipmentTexture("James", "Brellum Blue");
    EXPECT_EQ(drum, MaterialOf(set, part->coreMeshId, 0));
    EXPECT_EQ(drum, MaterialOf(set, part->coreMeshId - 1, 0));
    // The equipment puts its own material back; the same drum set again
    // dresses the drum again.
    gui->SetEquipment("cymbal");
    EXPECT_EQ(part->materialId, MaterialOf(set, part->coreMeshId, 0));
    james->SetDrumSet(drums, -1);
    EXPECT_EQ(drum, MaterialOf(set, part->coreMeshId, 0));

    // An instrument that is no drum keeps its material; only the name stays.
    gui->SetEquipment("trumpet");
    const ModelPart* trumpet = james->GetPart("trumpet");
    const int own = MaterialOf(set, trumpet->coreMeshId, 0);
    james->SetDrumSet(drums, -1);
    EXPECT_EQ(own, MaterialOf(set, trumpet->coreMeshId, 0));
    EXPECT_EQ("Brellum Blue", set.GetDrumSetName());
    // The guard wears no drums; a set index out of range is logged.
    LogCapture log;
    sally->SetDrumSet(drums, -1);
    james->SetDrumSet(drums, 99);
    EXPECT_EQ(1, log.Count(wxLOG_Error));
}

TEST_F(ModelEquipment, AUniformIsPutOnOnceAndOneNotLoadedIsToldOncePerName)
{
    ModelSet& set = NewSet("James");
    ASSERT_FALSE(james->GetLoadedUniforms().empty());
    const Uniform& uniform = *james->GetLoadedUniforms().front();
    james->SetUniformByName(0, uniform.GetName());
    EXPECT_EQ(uniform.GetId(), set.uniformId);
    // The body wears the uniform's material set; the trumpet its own material.
    CalCoreModel* core = james->GetUpperCoreModel();
    CalSubmesh* body = set.GetUpperModel()->GetCalModel()->getMesh(0)->getSubmesh(0);
    EXPECT_EQ(core->getCoreMaterialId(body->getCoreSubmesh()->getCoreMaterialThreadId(), uniform.GetId()),
              body->getCoreMaterialId());
    const ModelPart* trumpet = james->GetPart("trumpet");
    EXPECT_EQ(trumpet->materialId, MaterialOf(set, trumpet->coreMeshId, 0));

    // The uniform it wears only makes the set current.
    NewSet("James");
    body->setCoreMaterialId(0);
    james->ApplyUniform(0, uniform);
    EXPECT_EQ(0, james->GetCurrentModelSetIndex());
    EXPECT_EQ(0, body->getCoreMaterialId());

    // Drawing asks for the uniform every frame: one not loaded is told once
    // per figure and name, again when another name was asked for between,
    // or once the figure wore a uniform.
    LogCapture log;
    for (int frame = 0; frame < 1000; ++frame)
        james->SetUniformByName(1, std::string("Marching Plaid"));
    james->SetUniformByName(0, wxString("Marching Plaid"));
    EXPECT_EQ(2, log.Count(wxLOG_Error));
    EXPECT_TRUE(log.Contains("Uniform Marching Plaid doesn't exist for James", wxLOG_Error));
    EXPECT_EQ(uniform.GetId(), set.uniformId);

    james->SetUniformByName(1, std::string("Marching Tartan"));
    james->SetUniformByName(1, std::string("Marching Plaid"));
    EXPECT_EQ(4, log.Count(wxLOG_Error));
    EXPECT_TRUE(log.Contains("Uniform Marching Tartan doesn't exist for James", wxLOG_Error));
    james->SetUniformByName(1, uniform.GetName());
    for (int frame = 0; frame < 10; ++frame)
        james->SetUniformByName(1, std::string("Marching Plaid"));
    EXPECT_EQ(5, log.Count(wxLOG_Error));
    EXPECT_EQ(uniform.GetId(), james->GetModelSet(1)->uniformId);
}
} // namespace
