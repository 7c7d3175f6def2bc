// The curve path model: sampling, lengths, node fractions, points and
// headings along the path, automatic control points and the accessors.
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include "core/Bezier.h"
#include "core/BezierTestSupport.h"
#include "support/LogCapture.h"

#include <cmath>

namespace
{
using testsupport::ExpectNear;

using beziertest::Polyline;

// One curve segment from p0 to p3 with the given control points.
Bezier Curve(const VECTOR3& p0, const VECTOR3& c0, const VECTOR3& c1, const VECTOR3& p3)
{
    Bezier path = Polyline({p0, p3});
    // Automatic handles must be off before the path is recalculated, or the control points given
    // here would be replaced by computed ones.
    path.SetAutoAdjust(false);
    BezierSegment* segment = path.GetSegment(0);
    segment->SetType(BEZIER_PART_CURVE);
    segment->AddControlPoint(c0);
    segment->AddControlPoint(c1);
    // The edits above went to the segment directly; this brings the samples and length in line
    // with them.
    path.Recalculate();
    return path;
}

} // namespace

TEST(BezierModel, DefaultPathIsAZeroLengthLineAtTheOrigin)
{
    const Bezier path;
    ASSERT_EQ(2, path.GetNumNodes());
    EXPECT_EQ(BEZIER_PART_LINE, path.GetSegmentType(0));
    // With no length there is nothing to divide by, yet the two nodes must still report 0 and 1.
    EXPECT_EQ(0.0f, path.GetLength());
    EXPECT_EQ(0.0f, path.GetNodePercent(0));
    EXPECT_EQ(1.0f, path.GetNodePercent(1));
    // The values outside 0 to 1 belong to the check: they too must give a plain point and heading,
    // not an error value.
    for (float x : {-0.5f, 0.0f, 0.3f, 1.0f, 1.5f})
    {
        EXPECT_EQ(VECTOR3(), path.GetPointAt(x)) << x;
        EXPECT_EQ(0.0f, path.GetAngleAt(x)) << x;
    }
    // Passing false leaves out the two initial nodes.
    EXPECT_EQ(0, Bezier(false).GetNumNodes());
}

TEST(BezierModel, CurveSegmentIsSampledAt150PointsAndMeasuredByItsChords)
{
    const VECTOR3 p0(0, 0, 0), c0(1, 2, 1), c1(2, 2, 0), p3(3, 0, 0);
    const Bezier path = Curve(p0, c0, c1, p3);
    const BezierSegment* segment = path.GetSegment(0);
    ASSERT_EQ(150, segment->GetNumPoints());
    EXPECT_EQ(p0, segment->GetPoints().front());
    EXPECT_EQ(p3, segment->GetPoints().back());

    // The reference length is summed in double, so that rounding over 149 chords doesn't use up
    // the tolerance below.
    double length = 0;
    VECTOR3 previous = p0;
    for (int j = 0; j < 150; ++j)
    {
        // 150 samples span 149 steps, so t is exactly 0 at the first sample and 1 at the last.
        const double t = j / 149.0, d = 1 - t;
        const auto at = [&](float a, float b, float c, float e) {
            return static_cast<float>(d * d * d * a + 3 * t * d * d * b + 3 * t * t * d * c + t * t * t * e);
        };
        const VECTOR3 expected(at(p0.x, c0.x, c1.x, p3.x), at(p0.y, c0.y, c1.y, p3.y), at(p0.z, c0.z, c1.z, p3.z));
        ExpectNear(expected, segment->GetPoints()[j]);
        // The first pass adds nothing, because at t = 0 the expected point equals the start value
        // of previous.
        length += Vector3Length(expected - previous);
        previous = expected;
    }
    EXPECT_NEAR(length, path.GetLength(), 1e-4);
}

