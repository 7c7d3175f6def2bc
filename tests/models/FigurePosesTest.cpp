// Six figures in six poses and steps, drawn side by side as the field view
// draws figures and kept as a build artefact (artefacts/FigurePoses.png):
// attention, a step forward, a step backward, a crab step, horns up and a
// guard's toss. Their feet and hands are in different places in each.
#include "models/CallyFemale.h"
#include "models/CallyMale.h"
#include "models/ModelSet.h"
#include "tests/models/FigureStage.h"

#include <cal3d/bone.h>
#include <cal3d/coremodel.h>
#include <cal3d/skeleton.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace
{
using testsupport::FigureStage;

struct Figure
{
    const char* name;
    bool james;
    const char* equipment;
    int pose;           // an instrument pose, or 0 for the guard's cycle
    const char* cycle;  // the guard's upper-body animation
    int motion;         // lower-body motion type
    float time;
};

const Figure kFigures[] = {
    {"attention", true, "trumpet", 1710, nullptr, 0, 0.0f},
    {"forward", true, "trumpet", 1711, nullptr, 1611, 0.0f},
    {"backward", true, "clarinet", 1711, nullptr, 1621, 0.0f},
    {"crab", true, "snare", 1711, nullptr, 1614, 0.45f},
    {"horns up", true, "mellophone", 1712, nullptr, 0, 0.0f},
    {"guard toss", false, "rifle_mesh.xmf", 0, "rifleToss_animation.xaf", 1610, 0.9f},
};

// Feet (lower bones 3, 7) and hands (upper bones 8, 12) in field units.
std::array<CalVector, 4> Limbs(ModelSet& set)
{
    auto point = [](CallyModel* model, int bone) {
        return model->GetCalModel()->getSkeleton()->getBone(bone)->getTranslationAbsolute();
    };
    return {point(set.GetLowerModel(), 3), point(set.GetLowerModel(), 7), point(set.GetUpperModel(), 8),
            point(set.GetUpperModel(), 12)};
}

TEST(FigurePoses, SixFiguresInSixPoses)
{
    FigureStage stage(1200, 520);
    ASSERT_TRUE(stage.IsCurrent());
    testsupport::DressedKinds kinds = testsupport::LoadDressedKinds();
    ASSERT_TRUE(kinds.james && kinds.sally);
    ModelGroup* james = kinds.james.get();
    ModelGroup* sally = kinds.sally.get();

    std::vector<ModelSet*> sets;
    for (const Figure& f : kFigures)
    {
        ModelGroup& kind = f.james ? *james : *sally;
        ModelSet* set = kind.GetModelSet(kind.NewModelSetInstance());
        CallyModel& upper = *set->GetUpperModel();
        CallyModel& lower = *set->GetLowerModel();
        testsupport::WearDefaultUniform(kind, upper, lower);
        const std::string equipment = f.equipment;
        const char* material = equipment == "snare" ? "drum" : equipment == "clarinet" ? "woodwind"
                               : f.james ? "brass" : "rifle";
        upper.SetEquipment(f.equipment, testsupport::EquipmentMaterial(kind, std::string(material) + "_material.xrf"));
        if (f.james)
            upper.SetMotionBlendUpper(f.pose, 0.0f);
        else
            upper.SetCycleUpper(kind.GetUpperCoreModel()->getCoreAnimationId(f.cycle), 0.0f);
        // Full weight on the type's larger step (for the crab: straight to
        // the side).
        lower.setMotionBlend(0.0f, 1.0f, 0.0f, 0.0f, f.motion, 0.0f);
        for (CallyModel* model : {&upper, &lower})
            testsupport::PoseAt(*model, f.time);
        sets.push_back(set);
    }

    // Feet and hands: no two figures alike (more than 4 cm apart somewhere).
    for (std::size_t a = 0; a < sets.size(); ++a)
        for (std::size_t b = a + 1; b < sets.size(); ++b)
        {
            const auto la = Limbs(*sets[a]), lb = Limbs(*sets[b]);
            float apart = 0.0f;
            for (int i = 0; i < 4; ++i)
                apart = std::max(apart, (la[i] - lb[i]).length());
            EXPECT_GT(apart, 4.0f * testsupport::kFigureScale) << kFigures[a].name << " and " << kFigures[b].name;
        }
    // Stepping figures have their feet apart along their way, standing ones
    // together.
    const auto standing = Limbs(*sets[0]), forward = Limbs(*sets[1]), crab = Limbs(*sets[3]);
    EXPECT_LT(std::fabs(standing[0].y - standing[1].y), 0.01f);
    EXPECT_GT(std::fabs(forward[0].y - forward[1].y), 0.08f);
    EXPECT_GT(std::fabs(crab[0].x - crab[1].x), 0.0f);

    const float eye[3] = {0.4f, -3.0f, 0.9f};
    const float target[3] = {0.0f, 0.0f, 0.3f};
    stage.Begin(eye, target);
    for (std::size_t i = 0; i < sets.size(); ++i)
    {
        const float x = -1.5f + 0.6f * static_cast<float>(i);
        // Steps forward and backward are seen from the side, the others from
        // the front.
        const float headings[] = {10.0f, 80.0f, 80.0f, 15.0f, 35.0f, 10.0f};
        const float heading = headings[i];
        FigureStage::Draw(*sets[i]->GetLowerModel(), x, 0.0f, heading);
        if (kFigures[i].james)
            FigureStage::Draw(*sets[i]->GetUpperModel(), x, 0.0f, heading);
        else
            FigureStage::Draw(*sets[i]->GetUpperModel(), x, -0.012f, heading, 0.0594f - 0.025f);
    }
    EXPECT_TRUE(FigureStage::Keep(stage.Capture(), "FigurePoses"));
}
} // namespace
