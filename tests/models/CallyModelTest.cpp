// Character model instances on the generated kinds: equipment meshes and
// the animation slots they fill, the lower body's motion blends, one-shot
// actions and their fade-out, and the instrument poses.
#include "models/CalCoreModelLoader.h"
#include "models/CallyFemale.h"
#include "models/CallyMale.h"
#include "support/LogCapture.h"
#include "tests/models/FigureKinds.h"

#include <cal3d/animation.h>
#include <cal3d/animation_action.h>
#include <cal3d/coremesh.h>
#include <cal3d/coremodel.h>
#include <cal3d/mesh.h>
#include <cal3d/mixer.h>
#include <cal3d/model.h>
#include <cal3d/submesh.h>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
using testsupport::LoadedKind;
using testsupport::LogCapture;

// Drives single character instances and reads the outcome back from Cal3D: which meshes hang on
// the model, which materials they carry, and which cycles and actions the mixer holds. The core
// models mostly come from shared loaded kinds, while the tests create their own instances to
// change. A request alters the mixer and an update then advances it, so the helpers that list
// playing animations first update by zero seconds. Ids belong to one core model and must be looked
// up in the one the instance uses.
CalCoreModel* Upper(bool james)
{
    return LoadedKind(james).GetUpperCoreModel();
}

CalCoreModel* Lower()
{
    return LoadedKind(true).GetLowerCoreModel();
}

int MeshId(CalCoreModel* core, const char* name)
{
    return core->getCoreMeshId(name);
}

// getMesh is asked by core mesh id and gives null when the instance does not carry that mesh.
bool Attached(CallyModel& model, const char* mesh)
{
    return model.GetCalModel()->getMesh(MeshId(model.GetCoreModel(), mesh)) != nullptr;
}

// Reads the first submesh alone, and needs the mesh to be attached already.
int MaterialOf(CallyModel& model, const char* mesh)
{
    return model.GetCalModel()->getMesh(MeshId(model.GetCoreModel(), mesh))->getSubmesh(0)->getCoreMaterialId();
}

// The cycles the mixer plays after the next update, with their weights.
std::map<int, float> Cycles(CallyModel& model)
{
    // Zero seconds pass, so a running fade does not move on. The vector is indexed by core
    // animation id, with null for those not playing; a cycle told to fade out has already left it,
    // though the mixer's cycle list still holds it.
    model.Update(0.0);
    std::map<int, float> cycles;
    const auto& animations = model.GetMixer()->getAnimationVector();
    for (std::size_t id = 0; id < animations.size(); ++id)
        if (animations[id])
            cycles[static_cast<int>(id)] = animations[id]->getWeight();
    return cycles;
}

std::set<int> Playing(CallyModel& model)
{
    std::set<int> ids;
    for (const auto& cycle : Cycles(model))
        ids.insert(cycle.first);
    return ids;
}

int AnimationId(bool james, const std::string& name)
{
    return Upper(james)->getCoreAnimationId(name);
}

TEST(CallyInstance, AttachesEveryMeshOnlyWhenNamedNothing)
{
    // An empty name hangs on all meshes of the core model; a name, even that of an instrument,
    // leaves just the upper body.
    CallyMale marker(Upper(true), "");
    CallyMale upper(Upper(true), "trumpet");
    EXPECT_EQ(Upper(true)->getCoreMeshCount(), static_cast<int>(marker.GetCalModel()->getVectorMesh().size()));
    ASSERT_EQ(1u, upper.GetCalModel()->getVectorMesh().size());
    EXPECT_EQ("upperBody_mesh.xmf", upper.GetCalModel()->getVectorMesh()[0]->getCoreMesh()->getName());
    // Each slot starts out holding its own index, so slot numbers serve as animation ids until
    // equipment changes them.
    for (int slot = 0; slot < CallyModel::kSlotCount; ++slot)
        EXPECT_EQ(slot, upper.GetSlot(slot));
    EXPECT_EQ(-1, upper.GetCurrentAction());
}

