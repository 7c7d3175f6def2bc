/*
 * Keeps a bone hierarchy, poses it and writes skeletons and animations through Cal3D. Joints are
 * stored in model space, while poses and files hold offsets and turns relative to the parent; rest
 * frames have no turn, so a rest offset is a plain difference of joints. A clip collects copies of
 * poses, and saving it writes one track per bone with one keyframe per pose. Bone ids are
 * positions in the list, used alike by poses, tracks and parents.
 */
#include "Skeleton.h"

#include "CalFiles.h"

#include <cal3d/coreanimation.h>
#include <cal3d/corebone.h>
#include <cal3d/corekeyframe.h>
#include <cal3d/coreskeleton.h>
#include <cal3d/coretrack.h>
#include <cal3d/saver.h>

namespace modelgen
{
// The parent is not checked here; it must be -1 or an id already returned, since saving looks the
// parent up among the bones added before.
int Skeleton::Add(const std::string& name, int parent, const Vec3& joint)
{
    _bones.push_back({name, parent, joint});
    return Count() - 1;
}

int Skeleton::Find(const std::string& name) const
{
    for (int id = 0; id < Count(); ++id)
        if (_bones[static_cast<std::size_t>(id)].name == name)
            return id;
    return -1;
}

Vec3 Skeleton::RestOffset(int id) const
{
    const Bone& bone = (*this)[id];
    return bone.parent < 0 ? bone.joint : bone.joint - (*this)[bone.parent].joint;
}

Skeleton Skeleton::Shifted(const Vec3& offset) const
{
    Skeleton shifted = *this;
    // Moving all joints below the roots together changes only the offsets of the roots' children.
    // With Sally's shift the spine's offset goes from (0, 0, 8) to (0, 3.64, -2.42), while the
    // chest keeps (0, 0, 19).
    for (Bone& bone : shifted._bones)
        if (bone.parent >= 0)
            bone.joint += offset;
    return shifted;
}

bool Skeleton::Save(const std::filesystem::path& path) const
{
    CalCoreSkeletonPtr skeleton(new CalCoreSkeleton());
    for (int id = 0; id < Count(); ++id)
    {
        const Bone& bone = (*this)[id];
        auto* core = new CalCoreBone(bone.name);
        // The parent is set before the bone is added: that decides whether
        // it is a root; the parent then lists it as a child.
        core->setParentId(bone.parent);
        core->setCoreSkeleton(skeleton.get());
        core->setTranslation(CalFiles::Vector(RestOffset(id)));
        core->setRotation(CalFiles::Rotation(Quat()));
        // Bone space: the inverse of the rest frame, which is the joint
        // moved to the origin.
        core->setTranslationBoneSpace(CalFiles::Vector(-bone.joint));
        core->setRotationBoneSpace(CalFiles::Rotation(Quat()));
        const int added = skeleton->addCoreBone(core);
        skeleton->mapCoreBoneName(added, bone.name);
        if (bone.parent >= 0)
            skeleton->getCoreBone(bone.parent)->addChildId(added);
    }
    return CalFiles::Ready(path) && CalSaver::saveCoreSkeleton(path.string(), skeleton.get());
}

Pose::Pose(const Skeleton& skeleton)
    : _skeleton(&skeleton), _rotations(static_cast<std::size_t>(skeleton.Count()))
{
    for (int id = 0; id < skeleton.Count(); ++id)
        _offsets.push_back(skeleton.RestOffset(id));
}

Frame Pose::World(int bone) const
{
    const Frame local(Local(bone), Offset(bone));
    const int parent = (*_skeleton)[bone].parent;
    return parent < 0 ? local : World(parent) * local;
}

void Pose::SetWorldRotation(int bone, const Quat& rotation)
{
    const int parent = (*_skeleton)[bone].parent;
    const Quat parentRotation = parent < 0 ? Quat() : World(parent).rotation;
    // Taking the parent's turn off first leaves the local one, since World multiplies the parent
    // back in.
    Local(bone) = Normalized(parentRotation.Conjugate() * rotation);
}

void Pose::SetWorldJoint(int bone, const Vec3& point)
{
    const int parent = (*_skeleton)[bone].parent;
    if (parent < 0)
    {
        Offset(bone) = point;
        return;
    }
    const Frame frame = World(parent);
    Offset(bone) = frame.rotation.Conjugate().Rotate(point - frame.origin);
}

Vec3 Pose::Reach(int upper, int lower, int end, const Vec3& target, const Vec3& pole)
{
    const Skeleton& s = *_skeleton;
    const float a = Length(s.RestOffset(lower));
    const float b = Length(s.RestOffset(end));
    const Vec3 start = World(upper).origin;
    Vec3 toTarget = target - start;
    float d = Length(toTarget);
    // The limits keep the triangle solvable and slightly bent. Lengths 29 and 25.5 allow 4 to
    // 54.49, so a target 60 away is brought in to 54.49.
    const float longest = a + b - 0.01f;
    const float shortest = std::fabs(a - b) + 0.5f;
    const Vec3 dir = Normalized(toTarget);
    d = std::clamp(d, shortest, longest);
    // The law of cosines gives the angle at the first joint. With lengths 29 and 25.5 and d = 40
    // the cosine is about 0.77, placing the middle joint some 22.4 along the line and 18.4 to the
    // side.
    const float cosA = std::clamp((a * a + d * d - b * b) / (2.0f * a * d), -1.0f, 1.0f);
    // Only the part of the pole across the line counts, so it must not be parallel to the line.
    const Vec3 side = Normalized(pole - dir * Dot(pole, dir));
    const Vec3 middle = start + (dir * cosA + side * std::sqrt(1.0f - cosA * cosA)) * a;
    const Vec3 reached = start + dir * d;

    // Each bone turns its rest direction onto its new one, measured from
    // its parent's turn so that the rest of the chain follows.
    const Vec3 restUpper = s.RestOffset(lower);
    // The upper bone goes first, because the lower one's local turn is measured from it.
    SetWorldRotation(upper, FromTo(restUpper, middle - start));
    const Vec3 restLower = s.RestOffset(end);
    SetWorldRotation(lower, FromTo(restLower, reached - middle));
    return reached;
}

Pose Pose::Mix(const Pose& a, const Pose& b, float t)
{
    // Both poses must have the same bones; the result refers to a's skeleton.
    Pose mixed(a);
    for (std::size_t i = 0; i < mixed._rotations.size(); ++i)
    {
        mixed._rotations[i] = Slerp(a._rotations[i], b._rotations[i], t);
        mixed._offsets[i] = Lerp(a._offsets[i], b._offsets[i], t);
    }
    return mixed;
}

bool Clip::Save(const std::filesystem::path& path, const Vec3& shift) const
{
    CalCoreAnimationPtr animation(new CalCoreAnimation());
    animation->setDuration(_duration);
    // At least one key is needed, and the first pose's skeleton stands for all of them.
    const Skeleton& skeleton = _keys.front().pose.GetSkeleton();
    for (int bone = 0; bone < skeleton.Count(); ++bone)
    {
        auto* track = new CalCoreTrack();
        track->create();
        track->setCoreBoneId(bone);
        for (const Keyed& key : _keys)
        {
            auto* keyframe = new CalCoreKeyframe();
            keyframe->create();
            keyframe->setTime(key.time);
            // Offsets are relative, so shifting just the roots' children carries everything below
            // them. This matches what Shifted does to a skeleton, provided the poses were made on
            // the unshifted one.
            const bool belowRoot = skeleton[bone].parent >= 0 && skeleton[skeleton[bone].parent].parent < 0;
            keyframe->setTranslation(CalFiles::Vector(key.pose.Offset(bone) + (belowRoot ? shift : Vec3())));
            keyframe->setRotation(CalFiles::Rotation(key.pose.Local(bone)));
            track->addCoreKeyframe(keyframe);
        }
        animation->addCoreTrack(track);
    }
    return CalFiles::Ready(path) && CalSaver::saveCoreAnimation(path.string(), animation.get());
}
} // namespace modelgen
