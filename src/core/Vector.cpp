/*
 * Implements float vectors of two, three and four components: arithmetic, conversion to and from
 * JSON arrays and toolkit colours, and free functions for angle, length, normalising and rotation.
 * The JSON imports share two helpers, one testing the array's size and one reading a component, so
 * a malformed value gives zeros instead of an error. Colour channels are floats, with 1 for a full
 * channel, and become bytes only when a toolkit colour is asked for. The normalising functions
 * build on the length functions and give the x axis for a zero vector.
 */
#include "core/Vector.h"

#include "core/Angles.h"
#include "core/ImportNotes.h"
#include "core/JsonNumber.h"

#include <rapidjson/document.h>
#include <wx/colour.h>
#include <wx/string.h>
#include <wx/translation.h>

#include <cmath>
#include <limits>

namespace
{
// A floating-point number is narrowed to float; an integer is taken when it
// fits 32 bits; anything else reads as 0. A number beyond the range of float
// reads as 0 too, with a note: as infinity it would be written as 0 while
// what was worked out from it stays, so the file would not read back alike.
float ComponentAt(const rapidjson::Value& array, rapidjson::SizeType index)
{
    // The caller must have checked the size, since rapidjson asserts on an index past the end.
    const rapidjson::Value& element = array[index];
    if (element.IsDouble())
    {
        const double value = element.GetDouble();
        // Tested before narrowing, because converting a double outside the range of float is
        // undefined.
        if (std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))
            return static_cast<float>(value);
        ImportNotes::Add(wxString::Format(_("the number %s is too large for a coordinate; it was read as 0"),
                                          srd::json::Written(element)));
        return 0.0f;
    }
    // Without a decimal point 3000000000 is neither a double nor an int to rapidjson and ends as 0
    // without a note; 3000000000.0 is taken by the branch above.
    if (element.IsInt())
        return static_cast<float>(element.GetInt());
    return 0.0f;
}

bool IsArrayOfAtLeast(const rapidjson::Value& value, rapidjson::SizeType size)
{
    return value.IsArray() && value.Size() >= size;
}

// Channel times 255 truncated toward zero, keeping the low 8 bits, as the
// colour's 8-bit channel stores it. Values that no int can hold give 0.
unsigned char ChannelByte(float channel)
{
    // 0.5 gives 127.5 and so 127; 1.01 gives 257.55, cut to 257, whose low 8 bits are 1.
    const double scaled = static_cast<double>(channel) * 255.0;
    // Negated as a whole so that a NaN, which fails both comparisons, is caught here too;
    // converting it to int would be undefined.
    if (!(scaled > static_cast<double>(std::numeric_limits<int>::min()) &&
          scaled < static_cast<double>(std::numeric_limits<int>::max())))
        return 0;
    return static_cast<unsigned char>(static_cast<unsigned int>(static_cast<int>(scaled)) & 0xFFu);
}
} // namespace

// ---------------------------------------------------------------- VECTOR2

VECTOR2::VECTOR2(const VECTOR3& v) : x(v.x), y(v.y) {}

VECTOR2& VECTOR2::operator=(const VECTOR3& v)
{
    x = v.x;
    y = v.y;
    return *this;
}

void VECTOR2::Set(float newX, float newY)
{
    x = newX;
    y = newY;
}

VECTOR2& VECTOR2::operator+=(const VECTOR2& v)
{
    x += v.x;
    y += v.y;
    return *this;
}

VECTOR2& VECTOR2::operator-=(const VECTOR2& v)
{
    x -= v.x;
    y -= v.y;
    return *this;
}

VECTOR2& VECTOR2::operator*=(float s)
{
    x *= s;
    y *= s;
    return *this;
}

// The divisor is not tested here; Vector2Normalize checks its length before it divides.
VECTOR2& VECTOR2::operator/=(float s)
{
    x /= s;
    y /= s;
    return *this;
}

void VECTOR2::EmitJsonRapid(rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    value.SetArray();
    // A float widens to double exactly, so ComponentAt narrows a finite number back to the same
    // float.
    value.PushBack(static_cast<double>(x), allocator);
    value.PushBack(static_cast<double>(y), allocator);
}

void VECTOR2::ImportJsonRapid(const rapidjson::Value& value)
{
    // Elements after the second are ignored, so an array written by VECTOR3 reads here as its x
    // and y.
    if (!IsArrayOfAtLeast(value, 2))
    {
        Set(0.0f, 0.0f);
        return;
    }
    Set(ComponentAt(value, 0), ComponentAt(value, 1));
}

// ---------------------------------------------------------------- VECTOR3

VECTOR3& VECTOR3::operator=(const VECTOR2& v)
{
    x = v.x;
    y = v.y;
    // The old z does not survive; code that means to change only x and y must set those two
    // itself.
    z = 0.0f;
    return *this;
}

void VECTOR3::Set(float newX, float newY, float newZ)
{
    x = newX;
    y = newY;
    z = newZ;
}

