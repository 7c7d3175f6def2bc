/*
 * Checks the vectors of two, three and four floats in the forms they are stored in, JSON and
 * archive, and in their geometry and colour conversions. Emit and Emit3 turn a vector into JSON
 * text and Import3 reads such text back, so that a test can compare plain strings or values. The
 * round-trip tests join both directions and expect the very same floats. Others fix what happens
 * to bad input: JSON readers fall back to zeros, whereas a damaged archive throws.
 */
#include <gtest/gtest.h>

#include "core/Vector.h"
#include "support/RoundTrip.h"

#include <wx/colour.h>

#include <cmath>
#include <limits>
#include <string>

using testsupport::JsonText;
using testsupport::ParseJson;

namespace
{
// The document lends its own allocator to the values, so it has to live until JsonText has made
// the string. VECTOR3 goes through Emit3, which passes the choice about z.
template <class V>
std::string Emit(const V& v)
{
    rapidjson::Document document;
    v.EmitJsonRapid(document, document.GetAllocator());
    return JsonText(document);
}

std::string Emit3(const VECTOR3& v, bool writeZ)
{
    rapidjson::Document document;
    v.EmitJsonRapid(document, document.GetAllocator(), writeZ);
    return JsonText(document);
}

VECTOR3 Import3(const std::string& json)
{
    // Starts from 9 so that a component the reader fails to set shows up as 9 and cannot pass for
    // a zero.
    VECTOR3 v(9, 9, 9);
    v.ImportJsonRapid(ParseJson(json));
    return v;
}
} // namespace

TEST(VectorTest, Vector3JsonLeavesOutZeroZOnlyWhenAsked)
{
    EXPECT_EQ(Emit3(VECTOR3(1, 2, 0), false), "[1.0,2.0]");
    EXPECT_EQ(Emit3(VECTOR3(1, 2, 0), true), "[1.0,2.0,0.0]");
    // Negative zero compares equal to zero, so it is left out as well.
    EXPECT_EQ(Emit3(VECTOR3(1, 2, -0.0f), false), "[1.0,2.0]");
    EXPECT_EQ(Emit3(VECTOR3(1, 2, 3), false), "[1.0,2.0,3.0]");
}

TEST(VectorTest, JsonWritesTheFloatWidenedToDouble)
{
    const std::string text = Emit(VECTOR2(0.1f, -2.5f));
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. The nearest float to 0.1 is 0.10000000149 as a double, and those digits are written.
    EXPECT_EQ(text.rfind("[0.10000000149", 0), 0u) << text;
    EXPECT_EQ(Emit(VECTOR4(1, 0.5f, 0, 1)), "[1.0,0.5,0.0,1.0]");
}

