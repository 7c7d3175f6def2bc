/*
 * Finds up to two rotations from the positions of camera and object, then multiplies them onto the
 * OpenGL matrix. Each angle comes from an arc cosine and has no sign, so the axis decides which
 * way it turns.
 */
#include "core/BillboardFaceCamera.h"

#include <GL/gl.h>

#include <cmath>

namespace
{
// The degrees of an angle in radians, with 3.14 for pi as the program has
// always drawn it.
float prv_Degrees(float radians)
{
    return radians * 180.0f / 3.14f;
}

// Scaled to length 1; a zero vector becomes (1, 1, 1).
VECTOR3 prv_Normalised(const VECTOR3& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length == 0.0f)
        return VECTOR3(1.0f, 1.0f, 1.0f);
    return v / length;
}

float prv_Dot(const VECTOR3& a, const VECTOR3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

VECTOR3 prv_Cross(const VECTOR3& a, const VECTOR3& b)
{
    return VECTOR3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

bool prv_Defined(float cosine)
{
    // Near 1 or -1 the two directions are almost parallel and their cross product is too short to
    // be a usable axis.
    return cosine > -0.9999f && cosine < 0.9999f;
}
} // namespace

BillboardRotations ComputeBillboardRotations(const VECTOR3& camera, const VECTOR3& object)
{
    BillboardRotations result;

    const VECTOR3 lookAt(0.0f, 0.0f, 1.0f);
    // With the camera straight above, the flat vector is zero and becomes (1, 1, 1). Both cosines
    // are then 1, so both rotations are skipped.
    const VECTOR3 toCameraFlat = prv_Normalised(VECTOR3(camera.x - object.x, 0.0f, camera.z - object.z));
    const float c = prv_Dot(lookAt, toCameraFlat);
    if (prv_Defined(c))
        result.rotation[result.count++] = {prv_Degrees(std::acos(c)), prv_Cross(lookAt, toCameraFlat)};

    const VECTOR3 toCamera = prv_Normalised(camera - object);
    const float c2 = prv_Dot(toCameraFlat, toCamera);
    if (prv_Defined(c2))
    {
        // The tilt follows the first rotation, so this x axis is the already turned one.
        const VECTOR3 tiltAxis = toCamera.y < 0.0f ? VECTOR3(1.0f, 0.0f, 0.0f) : VECTOR3(-1.0f, 0.0f, 0.0f);
        result.rotation[result.count++] = {prv_Degrees(std::acos(c2)), tiltAxis};
    }
    return result;
}

void BillboardFaceCamera(const VECTOR3& camera, const VECTOR3& object)
{
    // The push happens even when no rotation follows, so the caller's pop is due in every case.
    glPushMatrix();
    const BillboardRotations rotations = ComputeBillboardRotations(camera, object);
    for (int i = 0; i < rotations.count; ++i)
    {
        const BillboardRotation& r = rotations.rotation[i];
        glRotatef(r.degrees, r.axis.x, r.axis.y, r.axis.z);
    }
}
