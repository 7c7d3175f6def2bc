#pragma once
// One stored view of the 3D field camera: where the eye is and which point it
// looks at. The global settings keep five of them for the camera tool.

#include <boost/serialization/split_member.hpp>

#include "core/ArchiveSupport.h"
#include "core/Vector.h"

class CameraView
{
public:
    // The overhead view: eye (0, -0.1, 21) looking at the origin.
    CameraView();
    CameraView(const VECTOR3& eye, const VECTOR3& target);

    VECTOR3 GetEye() const { return eye; }
    VECTOR3 GetTarget() const { return target; }
    void Set(const VECTOR3& newEye, const VECTOR3& newTarget);
    void SetEye(const VECTOR3& newEye) { eye = newEye; }
    void SetTarget(const VECTOR3& newTarget) { target = newTarget; }

    bool operator==(const CameraView& other) const { return eye == other.eye && target == other.target; }
    bool operator!=(const CameraView& other) const { return !(*this == other); }

    VECTOR3 eye;
    VECTOR3 target;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(CameraView, 0)