TEST(CallyInstance, AnInstrumentBringsItsMeshAndPoses)
{
    // A non-empty name keeps the instance from taking all the meshes at the start, so the trumpet
    // found below comes from SetEquipment.
    CallyMale upper(Upper(true), "x");
    upper.SetEquipment("trumpet", 7);
    EXPECT_TRUE(Attached(upper, "trumpet_mesh.xmf"));
    EXPECT_EQ(7, MaterialOf(upper, "trumpet_mesh.xmf"));
    EXPECT_EQ(AnimationId(true, "trumpetAttention_animation.xaf"), upper.GetSlot(0));
    EXPECT_EQ(AnimationId(true, "trumpetPlay_animation.xaf"), upper.GetSlot(1));
    EXPECT_EQ(AnimationId(true, "trumpetPop_animation.xaf"), upper.GetSlot(2));
    EXPECT_EQ(std::set<int>{upper.GetSlot(0)}, Playing(upper));

    // The same name again changes nothing, not even the pose.
    upper.SetMotionBlendUpper(CallyModel::kPosePlay, 0.0f);
    // Material 9 is passed but 7 stays, and the play pose from slot 1 goes on instead of falling
    // back to attention.
    upper.SetEquipment("trumpet", 9);
    EXPECT_EQ(7, MaterialOf(upper, "trumpet_mesh.xmf"));
    EXPECT_EQ(std::set<int>{upper.GetSlot(1)}, Playing(upper));

    // "None" takes the instrument away and poses the body's own attention.
    upper.SetEquipment("None", 7);
    EXPECT_FALSE(Attached(upper, "trumpet_mesh.xmf"));
    EXPECT_TRUE(upper.GetEquipmentName().empty());
    // The three pose slots fall back to animation 0, so the trumpet's poses no longer play without
    // the trumpet.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(0, upper.GetSlot(slot));
    EXPECT_EQ(std::set<int>{0}, Playing(upper));
}

TEST(CallyInstance, CymbalsComeAndGoInPairs)
{
    CallyMale upper(Upper(true), "x");
    upper.SetEquipment("cymbal", 4);
    EXPECT_TRUE(Attached(upper, "cymbal_mesh.xmf"));
    EXPECT_TRUE(Attached(upper, "cymbalLeft18_mesh.xmf"));
    EXPECT_EQ(4, MaterialOf(upper, "cymbalLeft18_mesh.xmf"));
    // A uniform's material set resets both plates; the carried pair takes
    // its material back.
    for (const char* plate : {"cymbal_mesh.xmf", "cymbalLeft18_mesh.xmf"})
        upper.SetSubmeshMaterial(MeshId(upper.GetCoreModel(), plate), 0, -1);
    upper.RestoreEquipmentMaterial(4);
    EXPECT_EQ(4, MaterialOf(upper, "cymbal_mesh.xmf"));
    EXPECT_EQ(4, MaterialOf(upper, "cymbalLeft18_mesh.xmf"));
    upper.SetEquipment("snare", 5);
    EXPECT_FALSE(Attached(upper, "cymbal_mesh.xmf"));
    EXPECT_FALSE(Attached(upper, "cymbalLeft18_mesh.xmf"));
    EXPECT_TRUE(Attached(upper, "snare_mesh.xmf"));
}

TEST(CallyInstance, AGuardLosesBothFlagsAndLogsANameThatIsNoMesh)
{
    CallyFemale upper(Upper(false), "x");
    upper.SetEquipment("guardFlagDown_mesh.xmf", 3);
    // Attached directly, so that the equipment name does not cover this second flag; the change to
    // the saber must take both away.
    upper.GetCalModel()->attachMesh(MeshId(Upper(false), "guardFlag_mesh.xmf"));
    upper.SetEquipment("saber_mesh.xmf", 2);
    EXPECT_FALSE(Attached(upper, "guardFlagDown_mesh.xmf"));
    EXPECT_FALSE(Attached(upper, "guardFlag_mesh.xmf"));
    EXPECT_EQ(2, MaterialOf(upper, "saber_mesh.xmf"));

    // Unlike the male model, this one keeps the name as given, even None, and logs the failed
    // attachment. The old mesh is taken away all the same.
    for (const char* name : {"None", ""})
    {
        LogCapture log;
        upper.SetEquipment(name, 2);
        EXPECT_FALSE(Attached(upper, "saber_mesh.xmf"));
        EXPECT_EQ(name, upper.GetEquipmentName());
        EXPECT_TRUE(log.Contains("Failed to attach mesh name=" + std::string(name) + " meshId=-1", wxLOG_Error));
        // Puts the saber back so that the next name has something to take away.
        upper.SetEquipment("saber_mesh.xmf", 2);
    }
}

TEST(CallyInstance, PosesPlayOneOfTheirThreeSlots)
{
    CallyMale upper(Upper(true), "x");
    upper.SetEquipment("flute", 1);
    const struct
    {
        // 1710 to 1712 pick slots 0 to 2. 1713 and 0 end with nothing playing, so 1713 also clears
        // the pose left by 1712.
        int pose;
        int slot;  // -1: none
    } rows[] = {{1710, 0}, {1711, 1}, {1712, 2}, {1713, -1}, {0, -1}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.pose);
        upper.SetMotionBlendUpper(row.pose, 0.0f);
        EXPECT_EQ(row.slot < 0 ? std::set<int>() : std::set<int>{upper.GetSlot(row.slot)}, Playing(upper));
    }
}

