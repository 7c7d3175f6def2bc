/*
 * Builds and combines 4 x 4 transforms for column vectors, so in a product the right-hand matrix
 * acts first. Projection times model-view takes a world point to clip space; UnProject inverts
 * that product to go back from the window, and IsBoxOutsideClip tests a box against it. The
 * arithmetic goes through At with row and column, which hides the column-major storage;
 * CurrentClip relies on that storage to let GL fill the matrices directly.
 */
#include "core/GlMatrix.h"

#include <GL/gl.h>

#include <cmath>

namespace
{
constexpr double kPi = 3.14159265358979323846;

struct Vec
{
    double x, y, z;
};

Vec Normalized(Vec v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector comes back unchanged instead of being divided by zero.
    if (length == 0.0)
        return v;
    return {v.x / length, v.y / length, v.z / length};
}

Vec Cross(const Vec& a, const Vec& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
} // namespace

GlMatrix::GlMatrix()
{
    // The diagonal lies at 0, 5, 10 and 15.
    for (int i = 0; i < 16; ++i)
        _m[i] = i % 5 == 0 ? 1.0 : 0.0;
}

GlMatrix GlMatrix::Perspective(double fovyDegrees, double aspect, double zNear, double zFar)
{
    GlMatrix m;
    const double radians = fovyDegrees / 2.0 * kPi / 180.0;
    const double depth = zFar - zNear;
    const double sine = std::sin(radians);
    // Parameters that would divide by zero give the identity.
    if (depth == 0.0 || sine == 0.0 || aspect == 0.0)
        return m;
    const double cotangent = std::cos(radians) / sine;
    m.At(0, 0) = cotangent / aspect;
    m.At(1, 1) = cotangent;
    // With near 1 and far 3 this is -2 and the offset in column 3 is -3: a point at z = -1 gets
    // depth -1 / 1 = -1, one at z = -3 gets 3 / 3 = 1.
    m.At(2, 2) = -(zFar + zNear) / depth;
    // Puts -z into w, so the later division by w shrinks what is farther away.
    m.At(3, 2) = -1.0;
    m.At(2, 3) = -2.0 * zNear * zFar / depth;
    m.At(3, 3) = 0.0;
    return m;
}

GlMatrix GlMatrix::Ortho(double left, double right, double bottom, double top, double zNear, double zFar)
{
    // Each pair of bounds must differ, as the spans are divisors. With left 0 and right 800, x = 0
    // goes to -1 and x = 800 to 1.
    GlMatrix m;
    m.At(0, 0) = 2.0 / (right - left);
    m.At(1, 1) = 2.0 / (top - bottom);
    m.At(2, 2) = -2.0 / (zFar - zNear);
    m.At(0, 3) = -(right + left) / (right - left);
    m.At(1, 3) = -(top + bottom) / (top - bottom);
    m.At(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return m;
}

GlMatrix GlMatrix::LookAt(const VECTOR3& eye, const VECTOR3& centre, const VECTOR3& up)
{
    const Vec forward = Normalized({static_cast<double>(centre.x) - eye.x, static_cast<double>(centre.y) - eye.y,
                                    static_cast<double>(centre.z) - eye.z});
    // If up is parallel to the view direction this is zero and the matrix cannot be inverted, so
    // UnProject returns false for it.
    const Vec side = Normalized(Cross(forward, {up.x, up.y, up.z}));
    const Vec upward = Cross(side, forward);
    GlMatrix m;
    // The view direction is negated because GL's eye space looks along negative z.
    const Vec rows[3] = {side, upward, {-forward.x, -forward.y, -forward.z}};
    for (int r = 0; r < 3; ++r)
    {
        m.At(r, 0) = rows[r].x;
        m.At(r, 1) = rows[r].y;
        m.At(r, 2) = rows[r].z;
    }
    GlMatrix translate;
    translate.At(0, 3) = -eye.x;
    translate.At(1, 3) = -eye.y;
    translate.At(2, 3) = -eye.z;
    // The translation acts first, bringing the eye to the origin before the axes are turned.
    return m * translate;
}

GlMatrix GlMatrix::operator*(const GlMatrix& other) const
{
    GlMatrix product;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += At(r, k) * other.At(k, c);
            product.At(r, c) = sum;
        }
    return product;
}

bool GlMatrix::Invert(GlMatrix& inverse) const
{
    // Gauss-Jordan elimination with partial pivoting.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            a[r][c] = At(r, c);
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    for (int c = 0; c < 4; ++c)
    {
        // Taking the largest value left in the column avoids dividing by a tiny or zero one while
        // a better row exists.
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        if (a[pivot][c] == 0.0)
            return false;
        for (int k = 0; k < 8; ++k)
            std::swap(a[c][k], a[pivot][k]);
        const double divisor = a[c][c];
        for (int k = 0; k < 8; ++k)
            a[c][k] /= divisor;
        for (int r = 0; r < 4; ++r)
            if (r != c)
            {
                const double factor = a[r][c];
                for (int k = 0; k < 8; ++k)
                    a[r][k] -= factor * a[c][k];
            }
    }
    // Written only on success, from the working copy, so a failure leaves inverse as it was and a
    // matrix may be inverted into itself.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            inverse.At(r, c) = a[r][c + 4];
    return true;
}

bool GlMatrix::UnProject(double winX, double winY, double winZ, const GlMatrix& modelView,
                         const GlMatrix& projection, const int viewport[4], double& x, double& y, double& z)
{
    GlMatrix inverse;
    if (!(projection * modelView).Invert(inverse) || viewport[2] == 0 || viewport[3] == 0)
        return false;
    // Window coordinates become -1 to 1: in a viewport 800 wide from 0, winX = 400 gives 0.
    const double in[4] = {(winX - viewport[0]) / viewport[2] * 2.0 - 1.0,
                          (winY - viewport[1]) / viewport[3] * 2.0 - 1.0, winZ * 2.0 - 1.0, 1.0};
    double out[4];
    for (int r = 0; r < 4; ++r)
    {
        out[r] = 0.0;
        for (int k = 0; k < 4; ++k)
            out[r] += inverse.At(r, k) * in[k];
    }
    // With w of 0 the point has no finite position. On any failure x, y and z keep their values.
    if (out[3] == 0.0)
        return false;
    x = out[0] / out[3];
    y = out[1] / out[3];
    z = out[2] / out[3];
    return true;
}

bool GlMatrix::IsBoxOutsideClip(const VECTOR3& low, const VECTOR3& high) const
{
    // For each plane (x, y, z against w from both sides), a bit set while
    // every corner so far lies beyond it.
    int beyondAll = 0x3F;
    for (int corner = 0; corner < 8 && beyondAll != 0; ++corner)
    {
        // The corner's bits choose low or high for each axis: corner 5 takes high x, low y and
        // high z.
        const double p[4] = {(corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                             (corner & 4) ? high.z : low.z, 1.0};
        double clip[4];
        for (int row = 0; row < 4; ++row)
            clip[row] = At(row, 0) * p[0] + At(row, 1) * p[1] + At(row, 2) * p[2] + At(row, 3) * p[3];
        int beyond = 0;
        for (int axis = 0; axis < 3; ++axis)
        {
            // Compared with w undivided, so corners behind the eye, where w is negative, are
            // judged correctly. Bits 1 and 2 are the sides of x, 4 and 8 of y, 16 and 32 of z.
            if (clip[axis] < -clip[3])
                beyond |= 1 << (2 * axis);
            if (clip[axis] > clip[3])
                beyond |= 2 << (2 * axis);
        }
        // Four corners beyond the left plane and four beyond the right give 1 & 2 = 0, so a box
        // spanning the volume is kept.
        beyondAll &= beyond;
    }
    return beyondAll != 0;
}

GlMatrix GlMatrix::CurrentClip()
{
    GlMatrix modelView;
    GlMatrix projection;
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView._m);
    glGetDoublev(GL_PROJECTION_MATRIX, projection._m);
    return projection * modelView;
}
