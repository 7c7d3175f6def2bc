#pragma once

#include "core/Vector.h"

// Pushes the OpenGL model-view matrix and rotates it so that a quad drawn
// next at the object's position, facing +z, turns toward the camera: first
// about the vertical axis, then tilted up or down. The caller pops the matrix
// when done. Either rotation is skipped where it is undefined (the camera
// straight above, in front of or behind the object).
void BillboardFaceCamera(const VECTOR3& camera, const VECTOR3& object);

// The rotations BillboardFaceCamera applies, in order: angles in degrees and
// axes (not normalised) as glRotatef takes them.
struct BillboardRotation
{
    float degrees;
    VECTOR3 axis;
};
struct BillboardRotations
{
    int count = 0;
    BillboardRotation rotation[2];
};
BillboardRotations ComputeBillboardRotations(const VECTOR3& camera, const VECTOR3& object);