TEST(CallyBlend, EachMotionTypeBlendsItsRow)
{
    // Weights w0-w3 told apart by their values.
    const float w[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    // Four different weights show where each one goes. In row 1613, slots 1, 9 and 6 get 0.1, 0.2
    // and 0.4, and the third weight is not used. Type 0 plays slot 0 at full weight although
    // smaller weights are passed, while 1619 and 1700 play nothing.
    const struct
    {
        int type;
        std::map<int, float> cycles;  // slot: weight
    } rows[] = {
        {0, {{0, 1.0f}}},
        {1610, {{1, w[0]}, {2, w[1]}}},
        {1611, {{2, w[0]}, {3, w[1]}}},
        {1612, {{4, w[0]}, {5, w[1]}}},
        {1613, {{1, w[0]}, {9, w[1]}, {6, w[3]}}},
        {1614, {{9, w[0]}, {10, w[1]}, {6, w[2]}, {7, w[3]}}},
        {1615, {{10, w[0]}, {11, w[1]}, {7, w[2]}, {8, w[3]}}},
        {1616, {{1, w[0]}, {12, w[1]}, {6, w[3]}}},
        {1617, {{12, w[0]}, {13, w[1]}, {6, w[2]}, {7, w[3]}}},
        {1618, {{13, w[0]}, {14, w[1]}, {7, w[2]}, {8, w[3]}}},
        {1620, {{1, w[0]}, {15, w[1]}}},
        {1621, {{15, w[0]}, {16, w[1]}}},
        {1622, {{16, w[0]}, {17, w[1]}}},
        {1623, {{1, w[0]}, {18, w[1]}, {15, w[3]}}},
        {1624, {{18, w[0]}, {19, w[1]}, {15, w[2]}, {16, w[3]}}},
        {1625, {{19, w[0]}, {20, w[1]}, {16, w[2]}, {17, w[3]}}},
        {1626, {{1, w[0]}, {21, w[1]}, {15, w[3]}}},
        {1627, {{21, w[0]}, {22, w[1]}, {15, w[2]}, {16, w[3]}}},
        {1628, {{22, w[0]}, {23, w[1]}, {16, w[2]}, {17, w[3]}}},
        {1619, {}},
        {1700, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.type);
        CallyFemale lower(Lower(), "");
        // From another type, so that the change clears what played before.
        lower.setMotionBlend(1, 1, 1, 1, 1612, 0.0f);
        lower.setMotionBlend(w[0], w[1], w[2], w[3], row.type, 0.0f);
        EXPECT_EQ(row.type, lower.GetCurrentMotionType());
        // The rows name slots but Cycles reports animation ids; the two agree while each slot
        // holds its own index.
        const std::map<int, float> cycles = Cycles(lower);
        ASSERT_EQ(row.cycles.size(), cycles.size());
        for (const auto& expected : row.cycles)
        {
            ASSERT_EQ(1u, cycles.count(expected.first)) << "slot " << expected.first;
            EXPECT_FLOAT_EQ(expected.second, cycles.at(expected.first)) << "slot " << expected.first;
        }
    }
}

TEST(CallyBlend, TheSameTypeOnlyChangesWeightsAndAChangeFadesTheOldOut)
{
    CallyFemale lower(Lower(), "");
    lower.setMotionBlend(0.5f, 0.5f, 0, 0, 1611, 0.0f);
    // Called for its update, which lets the first weights take hold before the next blend starts
    // from them.
    Cycles(lower);
    lower.setMotionBlend(0.2f, 0.8f, 0, 0, 1611, 1.0f);
    lower.Update(0.5);
    std::map<int, float> cycles = Cycles(lower);
    ASSERT_EQ((std::set<int>{2, 3}), Playing(lower));
    // Half of the 1 s fade has passed: 0.5 + (0.2 - 0.5) * 0.5 = 0.35 and 0.5 + (0.8 - 0.5) * 0.5
    // = 0.65.
    EXPECT_NEAR(0.35f, cycles[2], 0.05f);
    EXPECT_NEAR(0.65f, cycles[3], 0.05f);

    // Back to standing: every cycle fades out over the fade, slot 0 in.
    lower.setMotionBlend(0, 0, 0, 0, 0, 0.5f);
    EXPECT_EQ(std::set<int>{0}, Playing(lower));
    // The list holds slot 0 and the two cycles still fading out. After 0.6 s, past the 0.5 s fade,
    // those two are dropped.
    EXPECT_EQ(3u, lower.GetMixer()->getAnimationCycle().size());
    lower.Update(0.6);
    EXPECT_EQ(1u, lower.GetMixer()->getAnimationCycle().size());
    EXPECT_FLOAT_EQ(1.0f, Cycles(lower)[0]);
}

TEST(CallyBlend, AnimationsPastTheSlotTableAreClearedByTheirOwnIds)
{
    // A lower body with more animations than the 32 slots.
    const CoreModelPtr core = CalCoreModelLoader().LoadCalCoreModel("data/Male01Bottom.cfg");
    ASSERT_TRUE(core);
    // Forty animations give ids up to 39, so 37 exists and lies past the slots. This core model is
    // loaded for the test alone, which keeps the shared kind unchanged; the count in each name
    // makes it unique.
    while (core->getCoreAnimationCount() < 40)
        core->loadCoreAnimation("data/LowerBody/stand.xaf", "extra" + std::to_string(core->getCoreAnimationCount()));
    CallyFemale lower(core.get(), "");
    // Started through the mixer, since no slot leads to this id; the type change must still stop
    // it.
    lower.GetMixer()->blendCycle(37, 1.0f, 0.0f);
    lower.setMotionBlend(0.5f, 0.5f, 0, 0, 1611, 0.0f);
    EXPECT_EQ((std::set<int>{2, 3}), Playing(lower));
}

CalAnimationAction* OnlyAction(CallyModel& model)
{
    auto& actions = model.GetMixer()->getAnimationActionList();
    // Null stands both for no action and for several, so a non-null result proves there is exactly
    // one.
    return actions.size() == 1 ? actions.front() : nullptr;
}

TEST(CallyActions, StopActionReplaysTheLastFadeSeconds)
{
    // The flag's spin lasts 2 s.
    const int spin = AnimationId(false, "flagSpin_animation.xaf");
    for (const float fade : {0.5f, 0.0f})
    {
        SCOPED_TRACE(fade);
        CallyFemale upper(Upper(false), "x");
        upper.SetActionLower(spin, 0.0f);
        upper.Update(0.2);
        ASSERT_NE(nullptr, OnlyAction(upper));
        // Stopping moves the action to its last stretch: with a fade of 0.5 s it jumps from 0.2 s
        // to 2 - 0.5 = 1.5 s, and the half second left is the fade-out. With no fade the action is
        // gone at once.
        upper.StopAction(fade);
        EXPECT_EQ(-1, upper.GetCurrentAction());
        CalAnimationAction* action = OnlyAction(upper);
        if (fade > 0.0f)
        {
            ASSERT_NE(nullptr, action);
            EXPECT_NEAR(1.5f, action->getTime(), 0.01f);
        }
        else
            EXPECT_EQ(nullptr, action);
    }
}

TEST(CallyActions, LowerActionsReplaceEachOtherAndAMotionEndsThem)
{
    ModelGroup& kind = LoadedKind(true);
    const int kneel = kind.GetLowerAnimations().at("Kneel").calId;
    const int sit = kind.GetLowerAnimations().at("Sit").calId;
    CallyFemale lower(Lower(), "");
    lower.SetActionLower(kneel, 0.2f);
    lower.Update(0.1);
    // The running one again does nothing.
    lower.SetActionLower(kneel, 0.2f);
    EXPECT_EQ(kneel, lower.GetCurrentAction());
    EXPECT_EQ(1u, lower.GetMixer()->getAnimationActionList().size());
    // Another replaces it, the first fading out.
    lower.SetActionLower(sit, 0.2f);
    EXPECT_EQ(sit, lower.GetCurrentAction());
    // The first action stays in the list while it fades, beside the new one.
    EXPECT_EQ(2u, lower.GetMixer()->getAnimationActionList().size());
    // -1 fades the running one out and starts nothing.
    lower.SetActionLower(-1, 0.3f);
    EXPECT_EQ(-1, lower.GetCurrentAction());
    // A motion blend ends a running action at once, without a fade.
    lower.SetActionLower(kneel, 0.0f);
    lower.Update(1.0);
    lower.setMotionBlend(1, 0, 0, 0, 1610, 0.0f);
    EXPECT_EQ(-1, lower.GetCurrentAction());
    // Other actions may still be in the list, so the loop asks just that none of them is the
    // kneel.
    lower.Update(0.0);
    for (CalAnimationAction* action : lower.GetMixer()->getAnimationActionList())
        EXPECT_NE(Lower()->getCoreAnimation(kneel), action->getCoreAnimation());
}

TEST(CallyActions, AGuardCyclesOneUpperAnimationAtATime)
{
    const int set = AnimationId(false, "flagSet_animation.xaf");
    const int spin = AnimationId(false, "flagSpin_animation.xaf");
    CallyFemale upper(Upper(false), "x");
    upper.SetCycleUpper(set, 0.0f);
    EXPECT_EQ(std::set<int>{set}, Playing(upper));
    EXPECT_FLOAT_EQ(0.5f, Cycles(upper)[set]);
    upper.SetCycleUpper(spin, 0.0f);
    EXPECT_EQ(std::set<int>{spin}, Playing(upper));
    // -1 names no animation: the running cycle is cleared and nothing takes its place.
    upper.SetCycleUpper(-1, 0.0f);
    EXPECT_TRUE(Playing(upper).empty());
}
} // namespace
