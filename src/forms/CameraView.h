#pragma once
// One stored view of the 3D field camera: where the eye is and the point it
// looks at.

#include "core/ArchiveSupport.h"
#include "core/Vector.h"

class CameraView
{
public:
    CameraView() = default;
    CameraView(const VECTOR3& eye, const VECTOR3& target) : _eye(eye), _target(target) {}

    VECTOR3 GetEye() const { return _eye; }
    VECTOR3 GetTarget() const { return _target; }
    void SetEye(const VECTOR3& eye) { _eye = eye; }
    void SetTarget(const VECTOR3& target) { _target = target; }
    bool operator==(const CameraView& other) const { return _eye == other._eye && _target == other._target; }

private:
    VECTOR3 _eye;
    VECTOR3 _target;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int version)
    {
        srd::archive::CheckVersion(version, 0, "CameraView");
        ar & _eye & _target;
    }
};

STRIDERA_ARCHIVE_CLASS(CameraView, 0)
