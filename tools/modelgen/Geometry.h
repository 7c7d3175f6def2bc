#pragma once
// Small vector, quaternion and frame arithmetic of the model generator, in
// centimetres, z up, the figure facing -y. Quaternions here rotate as in the
// textbook (q v q*); the Cal3D writer turns them into the library's own
// convention.

#include <algorithm>
#include <cmath>

namespace modelgen
{
constexpr float kPi = 3.14159265358979f;

inline float Radians(float degrees)
{
    return degrees * kPi / 180.0f;
}

struct Vec3
{
    float x = 0.0f, y = 0.0f, z = 0.0f;

    Vec3() = default;
    Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
    // Component by component.
    Vec3 Scaled(const Vec3& s) const { return {x * s.x, y * s.y, z * s.z}; }
};

inline float Dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Length(const Vec3& v)
{
    return std::sqrt(Dot(v, v));
}

inline Vec3 Normalized(const Vec3& v)
{
    const float length = Length(v);
    return length > 1e-9f ? v / length : Vec3(0.0f, 0.0f, 1.0f);
}

inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t)
{
    return a + (b - a) * t;
}

// Any unit vector at right angles to v.
inline Vec3 Perpendicular(const Vec3& v)
{
    const Vec3 other = std::fabs(v.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    return Normalized(Cross(v, other));
}

struct Quat
{
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    Quat() = default;
    Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    // a * b turns by b first, then by a.
    Quat operator*(const Quat& b) const
    {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    Quat Conjugate() const { return {-x, -y, -z, w}; }
    Vec3 Rotate(const Vec3& v) const
    {
        const Quat p = *this * Quat(v.x, v.y, v.z, 0.0f) * Conjugate();
        return {p.x, p.y, p.z};
    }
};

inline Quat AxisAngle(const Vec3& axis, float degrees)
{
    const Vec3 a = Normalized(axis);
    const float half = Radians(degrees) * 0.5f;
    const float s = std::sin(half);
    return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

inline Quat Normalized(const Quat& q)
{
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

// The rotation whose columns are the unit axes x, y, z (right-handed).
inline Quat FromAxes(const Vec3& x, const Vec3& y, const Vec3& z)
{
    const float m00 = x.x, m10 = x.y, m20 = x.z;
    const float m01 = y.x, m11 = y.y, m21 = y.z;
    const float m02 = z.x, m12 = z.y, m22 = z.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0.0f)
    {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    else if (m00 > m11 && m00 > m22)
    {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    else if (m11 > m22)
    {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    else
    {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalized(q);
}

// The rotation that turns the pair (fromA, fromB) into (toA, toB): A exactly,
// B as near as the angle between them allows.
inline Quat Align(const Vec3& fromA, const Vec3& fromB, const Vec3& toA, const Vec3& toB)
{
    auto basis = [](const Vec3& a, const Vec3& b, Vec3& x, Vec3& y, Vec3& z) {
        x = Normalized(a);
        z = Normalized(Cross(x, b));
        y = Cross(z, x);
    };
    Vec3 fx, fy, fz, tx, ty, tz;
    basis(fromA, fromB, fx, fy, fz);
    basis(toA, toB, tx, ty, tz);
    // R = T * F^T: map each from-axis onto its to-axis.
    const Quat f = FromAxes(fx, fy, fz);
    const Quat t = FromAxes(tx, ty, tz);
    return Normalized(t * f.Conjugate());
}

// The shortest turn of direction a onto direction b.
inline Quat FromTo(const Vec3& a, const Vec3& b)
{
    const Vec3 u = Normalized(a);
    const Vec3 v = Normalized(b);
    const float d = Dot(u, v);
    if (d < -0.9999f)
        return AxisAngle(Perpendicular(u), 180.0f);
    const Vec3 c = Cross(u, v);
    return Normalized(Quat(c.x, c.y, c.z, 1.0f + d));
}

inline Quat Slerp(const Quat& a, Quat b, float t)
{
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (d < 0.0f)
    {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f)
        return Normalized(Quat(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                               a.w + (b.w - a.w) * t));
    const float angle = std::acos(d);
    const float sa = std::sin(angle);
    const float wa = std::sin((1.0f - t) * angle) / sa;
    const float wb = std::sin(t * angle) / sa;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// A placement: turn by the rotation, then move to the origin.
struct Frame
{
    Quat rotation;
    Vec3 origin;

    Frame() = default;
    Frame(const Quat& r, const Vec3& o) : rotation(r), origin(o) {}
    explicit Frame(const Vec3& o) : origin(o) {}

    Vec3 Point(const Vec3& p) const { return origin + rotation.Rotate(p); }
    Vec3 Direction(const Vec3& d) const { return rotation.Rotate(d); }
    // This frame after the other: (a * b).Point(p) = a.Point(b.Point(p)).
    Frame operator*(const Frame& b) const { return {rotation * b.rotation, Point(b.origin)}; }
    Frame Inverse() const
    {
        const Quat inverse = rotation.Conjugate();
        return {inverse, -inverse.Rotate(origin)};
    }
};

inline float Smooth(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
} // namespace modelgen