TEST(BezierModel, CurveWithCoincidingEndsHasZeroLengthAndSamplesAtTheNode)
{
    const VECTOR3 node(2, 3, 0);
    // The control points alone would describe a wide loop. Since both ends share one position, the
    // segment counts as empty, and its samples all sit on the node.
    const Bezier path = Curve(node, VECTOR3(5, 5, 0), VECTOR3(-5, 5, 0), node);
    const BezierSegment* segment = path.GetSegment(0);
    EXPECT_EQ(0.0f, segment->GetLength());
    ASSERT_EQ(150, segment->GetNumPoints());
    for (const VECTOR3& sample : segment->GetPoints())
        EXPECT_EQ(node, sample);
}

TEST(BezierModel, NodeFractionsMeasureLength)
{
    const Bezier path = Polyline({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 4, 0}});
    EXPECT_FLOAT_EQ(10.0f, path.GetLength());
    EXPECT_FLOAT_EQ(4.0f, path.GetSegmentLength(1));
    // The lengths are 3, 4 and 3 out of 10, so the nodes lie at 3/10, 7/10 and the end.
    const float expected[] = {0.0f, 0.3f, 0.7f, 1.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(expected[i], path.GetNodePercent(i)) << i;

    // Without length every inner node sits at the end.
    const Bezier collapsed = Polyline({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}});
    // The middle node reports 1, not the result of dividing zero by zero.
    EXPECT_EQ(1.0f, collapsed.GetNodePercent(1));
}

TEST(BezierModel, PointAtFraction)
{
    const Bezier path = Polyline({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 4, 0}});
    const struct
    {
        float x;
        VECTOR3 expected;
    } cases[] = {
        {0.0f, {0, 0, 0}},   {1.0f, {0, 4, 0}},   {1.5f, {0, 0, 0}}, {-0.5f, {0, 0, 0}},
        {0.15f, {1.5, 0, 0}}, {0.5f, {3, 2, 0}}, {0.85f, {1.5, 4, 0}}, {0.3f, {3, 0, 0}},
    };
    // For 0.5 the distance is 5 of 10: 3 along the first line and 2 into the second, giving (3,2).
    // For 0.85 it is 8.5, so 1.5 into the last line, giving (1.5,4). Fraction 1.5 gives the zero
    // point and isn't clamped to the last node.
    for (const auto& c : cases)
        ExpectNear(c.expected, path.GetPointAt(c.x), 1e-5f);

    // The ends of a curve are exactly its nodes.
    const Bezier curve = Curve({1, 1, 0}, {2, 5, 0}, {4, -3, 0}, {6, 2, 0});
    // Compared exactly, with no tolerance, so interpolation between samples must not blur the
    // ends.
    EXPECT_EQ(VECTOR3(1, 1, 0), curve.GetPointAt(0.0f));
    EXPECT_EQ(VECTOR3(6, 2, 0), curve.GetPointAt(1.0f));
}

TEST(BezierModel, HeadingFollowsTheCompassFromMinusY)
{
    const struct
    {
        VECTOR3 to;
        // Straight along -y reads 360 rather than 0, and headings grow through +x at 90 and +y at
        // 180.
        float heading;
    } cases[] = {{{1, 0, 0}, 90.0f}, {{0, 1, 0}, 180.0f}, {{-1, 0, 0}, 270.0f}, {{0, -1, 0}, 360.0f},
                 {{1, -1, 0}, 45.0f}};
    for (const auto& c : cases)
    {
        const Bezier path = Polyline({{0, 0, 0}, c.to});
        // A straight line has one heading throughout, and fractions beyond either end must report
        // the same one.
        for (float x : {0.0f, 0.5f, 1.0f, -1.0f, 2.0f})
            EXPECT_NEAR(c.heading, path.GetAngleAt(x), 1e-3f) << c.to.x << "," << c.to.y << " at " << x;
    }

    // On a curve: leaving along +x, arriving along +y.
    const Bezier curve = Curve({0, 0, 0}, {2, 0, 0}, {4, 2, 0}, {4, 4, 0});
    // The half degree leaves room for a heading measured on a chord: over the first step of 1/149
    // this curve already turns the chord by about 0.4 degrees from the tangent.
    EXPECT_NEAR(90.0f, curve.GetAngleAt(0.0f), 0.5f);
    EXPECT_NEAR(180.0f, curve.GetAngleAt(1.0f), 0.5f);
}