TEST(VectorTest, Vector3JsonReadingIsTolerant)
{
    struct Case
    {
        const char* json;
        VECTOR3 expected;
    };
    // With fewer than two elements, or no array, the whole vector becomes zero. From two on, each
    // component stands alone: one that is not a number gives 0 and its neighbours are kept, a
    // missing z is 0 and a fourth element is ignored. The whole number 3000000000, past the signed
    // 32-bit range, also gives 0, though 3.4e38 is kept.
    const Case cases[] = {
        {"[1, 2]", VECTOR3(1, 2, 0)},
        {"[1.5]", VECTOR3(0, 0, 0)},
        {"[1, true, 3]", VECTOR3(1, 0, 3)},
        {"{\"x\": 1}", VECTOR3(0, 0, 0)},
        {"[1, 2, 3, 4]", VECTOR3(1, 2, 3)},
        {"[3000000000, 2, -7]", VECTOR3(0, 2, -7)},
        {"[\"1\", null, 2.25]", VECTOR3(0, 0, 2.25f)},
        {"[-2147483648, 0.5]", VECTOR3(-2147483648.0f, 0.5f, 0)},
        {"7", VECTOR3(0, 0, 0)},
        // Beyond the range of float: 0, not infinity.
        {"[8.8e60, 40, -1e39]", VECTOR3(0, 40, 0)},
        {"[3.4e38, -3.4e38]", VECTOR3(3.4e38f, -3.4e38f, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Import3(c.json), c.expected) << c.json;
}

// Unlike VECTOR3, nothing is read from an array that is too short: three numbers for a VECTOR4
// give four zeros, not 1, 0, 0, 0. The old values are overwritten even then, and surplus elements
// are ignored.
TEST(VectorTest, Vector2AndVector4JsonReadingNeedEnoughElements)
{
    VECTOR4 colour(5, 5, 5, 5);
    colour.ImportJsonRapid(ParseJson("[1, 0, 0]"));
    EXPECT_EQ(colour, VECTOR4(0, 0, 0, 0));
    colour.ImportJsonRapid(ParseJson("[1, 0.5, 0, 1, 9]"));
    EXPECT_EQ(colour, VECTOR4(1, 0.5f, 0, 1));

    VECTOR2 v(5, 5);
    v.ImportJsonRapid(ParseJson("[4]"));
    EXPECT_EQ(v, VECTOR2(0, 0));
    v.ImportJsonRapid(ParseJson("[4, 5.5, 6]"));
    EXPECT_EQ(v, VECTOR2(4, 5.5f));
}

// Exact equality can be asked for because every float fits a double without loss, and so narrows
// back to itself.
TEST(VectorTest, JsonRoundTripIsExact)
{
    const VECTOR2 v2(0.1f, -1234.567f);
    const VECTOR3 v3(0.3f, 1e-7f, -98.76f);
    const VECTOR4 v4(0.2f, 0.7f, 1.0f / 3.0f, 1.0f);

    VECTOR2 r2;
    r2.ImportJsonRapid(ParseJson(Emit(v2)));
    VECTOR3 r3;
    r3.ImportJsonRapid(ParseJson(Emit3(v3, false)));
    VECTOR4 r4;
    r4.ImportJsonRapid(ParseJson(Emit(v4)));
    EXPECT_EQ(r2, v2);
    EXPECT_EQ(r3, v3);
    EXPECT_EQ(r4, v4);
}

TEST(VectorTest, ArchiveRoundTripIsExact)
{
    const VECTOR2 v2(0.1f, -1234.567f);
    const VECTOR3 v3(0.3f, 1e-7f, -98.76f);
    const VECTOR4 v4(0.2f, 0.7f, 1.0f / 3.0f, 1.0f);
    EXPECT_EQ(testsupport::ArchiveRoundTrip(v2), v2);
    EXPECT_EQ(testsupport::ArchiveRoundTrip(v3), v3);
    EXPECT_EQ(testsupport::ArchiveRoundTrip(v4), v4);
}

// Only the bad components are replaced; the 2 between them survives.
TEST(VectorTest, NonFiniteComponentIsArchivedAsZero)
{
    const VECTOR3 v(std::numeric_limits<float>::quiet_NaN(), 2, std::numeric_limits<float>::infinity());
    EXPECT_EQ(testsupport::ArchiveRoundTrip(v), VECTOR3(0, 2, 0));
}

TEST(VectorTest, DamagedArchiveIsRefused)
{
    const std::string good = testsupport::SaveArchive(VECTOR3(1, 2, 3));
    // The cases below are written by hand against this header. If the archive began otherwise,
    // they would be refused for the wrong reason and prove nothing. The last 0 is the class
    // version, which one case raises to 7.
    ASSERT_EQ(good.rfind("22 serialization::archive 18 0 0 ", 0), 0u) << good;
    const std::string cases[] = {
        good.substr(0, good.size() - 20),          // truncated
        "22 serialization::archive 18 0 0",        // no components at all
        "21 serialisation::archive 18 0 0 1 2 3",  // bad header
        "",                                        // empty
        "22 serialization::archive 18 0 0 1 x 3",  // not a number
        "22 serialization::archive 18 0 7 1 2 3",  // newer class version
    };
    for (const std::string& text : cases)
    {
        VECTOR3 v;
        EXPECT_ANY_THROW(testsupport::LoadArchive(text, v)) << text;
    }
}

// The angle is in degrees from the x axis, positive towards positive y. It jumps at the negative x
// axis: exactly on it the result is 180, just below it is slightly above -180.
TEST(VectorTest, Vector2Angle)
{
    EXPECT_FLOAT_EQ(Vector2Angle(VECTOR2(-1, 0)), 180.0f);
    const float nearlyBack = Vector2Angle(VECTOR2(-1, -0.0001f));
    EXPECT_GT(nearlyBack, -180.0f);
    EXPECT_LT(nearlyBack, -179.9f);
    EXPECT_FLOAT_EQ(Vector2Angle(VECTOR2(0, -5)), -90.0f);
    // The zero vector has no direction; it shares the result of a vector pointing straight down.
    EXPECT_FLOAT_EQ(Vector2Angle(VECTOR2(0, 0)), -90.0f);
    EXPECT_FLOAT_EQ(Vector2Angle(VECTOR2(0, 3)), 90.0f);
    EXPECT_NEAR(Vector2Angle(VECTOR2(1, 1)), 45.0f, 1e-4);
    EXPECT_NEAR(Vector2Angle(VECTOR2(-1, 1)), 135.0f, 1e-4);

    // Rotating (1, 0) by the angle gives back the direction.
    const VECTOR2 direction(-3, -4);
    // (-3, -4) has length 5, so its unit vector is (-0.6, -0.8).
    VECTOR2 unit = direction;
    Vector2Normalize(unit);
    const VECTOR2 back = Vector2Rotate(VECTOR2(1, 0), Vector2Angle(direction));
    EXPECT_NEAR(back.x, unit.x, 1e-5);
    EXPECT_NEAR(back.y, unit.y, 1e-5);
}

TEST(VectorTest, LengthsAndNormalisation)
{
    EXPECT_EQ(Vector2Length(VECTOR2(0, 0)), 0.0f);
    EXPECT_FLOAT_EQ(Vector2Length(VECTOR2(3, -4)), 5.0f);
    EXPECT_FLOAT_EQ(Vector2LengthSquared(VECTOR2(3, -4)), 25.0f);
    EXPECT_FLOAT_EQ(Vector3Length(VECTOR3(2, 3, 6)), 7.0f);

    VECTOR2 zero2;
    Vector2Normalize(zero2);
    // A vector without length becomes the x axis, where dividing by the length would give NaN.
    EXPECT_EQ(zero2, VECTOR2(1, 0));
    VECTOR3 zero3;
    Vector3Normalize(zero3);
    EXPECT_EQ(zero3, VECTOR3(1, 0, 0));
    VECTOR3 v(0, 0, -2);
    Vector3Normalize(v);
    EXPECT_EQ(v, VECTOR3(0, 0, -1));
}

TEST(VectorTest, ArithmeticAndConversions)
{
    // Adding a VECTOR2 drops the z of the left side: the 5 is lost and the result has z 0.
    // Assigning a VECTOR2 below clears z in the same way.
    EXPECT_EQ(VECTOR3(1, 2, 5) + VECTOR2(1, 1), VECTOR3(2, 3, 0));
    EXPECT_EQ(VECTOR3(1, 2, 5) + VECTOR3(1, 1, 1), VECTOR3(2, 3, 6));
    EXPECT_EQ(VECTOR2(VECTOR3(1, 2, 5)), VECTOR2(1, 2));
    VECTOR3 v3(7, 7, 7);
    v3 = VECTOR2(1, 2);
    EXPECT_EQ(v3, VECTOR3(1, 2, 0));
    EXPECT_EQ(VECTOR3(2, 4, 6) / 2.0f, VECTOR3(1, 2, 3));
    VECTOR4 c(1, 2, 3, 4);
    c[2] = 9;
    EXPECT_EQ(c.b, 9.0f);
    // NaN is unequal to itself, so two vectors that hold it never compare equal.
    EXPECT_FALSE(VECTOR2(std::nanf(""), 0) == VECTOR2(std::nanf(""), 0));
}

TEST(VectorTest, ColourChannelsAreTruncatedToTheirLowEightBits)
{
    const wxColour colour = VECTOR4(1, 0.5f, 0, 1).GetWxColour();
    EXPECT_EQ(colour.Red(), 255);
    // 0.5 * 255 is 127.5, cut to 127 and not rounded to 128.
    EXPECT_EQ(colour.Green(), 127);
    EXPECT_EQ(colour.Blue(), 0);
    EXPECT_EQ(colour.Alpha(), 255);
    // 1.2 * 255 = 306, whose low byte is 50.
    EXPECT_EQ(VECTOR4(1.2f, 0, 0, 1).GetWxColour().Red(), 50);
    // Converting NaN to an integer is undefined in C++, so a fixed 0 is expected here.
    EXPECT_EQ(VECTOR4(std::nanf(""), 0, 0, 1).GetWxColour().Red(), 0);
}

TEST(VectorTest, ColourFromToolkitColoursAndText)
{
    VECTOR4 v;
    // Channels are divided by 255: 51 gives 0.2 and 102 gives 0.4.
    v.SetFromWxColour(wxColour(255, 0, 51, 102));
    EXPECT_EQ(v, VECTOR4(1, 0, 0.2f, 0.4f));

    v.SetFromColourString("#00FF00");
    EXPECT_EQ(v, VECTOR4(0, 1, 0, 1));
    v.SetFromColourString("rgba(0, 0, 255, 0.5)");
    EXPECT_EQ(v.b, 1.0f);
    // Eight bits cannot hold one half: 127 / 255 is 0.498 and 128 / 255 is 0.502, hence the
    // tolerance.
    EXPECT_NEAR(v.a, 0.5f, 0.01f);
    v.SetFromColourString("no such colour");
    // Unknown text gives opaque black and does not keep the previous colour.
    EXPECT_EQ(v, VECTOR4(0, 0, 0, 1));
}
