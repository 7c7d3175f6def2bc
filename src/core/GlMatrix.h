#pragma once
// A 4 x 4 matrix in GL's column-major order, with the projections, the
// look-at transform and the unprojection computed as GLU computes them, so
// the camera's arithmetic runs and is tested without a GL context.

#include "core/Vector.h"

class GlMatrix
{
public:
    // The identity.
    GlMatrix();

    static GlMatrix Perspective(double fovyDegrees, double aspect, double zNear, double zFar);
    static GlMatrix Ortho(double left, double right, double bottom, double top, double zNear, double zFar);
    static GlMatrix LookAt(const VECTOR3& eye, const VECTOR3& centre, const VECTOR3& up);

    GlMatrix operator*(const GlMatrix& other) const;
    // False when the matrix cannot be inverted.
    bool Invert(GlMatrix& inverse) const;

    // The world point of a window point (x, y, depth from 0 near to 1 far)
    // through the model-view and projection and the viewport (x, y, w, h);
    // false when the transform cannot be inverted.
    static bool UnProject(double winX, double winY, double winZ, const GlMatrix& modelView,
                          const GlMatrix& projection, const int viewport[4], double& x, double& y, double& z);

    // Whether the box between the corners low and high lies wholly outside
    // the view volume, this matrix taking its points to clip space (the
    // projection times the model-view): all eight corners beyond one of the
    // six planes. A box across a corner of the volume counts as inside.
    bool IsBoxOutsideClip(const VECTOR3& low, const VECTOR3& high) const;
    // The current GL projection times model-view (a context must be current).
    static GlMatrix CurrentClip();

    const double* Data() const { return _m; }
    double& At(int row, int column) { return _m[column * 4 + row]; }
    double At(int row, int column) const { return _m[column * 4 + row]; }

private:
    double _m[16];
};
