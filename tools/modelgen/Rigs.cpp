/*
 * Lays out the rest joints of a figure's two halves in model space, z up and the left side at +x.
 * Every bone goes in after its parent, and the order of the Add calls fixes the ids, so it must
 * match the lower and upper enums entry for entry. A build's shift is not applied here.
 */
#include "Rigs.h"

namespace modelgen
{
const Build kJamesBuild{19.0f, 142.0f, 146.0f, 29.0f, 25.5f, Vec3()};
const Build kSallyBuild{17.0f, 139.0f, 143.0f, 27.0f, 24.0f, kSallyUpperShift};

Skeleton LowerSkeleton()
{
    Skeleton s;
    s.Add("Hips", -1, kHipPoint);
    for (float side : {1.0f, -1.0f})
    {
        const std::string p = side > 0.0f ? "L_" : "R_";
        const int thigh = s.Add(p + "Thigh", lower::Hips, Vec3(9.0f * side, 0.0f, 92.0f));
        const int shin = s.Add(p + "Shin", thigh, Vec3(9.0f * side, -1.0f, 50.5f));
        const int foot = s.Add(p + "Foot", shin, Vec3(9.0f * side, 1.0f, 9.0f));
        s.Add(p + "Toes", foot, Vec3(9.0f * side, -13.0f, 3.0f));
    }
    return s;
}

Skeleton UpperSkeleton(const Build& b)
{
    Skeleton s;
    s.Add("Hips", -1, kHipPoint);
    s.Add("Spine", upper::Hips, Vec3(0, 0, 103));
    s.Add("Chest", upper::Spine, Vec3(0, 0, 122));
    s.Add("Neck", upper::Chest, Vec3(0, 0, b.neckZ));
    s.Add("Head", upper::Neck, Vec3(0, 0, b.neckZ + 8.0f));
    for (float side : {1.0f, -1.0f})
    {
        const std::string p = side > 0.0f ? "L_" : "R_";
        const int clavicle = s.Add(p + "Clavicle", upper::Chest, Vec3(3.0f * side, 0, b.shoulderZ + 1.0f));
        const int arm = s.Add(p + "UpperArm", clavicle, Vec3(b.shoulderX * side, 0, b.shoulderZ));
        const int fore = s.Add(p + "Forearm", arm, Vec3((b.shoulderX + 1.0f) * side, 0, b.shoulderZ - b.upperArm));
        s.Add(p + "Hand", fore, Vec3((b.shoulderX + 1.5f) * side, 0, b.shoulderZ - b.upperArm - b.forearm));
    }
    // Both hands must be in by now, as their joints are read back. James's wrist sits at 142 - 29
    // - 25.5 = 87.5, which puts his palm at height 80.
    const Vec3 rightPalm = s[upper::RHand].joint + kPalm;
    const Vec3 leftPalm = s[upper::LHand].joint + kPalm;
    s.Add("R_Equip", upper::RHand, rightPalm);
    s.Add("L_Equip", upper::LHand, leftPalm);
    s.Add("Harness", upper::Chest, Vec3(0, -14, 100));
    return s;
}
} // namespace modelgen
