#include "LowerMotions.h"

#include "Rigs.h"

#include <cmath>

namespace modelgen
{
namespace
{
// Field units of a step per count, in centimetres.
constexpr float kCentimetresPerFieldUnit = 304.8f;
constexpr float kTinyStep = 0.046875f * kCentimetresPerFieldUnit;
constexpr float kThirtyInchStep = 0.25f * kCentimetresPerFieldUnit;
constexpr float kFortyFiveInchStep = 0.375f * kCentimetresPerFieldUnit;
constexpr int kKeysPerCycle = 16;

enum class Style
{
    // Roll step: heel strikes first, toes lift off last.
    Roll,
    // Backing on the balls of the feet, heels off the ground.
    Toes,
};

struct Gait
{
    Vec3 direction;  // of travel, in the ground plane; zero marks time
    float step;      // centimetres a count
    Style style;
};

struct FootState
{
    Vec3 ankle;
    float toesUp;    // degrees; negative lifts the heel
    bool toesFlat;   // toes stay on the ground while the heel is up
};

// Leg rig of one side.
struct Leg
{
    int thigh, shin, foot, toes;
    float side;      // +1 left, -1 right
};

const Leg kLegs[2] = {{lower::LThigh, lower::LShin, lower::LFoot, lower::LToes, 1.0f},
                      {lower::RThigh, lower::RShin, lower::RFoot, lower::RToes, -1.0f}};

Quat FootTurn(float toesUp)
{
    // Turning about +x lowers the toes (they point along -y).
    return AxisAngle(Vec3(1, 0, 0), -toesUp);
}

// The ankle of a foot turned about a pivot on its sole, the pivot at its
// place on the ground.
Vec3 AnkleAbout(const Vec3& ankleRest, const Vec3& pivotRest, const Vec3& pivotNow, float toesUp)
{
    return pivotNow + FootTurn(toesUp).Rotate(ankleRest - pivotRest);
}

// Where one foot is at phase p (0 heel strike, 0.5 toe-off, 1 next strike).
FootState Foot(const Skeleton& s, const Leg& leg, const Gait& gait, float p)
{
    const Vec3 ankleRest = s[leg.foot].joint;
    const Vec3 ballRest = s[leg.toes].joint - Vec3(0, 0, s[leg.toes].joint.z);
    const Vec3 heelRest(ankleRest.x, ankleRest.y + 5.0f, 0.0f);
    const bool marking = Length(gait.direction) < 0.5f;
    const bool sideways = std::fabs(gait.direction.x) > 0.5f;
    // How far a foot travels either side of its lane: the pelvis stays
    // level, so long steps reach no further than straight legs allow.
    float reach = marking ? 0.0f : 24.0f * std::tanh(gait.step / 48.0f);
    if (sideways)
        reach *= 0.7f;
    const float lift = marking ? 16.0f : 5.0f + 0.1f * gait.step;

    float along;
    float height = 0.0f;
    float toesUp = 0.0f;
    if (p < 0.5f)
    {
        const float q = p / 0.5f;
        along = reach * (1.0f - 2.0f * q);
        if (gait.style == Style::Roll && !marking)
            toesUp = q < 0.15f ? 12.0f * (1.0f - q / 0.15f) : q > 0.7f ? -30.0f * (q - 0.7f) / 0.3f : 0.0f;
    }
    else
    {
        const float q = (p - 0.5f) / 0.5f;
        along = -reach + 2.0f * reach * Smooth(q);
        height = lift * std::sin(kPi * q);
        if (marking)
            toesUp = -35.0f * std::sin(kPi * q);
        else if (gait.style == Style::Roll)
            toesUp = -30.0f + 42.0f * Smooth(q);
    }
    if (gait.style == Style::Toes)
        toesUp = -22.0f - (p < 0.5f ? 0.0f : 10.0f * std::sin(kPi * (p - 0.5f) / 0.5f));

    // Crab steps cross: the leg that crosses the other passes in front.
    Vec3 cross;
    if (sideways)
    {
        const float x = ankleRest.x + gait.direction.x * along;
        const float over = std::max(0.0f, -x * leg.side) + 4.0f;
        const bool front = (gait.direction.x < 0.0f) == (leg.side > 0.0f);
        cross = Vec3(0, front ? -std::min(over, 12.0f) : std::min(over, 12.0f) * 0.5f, 0);
    }
    const Vec3 shift = gait.direction * along + cross;

    FootState state;
    state.toesUp = toesUp;
    state.toesFlat = height < 0.5f && toesUp < 0.0f;
    if (height > 0.0f)
        state.ankle = ankleRest + shift + Vec3(0, 0, height) +
                      (FootTurn(toesUp).Rotate(ankleRest - ballRest) - (ankleRest - ballRest));
    else if (toesUp >= 0.0f)
        state.ankle = AnkleAbout(ankleRest, heelRest, heelRest + shift, toesUp);
    else
        state.ankle = AnkleAbout(ankleRest, ballRest, ballRest + shift, toesUp);
    return state;
}

void PlaceLeg(Pose& pose, const Leg& leg, const FootState& foot)
{
    pose.Reach(leg.thigh, leg.shin, leg.foot, foot.ankle, Vec3(0, -1, 0.2f));
    pose.SetWorldRotation(leg.foot, FootTurn(foot.toesUp));
    pose.SetWorldRotation(leg.toes, foot.toesFlat ? Quat() : FootTurn(foot.toesUp));
}

Clip Cycle(const Skeleton& s, const Gait& gait)
{
    Clip clip(1.0f);
    for (int k = 0; k <= kKeysPerCycle; ++k)
    {
        const float t = static_cast<float>(k) / kKeysPerCycle;
        Pose pose(s);
        for (int side = 0; side < 2; ++side)
        {
            float p = t + (side == 0 ? 0.0f : 0.5f);
            p -= std::floor(p);
            PlaceLeg(pose, kLegs[side], Foot(s, kLegs[side], gait, p));
        }
        clip.Key(t, pose);
    }
    return clip;
}

Clip Still(const Pose& pose, float duration)
{
    Clip clip(duration);
    clip.Key(0.0f, pose);
    clip.Key(duration, pose);
    return clip;
}

// An action: from standing into the pose over its first half, then held.
Clip Into(const Skeleton& s, const Pose& target)
{
    Clip clip(1.0f);
    const Pose standing(s);
    for (int k = 0; k <= 4; ++k)
    {
        const float t = static_cast<float>(k) / 4.0f;
        clip.Key(t, Pose::Mix(standing, target, Smooth(t / 0.6f)));
    }
    return clip;
}

FootState Planted(const Skeleton& s, const Leg& leg, const Vec3& shift, float toesUp)
{
    const Vec3 ankleRest = s[leg.foot].joint;
    const Vec3 ballRest(ankleRest.x, s[leg.toes].joint.y, 0.0f);
    const Vec3 heelRest(ankleRest.x, ankleRest.y + 5.0f, 0.0f);
    FootState foot;
    foot.toesUp = toesUp;
    foot.toesFlat = toesUp < 0.0f;
    foot.ankle = toesUp >= 0.0f ? AnkleAbout(ankleRest, heelRest, heelRest + shift, toesUp)
                                : AnkleAbout(ankleRest, ballRest, ballRest + shift, toesUp);
    return foot;
}
} // namespace

std::vector<NamedClip> LowerSlotCycles(const Skeleton& s)
{
    const Vec3 forward(0, -1, 0), backward(0, 1, 0), right(-1, 0, 0), left(1, 0, 0);
    const float sizes[3] = {kTinyStep, kThirtyInchStep, kFortyFiveInchStep};
    const char* const sizeNames[3] = {"Tiny", "30in", "45in"};
    std::vector<NamedClip> cycles;
    cycles.push_back({"stand.xaf", Still(Pose(s), 1.0f)});
    cycles.push_back({"markTime.xaf", Cycle(s, {Vec3(), 0.0f, Style::Roll})});
    cycles.push_back({"forwardTiny.xaf", Cycle(s, {forward, kTinyStep, Style::Roll})});
    cycles.push_back({"forward30in.xaf", Cycle(s, {forward, kThirtyInchStep, Style::Roll})});
    cycles.push_back({"forward30inLarge.xaf", Cycle(s, {forward, kThirtyInchStep, Style::Roll})});
    cycles.push_back({"forward45in.xaf", Cycle(s, {forward, kFortyFiveInchStep, Style::Roll})});
    struct Group
    {
        const char* name;
        Vec3 direction;
        Style style;
    };
    const Group groups[] = {{"crabForward", forward, Style::Roll}, {"crabRight", right, Style::Roll},
                            {"crabLeft", left, Style::Roll},       {"backward", backward, Style::Toes},
                            {"crabRightBacking", right, Style::Toes}, {"crabLeftBacking", left, Style::Toes}};
    for (const Group& group : groups)
        for (int size = 0; size < 3; ++size)
            cycles.push_back({std::string(group.name) + sizeNames[size] + ".xaf",
                              Cycle(s, {group.direction, sizes[size], group.style})});
    return cycles;
}

std::vector<NamedClip> LowerActions(const Skeleton& s)
{
    std::vector<NamedClip> actions;
    actions.push_back({"none.xaf", Still(Pose(s), 1.0f)});

    // The hip point never moves, so each action is what straight-backed
    // legs can do under it.
    Pose kneel(s);
    PlaceLeg(kneel, kLegs[0], Planted(s, kLegs[0], Vec3(0, -10, 0), 0.0f));
    {
        // The right knee down and back, the shin along the ground behind.
        const Leg& leg = kLegs[1];
        const Vec3 hip = s[leg.thigh].joint;
        kneel.Reach(leg.thigh, leg.shin, leg.foot, hip + Vec3(0, 30, -50), Vec3(0, -0.3f, -1));
        kneel.SetWorldRotation(leg.foot, FootTurn(-70.0f));
        kneel.SetWorldRotation(leg.toes, FootTurn(-10.0f));
    }
    actions.push_back({"kneel.xaf", Into(s, kneel)});

    Pose lunge(s);
    PlaceLeg(lunge, kLegs[0], Planted(s, kLegs[0], Vec3(6, -24, 0), 10.0f));
    PlaceLeg(lunge, kLegs[1], Planted(s, kLegs[1], Vec3(-4, 34, 0), -40.0f));
    actions.push_back({"lunge.xaf", Into(s, lunge)});

    Pose sit(s);
    for (const Leg& leg : kLegs)
    {
        // Thighs forward, shins down, as on a high stool.
        const Vec3 hip = s[leg.thigh].joint;
        sit.Reach(leg.thigh, leg.shin, leg.foot, hip + Vec3(2.0f * leg.side, -40, -40), Vec3(0, -1, 0.6f));
        sit.SetWorldRotation(leg.foot, FootTurn(-15.0f));
    }
    actions.push_back({"sit.xaf", Into(s, sit)});
    return actions;
}
} // namespace modelgen
