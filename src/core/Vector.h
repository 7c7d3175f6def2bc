#pragma once
// The small float vectors in which the program holds points, directions,
// offsets and colours, with their JSON and archive forms and the free
// functions on them.
//
// They are plain values: the components are public because every part of
// the program reads and writes them directly, as the field names say.

#include "core/ArchiveSupport.h"

#include <rapidjson/document.h>

#include <string>

class wxColour;
class wxString;

// Positions in JSON are in feet; a field unit is 10 feet.
constexpr float kFeetPerUnit = 10.0f;

class VECTOR3;

class VECTOR2
{
public:
    float x = 0.0f;
    float y = 0.0f;

    VECTOR2() = default;
    VECTOR2(float x, float y) : x(x), y(y) {}
    VECTOR2(const VECTOR3& v); // drops z
    VECTOR2& operator=(const VECTOR3& v);

    void Set(float x, float y);
    float GetX() const { return x; }
    float GetY() const { return y; }

    VECTOR2 operator+(const VECTOR2& v) const { return VECTOR2(x + v.x, y + v.y); }
    VECTOR2 operator-(const VECTOR2& v) const { return VECTOR2(x - v.x, y - v.y); }
    VECTOR2& operator+=(const VECTOR2& v);
    VECTOR2& operator-=(const VECTOR2& v);
    VECTOR2 operator*(float s) const { return VECTOR2(x * s, y * s); }
    VECTOR2& operator*=(float s);
    VECTOR2& operator/=(float s);
    bool operator==(const VECTOR2& v) const { return x == v.x && y == v.y; }
    // Callers pass only 0 or 1.
    float& operator[](int i) { return i == 0 ? x : y; }
    const float& operator[](int i) const { return i == 0 ? x : y; }

    void EmitJsonRapid(rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator) const;
    void ImportJsonRapid(const rapidjson::Value& value);

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        const float sx = srd::archive::Finite(x, "VECTOR2::x");
        const float sy = srd::archive::Finite(y, "VECTOR2::y");
        ar & sx & sy;
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int version)
    {
        srd::archive::CheckVersion(version, 0, "VECTOR2");
        ar & x & y;
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

class VECTOR3
{
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    VECTOR3() = default;
    VECTOR3(float x, float y, float z) : x(x), y(y), z(z) {}
    VECTOR3(const VECTOR2& v) : x(v.x), y(v.y), z(0.0f) {}
    VECTOR3& operator=(const VECTOR2& v);

    void Set(float x, float y, float z);
    float GetX() const { return x; }
    float GetY() const { return y; }
    float GetZ() const { return z; }

    VECTOR3 operator+(const VECTOR3& v) const { return VECTOR3(x + v.x, y + v.y, z + v.z); }
    // The result lies on the ground: its z is 0, not the z of this vector.
    VECTOR3 operator+(const VECTOR2& v) const { return VECTOR3(x + v.x, y + v.y, 0.0f); }
    VECTOR3 operator-(const VECTOR3& v) const { return VECTOR3(x - v.x, y - v.y, z - v.z); }
    VECTOR3& operator+=(const VECTOR3& v);
    VECTOR3& operator-=(const VECTOR3& v);
    VECTOR3 operator*(float s) const { return VECTOR3(x * s, y * s, z * s); }
    VECTOR3 operator/(float s) const { return VECTOR3(x / s, y / s, z / s); }
    VECTOR3& operator*=(float s);
    VECTOR3& operator/=(float s);
    bool operator==(const VECTOR3& v) const { return x == v.x && y == v.y && z == v.z; }
    // Callers pass only 0 to 2.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    const float& operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    // With writeZ false a zero z is left out: [x, y].
    void EmitJsonRapid(rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator,
                       bool writeZ) const;
    void ImportJsonRapid(const rapidjson::Value& value);

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        const float sx = srd::archive::Finite(x, "VECTOR3::x");
        const float sy = srd::archive::Finite(y, "VECTOR3::y");
        const float sz = srd::archive::Finite(z, "VECTOR3::z");
        ar & sx & sy & sz;
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int version)
    {
        srd::archive::CheckVersion(version, 0, "VECTOR3");
        ar & x & y & z;
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

// Doubles as an RGBA colour with channels from 0 to 1.
class VECTOR4
{
public:
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    VECTOR4() = default;
    VECTOR4(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}

    void Set(float r, float g, float b, float a);
    float GetR() const { return r; }
    float GetG() const { return g; }
    float GetB() const { return b; }
    float GetA() const { return a; }

    VECTOR4 operator+(const VECTOR4& v) const { return VECTOR4(r + v.r, g + v.g, b + v.b, a + v.a); }
    VECTOR4 operator-(const VECTOR4& v) const { return VECTOR4(r - v.r, g - v.g, b - v.b, a - v.a); }
    VECTOR4& operator+=(const VECTOR4& v);
    VECTOR4& operator-=(const VECTOR4& v);
    VECTOR4 operator*(float s) const { return VECTOR4(r * s, g * s, b * s, a * s); }
    VECTOR4& operator*=(float s);
    VECTOR4& operator/=(float s);
    bool operator==(const VECTOR4& v) const { return r == v.r && g == v.g && b == v.b && a == v.a; }
    // Callers pass only 0 to 3.
    float& operator[](int i);
    const float& operator[](int i) const;

    // Each channel times 255, truncated toward zero; only its low 8 bits are kept.
    wxColour GetWxColour() const;
    void SetFromWxColour(const wxColour& colour);
    // Parses colour names, "#rrggbb" and the CSS rgb()/rgba() forms; a text
    // that does not parse gives opaque black.
    void SetFromColourString(const wxString& text);

    void EmitJsonRapid(rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator) const;
    void ImportJsonRapid(const rapidjson::Value& value);

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        const float sr = srd::archive::Finite(r, "VECTOR4::r");
        const float sg = srd::archive::Finite(g, "VECTOR4::g");
        const float sb = srd::archive::Finite(b, "VECTOR4::b");
        const float sa = srd::archive::Finite(a, "VECTOR4::a");
        ar & sr & sg & sb & sa;
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int version)
    {
        srd::archive::CheckVersion(version, 0, "VECTOR4");
        ar & r & g & b & a;
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(VECTOR2, 0)
STRIDERA_ARCHIVE_CLASS(VECTOR3, 0)
STRIDERA_ARCHIVE_CLASS(VECTOR4, 0)

// Direction in degrees, in (-180, 180]; (0, 0) gives -90.
float Vector2Angle(const VECTOR2& v);
float Vector2Length(const VECTOR2& v);
float Vector2LengthSquared(const VECTOR2& v);
float Vector3Length(const VECTOR3& v);
// Scale to length 1 in place; a zero vector becomes the unit x vector.
void Vector2Normalize(VECTOR2& v);
void Vector3Normalize(VECTOR3& v);
// Rotated counter-clockwise by the angle in degrees.
VECTOR2 Vector2Rotate(const VECTOR2& v, float degrees);
