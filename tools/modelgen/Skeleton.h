#pragma once
// A skeleton of the generator: named bones with their parents and their
// joints in model space at rest. Every bone's frame at rest is parallel to
// the model's axes, so a bone's space is its joint moved to the origin.

#include "Geometry.h"

#include <filesystem>
#include <string>
#include <vector>

namespace modelgen
{
struct Bone
{
    std::string name;
    int parent = -1;
    Vec3 joint;
};

class Skeleton
{
public:
    // Appends a bone whose parent is already in; its id.
    int Add(const std::string& name, int parent, const Vec3& joint);
    // The id of the named bone; -1 when there is none.
    int Find(const std::string& name) const;
    const Bone& operator[](int id) const { return _bones[static_cast<std::size_t>(id)]; }
    int Count() const { return static_cast<int>(_bones.size()); }
    // The rest offset of a bone from its parent's joint.
    Vec3 RestOffset(int id) const;

    // The same skeleton with every bone but the roots moved by the offset.
    Skeleton Shifted(const Vec3& offset) const;
    // Writes the skeleton with Cal3D's saver (".xsf": its XML form).
    bool Save(const std::filesystem::path& path) const;

private:
    std::vector<Bone> _bones;
};

// One posture: each bone's turn and offset relative to its parent, offsets
// at rest unless a motion moves them (equipment thrown up).
class Pose
{
public:
    explicit Pose(const Skeleton& skeleton);

    const Skeleton& GetSkeleton() const { return *_skeleton; }
    Quat& Local(int bone) { return _rotations[static_cast<std::size_t>(bone)]; }
    const Quat& Local(int bone) const { return _rotations[static_cast<std::size_t>(bone)]; }
    Vec3& Offset(int bone) { return _offsets[static_cast<std::size_t>(bone)]; }
    const Vec3& Offset(int bone) const { return _offsets[static_cast<std::size_t>(bone)]; }

    // The bone's frame in model space: its joint and its turn.
    Frame World(int bone) const;
    // Turns the bone so that its frame in model space has the rotation; its
    // parent's pose must be final.
    void SetWorldRotation(int bone, const Quat& rotation);
    // Moves the bone's joint to the point in model space (an offset from its
    // parent's joint).
    void SetWorldJoint(int bone, const Vec3& point);

    // Bends a chain of two bones (upper, lower; the lower's child is the
    // end) so that the end's joint reaches the target, the middle joint
    // bending towards the pole direction. A target out of reach is brought
    // in along the line from the first joint. The end's point after solving.
    Vec3 Reach(int upper, int lower, int end, const Vec3& target, const Vec3& pole);

    // Blend of two poses, t from 0 (a) to 1 (b).
    static Pose Mix(const Pose& a, const Pose& b, float t);

private:
    const Skeleton* _skeleton;
    std::vector<Quat> _rotations;
    std::vector<Vec3> _offsets;
};

// A Cal3D animation of the skeleton: poses at times, every bone a track.
class Clip
{
public:
    explicit Clip(float duration) : _duration(duration) {}
    void Key(float time, const Pose& pose) { _keys.push_back({time, pose}); }
    float Duration() const { return _duration; }
    // Writes the clip; the shift moves the bones the skeleton was shifted
    // by (Skeleton::Shifted) along with it.
    bool Save(const std::filesystem::path& path, const Vec3& shift = Vec3()) const;

private:
    struct Keyed
    {
        float time;
        Pose pose;
    };
    float _duration;
    std::vector<Keyed> _keys;
};
} // namespace modelgen
