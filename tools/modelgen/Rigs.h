#pragma once
// The two skeletons of a figure and the material threads of its regions.
// Bone 0 of both is the hip point at the same place, and no motion moves or
// turns it: the program places the upper half at the offset between the two
// bones 0, which is then always zero. Sally's upper half is authored shifted
// by kSallyUpperShift, which undoes the lift the program gives it.

#include "Geometry.h"
#include "Skeleton.h"

namespace modelgen
{
namespace lower
{
enum Bones
{
    Hips,
    LThigh,
    LShin,
    LFoot,
    LToes,
    RThigh,
    RShin,
    RFoot,
    RToes,
};
} // namespace lower

namespace upper
{
enum Bones
{
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LClavicle,
    LUpperArm,
    LForearm,
    LHand,
    RClavicle,
    RUpperArm,
    RForearm,
    RHand,
    REquip,
    LEquip,
    Harness,
};
} // namespace upper

// Material threads of the body regions (ModelParts.cfg ids).
namespace region
{
constexpr int Head = 1000;
constexpr int ShirtFront = 1001;
constexpr int ShirtBack = 1002;
constexpr int ArmLeft = 1003;
constexpr int ArmRight = 1004;
constexpr int Hands = 1005;
constexpr int LegLeft = 4000;
constexpr int LegRight = 4001;
constexpr int Shoes = 4002;
} // namespace region

// The hip point, bone 0 of both halves.
const Vec3 kHipPoint(0.0f, 0.0f, 95.0f);
// Sally's upper half is drawn (0, -3.64, +10.42) cm off; it is authored the
// other way so that the halves meet.
const Vec3 kSallyUpperShift(0.0f, 3.64f, -10.42f);
// The palm centre of a hand from its wrist joint, where equipment is held.
const Vec3 kPalm(0.0f, 0.0f, -7.5f);

// Proportions of a kind's upper half.
struct Build
{
    float shoulderX;   // upper arm joint
    float shoulderZ;
    float neckZ;
    float upperArm;    // lengths
    float forearm;
    Vec3 shift;        // Sally's authoring shift, zero for James
};

extern const Build kJamesBuild;
extern const Build kSallyBuild;

Skeleton LowerSkeleton();
// The upper skeleton where the kind is drawn (its shift not applied).
Skeleton UpperSkeleton(const Build& build);
} // namespace modelgen
