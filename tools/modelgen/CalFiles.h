#pragma once
// What every Cal3D file the generator writes goes through: numbers snapped
// so that the saver's six digits give the same text on every build (no
// "-0", no tiny exponents), rotations turned into the library's convention
// (it turns vectors the other way: a textbook rotation is written as its
// conjugate), and the folder made before the saver opens the file.

#include "Geometry.h"

#include <cal3d/quaternion.h>
#include <cal3d/vector.h>

#include <filesystem>

namespace modelgen
{
class CalFiles
{
public:
    static float Snap(float value);
    static CalVector Vector(const Vec3& v);
    static CalQuaternion Rotation(const Quat& textbook);
    // Makes the file's folder; false when it cannot be made.
    static bool Ready(const std::filesystem::path& path);
};
} // namespace modelgen
