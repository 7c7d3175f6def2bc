// The generated figures as they draw: James mid-stride playing a trumpet
// and Sally holding a flag, loaded from the generated files through the
// kinds' loaders, dressed in their default uniforms, kept as a build
// artefact (artefacts/MarchingFigures.png).
#include "models/CallyFemale.h"
#include "models/CallyMale.h"
#include "models/ModelSet.h"
#include "tests/models/FigureStage.h"
#include "support/PixelCount.h"

#include <cal3d/bone.h>
#include <cal3d/skeleton.h>

#include <gtest/gtest.h>

namespace
{
using testsupport::FigureStage;

CalVector BonePoint(CallyModel& model, int bone)
{
    return model.GetCalModel()->getSkeleton()->getBone(bone)->getTranslationAbsolute();
}

TEST(MarchingFigures, JamesMidStrideWithTrumpetAndSallyWithFlag)
{
    FigureStage stage(800, 600);
    ASSERT_TRUE(stage.IsCurrent());
    testsupport::DressedKinds kinds = testsupport::LoadDressedKinds();
    ASSERT_TRUE(kinds.james && kinds.sally);
    EXPECT_EQ(10, kinds.jamesRegions);
    EXPECT_EQ(9, kinds.sallyRegions);
    ModelGroup* james = kinds.james.get();
    ModelGroup* sally = kinds.sally.get();

    ModelSet* marcher = james->GetModelSet(james->NewModelSetInstance());
    ModelSet* guard = sally->GetModelSet(sally->NewModelSetInstance());
    ASSERT_TRUE(marcher && guard);
    CallyModel& jamesUpper = *marcher->GetUpperModel();
    CallyModel& jamesLower = *marcher->GetLowerModel();
    CallyModel& sallyUpper = *guard->GetUpperModel();
    CallyModel& sallyLower = *guard->GetLowerModel();
    testsupport::WearDefaultUniform(*james, jamesUpper, jamesLower);
    testsupport::WearDefaultUniform(*sally, sallyUpper, sallyLower);

    // James: a 30-inch step forward, the trumpet up to play.
    jamesUpper.SetEquipment("trumpet", testsupport::EquipmentMaterial(*james, "brass_material.xrf"));
    jamesUpper.SetMotionBlendUpper(CallyModel::kPosePlay, 0.0f);
    jamesLower.setMotionBlend(0.0f, 1.0f, 0.0f, 0.0f, 1611, 0.0f);
    // Sally: the raised flag, the spin's first moment.
    sallyUpper.SetEquipment("guardFlag_mesh.xmf", -1);
    CalCoreModel* sallyCore = sally->GetUpperCoreModel();
    const int pole = testsupport::EquipmentMaterial(*sally, "guardFlagPole_material.xrf");
    const int cloth = testsupport::EquipmentMaterial(*sally, "guardFlag_material.xrf");
    const int flagMesh = sallyCore->getCoreMeshId("guardFlag_mesh.xmf");
    sallyUpper.SetSubmeshMaterial(flagMesh, 0, pole);
    sallyUpper.SetSubmeshMaterial(flagMesh, 1, cloth);
    sallyUpper.SetCycleUpper(sallyCore->getCoreAnimationId("flagSpin_animation.xaf"), 0.0f);
    sallyLower.setMotionBlend(1.0f, 0.0f, 0.0f, 0.0f, 1611, 0.0f);
    for (CallyModel* model : {&jamesUpper, &jamesLower, &sallyUpper, &sallyLower})
        testsupport::PoseAt(*model, 0.02f);

    // Legs apart: at the left foot's strike the feet are a stride apart.
    const CalVector leftFoot = BonePoint(jamesLower, 3), rightFoot = BonePoint(jamesLower, 7);
    EXPECT_GT(rightFoot.y - leftFoot.y, 0.09f);
    // The trumpet at the face: its bone (the right palm) near the mouth.
    const CalVector head = BonePoint(jamesUpper, 4), palm = BonePoint(jamesUpper, 13);
    EXPECT_LT((palm - head).length(), 0.12f);
    EXPECT_LT(palm.y, head.y);

    const float eye[3] = {1.2f, -2.6f, 1.2f};
    const float target[3] = {0.0f, 0.0f, 0.32f};
    stage.Begin(eye, target);
    FigureStage::Draw(jamesLower, -0.35f, 0.0f, 20.0f);
    FigureStage::Draw(jamesUpper, -0.35f, 0.0f, 20.0f);
    FigureStage::Draw(sallyLower, 0.45f, 0.0f, 20.0f);
    // Sally's upper half is lifted as the figure drawing lifts it.
    FigureStage::Draw(sallyUpper, 0.45f, -0.012f, 20.0f, 0.0594f - 0.025f);
    const wxImage shot = stage.Capture();
    EXPECT_TRUE(FigureStage::Keep(shot, "MarchingFigures"));

    // The jacket's red, the trousers' white, the brass and the flag's gold
    // and purple are all on the picture.
    EXPECT_GT(testsupport::CountPixels(shot, [](int r, int g, int b) { return r > 120 && g < 60 && b < 70; }), 500);
    EXPECT_GT(testsupport::CountPixels(shot, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }), 500);
    EXPECT_GT(testsupport::CountPixels(shot, [](int r, int g, int b) { return r > 150 && g > 110 && b < 80; }), 200);
    EXPECT_GT(testsupport::CountPixels(shot, [](int r, int g, int b) { return r > 90 && g < 60 && b > 120; }), 300);
}
} // namespace
