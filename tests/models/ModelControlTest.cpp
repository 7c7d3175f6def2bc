// The model control: kinds loaded on first demand with the marker, kinds
// that do not load kept out, the current kind, the heading weights of the
// walk blend, and the model sets of a kind with their pose and animation.
#include "models/CallyModel.h"
#include "models/ModelControl.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

#include <cal3d/coremesh.h>
#include <cal3d/coremodel.h>
#include <cal3d/mesh.h>
#include <cal3d/mixer.h>
#include <cal3d/model.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

namespace
{
namespace fs = std::filesystem;
using testsupport::LogCapture;

std::set<std::string> MeshesOn(const CallyModel& model)
{
    std::set<std::string> names;
    for (CalMesh* mesh : model.GetCalModel()->getVectorMesh())
        names.insert(mesh->getCoreMesh()->getName());
    return names;
}

TEST(ModelControlKinds, KindsLoadOnFirstDemandWithTheMarkerOnce)
{
    ModelControl control;
    // A folder name or the wrong case is no kind, but the first load of a
    // control registers the table and loads the marker all the same.
    EXPECT_EQ(nullptr, control.GetModelGroup("Male01"));
    EXPECT_EQ(nullptr, control.GetModelGroup("james"));
    ASSERT_NE(nullptr, control.FindModelKind("James"));
    EXPECT_EQ("Sally", control.FindModelKind("Sally")->folder);
    CalCoreModel* marker = control.GetLowPolyMarkerCoreModel();
    ASSERT_NE(nullptr, marker);
    EXPECT_TRUE(control.GetModelGroups().empty());

    ModelGroup* sally = control.GetModelGroup("Sally");
    ASSERT_NE(nullptr, sally);
    EXPECT_EQ(sally, control.GetCurrentModelGroup());
    EXPECT_FALSE(control.HasModelGroup("James"));
    ModelGroup* james = control.GetModelGroup("James");
    ASSERT_NE(nullptr, james);
    EXPECT_EQ(james, control.GetCurrentModelGroup());
    EXPECT_EQ(marker, control.GetLowPolyMarkerCoreModel());
    // A loaded kind is found again and nothing is read.
    EXPECT_EQ(sally, control.NewCoreModel("Sally"));
    EXPECT_EQ(2u, control.GetModelGroups().size());
}

TEST(ModelControlKinds, AControlMadeAgainRegistersItsKindsAndMarkerAgain)
{
    {
        LogCapture log;
        {
            ModelControl first;
            ASSERT_NE(nullptr, first.GetModelGroup("James"));
        }
        // Each kind says when it goes, as it says when it is made.
        EXPECT_TRUE(log.Contains("ModelGroup::~ModelGroup()", wxLOG_Status));
    }
    ModelControl second;
    EXPECT_EQ(nullptr, second.FindModelKind("James"));
    EXPECT_EQ(nullptr, second.GetLowPolyMarkerCoreModel());
    ASSERT_NE(nullptr, second.GetModelGroup("James"));
    EXPECT_NE(nullptr, second.FindModelKind("Sally"));
    EXPECT_NE(nullptr, second.GetLowPolyMarkerCoreModel());
}

// A resource root of links to the generated data, less the files named.
class PartialData
{
public:
    explicit PartialData(std::set<std::string> missing) : _previous(fs::current_path())
    {
        const fs::path root = testsupport::TempFolder("partial-data");
        fs::remove_all(root);
        fs::create_directories(root / "data");
        for (const auto& entry : fs::directory_iterator(_previous / "data"))
            if (!missing.count(entry.path().filename().string()))
                fs::create_symlink(entry.path(), root / "data" / entry.path().filename());
        fs::current_path(root);
    }
    ~PartialData() { fs::current_path(_previous); }

private:
    fs::path _previous;
};

TEST(ModelControlKinds, AKindThatDoesNotLoadIsNotKeptAndTheCurrentKindStays)
{
    PartialData data({"Male01Top.cfg", "LowPolyMarker.cfg"});
    LogCapture log;
    ModelControl control;
    ModelGroup* sally = control.GetModelGroup("Sally");
    ASSERT_NE(nullptr, sally);
    EXPECT_EQ(nullptr, control.GetModelGroup("James"));
    EXPECT_EQ(sally, control.GetCurrentModelGroup());
    EXPECT_FALSE(control.HasModelGroup("James"));
    // Without its marker the control draws no marker, and still loads kinds.
    EXPECT_EQ(nullptr, control.GetLowPolyMarkerCoreModel());
    control.RenderLowPolyMarker();
    EXPECT_TRUE(log.Contains("LowPolyMarker.cfg", wxLOG_Error));
    // A new set for a kind that does not load goes to the first loaded kind.
    EXPECT_EQ(0, control.NewModelSetInstance("James"));
    EXPECT_EQ(1, sally->GetNumberOfModelSets());
}

TEST(ModelControlKinds, NoCurrentKindIsLoggedAndNothingHappens)
{
    ModelControl control;
    LogCapture log;
    // No kind at all: a new set has nowhere to go.
    control.SetCurrentModel("Nobody", 0);
    EXPECT_EQ(-1, control.NewModelSetInstance("Nobody"));
    EXPECT_EQ(nullptr, control.GetCurrentModelGroup());
    EXPECT_TRUE(log.Contains("ModelControl::SetCurrentModel Model 'Nobody' doesn't exist", wxLOG_Error));
    control.SetMotionBlend(1610, 0.5f, 0.25f, 0.0f);
    control.SetAnimationLower("None", 0.0f);
    control.SetAnimationUpper(1711, 0.0f);
    control.UpdateAnimation(0.5, ModelGroup::kBothParts);
    control.SetEquipment("trumpet");
    control.RenderCurrentModelTop(true);
    EXPECT_EQ(nullptr, control.GetPart("trumpet"));
    EXPECT_EQ(nullptr, control.GetCurrentModelSet());
    EXPECT_GE(log.Count(wxLOG_Error), 9);

    // With Sally loaded before James, an unknown name's set goes to Sally.
    ASSERT_NE(nullptr, control.GetModelGroup("Sally"));
    ASSERT_NE(nullptr, control.GetModelGroup("James"));
    EXPECT_EQ(0, control.NewModelSetInstance("Nobody"));
    EXPECT_EQ("Sally", control.GetCurrentModelGroup()->GetName());
}

TEST(ModelControlBlend, HeadingSectorsWeighTheCrabCycles)
{
    struct Case
    {
        int type;
        float heading;
        float w[4];
    };
    const float r = 0.25f;
    const Case cases[] = {
        {1613, 315.0f, {0.75f, 0.25f, 0.75f, 0.25f}},
        {1613, 337.5f, {0.375f, 0.125f, 0.75f, 0.25f}},
        {1614, 290.0f, {0.75f, 0.25f, 0.75f * 20 / 45, 0.25f * 20 / 45}},
        {1616, 0.0f, {0.0f, 0.0f, 0.75f, 0.25f}},
        {1617, 45.0f, {0.75f, 0.25f, 0.75f, 0.25f}},
        {1618, 80.0f, {0.75f, 0.25f, 0.75f * 10 / 45, 0.25f * 10 / 45}},
        {1623, 200.0f, {0.75f * 20 / 45, 0.25f * 20 / 45, 0.75f, 0.25f}},
        {1625, 250.0f, {0.75f, 0.25f, 0.75f * 20 / 45, 0.25f * 20 / 45}},
        {1626, 170.0f, {0.75f * 10 / 45, 0.25f * 10 / 45, 0.75f, 0.25f}},
        {1628, 100.0f, {0.75f, 0.25f, 0.75f * 10 / 45, 0.25f * 10 / 45}},
        {1611, 300.0f, {0.75f, 0.25f, 0.0f, 0.0f}},
        {1621, 45.0f, {0.75f, 0.25f, 0.0f, 0.0f}},
        {0, 45.0f, {0.75f, 0.25f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        float w[4];
        ModelControl::MotionBlendWeights(c.type, r, c.heading, w);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(c.w[i], w[i], 1e-6f) << c.type << " at " << c.heading << " weight " << i;
    }
}

class ModelSets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        james = control.GetModelGroup("James");
        sally = control.GetModelGroup("Sally");
        ASSERT_NE(nullptr, james);
        ASSERT_NE(nullptr, sally);
    }

    ModelControl control;
    ModelGroup* james = nullptr;
    ModelGroup* sally = nullptr;
};

TEST_F(ModelSets, NewSetsStandInTheirFirstEquipmentAndDeletionsMoveLaterSetsDown)
{
    EXPECT_EQ(0, control.NewModelSetInstance("James"));
    EXPECT_EQ(1, control.NewModelSetInstance("James"));
    EXPECT_EQ(2, control.NewModelSetInstance("James"));
    EXPECT_EQ(2, james->GetCurrentModelSetIndex());
    ModelSet* first = james->GetModelSet(0);
    ModelSet* third = james->GetModelSet(2);
    EXPECT_EQ("None", first->lowerAnimation);
    EXPECT_EQ("trumpet", first->GetEquipment());
    EXPECT_TRUE(MeshesOn(*first->GetUpperModel()).count("trumpet_mesh.xmf"));

    james->DeleteModelSetInstance(5);
    EXPECT_EQ(3, james->GetNumberOfModelSets());
    james->DeleteModelSetInstance(0);
    EXPECT_EQ(third, james->GetModelSet(1));

    // The current index is left as it was: now out of range, it is logged
    // and nothing is drawn or posed.
    LogCapture log;
    control.RenderCurrentModelBottom(false);
    control.SetAnimationTime(1.0f);
    EXPECT_TRUE(log.Contains("ModelGroup::RenderCurrentModelBottom currentModel is not in range! '2'", wxLOG_Error));
    EXPECT_EQ(2, log.Count(wxLOG_Error));

    const int saber = control.NewModelSetInstance("Sally");
    EXPECT_EQ("Saber", sally->GetModelSet(saber)->GetEquipment());
}

TEST_F(ModelSets, LowerAnimationsStartOnceAndNoneReturnsToStanding)
{
    control.SetCurrentModel("James", control.NewModelSetInstance("James"));
    ASSERT_FALSE(james->GetLowerAnimations().empty());
    const wxString name = james->GetLowerAnimations().rbegin()->first;
    LogCapture log;
    EXPECT_TRUE(james->SetAnimationLower(name, 0.0f));
    EXPECT_FALSE(james->SetAnimationLower(name, 0.0f));
    EXPECT_EQ(james->GetLowerAnimations().at(name).calId, james->GetCurrentModelSet()->GetLowerModel()->GetCurrentAction());
    EXPECT_TRUE(james->SetAnimationLower("None", 0.0f));
    EXPECT_FALSE(james->SetAnimationLower("None", 0.0f));
    EXPECT_EQ(-1, james->GetCurrentModelSet()->GetLowerModel()->GetCurrentAction());
    EXPECT_FALSE(james->SetAnimationLower("Moonwalk", 0.0f));
    EXPECT_FALSE(james->SetAnimationLower("Moonwalk", 0.0f));
    EXPECT_EQ(1, log.Count(wxLOG_Error));
    // A motion blend returns the name to "None".
    control.SetMotionBlend(1610, 0.5f, 0.25f, 0.0f);
    EXPECT_EQ("None", james->GetCurrentModelSet()->lowerAnimation);
    EXPECT_EQ(1610, james->GetCurrentModelSet()->GetLowerModel()->GetCurrentMotionType());
}

TEST_F(ModelSets, TheHalvesKeepTheirOwnTimeAndAdvanceByPart)
{
    control.SetCurrentModel("James", control.NewModelSetInstance("James"));
    ModelSet* set = control.GetCurrentModelSet();
    CalMixer* upper = set->GetUpperModel()->GetMixer();
    CalMixer* lower = set->GetLowerModel()->GetMixer();
    control.SetMotionBlend(1610, 0.5f, 0.0f, 0.0f);
    control.UpdateAnimation(0.0, ModelGroup::kBothParts);
    control.SetAnimationTime(0.25f);
    EXPECT_FLOAT_EQ(0.25f, upper->getAnimationTime());
    EXPECT_FLOAT_EQ(1.25f, lower->getAnimationTime());
    struct Case
    {
        int part;
        bool upper;
        bool lower;
    };
    for (const Case& c : {Case{912, true, false}, Case{913, false, true}, Case{15, true, true}, Case{14, false, false}})
    {
        control.SetAnimationTime(0.25f);
        control.UpdateAnimation(0.125, c.part);
        EXPECT_FLOAT_EQ(c.upper ? 0.375f : 0.25f, upper->getAnimationTime()) << c.part;
        // The lower body's cycles last a second: one second on is in phase.
        EXPECT_FLOAT_EQ(c.lower ? 0.375f : 0.25f, std::fmod(lower->getAnimationTime(), 1.0f)) << c.part;
    }
    // The view's time factor scales both halves.
    james->SetTimeFactor(2.0f);
    EXPECT_FLOAT_EQ(2.0f, upper->getTimeFactor());
    EXPECT_FLOAT_EQ(2.0f, lower->getTimeFactor());
}

TEST_F(ModelSets, TheGuardLowersHerFlagAtAttentionAndResumesAfterAnAction)
{
    const int index = control.NewModelSetInstance("Sally");
    control.SetCurrentModel("Sally", index);
    control.SetEquipment("Flag");
    ModelSet* set = control.GetCurrentModelSet();
    control.SetAnimationUpper(1710, 0.0f);
    EXPECT_TRUE(MeshesOn(*set->GetUpperModel()).count("guardFlagDown_mesh.xmf"));
    EXPECT_FALSE(MeshesOn(*set->GetUpperModel()).count("guardFlag_mesh.xmf"));
    EXPECT_EQ("Set", set->GetUpperAnimation());

    // A one-shot action raises the flag and holds off other animations
    // until an update finds it ended; then "Set" plays again.
    const ModelPart* flag = sally->GetPart("Flag");
    const ModelAnimation* once = nullptr;
    for (const ModelAnimation& animation : flag->animations)
        if (!animation.repeat)
            once = &animation;
    ASSERT_NE(nullptr, once);
    control.SetAnimationUpperByName(once->name, 0.0f);
    EXPECT_EQ(1u, set->activeActions.size());
    EXPECT_TRUE(MeshesOn(*set->GetUpperModel()).count("guardFlag_mesh.xmf"));
    control.SetAnimationUpper(1710, 0.0f);
    EXPECT_TRUE(MeshesOn(*set->GetUpperModel()).count("guardFlag_mesh.xmf"));
    control.UpdateAnimation(0.05, ModelGroup::kUpperPart);
    EXPECT_EQ(1u, set->activeActions.size());
    for (int i = 0; i < 200 && !set->activeActions.empty(); ++i)
        control.UpdateAnimation(0.1, ModelGroup::kUpperPart);
    EXPECT_TRUE(set->activeActions.empty());
    EXPECT_TRUE(MeshesOn(*set->GetUpperModel()).count("guardFlagDown_mesh.xmf"));
}
} // namespace