// The point between two samples lies on the chord between them, in proportion
// to the length walked, so a performer never steps back along a curve.
TEST(BezierModel, PointMovesSteadilyAlongAStronglyCurvedSegment)
{
    // The far control points make the curve swing out and back, so its samples are spaced very
    // unevenly.
    const Bezier curve = Curve({0, 0, 0}, {10, 0, 0}, {-10, 1, 0}, {0, 1, 0});
    const float length = curve.GetLength();
    // That is about 27 steps for each of the 149 chords, so most points fall between samples,
    // where stepping back would show.
    const int steps = 4000;
    VECTOR3 previous = curve.GetPointAt(0.0f);
    for (int i = 1; i <= steps; ++i)
    {
        const VECTOR3 point = curve.GetPointAt(static_cast<float>(i) / steps);
        // Equal fractions cover equal length, and the straight distance between two points can't
        // exceed the length walked between them. The extra 5 percent and the small constant absorb
        // rounding.
        ASSERT_LE(Vector3Length(point - previous), 1.05f * length / steps + 1e-4f) << "step " << i;
        previous = point;
    }
}

TEST(BezierModel, AutoAdjustMovesOnlyTheCurveBesideALine)
{
    Bezier path = Polyline({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    // Set to a corner on purpose: recalculating with automatic handles has to make the node smooth
    // again.
    path.GetNode(1)->SetSmooth(false);
    path.GetSegment(1)->SetType(BEZIER_PART_CURVE);
    // Both control points start far from their proper places, so the values checked below can only
    // come from the adjustment.
    path.GetSegment(1)->AddControlPoint({9, 9, 0});
    path.GetSegment(1)->AddControlPoint({9, 9, 0});
    path.Recalculate();

    EXPECT_TRUE(path.GetNode(1)->IsSmooth());
    EXPECT_EQ(0, path.GetSegment(0)->GetNumControlPoints());
    const float h = std::sqrt(0.5f); // handle: 1/8 of 4 + 4 along the diagonal
    ExpectNear({4 + h, h, 0}, *path.GetSegment(1)->GetControlPoint(0));
    // The second handle lies halfway between the first handle (4 + h, h) and the end node (4,4),
    // about (4.35, 2.35).
    ExpectNear({(8 + h) / 2, (4 + h) / 2, 0}, *path.GetSegment(1)->GetControlPoint(1));
}

TEST(BezierModel, MovingAControlPointMirrorsItAcrossASmoothNodeOnly)
{
    for (bool smooth : {true, false})
    {
        Bezier path = Polyline({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
        path.SetAutoAdjust(false);
        path.SetAllSegmentTypes(BEZIER_PART_CURVE);
        path.GetNode(1)->SetSmooth(smooth);
        // Copied by value, since the pointer would show the moved point afterwards.
        const VECTOR3 before = *path.GetSegment(1)->GetControlPoint(0);
        path.MoveControlPoint(3, 1, 0, 1);
        EXPECT_EQ(VECTOR3(3, 1, 0), *path.GetSegment(0)->GetControlPoint(1));
        // Across node 1 at (4,0), the point (3,1) mirrors to (2 * 4 - 3, 0 - 1) = (5,-1). At a
        // corner the opposite handle keeps its old position.
        EXPECT_EQ(smooth ? VECTOR3(5, -1, 0) : before, *path.GetSegment(1)->GetControlPoint(0));
    }
}

TEST(BezierModel, AccessorsRefuseOrClampBadIndices)
{
    const Bezier curve = Curve({0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0});
    const BezierSegment* segment = curve.GetSegment(0);
    // Control points and samples clamp a bad index to the nearest end, provided there is at least
    // one; an empty segment gives null.
    EXPECT_EQ(VECTOR3(2, 1, 0), *segment->GetControlPoint(5));
    EXPECT_EQ(VECTOR3(1, 1, 0), *segment->GetControlPoint(-1));
    EXPECT_EQ(segment->GetPoints().back(), *segment->GetPoint(1000));
    EXPECT_EQ(segment->GetPoints().front(), *segment->GetPoint(-3));
    EXPECT_EQ(nullptr, BezierSegment().GetControlPoint(0));

    EXPECT_EQ(nullptr, curve.GetNode(2));
    EXPECT_EQ(nullptr, curve.GetNodePoint(-1));
    EXPECT_EQ(nullptr, curve.GetSegment(1));
    // Nodes and segments aren't clamped: pointers come back null, the type 0, and lengths and
    // fractions -1.
    EXPECT_EQ(0, curve.GetSegmentType(1));
    EXPECT_EQ(-1.0f, curve.GetSegmentLength(-1));
    EXPECT_EQ(-1.0f, curve.GetNodePercent(2));
    EXPECT_EQ(1, curve.GetNodeIndexAt(0.0f));
    // Past the end the result equals the node count, so it is not a valid node index and must be
    // checked before use.
    EXPECT_EQ(2, curve.GetNodeIndexAt(1.5f));
}

TEST(BezierModel, PartListsCountTheirNodesOnlyWhenTheyHoldASegment)
{
    const auto countOf = [](std::initializer_list<BezierPartType> types) {
        Bezier::PartList parts;
        for (BezierPartType type : types)
        {
            // A part built from a point is a node, and one built from a type is a segment.
            if (type == BEZIER_PART_NODE)
                parts.emplace_back(VECTOR3(1, 2, 0));
            else
                parts.emplace_back(type);
        }
        Bezier path(false);
        path.SetParts(std::move(parts));
        return path.GetNumNodes();
    };
    EXPECT_EQ(0, countOf({}));
    EXPECT_EQ(0, countOf({BEZIER_PART_NODE}));
    // A line with no node after it isn't complete, so even the node before it goes uncounted.
    EXPECT_EQ(0, countOf({BEZIER_PART_NODE, BEZIER_PART_LINE}));
    EXPECT_EQ(2, countOf({BEZIER_PART_NODE, BEZIER_PART_LINE, BEZIER_PART_NODE}));
    EXPECT_EQ(3, countOf({BEZIER_PART_NODE, BEZIER_PART_LINE, BEZIER_PART_NODE, BEZIER_PART_LINE,
                          BEZIER_PART_NODE}));
}

TEST(BezierModel, CopiesAreDeepAndPartsCopyOnlyTheirOwnKind)
{
    Bezier path = Curve({0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0});
    path.SetColour2({0.1f, 0.2f, 0.3f, 1});
    path.SetStateEditing();
    Bezier copy;
    // The target already holds the default two-node path, which the assignment has to replace
    // entirely.
    copy = path;
    // Writing through the source's pointer exposes shared storage: the copy must still read 1, not
    // 7.
    path.GetSegment(0)->GetControlPoint(0)->x = 7;
    EXPECT_EQ(1.0f, copy.GetSegment(0)->GetControlPoint(0)->x);
    EXPECT_EQ(150, copy.GetSegment(0)->GetNumPoints());
    EXPECT_TRUE(copy.IsEditing());
    EXPECT_EQ(VECTOR4(0.1f, 0.2f, 0.3f, 1), copy.GetColour2());

    BezierNode node({1, 2, 3});
    BezierPart& asPart = node;
    // Assigning a segment to a node through the base class must change neither the node's point
    // nor its type.
    asPart = *path.GetSegment(0);
    EXPECT_EQ(VECTOR3(1, 2, 3), node.GetPoint());
    EXPECT_EQ(BEZIER_PART_NODE, node.GetType());
}