VECTOR3& VECTOR3::operator+=(const VECTOR3& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

VECTOR3& VECTOR3::operator-=(const VECTOR3& v)
{
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}

VECTOR3& VECTOR3::operator*=(float s)
{
    x *= s;
    y *= s;
    z *= s;
    return *this;
}

VECTOR3& VECTOR3::operator/=(float s)
{
    x /= s;
    y /= s;
    z /= s;
    return *this;
}

void VECTOR3::EmitJsonRapid(rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator,
                            bool writeZ) const
{
    value.SetArray();
    value.PushBack(static_cast<double>(x), allocator);
    value.PushBack(static_cast<double>(y), allocator);
    // A z of 0 may be left out because the import reads a missing third element as 0. Any other z
    // is written even when writeZ is false, or it would be lost.
    if (writeZ || z != 0.0f)
        value.PushBack(static_cast<double>(z), allocator);
}

void VECTOR3::ImportJsonRapid(const rapidjson::Value& value)
{
    if (!IsArrayOfAtLeast(value, 2))
    {
        Set(0.0f, 0.0f, 0.0f);
        return;
    }
    Set(ComponentAt(value, 0), ComponentAt(value, 1), value.Size() >= 3 ? ComponentAt(value, 2) : 0.0f);
}

// ---------------------------------------------------------------- VECTOR4

void VECTOR4::Set(float newR, float newG, float newB, float newA)
{
    r = newR;
    g = newG;
    b = newB;
    a = newA;
}

VECTOR4& VECTOR4::operator+=(const VECTOR4& v)
{
    r += v.r;
    g += v.g;
    b += v.b;
    a += v.a;
    return *this;
}

VECTOR4& VECTOR4::operator-=(const VECTOR4& v)
{
    r -= v.r;
    g -= v.g;
    b -= v.b;
    a -= v.a;
    return *this;
}

VECTOR4& VECTOR4::operator*=(float s)
{
    r *= s;
    g *= s;
    b *= s;
    a *= s;
    return *this;
}

VECTOR4& VECTOR4::operator/=(float s)
{
    r /= s;
    g /= s;
    b /= s;
    a /= s;
    return *this;
}

float& VECTOR4::operator[](int i)
{
    switch (i)
    {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    // No index is refused: 3 and anything outside 0 to 3 give a.
    default: return a;
    }
}

const float& VECTOR4::operator[](int i) const
{
    // Shares the switch above; nothing is written through the cast, and the result goes out as
    // const.
    return const_cast<VECTOR4&>(*this)[i];
}

wxColour VECTOR4::GetWxColour() const
{
    return wxColour(ChannelByte(r), ChannelByte(g), ChannelByte(b), ChannelByte(a));
}

void VECTOR4::SetFromWxColour(const wxColour& colour)
{
    // A colour that was never set has no channels to read (the toolkit would
    // assert); it counts as opaque black.
    if (!colour.IsOk())
    {
        Set(0.0f, 0.0f, 0.0f, 1.0f);
        return;
    }
    // A byte of 51 gives 0.2 and one of 255 gives 1.
    Set(colour.Red() / 255.0f, colour.Green() / 255.0f, colour.Blue() / 255.0f, colour.Alpha() / 255.0f);
}

void VECTOR4::SetFromColourString(const wxString& text)
{
    wxColour colour;
    // Text that names no colour leaves this one unset, which the next call turns into opaque
    // black.
    colour.Set(text);
    SetFromWxColour(colour);
}

void VECTOR4::EmitJsonRapid(rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    value.SetArray();
    for (int i = 0; i < 4; ++i)
        value.PushBack(static_cast<double>((*this)[i]), allocator);
}

void VECTOR4::ImportJsonRapid(const rapidjson::Value& value)
{
    // An array of three channels is not completed with an opaque alpha: all four become 0.
    if (!IsArrayOfAtLeast(value, 4))
    {
        Set(0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    Set(ComponentAt(value, 0), ComponentAt(value, 1), ComponentAt(value, 2), ComponentAt(value, 3));
}

// ---------------------------------------------------------------- free functions

float Vector2Angle(const VECTOR2& v)
{
    // Answered before the division by x. The zero vector ends here too and gives -90.
    if (v.x == 0.0f)
        return v.y > 0.0f ? 90.0f : -90.0f;
    const float angle = static_cast<float>(srd::misc::RadToDeg(std::atan(v.y / v.x)));
    // The arctangent spans only -90 to 90 and cannot tell opposite directions apart, so the left
    // half is shifted: (-1, 1) gives -45 + 180 = 135, and (-1, -1) gives 45 - 180 = -135.
    if (v.x < 0.0f)
        return v.y >= 0.0f ? angle + 180.0f : angle - 180.0f;
    return angle;
}

float Vector2Length(const VECTOR2& v)
{
    if (v.x == 0.0f && v.y == 0.0f)
        return 0.0f;
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Spares the square root when lengths are only compared, but the limit must be squared as well:
// (3, 4) gives 25, to be held against 5 * 5.
float Vector2LengthSquared(const VECTOR2& v)
{
    if (v.x == 0.0f && v.y == 0.0f)
        return 0.0f;
    return std::pow(v.x, 2.0f) + std::pow(v.y, 2.0f);
}

float Vector3Length(const VECTOR3& v)
{
    if (v.x == 0.0f && v.y == 0.0f && v.z == 0.0f)
        return 0.0f;
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

void Vector2Normalize(VECTOR2& v)
{
    const float length = Vector2Length(v);
    // A zero vector has no direction, and dividing by its length would give NaN in both
    // components.
    if (length == 0.0f)
    {
        v.Set(1.0f, 0.0f);
        return;
    }
    v /= length;
}

void Vector3Normalize(VECTOR3& v)
{
    const float length = Vector3Length(v);
    if (length == 0.0f)
    {
        v.Set(1.0f, 0.0f, 0.0f);
        return;
    }
    v /= length;
}

// Positive angles turn x toward y: (1, 0) turned by 90 degrees gives (0, 1) up to rounding. The
// sums run in double and only the results are narrowed.
VECTOR2 Vector2Rotate(const VECTOR2& v, float degrees)
{
    const double radians = srd::misc::DegToRad(degrees);
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return VECTOR2(static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c));
}
